/*
 * Assigns the sprite even when it is null, so an earlier flag does not linger, and enables the
 * image only when there is a sprite.
 */
#include "app/ui/FlagPicture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void showFlagPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& flag) {
    if (!image) return;
    image->sprite = flag;
    image->setEnabled(flag != nullptr);
}
