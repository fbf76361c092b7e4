#pragma once
// A panel that slides up over the login screen and shows one of its screens.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class LoginPanelComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> screens;

    void Awake() override;
    void showPanel(bool show);
    void showEmailSignUp();
    void showEmailLogin();
    bool isShowing() const { return _isShowing; }

private:
    void _hideOtherScreens(int32_t current);

    engine::Ref<engine::RectTransform> _rect;
    bool _isShowing = false;
};
