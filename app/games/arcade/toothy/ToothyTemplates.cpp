/*
 * Builds Toothy's pictures, animations, monster scene and 2D screen in code and registers them
 * under resource paths. registerToothyTemplates hands over builder functions; buildScene then
 * makes two jaws of eight teeth each and loads both animator controllers by those same paths. The
 * clips move the jaws by child name and send named events, which link the animation to the
 * components on the monster and its teeth. Registration therefore has to come before the scene is
 * built, and names, paths and starting poses must agree between clips and objects.
 */
#include "app/games/arcade/toothy/ToothyTemplates.h"

#include <algorithm>
#include <cmath>

#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/toothy/FSMToothyGame.h"
#include "app/games/arcade/toothy/ToothyTeeth.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr int32_t kColumns = 8;
// A tooth's collider is 7 * 0.1 = 0.7 wide, so neighbours at this step stay 0.05 apart.
constexpr float kColumnStep = 0.75f;
// Teeth are built at a tenth of a unit so that their letters and colliders use whole numbers.
constexpr float kToothScale = 0.1f;
// The collider's size before scaling, a tenth of the 70 x 90 pixel picture; the two have to change
// together.
constexpr float kToothWidth = 7, kToothHeight = 9;
// Distances from the monster's origin, upwards for the top jaw and downwards for the bottom one.
constexpr float kJawOpen = 2.2f, kJawClosed = 1.0f;
constexpr float kToothOffset = 0.45f;
// Also places the EndGameCheck event, so a new duration moves the check along with the closing.
constexpr float kCloseSeconds = 14;

const engine::Color kIvory{1, 0.97f, 0.88f, 1};
const engine::Color kEdge{0.78f, 0.72f, 0.6f, 1};
const engine::Color kBody{0.55f, 0.3f, 0.8f, 1};
const engine::Color kMouth{0.33f, 0.05f, 0.16f, 1};
const engine::Color kGum{0.93f, 0.45f, 0.58f, 1};

// A tooth of 70 x 90 pixels: rounded, outlined; a broken one is a jagged stump.
std::shared_ptr<engine::Sprite> drawTooth(bool broken) {
    const int32_t w = 70, h = 90;
    return DrawnSprite::draw(w, h, 10, [broken](float x, float y) {
        const float r = 18;
        float top = h;
        // A zigzag between 40 and 48 that repeats every 20 pixels: x = 0 gives 48, x = 10 gives
        // 40, x = 20 gives 48 again.
        if (broken) top = 40 + 8 * std::abs(std::fmod(x, 20.0f) - 10) / 10;
        // The nearest point of a rectangle set in by r. std::clamp needs top - r to be at least r:
        // the lowest stump gives 40 - 18 = 22, and a cut below 36 would break that.
        const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, top - r);
        const float d = std::hypot(x - cx, y - cy);
        // A whole tooth measures distance in both directions, which rounds its corners. A stump
        // measures only sideways and is cut off at the zigzag, so its sides stay straight.
        const float inside = broken ? (y < top ? DrawnSprite::coverage(std::abs(x - cx), r) : 0) : DrawnSprite::coverage(d, r);
        if (inside <= 0) return engine::Color::clear();
        // Depth below the rim: less than 4 pixels gets the outline colour. A stump measures from
        // its cut and its two sides but not from its base, which therefore has no outline.
        const float edge = broken ? std::min(top - y, std::min(x, w - x)) : r - d;
        engine::Color colour = edge < 4 ? kEdge : kIvory;
        if (broken) colour = {colour.r * 0.8f, colour.g * 0.78f, colour.b * 0.75f, 1};
        // Set last, because the colours assigned above carry an alpha of 1 and would overwrite the
        // coverage.
        colour.a = inside;
        return colour;
    });
}

// Returns the renderer so that a caller can adjust it further, as buildTooth does with flipY. The
// orders used here run from body -2 and mouth -1 through gums and eyes 0 to teeth and pupils 1;
// the letters follow at 2.
engine::SpriteRenderer* addSprite(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite, engine::Color colour,
                                  int32_t order) {
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = colour;
    renderer->sortingOrder = order;
    return renderer;
}

