/*
 * Builds the tin gallery's objects in code and registers each builder under the path it is loaded
 * by. registerRozezuzTemplates is the entry point; the other functions are reached through the
 * paths it registers or as helpers of those builders. The tin and its animations are tied together
 * by names: the tracks in tinController address the children "Tin" and "TinCircle" that buildTin
 * creates, so a rename has to be made in both. Pictures held in static locals are drawn on first
 * use and shared afterwards.
 */
#include "app/games/arcade/rozezuz/RozezuzTemplates.h"

#include <cmath>
#include <string>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/rozezuz/FSMRozezuz.h"
#include "app/games/arcade/rozezuz/RozezuzPieces.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using ArcadeTemplateKit::sprite;

constexpr const char* kTin = "Templates/GameEngine/GameUI/Rozezuz/Dabrel's little semi-01[211]";
constexpr const char* kCorrectCircle = "Templates/GameEngine/GameUI/Rozezuz/tinCircle3dCORRECT";
// The gallery's own units: the rows' numbers stay those of a wide shelf.
constexpr float kSceneScale = 0.35f;
// Sizes before kSceneScale is applied: under the scene root a tin is 3 * 0.35 = 1.05 wide. The
// circle's diameter of 2.5 stays inside the 3 by 3.6 body and leaves a metal edge round it.
constexpr float kTinWidth = 3;
constexpr float kTinHeight = 3.6f;
constexpr float kCircle = 2.5f;

// The target painted on a tin: rings of `outer` and white round a white bull.
std::shared_ptr<engine::Texture> targetRings(engine::Color outer) {
    // 125 pixels over a circle of 2.5 units make 50 pixels a unit.
    constexpr int32_t kSize = 125;
    constexpr float kRadius = kSize / 2.0f;
    auto picture = DrawnSprite::draw(kSize, kSize, kSize / kCircle, [=](float x, float y) {
        // With kRadius 62.5 the bull ends at 34.4 and each ring is 9.4 wide. Ring 0, up to 43.75,
        // takes the outer colour, ring 1, up to 53.1, is white, and ring 2, up to the rim at 62.5,
        // is outer again, so the edge is always coloured.
        const float d = std::hypot(x - kRadius, y - kRadius);
        // A wide white bull, for the letter, inside two rings.
        const bool white = d < 0.55f * kRadius || static_cast<int32_t>((d - 0.55f * kRadius) / (0.15f * kRadius)) % 2 == 1;
        engine::Color colour = white ? engine::Color::white() : outer;
        colour.a = DrawnSprite::coverage(d, kRadius);
        return colour;
    });
    return picture->texture();
}

// Each call draws a new texture, so every tin gets a material of its own and changing one leaves
// the others as they are.
std::shared_ptr<engine::Material> circleMaterial(engine::Color outer) {
    auto material = std::make_shared<engine::Material>(targetRings(outer));
    // Unlit, so the rings keep their painted colours whatever the scene's lights do.
    material->lit = false;
    return material;
}

// Starts without tracks; the caller adds them and must pass a length that reaches their last key,
// as 0.4 and 0.45 do below.
std::shared_ptr<engine::AnimationClip> clip(const std::string& name, float length) {
    auto made = std::make_shared<engine::AnimationClip>();
    made->name = name;
    made->length = length;
    return made;
}

