#pragma once
// Vururazi's templates: the canvas screen with the puzzle word, the saucer scene with its crates,
// the letter slot, its housing and the right crate's copy; and the game's pictures.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

void registerVururaziTemplates();

// A picture of the game by name ("Crate_White"...); none for another name.
std::shared_ptr<engine::Sprite> vururaziPicture(const std::string& name);
