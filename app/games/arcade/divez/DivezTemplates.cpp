/*
 * Builds the game's screen, aquarium, fish and bubble sound in code and registers the builders
 * under resource names, from which the round makes its copies. Object names tie the parts
 * together: the swim clips reach a fish's body, tail and label by path, and the judge finds the
 * same children by name, so a rename has to be made in every place. The body pictures are drawn
 * once and shared by the fish.
 */
#include "app/games/arcade/divez/DivezTemplates.h"

#include <map>
#include <vector>

#include "app/games/arcade/divez/DivezComponent.h"
#include "app/games/arcade/divez/DivezFish.h"
#include "app/games/arcade/divez/FSMDivez.h"
#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "app/ui/TextComponent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

using namespace ArcadePictures;
using ArcadeTemplateKit::sprite;

namespace {

constexpr const char* kFishes = "Templates/GameEngine/GameUI/Divez/Fish";
constexpr const char* kSwim = "Animations/Divez/Fish";
// The aquarium's places are in units of this many world units; a fish is drawn smaller still, and
// so swims a shorter way.
constexpr float kSceneScale = 0.56f;
constexpr float kFishScale = 0.55f;
// The body picture and the fish's collider share this size, so the tappable area follows the body.
constexpr float kBodyWidth = 4.4f;
constexpr float kBodyHeight = 2;
// buildFish and the "Left" clip use the same offsets, so a new fish already stands in its first
// pose.
constexpr float kTailX = 2.5f;
// The piece sits a little towards the tail, clear of the eye.
constexpr float kLabelX = 0.2f;
constexpr float kLabelZ = -0.05f;
// Shown on a fish until its piece is dealt; no piece of a word is this.
constexpr const char* kUnsetPiece = "~";

engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The body colour is drawn into a picture of its own, while the tail colour only tints one shape
// shared by the three kinds.
struct FishKind {
    engine::Color body;
    engine::Color tail;
};
const FishKind kKinds[3] = {{rgb(255, 170, 80), rgb(240, 120, 40)},
                            {rgb(255, 220, 90), rgb(235, 170, 40)},
                            {rgb(200, 160, 255), rgb(150, 100, 230)}};

std::shared_ptr<engine::Sprite> body(engine::Color colour) {
    // Radii of 2.2 and 1 make the ellipse fill the 4.4 by 2 picture.
    return draw(kBodyWidth, kBodyHeight, ellipse(kBodyWidth / 2, kBodyHeight / 2), colour);
}

// A fish faces left; "FlipRight" turns its body and tail to face right, and moves its piece with
// the tail (the piece itself is never mirrored).
std::shared_ptr<engine::AnimatorController> swimController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Fish";
    controller->addParameter("FlipRight", engine::AnimatorParameterType::Bool);
    // side is 1 for left and -1 for right: it mirrors the scale and moves the tail from x 2.5 to
    // -2.5. Each track has one key at time 0, so a clip holds a pose instead of moving.
    auto facing = [](const char* name, float side) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 0.05f;
        clip->tracks.push_back(engine::AnimationTrack::vectors("Fish/Long Fish", engine::AnimatedProperty::LocalScale,
                                                               {{0, {side, 1, 1}}}));
        clip->tracks.push_back(engine::AnimationTrack::vectors("Fish/Tail_Sprite_0", engine::AnimatedProperty::LocalScale,
                                                               {{0, {side, 1, 1}}}));
        clip->tracks.push_back(engine::AnimationTrack::vectors("Fish/Tail_Sprite_0", engine::AnimatedProperty::LocalPosition,
                                                               {{0, {side * kTailX, 0, 0.01f}}}));
        clip->tracks.push_back(engine::AnimationTrack::vectors("Fish/FishBody", engine::AnimatedProperty::LocalPosition,
                                                               {{0, {side * kLabelX, 0, kLabelZ}}}));
        return clip;
    };
    controller->addState("Left", facing("Left", 1));
    controller->addState("Right", facing("Right", -1));
    // The two transitions test the same flag in opposite ways, so at most one can fire and the
    // fish settles in the matching state.
    controller->addTransition("Left", "Right").conditions.push_back({engine::AnimatorConditionMode::If, "FlipRight"});
    controller->addTransition("Right", "Left").conditions.push_back({engine::AnimatorConditionMode::IfNot, "FlipRight"});
    return controller;
}

