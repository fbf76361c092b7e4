#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Texture;
}

// The description panel of a game's screen: the target word's cached picture when there is one,
// its texts otherwise.
class DescriptionPanelIconComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> descriptionText;
    engine::Ref<engine::GameObject> targetText;
    engine::Ref<engine::GameObject> icon;

    void Awake() override;
    void setIcon(const std::string& iconName);
    void _setTexture(const std::shared_ptr<engine::Texture>& texture);

private:
    void _enableIconGraphic(bool enabled);
};

