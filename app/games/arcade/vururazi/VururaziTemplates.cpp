/*
 * Paints the game's sprites in code and puts together its object trees: the canvas screen, the 3D
 * scene, a letter slot, its housing and a loose crate. registerVururaziTemplates files the
 * builders and two animator controllers under path names, and buildScene loads those controllers
 * by the same paths, so the registration has to come first and the strings have to stay equal. The
 * pictures go through vururaziPicture, which looks them up by name. Positions and sorting orders
 * are shared by agreement between the builders and the animation keys, so a change in one place
 * usually needs its partner changed too.
 */
#include "app/games/arcade/vururazi/VururaziTemplates.h"

#include <cmath>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/vururazi/FSMVururazi.h"
#include "app/games/arcade/vururazi/VururaziCrates.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace ArcadePictures;
using ArcadeTemplateKit::sprite;

// Side of a crate in scene units. The painted picture and the box collider both use it, so the
// area that takes a tap matches what is drawn.
constexpr float kCrate = 1.1f;
constexpr int32_t kCrates = 6;
// Distance between crate centres: with crates 1.1 wide it leaves a gap of 0.5 between neighbours.
constexpr float kCrateStep = 1.6f;
// Height of the crate row. The Ride clip repeats it in its keys because a position track writes y
// as well as x; another value there would make the row jump when the ride starts.
constexpr float kRowY = -0.6f;
// How far the row rides to either side.
constexpr float kRide = 2.4f;

engine::Color rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::shared_ptr<engine::Sprite> drawPicture(const std::string& name) {
    if (name == "Crate") {
        return paint(kCrate, kCrate, {{roundedRect(kCrate, kCrate, 0.08f), rgb(196, 140, 78)},
                                      {roundedRect(0.86f, 0.86f, 0.04f), rgb(236, 196, 130)},
                                      {polygon({{-0.43f, 0.33f}, {-0.33f, 0.43f}, {0.43f, -0.33f}, {0.33f, -0.43f}}), rgb(214, 166, 100)}});
    }
    if (name == "Crate_White") {
        return paint(kCrate, kCrate, {{roundedRect(kCrate, kCrate, 0.08f), rgb(220, 226, 232)},
                                      {roundedRect(0.86f, 0.86f, 0.04f), rgb(255, 255, 255)}});
    }
    if (name == "ufo") {
        return paint(2.6f, 1.3f, {{ellipse(0.55f, 0.5f, {0, 0.15f}), rgb(150, 220, 255, 220)},
                                  {ellipse(1.25f, 0.32f, {0, -0.15f}), rgb(150, 160, 178)},
                                  {ellipse(1.0f, 0.14f, {0, -0.08f}), rgb(196, 204, 218)},
                                  {united({ellipse(0.07f, 0.07f, {-0.7f, -0.22f}), ellipse(0.07f, 0.07f, {0, -0.27f}),
                                           ellipse(0.07f, 0.07f, {0.7f, -0.22f})}),
                                   rgb(255, 230, 90)}});
    }
    // A nearly transparent trapezoid, 1 wide at the saucer and 3 wide at the bottom, so the crates
    // stay visible through the light.
    if (name == "beam") return draw(3, 2.6f, polygon({{-0.5f, 1.3f}, {0.5f, 1.3f}, {1.5f, -1.3f}, {-1.5f, -1.3f}}), rgb(190, 255, 150, 60));
    if (name == "sky") {
        // Night from dark blue to violet, with a scatter of stars.
        return DrawnSprite::draw(140, 240, 20, [](float x, float y) {
            // The hash depends only on the whole-number cell, so the stars fall in the same places
            // each time the sky is painted. About one cell in 97 becomes a star; cell (0, 0)
            // hashes to 0 and is one of them. The unsigned products may wrap, which is well
            // defined.
            const uint32_t cell = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
            if (cell % 97 == 0) return engine::Color{1, 1, 0.9f, 1};
            return engine::Color::lerp(rgb(72, 40, 110), rgb(14, 22, 60), y / 240);
        });
    }
    return nullptr;
}

std::shared_ptr<engine::AnimationClip> clip(const std::string& name, bool loop, std::vector<std::pair<float, engine::Vector3>> keys) {
    auto made = std::make_shared<engine::AnimationClip>();
    made->name = name;
    made->loop = loop;
    // The empty path aims the track at the animated object itself rather than at a child. The
    // track is added before fitLength, which would otherwise have no keys to work with.
    made->tracks.push_back(engine::AnimationTrack::vectors("", engine::AnimatedProperty::LocalPosition, std::move(keys)));
    made->fitLength();
    return made;
}