// A right shot knocks the tin over backwards; a wrong one makes it rock, until it is rebound.
std::shared_ptr<engine::AnimatorController> tinController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Tin";
    controller->addParameter("Correct", engine::AnimatorParameterType::Trigger);
    controller->addParameter("InCorrect", engine::AnimatorParameterType::Trigger);
    controller->addState("Idle");
    auto correct = clip("Correct", 0.4f);
    auto incorrect = clip("InCorrect", 0.45f);
    // The can and the circle are siblings, so both need the same keys to move as one. The shadow
    // has no track and stays put, and the letter needs none because it hangs under the can.
    for (const char* part : {"Tin", "TinCircle"}) {
        correct->tracks.push_back(engine::AnimationTrack::vectors(
            part, engine::AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.25f, {0, 0, -60}}, {0.4f, {0, 0, -90}}}));
        correct->tracks.push_back(engine::AnimationTrack::vectors(
            part, engine::AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.4f, {0.8f, 0.8f, 1}}}));
        // The swings of 12, -12 and 7 degrees die down to 0, so the tin ends upright.
        incorrect->tracks.push_back(engine::AnimationTrack::vectors(
            part, engine::AnimatedProperty::LocalEulerAngles,
            {{0, {0, 0, 0}}, {0.1f, {0, 0, 12}}, {0.2f, {0, 0, -12}}, {0.32f, {0, 0, 7}}, {0.45f, {0, 0, 0}}}));
    }
    controller->addState("Correct", correct);
    controller->addState("InCorrect", incorrect);
    controller->addTransition("", "Correct").conditions.push_back({engine::AnimatorConditionMode::If, "Correct"});
    // Rocking starts only from Idle, and no transition leads back there, so a second wrong shot
    // cannot restart it until the animator is reset from outside these transitions.
    controller->addTransition("Idle", "InCorrect").conditions.push_back({engine::AnimatorConditionMode::If, "InCorrect"});
    return controller;
}

