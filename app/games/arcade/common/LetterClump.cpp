/*
 * Builds one square letter tile at the end of a row and returns only the label's text component,
 * so a caller reaches the tile itself through the label's parent.
 */
#include "app/games/arcade/common/LetterClump.h"

#include "app/games/engine/GameScreenKit.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace LetterClump {

TextComponent* make(const std::string& name, engine::Transform* row, const std::string& labelName, engine::Vector2 labelMin,
                    engine::Vector2 labelMax) {
    constexpr float kSide = 90;
    engine::GameObject* clump = engine::GameObject::createRect(name, row);
    clump->tag = "Clump";
    clump->transform()->setLocalScale({1, 1, 1});
    auto* element = clump->addComponent<engine::LayoutElement>();
    // Minimum and preferred sizes are equal, so a crowded row that honours the minimum cannot
    // squeeze the tile below its side length.
    element->minWidthValue = element->preferredWidthValue = kSide;
    element->minHeightValue = element->preferredHeightValue = kSide;
    auto* group = clump->addComponent<engine::CanvasGroup>();
    group->alpha = 1;
    group->interactable = false;
    group->blocksRaycasts = false;
    // The row's own canvas group still applies, so fading the row fades its clumps too.
    group->ignoreParentGroups = false;
    engine::GameObject* labelObject = engine::GameObject::createRect(labelName, clump->transform());
    labelObject->transform()->setLocalScale({1, 1, 1});
    GameScreenKit::anchor(labelObject, labelMin, labelMax, {0, 0}, {0, 0});
    return labelObject->addComponent<TextComponent>();
}

}  // namespace LetterClump
