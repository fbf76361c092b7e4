/*
 * Builds the wire game's objects in code and registers each builder under a template path, so
 * instantiating a path runs the matching function. A left wire carries a draggable cap, a contact
 * point and a curve; a right end, its wire and its plug are separate pieces that must be nested as
 * end, wire, plug before the plug starts. Drawn shapes live in function statics and are shared by
 * the instances, while colour and position belong to the object. Names, tags and child order
 * matter here, because the wire components look their parts up by them.
 */
#include "app/games/arcade/sparky/SparkyTemplates.h"

#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/sparky/FSMSparkyGame.h"
#include "app/games/arcade/sparky/SparkyWires.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/SceneTextFit.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr const char* kPieces = "Templates/GameEngine/GameUI/Sparky/";
// The ends stand in board units; the board fits them into the camera's width.
constexpr float kBoardScale = 0.45f;
// Deep enough in z for the wires at their depths to meet the plugs; shallower than the camera's
// distance, so that its rays start outside every collider.
constexpr float kDepth = 6;

const engine::Color kCopper{0.85f, 0.5f, 0.2f, 1};
const engine::Color kSpark{1, 0.93f, 0.35f, 1};
const engine::Color kChip{0.12f, 0.2f, 0.16f, 1};

// The position is local to the parent, and a null parent leaves the object for its instantiator to
// place. The tint goes on the renderer, not into the sprite, so one shared shape can appear in
// several colours.
engine::GameObject* spriteObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                                 engine::Color colour, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    object->transform()->setLocalPosition(position);
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = colour;
    return object;
}

// Sets the look but no words, and returns the mesh so that a caller can switch it off. The font
// size and character size work together, so changing one alone resizes the text.
engine::TextMesh* label(engine::GameObject* object) {
    auto* text = object->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 50;
    text->characterSize = 0.2f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = engine::Color::white();
    return text;
}

// A half word stands on a dark plate of its own above its wire, white on dark grey; a long half is
// set smaller to keep to it.
constexpr float kPlateWidth = 3.6f, kPlateHeight = 1.5f;

// The plate is a child of the text, so it moves with it, and its small positive z sets it off from
// the text's plane on the side away from the sparks. The fit box is 3.6 - 0.3 = 3.3 wide and 1.5 -
// 0.15 = 1.35 high, which leaves a narrow margin inside the plate.
void plate(engine::GameObject* text) {
    static const auto shape = DrawnSprite::roundedRect(kPlateWidth, kPlateHeight, 0.3f);
    spriteObject("Plate", text->transform(), shape, Style::colour(&ColourDataDefs::appDarkGrey), {0, 0, 0.02f});
    text->addComponent<SceneTextFit>()->box = {kPlateWidth - 0.3f, kPlateHeight - 0.15f};
}

