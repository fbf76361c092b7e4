/*
 * Builds Rocky's objects in code and registers each builder under a template path. One outline
 * feeds both a rock's picture and its collider, so what is drawn and what collides agree. Rock
 * pictures are drawn on first use and kept in function statics that later copies share, while
 * colour is set on each object's own renderer. The scene builder makes the walls, the entry and
 * the slot holder first, then hands them to the flow component. Behaviour during play comes from
 * the components attached here, not from the builders.
 */
#include "app/games/arcade/rocky/RockyTemplates.h"

#include <cmath>
#include <numbers>

#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/rocky/FSMRocky.h"
#include "app/games/arcade/rocky/RockyGame.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFolder = "Templates/GameEngine/GameUI/Rocky/";
constexpr float kRockPixels = 100;
// The rocks' slots span more than the view below the description panel; their holder fits them in.
constexpr float kPanelScale = 0.6f;
// A slot's place in the scene is its local place times 0.6, shifted by this: local y 5 lands at 3
// - 2.52 = 0.48.
const engine::Vector3 kPanelPosition{0, -2.52f, 0};
// The walls' open top and the entry trigger both take this height, so the trigger closes the gap
// exactly where the walls end.
constexpr float kLid = 3.0f;
constexpr float kFloor = -5.7f;

// Dark enough for the white word on a rock to stand out 5:1 (a lighter brown gave 4.41:1).
const engine::Color kRock{0.5f, 0.4f, 0.35f, 1};
const engine::Color kCrater{0.42f, 0.34f, 0.3f, 1};
const engine::Color kFire{1, 0.6f, 0.15f, 0.9f};
const engine::Color kSmoke{0.7f, 0.7f, 0.72f, 0.8f};

// An irregular outline about the centre, `radius` units across at its widest.
std::vector<engine::Vector2> outline(int32_t shape, float radius) {
    // Each row holds a 1, so the farthest corner lies a full radius from the centre. Corners are
    // 45 degrees apart: shape 0 with radius 0.8 has corner 2 at r = 0.8 * 0.95 = 0.76, about (0,
    // 0.76).
    const float bumps[3][8] = {{1, 0.86f, 0.95f, 0.8f, 0.98f, 0.84f, 0.93f, 0.88f},
                               {0.9f, 1, 0.82f, 0.94f, 0.86f, 1, 0.8f, 0.92f},
                               {0.96f, 0.8f, 1, 0.88f, 0.82f, 0.97f, 0.9f, 0.85f}};
    std::vector<engine::Vector2> points;
    for (int32_t i = 0; i < 8; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 8;
        const float r = radius * bumps[shape % 3][i];
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

// Counts the edges crossed by a level line running from the point towards larger x; each crossing
// flips the answer, so an odd number means inside. An edge counts when just one of its ends is
// above y, which also skips level edges and so avoids dividing by zero.
bool inside(const std::vector<engine::Vector2>& polygon, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::shared_ptr<engine::Sprite> rockPicture(const std::vector<engine::Vector2>& polygon, float radius) {
    // The two extra pixels leave a margin of one on each side: radius 0.8 gives 160 + 2 = 162
    // pixels, with the centre at 81.
    const auto size = static_cast<int32_t>(2 * radius * kRockPixels) + 2;
    const float half = size / 2.0f;
    // The polygon is captured by value, so the painter does not rely on the caller's vector
    // staying alive.
    return DrawnSprite::draw(size, size, kRockPixels, [polygon, half, radius](float px, float py) {
        const float x = (px - half) / kRockPixels, y = (py - half) / kRockPixels;
        if (!inside(polygon, x, y)) return engine::Color::clear();
        // Crater centres and sizes are fractions of the radius, so they keep their proportions on
        // the small pieces too. At radius 0.8 the first is centred on (-0.24, 0.2) and reaches
        // 0.144.
        const float crater = std::hypot(x + 0.3f * radius, y - 0.25f * radius);
        const float crater2 = std::hypot(x - 0.35f * radius, y + 0.3f * radius);
        return crater < 0.18f * radius || crater2 < 0.12f * radius ? kCrater : kRock;
    });
}

// The sprite may be shared by many objects; the colour belongs to this renderer, so tinting one
// object leaves the others alone. A null parent is passed for objects that stand on their own.
engine::GameObject* spriteObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                                 engine::Color colour, int32_t order) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = colour;
    renderer->sortingOrder = order;
    return object;
}

// The shape must be 0, 1 or 2: it indexes the picture cache directly, whereas outline() would wrap
// a larger number round.
engine::GameObject* buildRock(int32_t shape) {
    constexpr float radius = 0.8f;
    const auto polygon = outline(shape, radius);
    static std::shared_ptr<engine::Sprite> pictures[3];
    if (!pictures[shape]) pictures[shape] = rockPicture(polygon, radius);
    static const auto glow = DrawnSprite::disc(2.4f);
    static const auto piece = rockPicture(outline(1, 0.3f), 0.3f);

    engine::GameObject* rock = engine::GameObject::create("Rock" + std::to_string(shape));
    rock->tag = "Rock";
    rock->addComponent<RockyDataModel>();
    auto* body = rock->addComponent<engine::Rigidbody2D>();
    body->setDrag(1.5f);
    // Collisions would otherwise spin the rock and tilt the word it carries.
    body->setFreezeRotation(true);
    rock->addComponent<engine::PolygonCollider2D>()->setPoints(polygon);
    auto* drift = rock->addComponent<RockyComponent>();
    drift->forceX = drift->forceY = 0.005f;
    drift->mainForce = 0.03f;

    engine::GameObject* glowObject = spriteObject("Glow", rock->transform(), glow, {1, 1, 1, 0.25f}, -1);
    glowObject->transform()->setLocalPosition({0, 0, 0.1f});
    spriteObject("Fill", rock->transform(), pictures[shape], engine::Color::white(), 1);
    engine::GameObject* word = engine::GameObject::create("Word", rock->transform());
    word->transform()->setLocalPosition({0, 0, -0.1f});
    auto* text = word->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 40;
    text->characterSize = 0.07f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = engine::Color::white();
    // Layers within a rock run from glow at -1 through fill at 1 and pieces at 2 to the word at 3.
    // The explosion and smoke use 4 and so cover the word.
    text->sortingOrder = 3;
    engine::GameObject* pieces = engine::GameObject::create("RockPieces", rock->transform());
    // The pieces sit in a frame fifty times finer than the rock's: a start of (-12, 12) lands at
    // (-0.24, 0.24) from the rock's centre, and a scale of 40 comes out as 0.8.
    pieces->transform()->setLocalScale({0.02f, 0.02f, 1});
    const engine::Vector3 starts[] = {{-12, 12, 0}, {-4, -14, 0}, {12, 10, 0}};
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* part = spriteObject("Meteor (s" + std::to_string(i + 1) + ")-01", pieces->transform(), piece,
                                                engine::Color::white(), 2);
        part->transform()->setLocalPosition(starts[i]);
        part->transform()->setLocalScale({40, 40, 1});
    }
    pieces->addComponent<RockPiecesDirectionComponent>();
    // A rock starts whole, so its pieces wait inactive.
    pieces->setActive(false);
    return rock;
}

