#pragma once
// The difficulty shortcut buttons of the category list, Beginner, Intermediate and Advanced: the
// chosen one takes the active colour, the others the inactive one.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class FilterDifficultyOverlayManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> categoryShortCutButton;
    engine::Color _activeButton{221 / 255.0f, 242 / 255.0f, 255 / 255.0f, 1};
    engine::Color _deactiveButton{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};

    void Awake() override;
    void ShortCutCategoryUpdate(int32_t index);
};
