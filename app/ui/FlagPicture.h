#pragma once
// A language's flag picture on an image. Not every language has a picture, and an image without a
// sprite draws a plain box; such an image draws nothing instead.

#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

void showFlagPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& flag);