// The root carries the collider, the animator and the movement, while the pictures are children.
// Knocking the tin over therefore turns only the pictures and leaves the collider and the tin's
// place in its row alone.
engine::GameObject* buildTin() {
    using namespace ArcadePictures;
    static const auto body = draw(kTinWidth, kTinHeight, roundedRect(kTinWidth, kTinHeight, 0.35f));
    static const auto shadow = draw(kTinWidth + 0.6f, 0.7f, ellipse(kTinWidth / 2 + 0.3f, 0.35f));
    engine::GameObject* tin = engine::GameObject::create("Dabrel's little semi-01[211]");
    tin->addComponent<engine::BoxCollider>()->setSize({kTinWidth, kTinHeight, 1});
    tin->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/Rozezuz/Tin"));
    tin->addComponent<RozezuzTinComponent>();
    // The parts are layered both by z and by sorting order: shadow 0.05 and 0, can 0 and 1, circle
    // -0.02 and 2, letter -0.05 and 3. Keep the two in step when adding a part.
    sprite("tinShadow", tin->transform(), shadow, {0, -kTinHeight / 2, 0.05f}, {0, 0, 0, 0.35f}, 0);
    engine::GameObject* can = sprite("Tin", tin->transform(), body, {0, 0, 0}, {0.78f, 0.8f, 0.83f, 1}, 1);
    engine::GameObject* face = engine::createPrimitive(engine::PrimitiveType::Quad, tin->transform());
    face->name = "TinCircle";
    face->transform()->setLocalPosition({0, 0, -0.02f});
    // Scaled to kCircle, the same size targetRings uses for its pixel density.
    face->transform()->setLocalScale({kCircle, kCircle, 1});
    auto* faceRenderer = face->getComponent<engine::MeshRenderer>();
    faceRenderer->setMaterial(circleMaterial({0.86f, 0.2f, 0.2f, 1}));
    faceRenderer->sortingOrder = 2;
    // Parented to the can rather than the root, so that it tips and rocks with it. The path
    // "Tin"/"Letter" is also the one RozezuzTinComponent::letterText is declared to read.
    engine::GameObject* label = engine::GameObject::create("Letter", can->transform());
    label->transform()->setLocalPosition({0, 0, -0.05f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 64;
    text->characterSize = 0.22f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 3;
    return tin;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("RozezuzGame2D_Mobile");
    screen->addComponent<FSMRozezuzComponent>();
    // The word to spell, below the gallery.
    engine::GameObject* word = engine::GameObject::createRect("TargetWord", screen->transform());
    // Both anchors lie on the bottom edge, so the strip is 130 high at any screen height and keeps
    // the margin at the left, right and bottom.
    GameScreenKit::anchor(word, {0, 0}, {1, 0}, {Style::margin, Style::margin}, {-Style::margin, Style::margin + 130});
    word->addComponent<RozezuzWordComponent>();
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildScene() {
    using namespace ArcadePictures;
    engine::GameObject* root = engine::GameObject::create("RozezuzGame_Mobile");
    root->tag = "3DGame";
    root->transform()->setLocalScale({kSceneScale, kSceneScale, kSceneScale});
    root->addComponent<FSMRozezuzPause>();
    root->addComponent<GunShot>();
    root->addComponent<RozezuzHits>();
    // The two shelves the rows of tins slide along.
    static const auto plank = draw(60, 0.8f, roundedRect(60, 0.8f, 0.2f));
    for (const float y : {2.26f, -2.72f}) {
        // Here y is the centre of a tin's row. Half a tin and half the plank's 0.8 thickness are
        // taken off, so the plank's top meets the tin's bottom: for 2.26 the plank's centre is
        // 0.06 and its top 0.46, which is 2.26 - 1.8.
        sprite("Shelf", root->transform(), plank, {0, y - kTinHeight / 2 - 0.4f, 0.2f}, Style::colour(&ColourDataDefs::appBrown), -1);
    }
    return root;
}

engine::GameObject* buildSlot() {
    engine::GameObject* slot = engine::GameObject::createRect("targetLetter");
    auto* rect = slot->rectTransform();
    // The slot starts as the leftmost tenth of its parent at full height, so its width follows the
    // parent and not a pixel size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.1f, 1};
    engine::Text* text = Style::makeLabel("Letter", slot->transform(), "", Style::titleSize + 12, engine::Color::white(), true);
    text->gameObject()->addComponent<RozezuzLetterModel>();
    engine::Image* dash = Style::makeBackdrop("Dash", slot->transform(), engine::Color::white());
    // The dash spans 15 to 85 percent of the slot, which leaves a gap between neighbours, and is 6
    // high, centred 12 percent up.
    GameScreenKit::anchor(dash->gameObject(), {0.15f, 0.12f}, {0.85f, 0.12f}, {0, -3}, {0, 3});
    return slot;
}

engine::GameObject* buildHousing() {
    engine::GameObject* housing = engine::GameObject::createRect("HousingLetters");
    Style::stretch(housing->rectTransform());
    Style::makePanel("Plate", housing->transform(), {0, 0, 0, 0.45f});
    return housing;
}

engine::GameObject* buildShot() {
    static const auto flash = DrawnSprite::disc(0.9f);
    // Made without a parent. Order 5 draws it over a tin's letter, which has 3.
    engine::GameObject* shot = sprite("shot", nullptr, flash, {0, 0, 0}, {1, 0.85f, 0.3f, 0.9f}, 5);
    shot->addComponent<KillBullet>();
    return shot;
}

}  // namespace

void registerRozezuzTemplates() {
    // This path must equal the one buildTin loads its controller from.
    engine::AnimatorController::registerController("Animations/Rozezuz/Tin", tinController);
    // The green counterpart of the red circle that buildTin puts on a new tin, with the same
    // rings.
    engine::Material::registerMaterial(kCorrectCircle, [] { return circleMaterial({0.3f, 0.75f, 0.25f, 1}); });
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RozezuzGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RozezuzGame_Mobile", buildScene);
    engine::Templates::registerTemplate(kTin, buildTin);
    engine::Templates::registerTemplate("Games/Rozezuz/targetLetter", buildSlot);
    engine::Templates::registerTemplate("Games/Rozezuz/HousingLetters", buildHousing);
    engine::Templates::registerTemplate("Games/Rozezuz/shot", buildShot);
    engine::Templates::registerTemplate("Games/Rozezuz/Ricochet (1)",
                                        [] { return ArcadeTemplateKit::oneShotSound("Ricochet (1)", "Audio/Games/Rozezuz/Ricochet"); });
    engine::Templates::registerTemplate("Games/Rozezuz/50 Bullet Bounces Off From Heavy Metal Plate #3 (1)", [] {
        return ArcadeTemplateKit::oneShotSound("50 Bullet Bounces Off From Heavy Metal Plate #3 (1)", "Audio/Games/Rozezuz/TinHit");
    });
}