// A loose picture without body or collider, drawn at the same 0.8 radius as a whole rock. Its
// cache is separate from the one in buildRock, and the shape must again be 0 to 2.
engine::GameObject* buildPiece(const std::string& name, int32_t shape) {
    static std::shared_ptr<engine::Sprite> pictures[3];
    if (!pictures[shape]) pictures[shape] = rockPicture(outline(shape, 0.8f), 0.8f);
    return spriteObject(name, nullptr, pictures[shape], engine::Color::white(), 0);
}

engine::GameObject* buildBoom() {
    static const auto burst = DrawnSprite::disc(2.2f);
    engine::GameObject* boom = spriteObject("Boom", nullptr, burst, kFire, 4);
    boom->addComponent<engine::AudioSource>()->setClip(engine::Resources::load<engine::AudioClip>("Audio/Games/Rocky/Boom"));
    boom->addComponent<DestroyAudio>();
    return boom;
}

engine::GameObject* buildSmoke() {
    static const auto puff = DrawnSprite::disc(3);
    engine::GameObject* smoke = spriteObject("SmBoom", nullptr, puff, kSmoke, 4);
    smoke->addComponent<DestroySmoke>();
    return smoke;
}

// Returns the collider so that the caller can pass it on or turn it into a trigger.
engine::EdgeCollider2D* edge(engine::GameObject* object, std::vector<engine::Vector2> points) {
    auto* collider = object->addComponent<engine::EdgeCollider2D>();
    collider->setPoints(std::move(points));
    return collider;
}