engine::GameObject* buildFish(int32_t kind) {
    static const auto tail = draw(1.4f, 1.8f, polygon({{-0.7f, 0}, {0.7f, 0.9f}, {0.7f, -0.9f}}));
    static const auto eye = draw(0.5f, 0.5f, ellipse(0.25f, 0.25f));
    engine::GameObject* root = engine::GameObject::create("DivezFish" + std::to_string(kind + 1));
    root->transform()->setLocalScale({kFishScale, kFishScale, kFishScale});
    // The clip paths start at "Fish/", so the animator has to sit on the root above that child,
    // which is also where DivezController looks for it.
    root->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>(kSwim));
    // The root takes the place _placeFish gives it, and BobbingFish moves only this child, so
    // neither overwrites the other's position.
    engine::GameObject* fish = engine::GameObject::create("Fish", root->transform());
    // The judge, the controller and the pause handler all gather fish by this tag; the root does
    // not carry it.
    fish->tag = "Player";
    fish->addComponent<engine::BoxCollider>()->setSize({kBodyWidth, kBodyHeight, 1});
    fish->addComponent<BobbingFish>();
    engine::GameObject* bodyObject = sprite("Long Fish", fish->transform(), DivezPictures::sprite("Games/Divez/Long Fish" + std::to_string(kind + 1)),
                                            {0, 0, 0.02f}, engine::Color::white(), 1);
    // As a child of the body, the eye changes sides when the clip mirrors the body.
    sprite("Eye", bodyObject->transform(), eye, {-1.35f, 0.3f, -0.01f}, rgb(30, 40, 60), 2);
    sprite("Tail_Sprite_0", fish->transform(), tail, {kTailX, 0, 0.01f}, kKinds[kind].tail, 1);
    engine::GameObject* label = engine::GameObject::create("FishBody", fish->transform());
    label->transform()->setLocalPosition({kLabelX, 0, kLabelZ});
    auto* text = label->addComponent<engine::TextMesh>();
    text->text = kUnsetPiece;
    text->font = Style::boldFont();
    text->fontSize = 90;
    text->characterSize = 0.1f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    // Black: the dark grey falls under 4.5:1 on the lilac fish (4.08:1).
    text->color = Style::colour(&ColourDataDefs::fullBlack);
    // Above the body and tail (1) and the eye (2), so a fish does not cover its own piece.
    text->sortingOrder = 3;
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("DivezGame2D_Mobile");
    // The word to spell stands right under the top bar, the help panel under the word.
    if (engine::GameObject* panel = GameSceneTools::child(screen, "DescriptionPanel")) {
        // The top at 0.775 stays under the word's housings, which begin at 0.79.
        GameScreenKit::anchor(panel, {0, 0.64f}, {1, 0.775f}, {Style::margin, 0}, {-Style::margin, 0});
    }
    auto* flow = screen->addComponent<FSMDivezComponent>();
    // The names end in 1 to 3, as registerDivezTemplates registers them; _placeFish draws from
    // this list.
    for (int32_t kind = 1; kind <= 3; ++kind) flow->fishes.push_back(kFishes + std::to_string(kind));
    engine::GameObject* last = engine::GameObject::createRect("lastWord", screen->transform());
    auto* text = last->addComponent<TextComponent>();
    text->font = Style::boldFont();
    text->fontSize = 52;
    // A phrase longer than the screen is wide shrinks to one line.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
    text->resizeTextMaxSize = 52;
    text->alignment = engine::TextAnchor::LowerCenter;
    text->color = engine::Color::white();
    // FSMDivezStateInit::update turns this on once the word is found.
    last->setActive(false);
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildScene() {
    static const auto water = draw(1, 1, [](float, float) { return 1.0f; });
    static const auto sand = draw(24, 1.6f, roundedRect(24, 1.6f, 0.6f));
    static const auto weed = draw(0.5f, 3.4f, roundedRect(0.5f, 3.4f, 0.25f));
    engine::GameObject* root = engine::GameObject::create("DivezGame_Mobile");
    root->tag = "3DGame";
    // Children are placed in scaled units: with the root's own offset, the sand at y -7.4 ends up
    // at -7.4 * 0.56 - 1.52 = -5.66.
    root->transform()->setLocalScale({kSceneScale, kSceneScale, kSceneScale});
    // Below the help panel.
    root->transform()->setLocalPosition({0, -1.52f, 0});
    // Deep enough that the light grey word to spell, drawn over it, stands out 3.3:1.
    engine::GameObject* backdrop = sprite("Water", root->transform(), water, {0, 2, 6}, rgb(20, 135, 165), -3);
    // The picture is 1 by 1, so this makes the water 40 by 40 units before the root's scale.
    backdrop->transform()->setLocalScale({40, 40, 1});
    sprite("Sand", root->transform(), sand, {0, -7.4f, 4}, rgb(236, 214, 160), -2);
    for (float x : {-4.4f, -3.8f, 3.6f, 4.3f}) sprite("Weed", root->transform(), weed, {x, -5.8f, 3.5f}, rgb(40, 150, 90), -1);
    root->addComponent<DivezComponent>();
    root->addComponent<DivezController>();
    root->addComponent<FSMDivezPause>();
    return root;
}

engine::GameObject* buildBubbles() {
    engine::GameObject* bubbles = ArcadeTemplateKit::sound("BubbleSound", "Audio/Games/Divez/BubbleSound");
    // Looping keeps the sound going until the round's end destroys it or a pause disables its
    // source.
    bubbles->getComponent<engine::AudioSource>()->loop = true;
    return bubbles;
}

}  // namespace

namespace DivezPictures {

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    // Built once, on the first call, so the Style colours of that moment are kept afterwards.
    static const std::map<std::string, std::shared_ptr<engine::Sprite>> pictures = {
        {"Games/Divez/Long Fish1", body(kKinds[0].body)},
        {"Games/Divez/Long Fish2", body(kKinds[1].body)},
        {"Games/Divez/Long Fish3", body(kKinds[2].body)},
        {"Games/Divez/Long Fish_Right", body(Style::colour(&ColourDataDefs::gameBaseGreen))},
        {"Games/Divez/Long Fish_RightFlash", body(Style::colour(&ColourDataDefs::gameFlashingGreen))},
        {"Games/Divez/Long Fish_Wrong", body(Style::colour(&ColourDataDefs::gameBaseRed))},
        {"Games/Divez/Long Fish_WrongFlash", body(Style::colour(&ColourDataDefs::gameFlashingRed))},
    };
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
}

}  // namespace DivezPictures

void registerDivezTemplates() {
    // The key is the one buildFish loads, so the controller has to be registered before the first
    // fish is built.
    engine::AnimatorController::registerController(kSwim, swimController);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/DivezGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/DivezGame_Mobile", buildScene);
    for (int32_t kind = 0; kind < 3; ++kind) {
        // kind is captured by value because the builder runs after the loop has ended; kind 0
        // becomes "Fish1".
        engine::Templates::registerTemplate(kFishes + std::to_string(kind + 1), [kind] { return buildFish(kind); });
    }
    engine::Templates::registerTemplate("Games/Divez/BubbleSound", buildBubbles);
}
