#pragma once
// Small switches that mirror a control's state into colours or visibility.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// Greys a button's label while the button cannot be pressed.
class ButtonTextColour : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor{1, 1, 1, 0.5f};

    void Start() override;
    void Update() override;
};

// A button that shows one set of objects and hides another, and back.
class ButtonRevealToggle : public engine::Component {
public:
    bool revealed = false;
    std::vector<engine::Ref<engine::GameObject>> onRevealObjects;
    std::vector<engine::Ref<engine::GameObject>> onHideObjects;

    void Toggle();
};