// The order of children is part of the contract: the body comes first and the cap second, because
// SceneObjectInstanceDragAndDrop takes its cap from the wire's second child. A new child must go
// after these two.
engine::GameObject* buildLeftWire() {
    static const auto stub = DrawnSprite::roundedRect(1.8f, 0.25f, 0.1f);
    static const auto socket = DrawnSprite::roundedRect(0.6f, 0.9f, 0.15f);
    static const auto plug = DrawnSprite::roundedRect(1.2f, 0.8f, 0.25f);
    // The drawing function ignores its arguments and returns white throughout, so the tip's colour
    // comes wholly from the renderer's tint.
    static const auto tip = DrawnSprite::draw(80, 40, 1000, [](float, float) { return engine::Color::white(); });
    static const auto spark = DrawnSprite::disc(0.6f);

    engine::GameObject* wire = engine::GameObject::create("wordChopL");
    // The wire's own text mesh holds no word (its child "text" shows the half), so it is not drawn.
    label(wire)->setEnabled(false);
    engine::GameObject* body = spriteObject("Wire-01", wire->transform(), stub, engine::Color::white(), {0.1f, 0, 0});
    spriteObject("Socket", body->transform(), socket, engine::Color::white(), {-0.9f, 0, 0});
    // The curve starts at the stub's right edge, 0.9 being half its width of 1.8. With the body at
    // 0.1 that is x = 1.0 in the wire's units, and the first control point is at 2.3.
    engine::GameObject* anchor = engine::GameObject::create("Anchor", body->transform());
    anchor->transform()->setLocalPosition({0.9f, 0, 0});
    engine::GameObject* anchorControl = engine::GameObject::create("AnchorControl", body->transform());
    anchorControl->transform()->setLocalPosition({2.2f, 0, 0});

    // The x of 2.7 has to agree with kRestShift in the drag code, which sends an unconnected cap
    // back there. The name and the tag are both needed: the wire's own drag component checks the
    // name, the screen's one searches by tag.
    engine::GameObject* cap = spriteObject("cap", wire->transform(), plug, engine::Color::white(), {2.7f, 0, 0});
    cap->tag = "cap";
    // As wide and high as the plug sprite, so a press has to land on the visible cap.
    cap->addComponent<engine::BoxCollider>()->setSize({1.2f, 0.8f, kDepth});
    cap->addComponent<Matched>();
    // The contact point is what the plugs sense. It waits far to the left, out of reach of their
    // triggers, and a press on the cap brings its x to 0. The word id sits on this object because
    // the plug reads it from the collider that entered.
    engine::GameObject* p1 = engine::GameObject::create("p1", cap->transform());
    p1->tag = "sparky";
    p1->transform()->setLocalPosition({-350, 0, 0});
    p1->addComponent<engine::SphereCollider>()->setRadius(0.2f);
    p1->addComponent<WordIDStorage>();
    spriteObject("sparky-copper-wire-thingy-01", cap->transform(), tip, kCopper, {0.75f, 0, 0});
    // The curve runs on under the cap to its far end: a connected cap turns see-through, and the
    // curve then meets the right end's wire.
    engine::GameObject* tail = engine::GameObject::create("Tail", cap->transform());
    tail->transform()->setLocalPosition({0.65f, 0, 0});
    engine::GameObject* tailControl = engine::GameObject::create("TailControl", cap->transform());
    tailControl->transform()->setLocalPosition({-0.7f, 0, 0});
    engine::GameObject* curve = engine::GameObject::create("BezierManager", cap->transform());
    auto* line = curve->addComponent<engine::LineRenderer>();
    line->setWidth(0.22f, 0.22f);
    auto* bezier = curve->addComponent<Bezier>();
    bezier->lineRenderer = line;
    // The order is start, start control, end control, end. The first two ride on the body and the
    // last two on the cap, so dragging the cap bends the curve while its start stays at the stub.
    for (engine::GameObject* control : {anchor, anchorControl, tailControl, tail}) bezier->controlPoints.emplace_back(control);
    // Order 95 keeps the sparks above a held cap, whose parts are raised to between 90 and 92.
    engine::GameObject* sparks = spriteObject("sparks", cap->transform(), spark, kSpark, {0.9f, 0, -0.05f});
    sparks->getComponent<engine::SpriteRenderer>()->sortingOrder = 95;
    cap->addComponent<Spark>();

    engine::GameObject* text = engine::GameObject::create("text", wire->transform());
    text->transform()->setLocalPosition({0.2f, 0.95f, 0});
    label(text);
    plate(text);
    return wire;
}

// Holds the label, the word id and the large sparks, but neither wire nor plug. A plug hung below
// it finds the id by climbing its parents, so WordIDStorage has to stay on this root or on
// something between the two.
engine::GameObject* buildRightEnd() {
    static const auto bigSpark = DrawnSprite::disc(1.5f);
    engine::GameObject* end = engine::GameObject::create("wordChopR");
    label(end)->setEnabled(false);
    end->addComponent<WordIDStorage>();
    engine::GameObject* text = engine::GameObject::create("text", end->transform());
    text->transform()->setLocalPosition({-0.9f, 0.95f, 0});
    label(text);
    plate(text);
    // A connected cap stands 3 left of the end and its curve runs 0.65 further right, so the wires
    // meet at about -3 + 0.65 = -2.35, close to these sparks.
    engine::GameObject* sparks = spriteObject("sparksBig", end->transform(), bigSpark, kSpark, {-2.2f, 0, -0.1f});
    sparks->getComponent<engine::SpriteRenderer>()->sortingOrder = 210;
    return end;
}