engine::GameObject* buildScene() {
    static const auto star = DrawnSprite::disc(0.08f);
    static const auto satellite = DrawnSprite::roundedRect(0.9f, 0.3f, 0.05f);
    engine::GameObject* root = engine::GameObject::create("RockyGame_Mobile");
    root->tag = "3DGame";
    for (int32_t i = 0; i < 40; ++i) {
        // A fixed sky: the same stars every game.
        const float x = std::fmod(static_cast<float>(i) * 2.371f, 6.4f) - 3.2f;
        // The remainder folds the steps into the sky's width and height: star 3 gets x = 7.113 -
        // 6.4 - 3.2 = -2.487 and y = 5.199 - 5.7 = -0.501.
        const float y = std::fmod(static_cast<float>(i) * 1.733f, 11.4f) - 5.7f;
        spriteObject("Star", root->transform(), star, {1, 1, 1, 0.7f}, -5)->transform()->setLocalPosition({x, y, 2});
    }
    engine::GameObject* moving = spriteObject("Satellite", root->transform(), satellite, {0.75f, 0.8f, 0.9f, 1}, -4);
    moving->transform()->setLocalPosition({-2.6f, -5, 1.5f});
    moving->addComponent<SatelliteComponent>();

    engine::GameObject* panel = engine::GameObject::create("Panel", root->transform());
    panel->transform()->setLocalPosition(kPanelPosition);
    panel->transform()->setLocalScale({kPanelScale, kPanelScale, kPanelScale});
    engine::GameObject* walls = engine::GameObject::create("Boundary", root->transform());
    auto* adjuster = walls->addComponent<RockyBoundaryAdjusterComponent>();
    // The points run down the left, along the floor and up the right, with no segment across the
    // top, so rocks can come in from above. The half-width of 1 is a starting value; the adjuster
    // holds the edge to fit it to the view.
    adjuster->edge = edge(walls, {{-1, kLid}, {-1, kFloor}, {1, kFloor}, {1, kLid}});
    engine::GameObject* bottom = engine::GameObject::create("BoundaryBottom", root->transform());
    edge(bottom, {{-1, kFloor + 0.1f}, {-1, kFloor}, {1, kFloor}, {1, kFloor + 0.1f}});
    adjuster->boundary_bottom = bottom;
    engine::GameObject* entry = engine::GameObject::create("Entry", root->transform());
    // As a trigger it reports contact without blocking, so a rock can pass the open top.
    edge(entry, {{-3.4f, kLid}, {3.4f, kLid}})->setIsTrigger(true);
    entry->addComponent<RockEntryCollisionComponent>();

    root->addComponent<RockyGameComponent>();
    auto* flow = root->addComponent<FSMRockyComponent>();
    flow->panel = panel;
    flow->boundary = adjuster;
    flow->collision = entry;
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("RockyGame2D_Mobile");
    GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    GameScreenKit::addDescriptionPanel(screen);
    screen->setActive(true);
    return screen;
}

// Covers the screen; a tap anywhere (its first child, a clear button) starts the game.
engine::GameObject* buildStartPanel() {
    engine::GameObject* panel = GameScreenKit::makeScreen("RockyGame-Intro_Mobile");
    // Made before the card because the button has to be the panel's first child.
    engine::Button* button = Style::makeButton("Button", panel->transform(), "", engine::Color::clear());
    Style::stretch(button->rectTransform());
    if (engine::Transform* label = button->transform()->find("Text")) label->gameObject()->setActive(false);
    engine::Image* card = Style::makePanel("Card", panel->transform(), Style::colour(&ColourDataDefs::appDarkGrey, 0.85f));
    GameScreenKit::anchor(card->gameObject(), {0.1f, 0.35f}, {0.9f, 0.6f}, {0, 0}, {0, 0});
    // The card is added after the button and lies over it; if it took raycasts, taps on it would
    // not reach the button. The texts are switched off for the same reason.
    card->raycastTarget = false;
    auto* intro = panel->addComponent<RockyIntroComponent>();
    const std::pair<const char*, float> lines[] = {{"SubText1", 0.7f}, {"SubText2", 0.45f}, {"Prompt", 0.15f}};
    engine::GameObject* made[3] = {};
    int32_t index = 0;
    for (const auto& [name, y] : lines) {
        engine::Text* text = Style::makeLabel(name, card->transform(), "", index == 2 ? Style::bodySize : Style::titleSize,
                                              engine::Color::white(), index < 2);
        // Each line takes 0.24 of the card's height about its centre: 0.33 to 0.57 for the second
        // and 0.58 to 0.82 for the first, so they do not overlap.
        GameScreenKit::anchor(text->gameObject(), {0.05f, y - 0.12f}, {0.95f, y + 0.12f}, {0, 0}, {0, 0});
        text->raycastTarget = false;
        made[index++] = text->gameObject();
    }
    intro->subText1 = made[0];
    intro->subText2 = made[1];
    intro->prompt = made[2];
    panel->setActive(true);
    return panel;
}

}  // namespace

// Hands over functions, not finished objects. A path registered here has to match the one used to
// instantiate it, letter for letter.
void registerRockyTemplates() {
    const std::string folder = kFolder;
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RockyGame_Mobile", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RockyGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate(folder + "RockyGame-Intro_Mobile", buildStartPanel);
    for (int32_t shape = 0; shape < 3; ++shape) {
        // The shape is captured by value because the loop variable is gone once the loop ends.
        engine::Templates::registerTemplate(folder + "Rock" + std::to_string(shape), [shape] { return buildRock(shape); });
    }
    engine::Templates::registerTemplate(folder + "SmallRock", [] { return buildPiece("SmallRock", 2); });
    engine::Templates::registerTemplate(folder + "RockPiece0", [] { return buildPiece("RockPiece0", 0); });
    engine::Templates::registerTemplate(folder + "RockPiece1", [] { return buildPiece("RockPiece1", 1); });
    engine::Templates::registerTemplate(folder + "Boom", buildBoom);
    engine::Templates::registerTemplate(folder + "SmBoom", buildSmoke);
}
