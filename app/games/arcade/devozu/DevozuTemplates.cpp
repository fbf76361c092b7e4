/*
 * Builds the objects of a Devozu round in code and registers them under the paths by which they
 * are instantiated. The scene stacks the rocks from the top slot down, then hands them to
 * RockOrder in reverse, so index 0 is the lowest rock. Object names and tags set here are lookup
 * keys for the tower and the flow states, so they must change together with those.
 */
#include "app/games/arcade/devozu/DevozuTemplates.h"

#include <string>

#include "app/games/arcade/devozu/DevozuTower.h"
#include "app/games/arcade/devozu/FSMDevozu.h"
#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

using namespace ArcadePictures;
using ArcadeTemplateKit::sprite;

constexpr float kRockWidth = 2.4f;
constexpr float kRockHeight = 1.1f;
constexpr float kTopSlotY = 2.4f;
// Slightly more than a rock's height, which leaves a gap of 0.05 between neighbours. Slot 0 is
// centred at 2.4 and slot 6 at 2.4 - 6 * 1.15 = -4.5.
constexpr float kSlotStep = 1.15f;

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("DevozuGame2D_Mobile");
    screen->addComponent<FSMDevozuComponent>();
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildRock(engine::Transform* parent, int32_t slot) {
    // Static, so the stone is drawn for the first rock and shared by the later ones.
    static const auto stone = draw(kRockWidth, kRockHeight, roundedRect(kRockWidth, kRockHeight, 0.3f), {0.72f, 0.66f, 0.6f, 1});
    engine::GameObject* rock =
        sprite("rock" + std::to_string(slot), parent, stone, {0, kTopSlotY - kSlotStep * static_cast<float>(slot), 0}, engine::Color::white(), 1);
    // RockOrder::Update ignores a hit on an object without this tag.
    rock->tag = "Rock00";
    rock->addComponent<engine::BoxCollider>()->setSize({kRockWidth, kRockHeight, 1});
    // RockOrder finds the label by this name to hide it in Awake and show it again in Start.
    engine::GameObject* label = engine::GameObject::create("rockLetter", rock->transform());
    label->transform()->setLocalPosition({0, 0, -0.05f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 48;
    text->characterSize = 0.16f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 2;
    label->addComponent<RockLetter>();
    return rock;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("DevozuGame_Mobile");
    root->tag = "3DGame";
    root->addComponent<FSMDevozuPause>();
    engine::GameObject::create("wordTower00", root->transform());
    engine::GameObject::create("shakers00", root->transform());
    // FSMDevozuStateInit::awake looks for "column0" followed by its count of 0, which is this
    // name.
    engine::GameObject* column = engine::GameObject::create("column00", root->transform());
    std::vector<engine::GameObject*> slots;
    for (int32_t slot = 0; slot < FSMDevozuStateInit::slots; ++slot) slots.push_back(buildRock(column->transform(), slot));
    auto* tower = column->addComponent<RockOrder>();
    // From the bottom slot up: the word's last letter stands at the bottom.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) tower->rocks.emplace_back(*it);
    static const auto ground = draw(7, 0.5f, roundedRect(7, 0.5f, 0.1f));
    // Down from the lowest rock's centre by half a rock and half the floor: -4.5 - 0.55 - 0.25 =
    // -5.3. The floor's top then lies at -5.05, exactly the underside of that rock, so the tower
    // does not drop when its rocks are released.
    const float floorY = kTopSlotY - kSlotStep * static_cast<float>(FSMDevozuStateInit::slots - 1) - kRockHeight / 2 - 0.25f;
    engine::GameObject* floor = sprite("floor", root->transform(), ground, {0, floorY, 0}, Style::colour(&ColourDataDefs::appBrown), 0);
    floor->addComponent<engine::BoxCollider>()->setSize({7, 0.5f, 2});
    return root;
}

}  // namespace

void registerDevozuTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/DevozuGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/DevozuGame_Mobile", buildScene);
    // RockOrder::_right instantiates this path for each rock knocked out while sound effects are
    // on.
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/Devozu/quakeRockDestroyed", [] {
        return ArcadeTemplateKit::oneShotSound("quakeRockDestroyed", "Audio/Games/Devozu/quakeRockDestroyed");
    });
}
