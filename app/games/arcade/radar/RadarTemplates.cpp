/*
 * Builds the radar game's screen and scene in code and registers both builders under template
 * paths. The disc and sweep pictures are computed pixel by pixel, while small helpers fill the
 * scene with text meshes and letters. Finished sprites are kept in function-local statics, so the
 * first build draws them and later builds share the same objects. Depth and sorting order are set
 * together: z falls from the disc through the sweep and dots to the letters, while the sorting
 * order rises or stays level.
 */
#include "app/games/arcade/radar/RadarTemplates.h"

#include <cmath>
#include <numbers>

#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/arcade/letters/Letter.h"
#include "app/games/arcade/radar/FSMRadar.h"
#include "app/games/arcade/radar/RadarGame.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr float kRadius = 2.55f;
constexpr float kPixels = 512;
// The disc is drawn at its squeezed size: the squeeze leaves its scale at 70.
constexpr float kSqueezedScale = 70;
const engine::Vector3 kCentre{0, 0.15f, 0};

const engine::Color kDisc{0.02f, 0.24f, 0.16f, 0.92f};
const engine::Color kRing{0.35f, 0.85f, 0.45f, 0.75f};
// Deep enough for the white letter on it to stand out 4.5:1 and more (a bright green gave 1.76:1).
const engine::Color kBlip{0.1f, 0.5f, 0.2f, 0.9f};

// Mixes the top colour in by its own alpha times amount and keeps the larger alpha, so a faint
// line cannot make the disc more transparent. A full ring on the disc has a = 0.75, which gives
// green 0.24 + 0.61 * 0.75 = 0.6975 and alpha 0.92.
engine::Color over(engine::Color base, engine::Color top, float amount) {
    const float a = top.a * amount;
    return {base.r + (top.r - base.r) * a, base.g + (top.g - base.g) * a, base.b + (top.b - base.b) * a,
            std::max(base.a, a)};
}

// The disc: dark green with three rings, a rim and a cross.
std::shared_ptr<engine::Sprite> discPicture() {
    const float r = kPixels / 2;
    // The resolution is 512 * 70 / 5.1, about 7027 pixels per unit, so the picture is about 0.073
    // units wide at scale 1 and 5.1 units, twice kRadius, at scale 70.
    return DrawnSprite::draw(int32_t(kPixels), int32_t(kPixels), kPixels * kSqueezedScale / (2 * kRadius),
                             [r](float x, float y) {
        const float dx = x - r, dy = y - r, d = std::hypot(dx, dy);
        engine::Color colour = kDisc;
        colour.a *= DrawnSprite::coverage(d, r - 1);
        if (colour.a <= 0) return engine::Color::clear();
        // With r = 256 the rings lie about 85, 171 and 250 pixels from the centre. Testing the
        // distance to the ring rather than to the centre turns the filled shape into a thin band.
        for (float ring : {r / 3, 2 * r / 3, r - 6}) colour = over(colour, kRing, DrawnSprite::coverage(std::abs(d - ring), 1.5f));
        // Taking the larger of the two arms, not their sum, keeps the crossing point no brighter
        // than the rest of the cross.
        colour = over(colour, kRing, 0.6f * std::max(DrawnSprite::coverage(std::abs(dx), 1), DrawnSprite::coverage(std::abs(dy), 1)));
        return colour;
    });
}

// The sweep: a bright leading edge along +y fading over the sector behind it.
std::shared_ptr<engine::Sprite> sweepPicture() {
    const float r = kPixels / 2;
    // The sweep is not squeezed, so the factor of 70 is left out: 512 / 5.1, about 100 pixels per
    // unit, makes it 5.1 units wide at scale 1.
    return DrawnSprite::draw(int32_t(kPixels), int32_t(kPixels), kPixels / (2 * kRadius), [r](float x, float y) {
        const float dx = x - r, dy = y - r, d = std::hypot(dx, dy);
        if (d > r - 8) return engine::Color::clear();
        // Angle behind the leading edge, against the turn (which runs anticlockwise).
        float behind = std::atan2(dx, dy) * 180 / std::numbers::pi_v<float>;
        // The angle runs from +y towards +x and is negative on the left half. A point at -45
        // becomes 315 and falls outside the trail; left negative, it would pass the test below and
        // come out brighter than the edge itself.
        if (behind < 0) behind += 360;
        const float trail = 70;
        if (behind > trail) return engine::Color::clear();
        // Alpha falls evenly from 0.55 at the edge to 0.275 at 35 degrees and 0 at 70.
        return engine::Color{kRing.r, kRing.g, kRing.b, 0.55f * (1 - behind / trail)};
    });
}