// Still until the bool is set, then the clip.
std::shared_ptr<engine::AnimatorController> onBool(const std::string& parameter, std::shared_ptr<engine::AnimationClip> played) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = parameter;
    controller->addParameter(parameter, engine::AnimatorParameterType::Bool);
    controller->addState("Idle");
    controller->addState(parameter, std::move(played));
    // The one name serves as controller name, bool and state. No transition leads back to Idle, so
    // clearing the bool later does not return the object to rest.
    controller->addTransition("Idle", parameter).conditions.push_back({engine::AnimatorConditionMode::If, parameter, 0});
    return controller;
}

// The label sits slightly in front of the crate's face and is sorted one above the crate's picture
// (4 over 3). A caller that draws the crate at another order has to raise the label as well, as
// buildCrateBody does.
engine::TextMesh* crateText(engine::Transform* parent) {
    engine::GameObject* label = engine::GameObject::create("Text", parent);
    label->transform()->setLocalPosition({0, 0, -0.05f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 56;
    text->characterSize = 0.12f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 4;
    return text;
}

engine::GameObject* buildCrate(engine::Transform* parent, int32_t index) {
    engine::GameObject* crate = engine::GameObject::create("Crate" + std::to_string(index), parent);
    crate->tag = "Crate";
    // Centres the row on its parent: index 0 lies at (0 - 2.5) * 1.6 = -4 and index 5 at +4.
    crate->transform()->setLocalPosition({(static_cast<float>(index) - (kCrates - 1) / 2.0f) * kCrateStep, 0, 0});
    // Picture, collider and text belong to this child, while the tag and CrateModel are on the
    // outer object. A hit on the collider therefore reports the child, not the object that holds
    // the model.
    engine::GameObject* body = sprite("Crate", crate->transform(), vururaziPicture("Crate"), {0, 0, 0}, engine::Color::white(), 3);
    body->addComponent<engine::BoxCollider>()->setSize({kCrate, kCrate, 1});
    crateText(body->transform());
    crate->addComponent<CrateModel>();
    return crate;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("VururaziGame_Mobile");
    root->tag = "3DGame";
    sprite("Sky", root->transform(), vururaziPicture("sky"), {0, 0, 5}, engine::Color::white(), -10);

    // The height equals the first key of the FlyAway clip, so the saucer does not jump when that
    // clip begins. The beam is its child and flies away with it.
    engine::GameObject* ufo = sprite("ufo", root->transform(), vururaziPicture("ufo"), {0, 1.75f, 0}, engine::Color::white(), 2);
    sprite("Beam", ufo->transform(), vururaziPicture("beam"), {0, -1.35f, 0.1f}, engine::Color::white(), 1);
    engine::GameObject* hum = engine::GameObject::create("SpaceShipLOW", ufo->transform());
    auto* source = hum->addComponent<engine::AudioSource>();
    source->setClip(engine::Resources::load<engine::AudioClip>("Audio/Games/Vururazi/SpaceShipLOW"));
    source->loop = true;
    // The hum stays silent until some code plays it.
    source->playOnAwake = false;
    ufo->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/Vururazi/ufo"));
    ufo->addComponent<VururaziUfoModel>();

    engine::GameObject* manager = engine::GameObject::create("crateManager", root->transform());
    manager->transform()->setLocalPosition({0, kRowY, 0});
    // The animator moves the manager, not the crates, so the row rides as one while each crate
    // keeps its own offset in it.
    for (int32_t i = 0; i < kCrates; ++i) buildCrate(manager->transform(), i);
    manager->addComponent<engine::Animator>()->setController(
        engine::Resources::load<engine::AnimatorController>("Animations/Vururazi/crateManager"));

    engine::GameObject* killer = engine::GameObject::create("CrateKiller", root->transform());
    // The volume spans y from -10 to -8, well under the row, and is 40 wide, far more than the row
    // needs at the ends of its ride (crate centres reach 4 + 2.4 = 6.4). As a trigger it lets
    // crates fall into it instead of stopping them.
    killer->transform()->setLocalPosition({0, -9, 0});
    auto* volume = killer->addComponent<engine::BoxCollider>();
    volume->setSize({40, 2, 10});
    volume->setIsTrigger(true);
    killer->addComponent<CrateKiller>();

    root->addComponent<FSMVururaziPause>();
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("VururaziGame2D_Mobile");
    engine::Image* strip = Style::makePanel("WordPanel", screen->transform(), rgb(14, 22, 60, 170));
    GameScreenKit::anchor(strip->gameObject(), {0, 0}, {1, 0}, {Style::margin, Style::margin}, {-Style::margin, Style::margin + 150});
    // The strip must not catch touches meant for the scene behind the canvas.
    strip->raycastTarget = false;
    engine::GameObject* word = engine::GameObject::createRect("PuzzleWord", strip->transform());
    Style::stretch(word->rectTransform(), Style::gap);
    word->addComponent<VururaziWord>();
    screen->addComponent<FSMVururaziComponent>();
    screen->setActive(true);
    return screen;
}

// The slot takes the full height and a tenth of its parent's width. The letter starts 16 above the
// bottom edge, which keeps it clear of the dash drawn from 6 to 12.
engine::GameObject* buildLetterSlot() {
    engine::GameObject* slot = engine::GameObject::createRect("targetLetter");
    auto* rect = slot->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.1f, 1};
    engine::Text* letter = Style::makeLabel("Letter", slot->transform(), "", 64, engine::Color::white(), true);
    GameScreenKit::anchor(letter->gameObject(), {0, 0}, {1, 1}, {0, 16}, {0, 0});
    // Best fit shrinks a wide character to the narrow slot; the maximum keeps short ones at 64.
    letter->resizeTextForBestFit = true;
    letter->resizeTextMaxSize = 64;
    letter->raycastTarget = false;
    letter->gameObject()->addComponent<VururaziLetterModel>();
    engine::Image* dash = Style::makeBackdrop("Dash", slot->transform(), engine::Color::white());
    GameScreenKit::anchor(dash->gameObject(), {0.15f, 0}, {0.85f, 0}, {0, 6}, {0, 12});
    dash->raycastTarget = false;
    return slot;
}

engine::GameObject* buildHousing() {
    engine::GameObject* housing = engine::GameObject::createRect("HousingLetters");
    Style::stretch(housing->rectTransform());
    return housing;
}

engine::GameObject* buildCrateBody() {
    // Orders 5 and 6 draw this copy over the row's crates and letters at 3 and 4. It has neither
    // collider nor CrateModel, so it is only a picture.
    engine::GameObject* copy = sprite("CrateBody", nullptr, vururaziPicture("Crate"), {0, 0, 0}, engine::Color::white(), 5);
    crateText(copy->transform())->sortingOrder = 6;
    return copy;
}

}  // namespace

