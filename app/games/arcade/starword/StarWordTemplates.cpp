/*
 * Builds the StarWord game's objects in code and registers the builders under path names, so that
 * nothing here is drawn or created until a path is asked for. The shape functions decide which
 * points of a sprite are painted, drawnSprite turns them into textures, and the build functions
 * hang those sprites, trigger colliders and game components on object trees. The ship and the
 * enemy load their animator controllers by path, so registerStarWordTemplates has to run before
 * either is built. The bool names and child names given here are what other code has to use to
 * drive or find the parts.
 */
#include "app/games/arcade/starword/StarWordTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/starword/FSMStarWord.h"
#include "app/games/arcade/starword/StarWordFalling.h"
#include "app/games/arcade/starword/StarWordShip.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

// Used twice in drawnSprite, for the texture's size and for the sprite's scale, so the two cancel
// out: a 1.2 unit ship becomes 120 pixels and is shown 1.2 units wide again. Changing it alters
// sharpness, not size.
constexpr float kPixelsPerUnit = 100;

// Takes channels from 0 to 255 and returns them from 0 to 1; there is no clamping, so values
// outside that range pass straight through.
engine::Color rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// A sprite drawn pixel by pixel when the template is first built; `inside` says which points of the
// unit square (centred, -0.5 to 0.5) are painted.
template <class Inside>
std::shared_ptr<engine::Sprite> drawnSprite(float width, float height, engine::Color colour, Inside inside) {
    const auto w = static_cast<int32_t>(width * kPixelsPerUnit);
    const auto h = static_cast<int32_t>(height * kPixelsPerUnit);
    auto texture = std::make_shared<engine::Texture>(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Samples the middle of the pixel, which keeps the shape symmetric: with 120 pixels, x
            // = 0 gives u = -0.496 and x = 119 gives 0.496.
            const float u = (x + 0.5f) / w - 0.5f, v = (y + 0.5f) / h - 0.5f;
            // Unpainted pixels keep the colour and lose just the alpha, so a filtered edge fades
            // out in the sprite's own colour and gets no dark fringe.
            texture->setPixel(x, y, inside(u, v) ? colour : engine::Color{colour.r, colour.g, colour.b, 0});
        }
    }
    // The pixels are uploaded once, after the whole loop; setPixel calls made after this point
    // would need another apply.
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, kPixelsPerUnit);
}

// Radius 0.5, compared as a square: the disc touches the edges of its sprite.
bool disc(float u, float v) { return u * u + v * v < 0.25f; }
// The hole has a radius of about 0.436 (the root of 0.19), which leaves a band of 0.064 of the
// sprite's width, or about 0.1 units on the 1.6 unit shield.
bool ring(float u, float v) { return disc(u, v) && u * u + v * v > 0.19f; }
// A ship seen from above, nose up.
bool shipShape(float u, float v) { return std::abs(u) < 0.5f * (0.5f - v) && v > -0.45f; }

std::shared_ptr<engine::Sprite> playerSprite() { return drawnSprite(1.2f, 1.2f, rgb(90, 200, 255), shipShape); }
std::shared_ptr<engine::Sprite> enemySprite() { return drawnSprite(1.2f, 1.2f, rgb(240, 70, 90), shipShape); }
std::shared_ptr<engine::Sprite> asteroidSprite() {
    // A circle with seven bumps: the radius swings between 0.36 and 0.48 of the sprite, so the
    // outline stays inside the 0.5 limit and is not cut off at the edges. On this 2 unit sprite
    // that is 0.72 to 0.96 units.
    return drawnSprite(2, 2, rgb(150, 130, 115), [](float u, float v) {
        const float r = 0.42f + 0.06f * std::sin(7 * std::atan2(v, u));
        return u * u + v * v < r * r;
    });
}

// The sorting order decides what covers what when sprites overlap: planets use -5, falling bodies
// 0, lasers and the jets 1, and the ship's other parts 2 to 4. A new sprite has to be fitted into
// that scale.
engine::GameObject* spriteObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                                 int32_t order = 0) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return object;
}

// A trigger reports overlaps to the components on the object and does not push other bodies away.
// The radius is in the object's local units, so scaling the object scales its reach as well.
void trigger(engine::GameObject* object, float radius) {
    auto* sphere = object->addComponent<engine::SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(true);
}

