/*
 * Colours a row of buttons by index: at first they all take the active colour, and every later
 * update repaints the whole row so that at most one stays active. A missing button, or one without
 * an image, is skipped.
 */
#include "app/flows/journey/FilterDifficultyOverlayManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace {
void paint(const engine::Ref<engine::Button>& button, engine::Color colour) {
    if (!button) return;
    if (auto* image = button->gameObject()->getComponent<engine::Image>()) image->color = colour;
}
}  // namespace

void FilterDifficultyOverlayManager::Awake() {
    for (const auto& button : categoryShortCutButton) paint(button, _activeButton);
}

// An index that matches no button, such as -1, leaves the whole row inactive.
void FilterDifficultyOverlayManager::ShortCutCategoryUpdate(int32_t index) {
    for (size_t i = 0; i < categoryShortCutButton.size(); ++i) {
        paint(categoryShortCutButton[i], static_cast<int32_t>(i) == index ? _activeButton : _deactiveButton);
    }
}