// Leaves the string itself unset. The order decides what the text covers: letters use 2, above the
// dots at 1, and the answer uses 4, above its mark at 3.
engine::TextMesh* addText(engine::GameObject* object, int32_t size, int32_t order) {
    auto* text = object->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = size;
    text->characterSize = 0.1f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = engine::Color::white();
    text->sortingOrder = order;
    return text;
}

void buildBlips(engine::Transform* parent) {
    static const auto dot = DrawnSprite::disc(0.72f);
    // Offsets from the disc's centre. The farthest is about 2.06 units out, so a collider of
    // radius 0.4 still ends inside kRadius, and the closest two are about 1.08 apart, more than
    // the 0.8 at which colliders touch. Keep both limits when moving or adding a place.
    const engine::Vector2 places[] = {{-1.6f, 1.3f}, {0.3f, 1.9f},  {1.5f, 1.1f},   {-0.7f, 0.6f}, {0.9f, 0.2f},
                                      {-1.9f, -0.2f}, {-0.4f, -0.8f}, {1.8f, -0.6f}, {-1.2f, -1.6f}, {0.6f, -1.7f}};
    int32_t index = 0;
    for (engine::Vector2 place : places) {
        engine::GameObject* blip = engine::GameObject::create("Blip" + std::to_string(++index), parent);
        blip->tag = "letter";
        blip->transform()->setLocalPosition({place.x, place.y, -0.05f});
        addText(blip, 44, 2);
        blip->addComponent<Letter>();
        blip->addComponent<engine::SphereCollider>()->setRadius(0.4f);
        engine::GameObject* glow = engine::GameObject::create("Dot", blip->transform());
        // Relative to the blip, so the dot ends up at -0.05 + 0.02 = -0.03, between the sweep at
        // -0.01 and the letter.
        glow->transform()->setLocalPosition({0, 0, 0.02f});
        auto* sprite = glow->addComponent<engine::SpriteRenderer>();
        sprite->sprite = dot;
        sprite->color = kBlip;
        sprite->sortingOrder = 1;
    }
}

engine::GameObject* buildScene() {
    static const auto disc = discPicture();
    static const auto sweep = sweepPicture();
    static const auto mark = DrawnSprite::roundedRect(1.6f, 0.42f, 0.2f);

    engine::GameObject* root = engine::GameObject::create("RadarGame_Mobile");
    root->tag = "3DGame";
    engine::GameObject* hidden = engine::GameObject::create("Text", root->transform());
    addText(hidden, 48, 0);

    engine::GameObject* radar = engine::GameObject::create("Radar", root->transform());
    radar->transform()->setLocalPosition(kCentre);
    radar->addComponent<RadarComponent>();
    engine::GameObject* discObject = engine::GameObject::create("RadarMesh", radar->transform());
    discObject->addComponent<engine::SpriteRenderer>()->sprite = disc;
    discObject->addComponent<RadarMesh>();
    discObject->addComponent<Squeeze>();
    // The scale before the squeeze: at 160 the picture is 5.1 * 160 / 70, about 11.7 units wide.
    discObject->transform()->setLocalScale({160, 160, 1200});
    engine::GameObject* sweepObject = engine::GameObject::create("Sweep", radar->transform());
    sweepObject->transform()->setLocalPosition({0, 0, -0.01f});
    auto* sweepSprite = sweepObject->addComponent<engine::SpriteRenderer>();
    sweepSprite->sprite = sweep;
    sweepSprite->sortingOrder = 1;
    sweepObject->addComponent<RadarRotation>();
    engine::GameObject* letters = engine::GameObject::create("AddLetters", radar->transform());
    buildBlips(letters->transform());

    engine::GameObject* detection = engine::GameObject::create("RadarDetection", root->transform());
    // This object hangs beside the radar, not under it, so it repeats the centre; moving the radar
    // alone would leave the answer behind.
    detection->transform()->setLocalPosition({kCentre.x, kCentre.y, -0.5f});
    engine::GameObject* markObject = engine::GameObject::create("endingColour", detection->transform());
    auto* markSprite = markObject->addComponent<engine::SpriteRenderer>();
    markSprite->sprite = mark;
    markSprite->sortingOrder = 3;
    engine::GameObject* answer = engine::GameObject::create("Answer", detection->transform());
    answer->transform()->setLocalPosition({0, 0, -0.1f});
    addText(answer, 40, 4);
    detection->addComponent<RadarDetection>();
    return root;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("RadarGame2D_Mobile");
    GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    GameScreenKit::addDescriptionPanel(screen);
    screen->addComponent<RadarPause>();
    screen->addComponent<FSMRadarComponent>();
    // Activated last, once the bar, the panel and both game components are attached.
    screen->setActive(true);
    return screen;
}

}  // namespace

// Hands over the builder functions, not finished objects. The last part of each path equals the
// name its builder gives the root object, so rename them together.
void registerRadarTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RadarGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/RadarGame_Mobile", buildScene);
}