// A controller of one bool: off holds still, on plays `clip` once.
std::shared_ptr<engine::AnimatorController> oneBool(const std::string& parameter, std::shared_ptr<engine::AnimationClip> clip) {
    // The controller, its bool and its second state share one name, so that name is what callers
    // pass to setBool. No transition leads back to Idle: clearing the bool afterwards does not
    // return the animator to it.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = parameter;
    controller->addParameter(parameter, engine::AnimatorParameterType::Bool);
    controller->addState("Idle");
    controller->addState(parameter, std::move(clip));
    controller->addTransition("Idle", parameter).conditions.push_back({engine::AnimatorConditionMode::If, parameter, 0});
    return controller;
}

// The keys are pairs of time in seconds and local scale, listed in rising time.
std::shared_ptr<engine::AnimationClip> scaleClip(const std::string& name, std::vector<std::pair<float, engine::Vector3>> keys) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->tracks.push_back(engine::AnimationTrack::vectors("", engine::AnimatedProperty::LocalScale, std::move(keys)));
    // Has to follow the push of the track, since the length is fitted to the keys the clip holds.
    clip->fitLength();
    return clip;
}

// The ship has two animators: blastingOff belongs to the one on the ship itself and gameOver to
// the one on its Body child. Setting either bool on the wrong object reaches a controller that has
// no such parameter.
engine::GameObject* buildShip(engine::Transform* parent) {
    engine::GameObject* ship = engine::GameObject::create("Space_ship_player", parent);
    ship->transform()->setLocalPosition({0, -5, 0});
    ship->addComponent<StarWordPlayer>();
    ship->addComponent<StarWordShieldsReact>();
    trigger(ship, 0.6f);
    ship->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/StarWord/blastingOff"));

    engine::GameObject* body = spriteObject("Body", ship->transform(), playerSprite(), 2);
    body->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/StarWord/gameOver"));
    spriteObject("Cockpit", ship->transform(), drawnSprite(0.3f, 0.3f, engine::Color::white(), disc), 3)
        ->transform()->setLocalPosition({0, -0.05f, -0.01f});
    engine::GameObject* shield = spriteObject("Shield", ship->transform(), drawnSprite(1.6f, 1.6f, engine::Color::white(), ring), 4);
    // The ring is drawn white so that this tint alone gives its colour. Alpha starts at 0, which
    // leaves the shield in place but invisible until the renderer's alpha is raised.
    shield->getComponent<engine::SpriteRenderer>()->color = {1, 0, 16 / 255.0f, 0};
    engine::GameObject* jets = spriteObject("jets", ship->transform(), drawnSprite(0.4f, 0.5f, rgb(255, 170, 40), shipShape), 1);
    // The ship's tail lies at -0.54 (-0.45 of 1.2 units). Turned over, the flame's wide end
    // reaches up to about -0.48, so it tucks under the body, which sorts above it, and its tip
    // points down.
    jets->transform()->setLocalPosition({0, -0.7f, 0});
    jets->transform()->setLocalEulerAngles({0, 0, 180});
    return ship;
}

// The play field runs along y: the launcher sits at 15, the ship at -5 and the shredder at -11, so
// whatever comes down from the launcher passes the ship before it meets the shredder. Moving one
// of them changes the others' distances.
engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("StarWordGame");
    root->tag = "3DGame";
    root->addComponent<StarWordView>();
    buildShip(root->transform());
    engine::GameObject* launcher = engine::GameObject::create("Launcher", root->transform());
    launcher->transform()->setLocalPosition({0, 15, 0});
    launcher->addComponent<StarWordProjectiles>();
    engine::GameObject::create("Planets", root->transform())->addComponent<StarWordPlanetPlacement>();
    engine::GameObject* shredder = engine::GameObject::create("Shredder", root->transform());
    shredder->transform()->setLocalPosition({0, -11, 0});
    auto* box = shredder->addComponent<engine::BoxCollider>();
    // Four units high around y = -11, so the box covers -13 to -9 and its top stays below the
    // ship. The width of 60 and depth of 20 also catch objects that drift far from the centre
    // line.
    box->setSize({60, 4, 20});
    box->setIsTrigger(true);
    shredder->addComponent<Shredder>();
    return root;
}

// Built without a parent, as are the other falling objects; whoever creates one places it.
engine::GameObject* buildLetter(const std::string& name, engine::Color colour) {
    engine::GameObject* letter = LetterCar::build(name, nullptr, colour, {1.1f, 1.1f, 0.1f}, 0.12f);
    trigger(letter, 0.6f);
    letter->addComponent<StarWord_Projectile>();
    return letter;
}