std::shared_ptr<engine::Sprite> vururaziPicture(const std::string& name) {
    // The prefix keeps this game's names apart from equal names in other games. An unknown name
    // yields the null that drawPicture returns.
    return ArcadePictures::drawnOnce("Vururazi/" + name, [&] { return drawPicture(name); });
}

void registerVururaziTemplates() {
    engine::AnimatorController::registerController("Animations/Vururazi/crateManager", [] {
        // The speed is even: 2.4 units in 2 s, then 4.8 in 4 s, then 2.4 in 2 s, that is 1.2 units
        // a second. The last key equals the first, so the loop has no visible seam.
        return onBool("gameStarts", clip("Ride", true,
                                         {{0, {0, kRowY, 0}}, {2, {kRide, kRowY, 0}}, {6, {-kRide, kRowY, 0}}, {8, {0, kRowY, 0}}}));
    });
    engine::AnimatorController::registerController("Animations/Vururazi/ufo", [] {
        // The saucer dips by 0.25 for 0.4 s, then climbs to y = 9 within one second; the clip does
        // not loop.
        return onBool("gameOver", clip("FlyAway", false, {{0, {0, 1.75f, 0}}, {0.4f, {0, 1.5f, 0}}, {1.4f, {0, 9, 0}}}));
    });
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/VururaziGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/VururaziGame_Mobile", buildScene);
    engine::Templates::registerTemplate("Games/Vururazi/targetLetter", buildLetterSlot);
    engine::Templates::registerTemplate("Games/Vururazi/HousingLetters", buildHousing);
    engine::Templates::registerTemplate("Games/Vururazi/CrateBody", buildCrateBody);
}
