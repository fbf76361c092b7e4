#pragma once
// Visibility that follows another object or a button.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

// Shows its objects when its own object is shown, and hides them with it.
class DisableWith : public engine::Component {
public:
    bool enableWith = true;
    bool disableWith = true;
    std::vector<engine::Ref<engine::GameObject>> objects;

    void OnEnable() override;
    void OnDisable() override;

private:
    void setShown(bool shown);
};

// Steps through its objects, one shown at a time.
class TEMP : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    int32_t ci = 0;

    void SwitchScreen();
};