engine::GameObject* buildEnemy() {
    engine::GameObject* enemy = engine::GameObject::create("Space_ship_bad");
    engine::GameObject* body = spriteObject("Body", enemy->transform(), enemySprite());
    // The shape is drawn nose up, so the enemy is turned to face down. Turning the body and not
    // the enemy itself leaves the root's axes, which movement may use, unrotated.
    body->transform()->setLocalEulerAngles({0, 0, 180});
    trigger(enemy, 0.55f);
    enemy->addComponent<StarWord_Projectile>();
    enemy->addComponent<StarWordSpaceShipBad>();
    enemy->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>("Animations/StarWord/enemyTurbo"));
    return enemy;
}

engine::GameObject* buildAsteroid() {
    engine::GameObject* asteroid = engine::GameObject::create("Asteroid");
    spriteObject("Rock", asteroid->transform(), asteroidSprite());
    // Half the width of the 2 unit sprite, so the sphere reaches slightly past the rock's longest
    // bumps at 0.96.
    trigger(asteroid, 1);
    asteroid->addComponent<StarWord_Projectile>();
    return asteroid;
}

// The sign of `speed` sets the direction of flight; the two registered lasers use 40 and -20, so
// they travel opposite ways. The shape function accepts every point, which gives a plain bar of 12
// by 60 pixels.
engine::GameObject* buildLaser(const std::string& name, engine::Color colour, float speed) {
    engine::GameObject* laser = engine::GameObject::create(name);
    spriteObject("Beam", laser->transform(), drawnSprite(0.12f, 0.6f, colour, [](float, float) { return true; }), 1);
    trigger(laser, 0.2f);
    laser->addComponent<StarWordLaser>()->movementSpeed = speed;
    return laser;
}

// Index 0 is violet and any other index orange, both partly transparent (alpha 170 of 255). The
// order of -5 keeps planets behind the rest of the scene.
engine::GameObject* buildPlanet(int32_t index) {
    engine::GameObject* planet = engine::GameObject::create("planet" + std::to_string(index));
    spriteObject("Planet", planet->transform(),
                 drawnSprite(2, 2, index == 0 ? rgb(120, 90, 200, 170) : rgb(230, 150, 80, 170), disc), -5);
    planet->addComponent<StarWordPlanetProperty>();
    return planet;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("StarWordGame2D");
    GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    engine::GameObject* description = GameScreenKit::addDescriptionPanel(screen);
    // The standard panel's word and icon are switched off, since DescLetters adds a group of
    // letters to the panel instead. Either child may be absent, in which case it is skipped.
    if (engine::Transform* word = description->transform()->find("Text (1)")) word->gameObject()->setActive(false);
    if (engine::Transform* icon = description->transform()->find("Icon")) icon->gameObject()->setActive(false);
    DescLetters::addGroup(description);

    // Three lives under the description, right.
    engine::GameObject* housing = engine::GameObject::createRect("StarWordHousing", screen->transform());
    // Anchored to the top right corner, so the offsets are negative: a box 180 wide and 60 high,
    // ending one margin from the right edge and starting 10 below the description.
    GameScreenKit::anchor(housing, {1, 1}, {1, 1},
                          {-Style::margin - 3 * 60, -(GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight) - 70},
                          {-Style::margin, -(GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight) - 10});
    auto* row = housing->addComponent<engine::HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = true;
    row->spacing = 6;
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* holder = engine::GameObject::createRect("Life" + std::to_string(i + 1), housing->transform());
        // The row lays out the holder, and the icon merely fills it. Hiding an icon therefore
        // leaves its place in the row, and the other lives do not shift.
        engine::GameObject* icon = engine::GameObject::createRect("Icon", holder->transform());
        Style::stretch(icon->rectTransform());
        auto* image = icon->addComponent<engine::Image>();
        image->sprite = drawnSprite(0.6f, 0.6f, rgb(90, 200, 255), shipShape);
        image->preserveAspect = true;
        image->raycastTarget = false;
    }
    screen->addComponent<FSMStarWordComponent>();
    screen->addComponent<FSMStarWordPause>();
    // Activation comes last, when the children and both FSM components are in place.
    screen->setActive(true);
    return screen;
}

// A picture of the tutorial, 110 units square, centred at `anchor` of the panel and turned by `angle`.
void picture(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite, engine::Vector2 anchor,
             float angle) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    auto* image = object->addComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    Style::place(object->rectTransform(), anchor, {0, 0}, {110, 110});
    object->transform()->setLocalEulerAngles({0, 0, angle});
}