// The right wire, from the plug at its left end to the end's label.
engine::GameObject* buildRightWire() {
    static const auto wire = DrawnSprite::roundedRect(2.4f, 0.25f, 0.1f);
    return spriteObject("Wire-02", nullptr, wire, engine::Color::white(), {0, 0, 0});
}

// The plug: a copper socket whose trigger takes a dropped cap's contact point.
engine::GameObject* buildPlug() {
    static const auto socket = DrawnSprite::roundedRect(0.5f, 0.45f, 0.1f);
    engine::GameObject* plug = spriteObject("sparky-copper-wire-thingy-02", nullptr, socket, kCopper, {0, 0, 0});
    // The trigger is much larger than the 0.5 by 0.45 socket, so a drop near the plug still
    // counts. WireConnect reads this collider's size again when it judges a drop, so resizing it
    // changes both tests.
    auto* trigger = plug->addComponent<engine::BoxCollider>();
    trigger->setSize({1.4f, 1.2f, kDepth});
    trigger->setIsTrigger(true);
    plug->addComponent<WireConnect>();
    return plug;
}

engine::GameObject* buildScene() {
    static const auto chip = DrawnSprite::roundedRect(2.6f, 1.4f, 0.2f);
    static const auto pin = DrawnSprite::roundedRect(0.12f, 0.4f, 0.04f);
    engine::GameObject* root = engine::GameObject::create("SparkyGame_Mobile");
    root->tag = "3DGame";
    root->addComponent<SceneObjectDragAndDrop>();
    engine::GameObject* board = engine::GameObject::create("Board", root->transform());
    board->transform()->setLocalPosition({0, -0.5f, 0});
    // Only x and y are scaled; z stays at 1 so that the colliders keep their full depth of kDepth.
    board->transform()->setLocalScale({kBoardScale, kBoardScale, 1});
    // Both sides stay at the board's origin, unscaled, so a position below either one is still in
    // board units. The connecting code depends on that when it places a cap through the end's
    // parent.
    engine::GameObject::create("LeftSide", board->transform());
    engine::GameObject::create("RightSide", board->transform());
    engine::GameObject* micro = spriteObject("micro", root->transform(), chip, kChip, {0, -0.8f, 0.5f});
    // Six columns run from x = -1.0 to 1.0 in steps of 0.4, with one pin above and one below in
    // each. A pin is 0.4 high and centred at 0.85, so it starts at 0.65, just under the chip's
    // edge at 0.7.
    for (int32_t i = 0; i < 6; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            spriteObject("Pin", micro->transform(), pin, kCopper, {-1.0f + 0.4f * static_cast<float>(i), side * 0.85f, 0.01f});
        }
    }
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("SparkyGame2D_Mobile");
    GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    GameScreenKit::addDescriptionPanel(screen);
    screen->addComponent<FSMSparkyGameComponent>();
    screen->setActive(true);
    return screen;
}

// The clip is loaded when the template is instantiated, not at registration. The object's name and
// template path end in P, which keeps them apart from the clip's own path.
engine::GameObject* buildSound(const std::string& name, const std::string& clip) {
    engine::GameObject* sound = engine::GameObject::create(name);
    sound->addComponent<engine::AudioSource>()->setClip(engine::Resources::load<engine::AudioClip>(clip));
    sound->addComponent<DestroyAudio>();
    return sound;
}

}  // namespace

// Has to run before anything asks for these paths. Nothing is built here, since only the builders
// are handed over. The paths are repeated as plain strings where they are used, such as the two
// sounds played by the wire components, so a rename must be made in both places.
void registerSparkyTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/SparkyGame_Mobile", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/SparkyGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate(std::string(kPieces) + "wordChopL", buildLeftWire);
    engine::Templates::registerTemplate(std::string(kPieces) + "wordChopR", buildRightEnd);
    engine::Templates::registerTemplate(std::string(kPieces) + "Wire-02", buildRightWire);
    engine::Templates::registerTemplate(std::string(kPieces) + "sparky-copper-wire-thingy-02", buildPlug);
    engine::Templates::registerTemplate("Audio/Games/Sparky/elePlugP", [] { return buildSound("elePlugP", "Audio/Games/Sparky/elePlug"); });
    engine::Templates::registerTemplate("Audio/Games/Sparky/eleBadSparkP",
                                        [] { return buildSound("eleBadSparkP", "Audio/Games/Sparky/eleBadSpark"); });
}
