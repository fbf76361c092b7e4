/*
 * Builds Vevad's objects in code and registers each builder under the resource path by which it is
 * instantiated. The dominoes, the two pieces and the strip share one set of dimensions, so faces,
 * labels and colliders stay in proportion. Names, tags and components set here are what
 * VevadComponent searches for at run time, so a change to one of them has to be made on both
 * sides.
 */
#include "app/games/arcade/vevad/VevadTemplates.h"

#include <string>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/arcade/vevad/FSMVevad.h"
#include "app/games/arcade/vevad/VevadComponent.h"
#include "app/games/engine/SceneTextFit.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

using ArcadeTemplateKit::sprite;

constexpr const char* kPieces = "Templates/GameEngine/GameUI/Vevad/";
// Whatever hangs under the scene root is drawn at a fifth of its size: a domino of 6 by 10 units
// becomes 1.2 by 2.
constexpr float kSceneScale = 0.2f;
constexpr float kWidth = 6;
constexpr float kHeight = 10;

// The text lies slightly nearer than the face parts and has sorting order 4, above their 1 to 3.
// Its fitting box is 5 wide and 4 high, one unit less than half a domino each way.
engine::TextMesh* label(const std::string& name, engine::Transform* parent, float y) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    object->transform()->setLocalPosition({0, y, -0.05f});
    auto* text = object->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 40;
    text->characterSize = 0.24f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 4;
    // A half's face with a margin: the longest words the game takes draw smaller rather than spill.
    object->addComponent<SceneTextFit>()->box = {kWidth - 1, kHeight / 2 - 1};
    return text;
}

// A domino face: the dark edge, the face "ShapeInside" and, for a whole domino, the "crease".
void face(engine::GameObject* domino, float height, bool crease) {
    using namespace ArcadePictures;
    // The pictures are static, so they are drawn on the first call and shared by later dominoes
    // and pieces. The inside is 0.4 smaller both ways, which leaves an edge 0.2 wide on each side.
    static const auto whole = draw(kWidth, kHeight, roundedRect(kWidth, kHeight, 0.6f));
    static const auto wholeInside = draw(kWidth - 0.4f, kHeight - 0.4f, roundedRect(kWidth - 0.4f, kHeight - 0.4f, 0.45f));
    static const auto half = draw(kWidth, kHeight / 2, roundedRect(kWidth, kHeight / 2, 0.6f));
    static const auto halfInside = draw(kWidth - 0.4f, kHeight / 2 - 0.4f, roundedRect(kWidth - 0.4f, kHeight / 2 - 0.4f, 0.45f));
    static const auto line = draw(kWidth - 1.2f, 0.25f, roundedRect(kWidth - 1.2f, 0.25f, 0.12f));
    // Exact comparison of floats works here because callers pass kHeight itself or kHeight / 2,
    // never a computed height that could be slightly off.
    const bool isWhole = height == kHeight;
    sprite("Edge", domino->transform(), isWhole ? whole : half, {0, 0, 0.02f}, Style::colour(&ColourDataDefs::appDarkGrey), 1);
    // paint() in VevadComponent.cpp finds this part and "crease" by name to colour the result, so
    // the names must agree.
    sprite("ShapeInside", domino->transform(), isWhole ? wholeInside : halfInside, {0, 0, 0.01f}, engine::Color::white(), 2);
    if (crease) sprite("crease", domino->transform(), line, {0, 0, 0}, Style::colour(&ColourDataDefs::appDarkGrey), 3);
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("VevadGame2D_Mobile");
    screen->addComponent<FSMVevadComponent>();
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("VevadGame_Mobile");
    root->tag = "3DGame";
    root->transform()->setLocalScale({kSceneScale, kSceneScale, kSceneScale});
    root->addComponent<FSMVevadPause>();
    return root;
}

engine::GameObject* buildDomino() {
    engine::GameObject* domino = engine::GameObject::create("DominoCentre");
    // The tag is what makes a domino count for taps, for the zone and for the gathering of the
    // row.
    domino->tag = "dom";
    face(domino, kHeight, true);
    // A quarter of the height above and below the middle puts the words at y = 2.5 and y = -2.5,
    // the centres of the two halves.
    label("word1", domino->transform(), kHeight / 4);
    label("word2", domino->transform(), -kHeight / 4);
    domino->addComponent<engine::BoxCollider>()->setSize({kWidth, kHeight, 1});
    domino->addComponent<DomSpeed>();
    return domino;
}

// A piece is half a domino without the "dom" tag, a collider or DomSpeed, so it neither moves with
// the row nor can be judged as an answer. VevadComponent reads its word through the label child.
engine::GameObject* buildPiece(const std::string& name) {
    engine::GameObject* piece = engine::GameObject::create(name);
    face(piece, kHeight / 2, false);
    label("wordIncoming", piece->transform(), 0);
    return piece;
}

engine::GameObject* buildStrip() {
    using namespace ArcadePictures;
    static const auto band = draw(40, 12.5f, roundedRect(40, 12.5f, 0.1f));
    engine::GameObject* strip = sprite("Strip", nullptr, band, {0, 0, 2}, {1, 1, 1, 0.25f}, -1);
    // The zone at the centre line that tells which domino is passing it.
    auto* zone = strip->addComponent<engine::BoxCollider>();
    // The zone is one unit wide, far narrower than a domino, and four deep, so it reaches forward
    // from the strip's z of 2 to z = 0.
    zone->setSize({1, kHeight, 4});
    zone->setIsTrigger(true);
    // The component sits on the same object as the trigger collider so that it receives the zone's
    // OnTriggerEnter calls.
    strip->addComponent<VevadComponent>();
    return strip;
}

}  // namespace

void registerVevadTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/VevadGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/VevadGame_Mobile", buildScene);
    engine::Templates::registerTemplate(std::string(kPieces) + "DominoCentre", buildDomino);
    // buildPiece needs a name while the other builders take no argument, so a lambda supplies it.
    engine::Templates::registerTemplate(std::string(kPieces) + "DominoTop", [] { return buildPiece("DominoTop"); });
    engine::Templates::registerTemplate(std::string(kPieces) + "DominoBottom", [] { return buildPiece("DominoBottom"); });
    engine::Templates::registerTemplate(std::string(kPieces) + "Strip", buildStrip);
    engine::Templates::registerTemplate("Audio/Games/Domino/dominoSound (1)", [] {
        return ArcadeTemplateKit::oneShotSound("dominoSound (1)", "Audio/Games/Domino/dominoSound");
    });
}
