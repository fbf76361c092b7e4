/*
 * Builds lettered 3D pieces, reads and changes their letter, and deals letters from a bag. The
 * letter is stored only in the piece's TextMesh, so letterOf and setLetter both go through textOf
 * and cope with a null piece or one without text.
 */
#include "app/games/arcade/common/LetterCar.h"

#include "app/framework/Shuffle.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/TextMesh.h"

namespace LetterCar {

engine::TextMesh* textOf(const engine::GameObject* piece) {
    return piece ? piece->getComponentInChildren<engine::TextMesh>(true) : nullptr;
}

std::string letterOf(const engine::GameObject* piece) {
    engine::TextMesh* text = textOf(piece);
    return text ? text->text : "";
}

bool setLetter(engine::GameObject* piece, const std::string& letter) {
    engine::TextMesh* text = textOf(piece);
    if (!text) return false;
    text->text = letter;
    return true;
}

engine::GameObject* build(const std::string& name, engine::Transform* parent, engine::Color bodyColour,
                          engine::Vector3 size, float characterSize) {
    engine::GameObject* piece = engine::GameObject::create(name, parent);
    engine::GameObject* body = engine::createPrimitive(engine::PrimitiveType::Cube, piece->transform());
    body->name = "Body";
    body->transform()->setLocalScale(size);
    auto material = std::make_shared<engine::Material>();
    material->color = bodyColour;
    body->getComponent<engine::MeshRenderer>()->setMaterial(material);

    engine::GameObject* label = engine::GameObject::create("Letter", piece->transform());
    // Half the depth puts the label on the front face and the extra 0.01 lifts it clear, so that
    // the two surfaces don't flicker into each other: a depth of 2 gives z = -1.01.
    label->transform()->setLocalPosition({0, 0, -size.z / 2 - 0.01f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 64;
    text->characterSize = characterSize;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = engine::Color::white();
    text->sortingOrder = 1;
    return piece;
}

}  // namespace LetterCar

// Dropping what was left of the old cycle makes the next deal start from the new letters.
void LetterBag::setLetters(std::vector<std::string> letters) {
    _letters = std::move(letters);
    _left.clear();
}

std::string LetterBag::next() {
    // Refills from the full set once the cycle is used up; if it is still empty, the bag has no
    // letters and the random pick below would have no valid index.
    if (_left.empty()) _left = _letters;
    if (_left.empty()) return "";
    const auto index = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(_left.size())));
    std::string letter = _left[index];
    // Removes one entry by position, not by value, so duplicates count: {A, A, B} deals A twice in
    // each cycle.
    _left.erase(_left.begin() + static_cast<std::ptrdiff_t>(index));
    return letter;
}
