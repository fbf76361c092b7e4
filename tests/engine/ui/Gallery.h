#pragma once
// "Scene_Gallery": one of each control, for the interface tests and for looking at.

#include <memory>

#include "engine/render/Sprite.h"

namespace uitest {

void registerGallery();
// A 30 x 30 frame sprite with a 10-pixel border: red corners, green edges, blue centre.
std::shared_ptr<engine::Sprite> frameSprite();

}  // namespace uitest