// The clip starts out empty; callers add the tracks and events. Events and keys have to lie within
// the length given here.
std::shared_ptr<engine::AnimationClip> clip(const std::string& name, float length, bool loop) {
    auto made = std::make_shared<engine::AnimationClip>();
    made->name = name;
    made->length = length;
    made->loop = loop;
    return made;
}

// A pulled tooth wiggles, shrinks and is taken out before the check that follows the pull.
std::shared_ptr<engine::AnimatorController> toothController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Tooth";
    controller->addParameter("wiggleIt", engine::AnimatorParameterType::Bool);
    controller->addState("Idle");
    auto wiggle = clip("Wiggle", 0.3f, false);
    wiggle->tracks.push_back(engine::AnimationTrack::vectors(
        "", engine::AnimatedProperty::LocalEulerAngles,
        {{0, {0, 0, 0}}, {0.08f, {0, 0, 18}}, {0.16f, {0, 0, -18}}, {0.24f, {0, 0, 10}}, {0.3f, {0, 0, 0}}}));
    // These keys replace the scale set in buildTooth, so the first one must equal kToothScale or
    // the tooth would jump in size when pulled.
    wiggle->tracks.push_back(engine::AnimationTrack::vectors(
        "", engine::AnimatedProperty::LocalScale,
        {{0, {kToothScale, kToothScale, kToothScale}}, {0.1f, {0.12f, 0.12f, 0.12f}}, {0.28f, {0.04f, 0.04f, 0.04f}}}));
    // Fires as the scale reaches its last key, 0.04, and shortly before the clip ends at 0.3.
    wiggle->events.push_back({0.28f, "HideTheTooth"});
    controller->addState("Wiggle", wiggle);
    // No transition leads back to Idle: once pulled, a tooth stays in Wiggle.
    controller->addTransition("Idle", "Wiggle").conditions.push_back({engine::AnimatorConditionMode::If, "wiggleIt"});
    return controller;
}

// The mouth closes over the game's time; its end asks the teeth whether the word is spelt. A wrong
// pull stops it shaking, a right answer chomps, a wrong closing opens it again.
std::shared_ptr<engine::AnimatorController> monsterController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Monster";
    for (const char* name : {"teethCantClose", "correct", "incorrect"}) {
        controller->addParameter(name, engine::AnimatorParameterType::Bool);
    }
    // Both heights are passed as positive distances and the sideways shift is mirrored: jaws(1.9,
    // 1.9, 0.08) puts the top at (0.08, 1.9) and the bottom at (-0.08, -1.9).
    auto jaws = [](float top, float bottom, float x = 0) {
        return std::pair<engine::Vector3, engine::Vector3>{{x, top, 0}, {-x, -bottom, 0}};
    };
    // Splits each keyed pose into one position track per jaw. "Top" and "Bottom" must match the
    // names buildScene gives the monster's children, since the Animator sits on the monster.
    auto track = [](std::shared_ptr<engine::AnimationClip>& made, std::vector<std::pair<float, std::pair<engine::Vector3, engine::Vector3>>> keys) {
        std::vector<std::pair<float, engine::Vector3>> top, bottom;
        for (const auto& [time, pose] : keys) {
            top.emplace_back(time, pose.first);
            bottom.emplace_back(time, pose.second);
        }
        made->tracks.push_back(engine::AnimationTrack::vectors("Top", engine::AnimatedProperty::LocalPosition, top));
        made->tracks.push_back(engine::AnimationTrack::vectors("Bottom", engine::AnimatedProperty::LocalPosition, bottom));
    };
    auto close = clip("Close", kCloseSeconds, false);
    // The first key repeats the position buildJaw gives the jaws, so nothing jumps when the
    // closing begins.
    track(close, {{0, jaws(kJawOpen, kJawOpen)}, {kCloseSeconds, jaws(kJawClosed, kJawClosed)}});
    // At 14 seconds the event falls at 13.98, just inside the clip, with the jaws practically at
    // their closed pose.
    close->events.push_back({kCloseSeconds - 0.02f, "EndGameCheck"});
    auto cantClose = clip("CantClose", 0.2f, true);
    // The first and last keys are equal, so the loop has no visible seam. The height is fixed at
    // 1.9, however far the mouth had closed before.
    track(cantClose, {{0, jaws(1.9f, 1.9f, 0.08f)}, {0.1f, jaws(1.9f, 1.9f, -0.08f)}, {0.2f, jaws(1.9f, 1.9f, 0.08f)}});
    auto correct = clip("Correct", 0.5f, true);
    track(correct, {{0, jaws(kJawClosed, kJawClosed)}, {0.25f, jaws(1.5f, 1.5f)}, {0.5f, jaws(kJawClosed, kJawClosed)}});
    auto incorrect = clip("Incorrect", 0.6f, false);
    // Starts from the closed pose because this answer follows a finished closing.
    track(incorrect, {{0, jaws(kJawClosed, kJawClosed)}, {0.6f, jaws(kJawOpen, kJawOpen)}});
    controller->addState("Close", close);
    controller->addState("CantClose", cantClose);
    controller->addState("Correct", correct);
    controller->addState("Incorrect", incorrect);
    const std::pair<const char*, const char*> ends[] = {{"teethCantClose", "CantClose"}, {"correct", "Correct"}, {"incorrect", "Incorrect"}};
    // Each outcome can be entered only from Close and has no transition out, so the first one
    // reached stays until the controller is driven in some other way.
    for (const auto& [parameter, state] : ends) {
        controller->addTransition("Close", state).conditions.push_back({engine::AnimatorConditionMode::If, parameter});
    }
    return controller;
}

