#pragma once
// Divez's templates: the canvas screen with the final word, the aquarium scene with the judge, the
// three fish, the bubble sound, and the fish's body pictures by their resource names.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace DivezPictures {
// "Games/Divez/Long Fish_Right", "..._RightFlash", "..._Wrong", "..._WrongFlash", or one of the
// three fish's own bodies ("Games/Divez/Long Fish1" to 3); none for another name.
std::shared_ptr<engine::Sprite> sprite(const std::string& name);
}  // namespace DivezPictures

void registerDivezTemplates();
