#pragma once

#include <memory>

namespace engine {
class Sprite;
}

void registerToothyTemplates();

namespace ToothyPictures {
// A whole tooth, or the stump of a broken one.
std::shared_ptr<engine::Sprite> tooth(bool broken);
}  // namespace ToothyPictures