// Makes one tooth under its row; hanging marks an upper tooth, whose picture is turned upside down
// and whose collider is solid. The name is the tooth's place in the reading order, so it has to be
// unique across both rows.
engine::GameObject* buildTooth(engine::Transform* row, int32_t name, float x, float y, bool hanging) {
    engine::GameObject* tooth = engine::GameObject::create(std::to_string(name), row);
    tooth->tag = "tooth";
    tooth->transform()->setLocalPosition({x, y, 0});
    tooth->transform()->setLocalScale({kToothScale, kToothScale, kToothScale});
    addSprite(tooth, ToothyPictures::tooth(false), engine::Color::white(), 1)->flipY = hanging;
    auto* letter = tooth->addComponent<engine::TextMesh>();
    letter->font = Style::boldFont();
    letter->fontSize = 48;
    letter->characterSize = 1;
    letter->anchor = engine::TextAnchor::MiddleCenter;
    letter->alignment = engine::TextAlignment::Center;
    letter->color = Style::colour(&ColourDataDefs::appDarkGrey);
    letter->sortingOrder = 2;
    letter->offsetZ = -0.05f;
    auto* collider = tooth->addComponent<engine::BoxCollider>();
    // Given in unscaled units; the tooth's scale turns it into 0.7 x 0.9 x 0.4.
    collider->setSize({kToothWidth, kToothHeight, 4});
    // The lower teeth are the triggers that meet the upper ones when the mouth closes.
    collider->setIsTrigger(!hanging);
    tooth->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/Toothy/Tooth"));
    tooth->addComponent<ToothyRemoveTheToothTheWholeTooth>();
    return tooth;
}

// sign is 1 for the top jaw and -1 for the bottom one. It mirrors every vertical offset: the gum
// lies outwards from the jaw's origin, the teeth point inwards.
engine::GameObject* buildJaw(engine::Transform* monster, const char* name, const char* row, float sign) {
    static const auto gum = DrawnSprite::roundedRect(6.6f, 0.7f, 0.3f);
    engine::GameObject* jaw = engine::GameObject::create(name, monster);
    jaw->transform()->setLocalPosition({0, sign * kJawOpen, 0});
    engine::GameObject* gumObject = engine::GameObject::create("Gum", jaw->transform());
    gumObject->transform()->setLocalPosition({0, sign * 0.2f, 0.05f});
    addSprite(gumObject, gum, kGum, 0);
    engine::GameObject* teeth = engine::GameObject::create(row, jaw->transform());
    const bool hanging = sign > 0;
    for (int32_t j = 0; j < kColumns; ++j) {
        // Centres the row on the jaw: column 0 stands at -3.5 * 0.75 = -2.625 and column 7 at
        // 2.625.
        const float x = (static_cast<float>(j) - (kColumns - 1) / 2.0f) * kColumnStep;
        // Column by column, the upper tooth first: the order in which the word is read.
        buildTooth(teeth->transform(), 2 * j + (hanging ? 0 : 1), x, -sign * kToothOffset, hanging);
    }
    return jaw;
}

