/*
 * Builds the balloon game's objects in code and registers the builders under resource paths, by
 * which the flow and the game component instantiate them. Registration has to come before the
 * first of those lookups. Some values are left open for others to fill: the side walls get their
 * width from BoundaryAdjusterComponent, while the balloon gets its word and fill colour, and the
 * pivot its connected body, from the set-up state. Pictures are drawn once into static locals and
 * shared by the copies.
 */
#include "app/games/arcade/balloons/BalloonsTemplates.h"

#include <string>

#include "app/games/arcade/balloons/BalloonPieces.h"
#include "app/games/arcade/balloons/BalloonsGameComponent.h"
#include "app/games/arcade/balloons/FSMBalloons.h"
#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/engine/SceneTextFit.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace ArcadePictures;

constexpr float kRadius = 0.8f;
constexpr float kReach = 0.9f;  // the collider's radius: the body and its knot
// Just below the description panel, in the camera's world units.
constexpr float kCeiling = 2.5f;

engine::GameObject* sprite(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> picture,
                           engine::Color colour, int32_t order) {
    return ArcadeTemplateKit::sprite(name, parent, std::move(picture), {0, 0, 0}, colour, order);
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("BalloonGame2D_Mobile");
    // Requires the kit's screen to come with a DescriptionPanel holding Text (1) and Text.
    engine::GameObject* panel = screen->transform()->find("DescriptionPanel")->gameObject();
    screen->addComponent<BalloonsGameComponent>();
    auto* description = panel->addComponent<BalloonDescriptionComponent>();
    description->mainText = panel->transform()->find("Text (1)")->gameObject()->getComponent<engine::Text>();
    description->subText = panel->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    // Switched on last, when the components and their text references are in place.
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("BalloonGame_Mobile");
    root->tag = "3DGame";
    engine::GameObject* panel = engine::GameObject::create("Panel", root->transform());

    engine::GameObject* boundary = engine::GameObject::create("Boundary", root->transform());
    // An arch open at the bottom, with its top at kCeiling; the x of -1 and 1 is a starting width
    // that the adjuster replaces with half the visible width.
    boundary->addComponent<engine::EdgeCollider2D>()->setPoints({{-1, -40}, {-1, kCeiling}, {1, kCeiling}, {1, -40}});
    engine::GameObject* bottom = engine::GameObject::create("BoundaryBottom", boundary->transform());
    bottom->addComponent<engine::EdgeCollider2D>()->setPoints({{-1, -39}, {-1, -40}, {1, -40}, {1, -39}});
    boundary->addComponent<BoundaryAdjusterComponent>()->boundary_bottom = bottom;

    engine::GameObject* entry = engine::GameObject::create("EntryEdge", root->transform());
    auto* edge = entry->addComponent<engine::EdgeCollider2D>();
    edge->setPoints({{-8, -5}, {8, -5}});
    // A trigger at first, so the balloons pass through from below; EntryCollisionComponent makes
    // it solid later.
    edge->setIsTrigger(true);
    entry->addComponent<EntryCollisionComponent>();

    root->addComponent<BalloonComponent>();
    auto* flow = root->addComponent<FSMBalloonsComponent>();
    // The flow hands these to its model at the start: the set-up state needs the panel as a parent
    // and the edge for its count.
    flow->panel = panel;
    flow->boundary = boundary;
    flow->collision = entry;
    return root;
}

