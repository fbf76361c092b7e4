#pragma once
// DuvodUvada's templates: the canvas screen with its sunset, the nut and its halves, the puzzle
// word's tile and the two nut sounds; and the game's pictures, drawn when first asked for.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

void registerDuvodUvadaTemplates();

// The picture at a resource path of the game ("Games/DuvodUvada/cloud"...); none for another path.
std::shared_ptr<engine::Sprite> duvodUvadaPicture(const std::string& path);