engine::GameObject* buildTutorial() {
    engine::GameObject* panel = engine::GameObject::createRect("StarWord-Intro");
    // The panel is switched off before its contents are added and is returned that way, so whoever
    // creates it has to activate it.
    panel->setActive(false);
    auto* shade = panel->addComponent<engine::Image>();
    shade->color = rgb(12, 56, 109, 235);
    engine::Text* controls = Style::makeLabel("SubText1", panel->transform(), "", Style::titleSize, engine::Color::white(), true);
    GameScreenKit::anchor(controls->gameObject(), {0, 0.55f}, {1, 0.65f}, {Style::margin, 0}, {-Style::margin, 0});
    engine::Text* avoid = Style::makeLabel("SubText2", panel->transform(), "", Style::titleSize, engine::Color::white(), true);
    GameScreenKit::anchor(avoid->gameObject(), {0, 0.35f}, {1, 0.45f}, {Style::margin, 0}, {-Style::margin, 0});
    // Under each heading, what it is about: the learner's ship, and what falls at it.
    picture("Ship", panel->transform(), playerSprite(), {0.5f, 0.5f}, 0);
    picture("Asteroid", panel->transform(), asteroidSprite(), {0.38f, 0.29f}, 0);
    picture("Enemy", panel->transform(), enemySprite(), {0.62f, 0.29f}, 180);
    // The labels are created empty; StarWordIntro holds their objects, so both references are set
    // before the panel can be shown.
    auto* intro = panel->addComponent<StarWordIntro>();
    intro->subText1 = controls->gameObject();
    intro->subText2 = avoid->gameObject();
    return panel;
}

}  // namespace

// The paths are the contract with the rest of the program: the three controller paths must stay
// equal to the ones loaded in buildShip and buildEnemy.
void registerStarWordTemplates() {
    engine::AnimatorController::registerController("Animations/StarWord/blastingOff", [] {
        // Within 0.3 seconds the shape narrows to 0.8 and stretches to 1.3 along its height. The
        // enemy's turbo uses the same stretch in 0.2 seconds.
        return oneBool("blastingOff", scaleClip("BlastOff", {{0, {1, 1, 1}}, {0.3f, {0.8f, 1.3f, 1}}}));
    });
    engine::AnimatorController::registerController("Animations/StarWord/gameOver", [] {
        // Swells to 1.8 times its size at 0.4 seconds, then shrinks to nothing by 0.8. The last
        // key is zero, so the body is gone from view when the clip ends.
        return oneBool("gameOver", scaleClip("Explode", {{0, {1, 1, 1}}, {0.4f, {1.8f, 1.8f, 1}}, {0.8f, {0, 0, 0}}}));
    });
    engine::AnimatorController::registerController("Animations/StarWord/enemyTurbo", [] {
        return oneBool("enemyTurbo", scaleClip("Turbo", {{0, {1, 1, 1}}, {0.2f, {0.8f, 1.3f, 1}}}));
    });
    // An unlit, slightly transparent white, so scene lights do not change how it looks.
    engine::Material::registerMaterial("Fonts/Material/3D-Text-Source", [] {
        auto material = std::make_shared<engine::Material>();
        material->name = "3D-Text-Source";
        material->color = rgb(255, 255, 255, 200);
        material->lit = false;
        return material;
    });
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/StarWordGame", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/StarWordGame2D", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/StarWord-Intro", buildTutorial);
    // Both letter templates get the same colour on purpose of play: the learner has to read the
    // letter, as its look does not tell a correct one from an incorrect one.
    engine::Templates::registerTemplate("Games/StarWord/InCorrectLetter", [] { return buildLetter("InCorrectLetter", rgb(130, 80, 200)); });
    engine::Templates::registerTemplate("Games/StarWord/CorrectLetter", [] { return buildLetter("CorrectLetter", rgb(130, 80, 200)); });
    engine::Templates::registerTemplate("Games/StarWord/Space_ship_bad", buildEnemy);
    engine::Templates::registerTemplate("Games/StarWord/Asteroid", buildAsteroid);
    engine::Templates::registerTemplate("Games/StarWord/laser-01", [] { return buildLaser("laser-01", rgb(255, 230, 80), 40); });
    engine::Templates::registerTemplate("Games/StarWord/laser-02", [] { return buildLaser("laser-02", rgb(255, 60, 60), -20); });
    // The index is captured by value because the callback runs later, when the loop variable no
    // longer exists.
    for (int32_t i : {0, 1}) engine::Templates::registerTemplate("Games/StarWord/planet" + std::to_string(i), [i] { return buildPlanet(i); });
    engine::Templates::registerTemplate("Games/StarWord/DescLetter", [] { return DescLetters::buildLetter("DescLetter"); });
}