engine::GameObject* buildBalloon() {
    // Round, its knot inside the collider's circle: balloons pressed together or against a wall
    // touch at their drawn edges and never cover one another.
    static const Shape body = united({ellipse(kRadius, kRadius), polygon({{-0.12f, -kReach}, {0.12f, -kReach}, {0, -0.7f}})});
    // Static, so all balloons share one drawing; the renderer's colour tells them apart.
    static const auto picture = draw(2 * kReach, 2 * kReach, body);
    static const auto shine = draw(0.4f, 0.6f, ellipse(0.18f, 0.28f));
    // The root's picture is the highlight: the same shape as the fill, sorted at 3 over the fill's
    // 1 and the shine's 2, and invisible at alpha 0 until paint raises it to 102.
    engine::GameObject* balloon = sprite("Balloon", nullptr, picture, {1, 1, 1, 0}, 3);
    sprite("Fill", balloon->transform(), picture, engine::Color::white(), 1);
    // Also alpha 0, until BalloonDataModel::Update sets it from the tilt.
    sprite("Shine", balloon->transform(), shine, {1, 1, 1, 0}, 2)->transform()->setLocalPosition({-0.35f, 0.45f, -0.01f});
    engine::GameObject* word = engine::GameObject::create("Word", balloon->transform());
    word->transform()->setLocalPosition({0, 0, -0.02f});
    auto* text = word->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 40;
    text->characterSize = 0.07f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    // Black: the dark grey falls under 4.5:1 on the orange balloon (3.94:1).
    text->color = Style::colour(&ColourDataDefs::fullBlack);
    // Above the highlight's 3, so the word is not veiled when the balloon is picked; the bursts
    // use 6.
    text->sortingOrder = 5;
    // Two lines across the round body: a long word draws smaller rather than spill over its edge.
    word->addComponent<SceneTextFit>()->box = {1.3f, 1.1f};
    // Belongs on the word, not the balloon: it holds its own object's rotation while the parent
    // turns.
    word->addComponent<BalloonRotation>();
    auto* body2D = balloon->addComponent<engine::Rigidbody2D>();
    body2D->setDrag(1.5f);
    body2D->setAngularDrag(2);
    auto* circle = balloon->addComponent<engine::CircleCollider2D>();
    circle->setRadius(kReach);
    // Slippery and a little springy, so the rising balloons slide past each other and off the walls
    // and spread under the ceiling instead of stacking in one column.
    circle->setFriction(0);
    circle->setBounciness(0.9f);
    balloon->addComponent<BalloonDataModel>();
    return balloon;
}

engine::GameObject* buildPivot() {
    engine::GameObject* pivot = engine::GameObject::create("BalloonPiv");
    // _endRound finds the pivots by this tag to destroy them.
    pivot->tag = "dom";
    auto* body = pivot->addComponent<engine::Rigidbody2D>();
    body->setMass(0.2f);
    body->setGravityScale(2);
    // With its rotation frozen the pivot stays level, and the hinged balloon does the turning.
    body->setFreezeRotation(true);
    body->setDrag(2);
    // Not connected here: _addBalloon sets the balloon's body as the other end.
    pivot->addComponent<engine::HingeJoint2D>();
    return pivot;
}

engine::GameObject* buildBurst(const std::string& name, engine::Color colour) {
    // A ring from 0.8, the radius of the balloon's body, to 1.1, in a picture that reaches 1.2
    // from its centre. It is static and does not depend on the colour argument, so both bursts can
    // share it.
    static const auto ring = draw(2.4f, 2.4f, [](float x, float y) {
        const float r = std::hypot(x, y);
        return r > 0.8f && r < 1.1f ? 1.0f : 0.0f;
    });
    engine::GameObject* burst = sprite(name, nullptr, ring, colour, 6);
    burst->addComponent<BalloonBurst>();
    return burst;
}

engine::GameObject* buildSkyline() {
    static const Shape towers = united({roundedRect(0.5f, 1.2f, 0.02f), polygon({{-1.9f, -0.6f}, {-1.9f, 0.1f}, {-1.4f, 0.3f}, {-1.4f, -0.6f}}),
                                        polygon({{-1.3f, -0.6f}, {-1.3f, 0.45f}, {-0.8f, 0.45f}, {-0.8f, -0.6f}}),
                                        polygon({{0.4f, -0.6f}, {0.4f, 0.2f}, {1.0f, 0.35f}, {1.0f, -0.6f}}),
                                        polygon({{1.2f, -0.6f}, {1.2f, 0.0f}, {1.9f, 0.0f}, {1.9f, -0.6f}})});
    // 3.8 by 1.2 takes in the polygons' span, x from -1.9 to 1.9 and y from -0.6 to 0.45.
    static const auto picture = draw(3.8f, 1.2f, towers);
    engine::GameObject* skyline = engine::GameObject::createRect("cityScape");
    auto* image = skyline->addComponent<engine::Image>();
    image->sprite = picture;
    image->color = Style::colour(&ColourDataDefs::gameTileSnowBlue);
    // Decoration only: it is left out of pointer hits.
    image->raycastTarget = false;
    return skyline;
}

}  // namespace

void registerBalloonsTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/BalloonGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/BalloonGame_Mobile", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/Balloon", buildBalloon);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/BalloonPiv", buildPivot);
    // The two bursts repeat the fill colours that the game compares against to choose between
    // them, so a change to one colour has to be made in all those places.
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/ExplodeBlue", [] {
        return buildBurst("ExplodeBlue", {0.49803922f, 0.85882354f, 1, 1});
    });
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/ExplodeOrange", [] {
        return buildBurst("ExplodeOrange", {0.99215686f, 0.5882353f, 0.2f, 1});
    });
    engine::Templates::registerTemplate("Games/Balloons/cityScape", buildSkyline);
}
