/*
 * Copies the renderer's sprite to the image only when the two differ, and looks up only those
 * references that were not already set.
 */
#include "app/ui/CanvasSpriteSheet.h"

void CanvasSpriteSheet::Awake() {
    if (!sprite) sprite = getComponent<engine::SpriteRenderer>();
    if (!image) image = getComponent<engine::Image>();
}

void CanvasSpriteSheet::Update() {
    if (sprite && image && image->sprite != sprite->sprite) image->sprite = sprite->sprite;
}