engine::GameObject* buildScene() {
    static const auto body = DrawnSprite::roundedRect(7.2f, 8.4f, 2.4f);
    static const auto mouth = DrawnSprite::roundedRect(6.8f, 5.6f, 1.2f);
    static const auto eye = DrawnSprite::disc(1.3f);
    static const auto pupil = DrawnSprite::disc(0.55f);

    engine::GameObject* root = engine::GameObject::create("ToothyGame");
    root->tag = "3DGame";
    root->transform()->setLocalPosition({0, -1.3f, 0});
    engine::GameObject* monster = engine::GameObject::create("Monster", root->transform());
    // The jaws are created before the other children, top first, because ToothyTapTeeth takes its
    // rows from the monster's first and second child. Anything inserted ahead of them would shift
    // the rows.
    buildJaw(monster->transform(), "Top", "TeethA", 1);
    buildJaw(monster->transform(), "Bottom", "TeethB", -1);
    engine::GameObject* bodyObject = engine::GameObject::create("Body", monster->transform());
    bodyObject->transform()->setLocalPosition({0, 0.5f, 1});
    addSprite(bodyObject, body, kBody, -2);
    engine::GameObject* mouthObject = engine::GameObject::create("Mouth", monster->transform());
    mouthObject->transform()->setLocalPosition({0, 0, 0.5f});
    addSprite(mouthObject, mouth, kMouth, -1);
    for (float x : {-1.6f, 1.6f}) {
        engine::GameObject* eyeObject = engine::GameObject::create("Eye", monster->transform());
        eyeObject->transform()->setLocalPosition({x, 3.7f, 0.4f});
        addSprite(eyeObject, eye, engine::Color::white(), 0);
        // A child of the eye, so its small offset is relative to the eye and it follows when the
        // eye is moved.
        engine::GameObject* pupilObject = engine::GameObject::create("Pupil", eyeObject->transform());
        pupilObject->transform()->setLocalPosition({0, -0.15f, -0.05f});
        addSprite(pupilObject, pupil, {0.1f, 0.05f, 0.15f, 1}, 1);
    }
    auto* animator = monster->addComponent<engine::Animator>();
    animator->setController(engine::Resources::load<engine::AnimatorController>("Animations/Toothy/Monster"));
    monster->addComponent<ToothyTapTeeth>();
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("ToothyGame2D");
    GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    GameScreenKit::addDescriptionPanel(screen);
    screen->addComponent<FSMToothyPause>();
    screen->addComponent<FSMToothyGameComponent>();
    // Activated last, once the pause and flow components are both attached.
    screen->setActive(true);
    return screen;
}

}  // namespace

namespace ToothyPictures {
// Both pictures are drawn on the first call and then shared by all teeth, so changing a returned
// sprite would change every tooth that shows it.
std::shared_ptr<engine::Sprite> tooth(bool broken) {
    static const auto whole = drawTooth(false);
    static const auto stump = drawTooth(true);
    return broken ? stump : whole;
}
}  // namespace ToothyPictures

// Only stores the builders under their paths. The two controller paths must stay equal to those
// loaded in buildTooth and buildScene.
void registerToothyTemplates() {
    engine::AnimatorController::registerController("Animations/Toothy/Tooth", toothController);
    engine::AnimatorController::registerController("Animations/Toothy/Monster", monsterController);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/ToothyGame", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/ToothyGame2D", buildScreen);
}
