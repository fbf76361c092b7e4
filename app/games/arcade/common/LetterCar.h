#pragma once
// The lettered pieces of the arcade launchers (the road's letter cars, the falling letters): an
// object whose 3D text, on it or among its children, shows one letter, and the bag that deals a
// round's letters so that each cycle hands out every letter once.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace LetterCar {

engine::TextMesh* textOf(const engine::GameObject* piece);
// The letter shown, or "" when the piece has no text.
std::string letterOf(const engine::GameObject* piece);
// False when the piece has no text to show it on.
bool setLetter(engine::GameObject* piece, const std::string& letter);
// A lettered piece: a box body of `bodyColour` and `size` with the text "Letter" on its front face
// (towards -z), drawn over the body.
engine::GameObject* build(const std::string& name, engine::Transform* parent, engine::Color bodyColour,
                          engine::Vector3 size, float characterSize);

}  // namespace LetterCar

class LetterBag {
public:
    void setLetters(std::vector<std::string> letters);
    const std::vector<std::string>& letters() const { return _letters; }
    // A random letter not yet dealt in this cycle (a new cycle begins when all were); "" when the
    // bag has no letters at all.
    std::string next();

private:
    std::vector<std::string> _letters;
    std::vector<std::string> _left;
};
