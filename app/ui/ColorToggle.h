#pragma once
// Flips a set of images and texts between two prepared colour states.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Toggle {

struct ToggleStateImage {
    engine::Ref<engine::Image> image;
    engine::Color color;
};

struct ToggleStateText {
    engine::Ref<engine::Text> text;
    engine::Color color;
};

}  // namespace Toggle

class ColorToggle : public engine::Component {
public:
    std::vector<Toggle::ToggleStateImage> stateAImages;
    std::vector<Toggle::ToggleStateImage> stateBImages;
    std::vector<Toggle::ToggleStateText> stateAText;
    std::vector<Toggle::ToggleStateText> stateBText;
    // False: A shown; true: B shown.
    bool state = false;

    void Toggle();
    // Shows the A colours; `state` stays as it is.
    void Reset();
};
