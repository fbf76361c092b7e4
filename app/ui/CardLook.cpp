/*
 * Overwrites the button's highlighted and selected tints with its normal one and leaves its other
 * tints alone.
 */
#include "app/ui/CardLook.h"

#include "engine/ui/Selectable.h"

namespace Style {

void keepCardLook(engine::Button* button) {
    if (!button) return;
    button->colors.highlightedColor = button->colors.normalColor;
    button->colors.selectedColor = button->colors.normalColor;
}

}  // namespace Style
