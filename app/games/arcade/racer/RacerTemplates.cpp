/*
 * Builds the game's 3D scene, its 2D overlay, the obstacles, the cactus and the crash sound in
 * code, and registers the builders under the paths by which they are loaded. Shapes are primitives
 * with a colour and, for the ground and tyres, a small picture painted pixel by pixel. Object
 * names and tags matter: the car, road and launcher code find their parts by strings such as
 * "obs", "stripes", "RWStripe" and "cactus". Sizes are tied as well, since lane positions,
 * collider boxes and texture tilings have to agree with the movement code.
 */
#include "app/games/arcade/racer/RacerTemplates.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/racer/FSMRacer.h"
#include "app/games/arcade/racer/RacerCar.h"
#include "app/games/arcade/racer/RacerRoad.h"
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
#include "engine/render/Texture.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace {

constexpr const char* kIntro = "Animations/Racer/CarIntro";

// The road's planes, each scaled from the 10 x 10 plane, run 4000 units: the sand 800 units across,
// the road 120 and its lane lines 80. The lane lines' picture spans them at two texels a unit:
// dashed lines on the two lane borders, solid ones along the two edges, clear between.
constexpr float kPlaneSize = 10;
constexpr float kSandWidth = 800, kRoadWidth = 120, kLinesWidth = 80;
constexpr float kLineTexelsPerUnit = 2;
// A border at 18.1 lies midway between the middle lane at x = 0 and an outer lane at 36.2, so a
// change to the lanes has to move it too.
constexpr float kLaneBorder = 18.1f, kLaneBorderHalfWidth = 0.9f, kLinesEdge = 38.2f;

engine::Color rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// A picture drawn pixel by pixel, once, when the template is first built. Each tiles its surface,
// so it repeats by itself.
template <class Paint>
std::shared_ptr<engine::Texture> drawn(int32_t width, int32_t height, Paint paint) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    // Tilings above 1 and the growing scroll offsets depend on this: a coordinate of 3.25 reads
    // the picture at 0.25.
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) texture->setPixel(x, y, paint(x, y));
    }
    texture->apply();
    return texture;
}

engine::GameObject* shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color colour,
                          std::shared_ptr<engine::Texture> texture = nullptr, engine::Vector2 tiling = {1, 1},
                          int32_t sortingOrder = 0) {
    engine::GameObject* object = engine::createPrimitive(type, parent);
    object->name = name;
    object->transform()->setLocalPosition(position);
    object->transform()->setLocalScale(scale);
    // Each shape gets a material of its own, so scrolling one shape's offset leaves the others
    // alone even where they share a texture, as the tyres do.
    auto material = std::make_shared<engine::Material>(std::move(texture));
    material->color = colour;
    material->mainTextureScale = tiling;
    material->lit = type != engine::PrimitiveType::Plane;
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    renderer->setMaterial(material);
    // The ground planes lie within a unit of each other in height, so their drawing order is set
    // as well: sand -4, road -3, lines -2, finish floor -1.
    renderer->sortingOrder = sortingOrder;
    return object;
}

// A trigger box reports what enters it (the player's car, the shredder); the obstacles and the
// cactus get plain boxes, to be reported.
void addBox(engine::GameObject* object, engine::Vector3 size, bool trigger) {
    auto* box = object->addComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
}

// Road pictures: grey asphalt with grain, the dashed lane lines, the finish checks.
std::shared_ptr<engine::Texture> asphalt() {
    return drawn(64, 64, [](int32_t x, int32_t y) {
        // Integer arithmetic scatters the grain and gives the same picture each time. At x = 1, y
        // = 1 the sum is 141 and 141 % 17 = 5, so grain is 0.29 and v about 0.345.
        const float grain = static_cast<float>((x * 37 + y * 91 + x * y * 13) % 17) / 17.0f;
        const float v = 0.33f + 0.05f * grain;
        return engine::Color{v, v, v + 0.02f, 1};
    });
}

std::shared_ptr<engine::Texture> sand() {
    return drawn(64, 64, [](int32_t x, int32_t y) {
        const float v = 0.9f + 0.1f * static_cast<float>((x * 53 + y * 29 + x * y * 7) % 11) / 11.0f;
        return engine::Color{v, v, v, 1};
    });
}

std::shared_ptr<engine::Texture> laneLines() {
    return drawn(static_cast<int32_t>(kLinesWidth * kLineTexelsPerUnit), 32, [](int32_t x, int32_t y) {
        // Turns a texel's centre into units from the middle of the plane. Column 43 gives 43.5 / 2
        // - 40 = -18.25, which is 0.15 from a border and so painted; column 0 gives -39.75, beyond
        // 38.2, so it belongs to an edge line.
        const float u = (static_cast<float>(x) + 0.5f) / kLineTexelsPerUnit - kLinesWidth / 2;
        // The test on y paints half of the picture's height, so each repeat is a dash and a gap of
        // the same length, about 7.35 units each with 272 repeats over 4000 units.
        const bool border = std::abs(std::abs(u) - kLaneBorder) < kLaneBorderHalfWidth && y < 16;
        const bool edge = std::abs(u) > kLinesEdge;
        return border || edge ? engine::Color::white() : engine::Color{1, 1, 1, 0};
    });
}

// Lengthwise strips of a plane, given by their sides in units across it (0 at its middle), with the
// plane's own texture coordinates: the plane where it shows anything, so that no pixel is drawn for
// what is clear or always hidden.
std::shared_ptr<engine::Mesh> planeStrips(float width, const std::vector<std::pair<float, float>>& strips) {
    const float half = kPlaneSize / 2;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Strips";
    // Each pair needs its smaller side first; the other way round the faces would turn downwards.
    for (const auto& [from, to] : strips) {
        const auto first = static_cast<int32_t>(mesh->vertices.size());
        for (float z : {-half, half}) {
            for (float across : {from, to}) {
                // u runs from 0 to 1 across the full width, and the vertex goes back into the
                // plane's own range of -5 to 5. For across = 38 and width = 80, u is 0.975 and x
                // is 4.75, which the plane's scale of 8 turns into 38 again.
                const float u = across / width + 0.5f;
                mesh->vertices.push_back({(u * 2 - 1) * half, 0, z});
                mesh->uv.push_back({u, z > 0 ? 1.0f : 0.0f});
            }
        }
        // Counter-clockwise seen from above, as the plane's own faces.
        for (int32_t k : {0, 1, 3, 0, 3, 2}) mesh->triangles.push_back(first + k);
    }
    mesh->recalculateBounds();
    return mesh;
}

// The lane lines' strips: each line widened to whole texels, mirrored about the middle.
std::shared_ptr<engine::Mesh> laneLineStrips() {
    // Rounding outwards keeps a partly covered texel whole. At two texels a unit the border from
    // 17.2 to 19 becomes 17 to 19, and the edge from 38.2 to 40 becomes 38 to 40.
    auto outward = [](float from, float to) {
        return std::pair{std::floor(from * kLineTexelsPerUnit) / kLineTexelsPerUnit,
                         std::ceil(to * kLineTexelsPerUnit) / kLineTexelsPerUnit};
    };
    const auto border = outward(kLaneBorder - kLaneBorderHalfWidth, kLaneBorder + kLaneBorderHalfWidth);
    const auto edge = outward(kLinesEdge, kLinesWidth / 2);
    // The mirrored pairs swap their ends as well as their signs, so the smaller side still comes
    // first: 38 to 40 becomes -40 to -38.
    return planeStrips(kLinesWidth, {{-edge.second, -edge.first}, {-border.second, -border.first}, border, edge});
}

void useMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh) {
    object->getComponent<engine::MeshFilter>()->mesh = std::move(mesh);
}

std::shared_ptr<engine::Texture> checks() {
    return drawn(64, 64, [](int32_t x, int32_t y) {
        // Squares of 8 texels. The finish floor is 80 by 60 units and tiled 4 by 3, so one picture
        // covers 20 by 20 units and the checks stay square at 2.5 units.
        return ((x / 8) + (y / 8)) % 2 == 0 ? engine::Color::white() : engine::Color{0.1f, 0.1f, 0.1f, 1};
    });
}

std::shared_ptr<engine::Texture> tread() {
    // The bands change along y, the axis that RacerTyreSpeed scrolls; a pattern along x alone
    // would show no rolling.
    return drawn(8, 16, [](int32_t, int32_t y) { return y % 8 < 4 ? rgb(40, 40, 44) : rgb(20, 20, 22); });
}

// Scales offsets and sizes alike. The green car is built at 0.25 and its root scaled by 4, so it
// ends up as large as the player's car: 22 * 0.25 * 4 = 22.
void buildCarBody(engine::Transform* parent, engine::Color body, engine::Color cabin, float scale = 1) {
    shape(engine::PrimitiveType::Cube, "Body", parent, engine::Vector3{0, 0, 0} * scale, engine::Vector3{22, 7, 36} * scale,
          body);
    shape(engine::PrimitiveType::Cube, "Cabin", parent, engine::Vector3{0, 6.5f, 3} * scale,
          engine::Vector3{18, 6, 16} * scale, cabin);
}

engine::GameObject* buildPlayerCar(engine::Transform* parent) {
    engine::GameObject* car = engine::GameObject::create("Car Blue", parent);
    car->transform()->setLocalPosition({0, 6.6f, RacerControls::kCarZ});
    addBox(car, {22, 14, 36}, true);
    car->addComponent<DeathRace64>();
    car->addComponent<RacerControls>();
    auto* animator = car->addComponent<engine::Animator>();
    animator->setController(engine::Resources::load<engine::AnimatorController>(kIntro));

    // The intro moves this part and the tyres, not the car itself, whose position belongs to
    // RacerControls. The clip and _crash both look the two up by these names.
    engine::GameObject* sprite = engine::GameObject::create("sprite", car->transform());
    buildCarBody(sprite->transform(), rgb(30, 120, 230), rgb(150, 205, 255));
    engine::GameObject* tyres = engine::GameObject::create("tyres", car->transform());
    tyres->addComponent<RacerTyreSpeed>();
    static const auto tyreTexture = tread();
    for (float x : {-11.5f, 11.5f}) {
        for (float z : {-11.0f, 11.0f}) {
            engine::GameObject* tyre = shape(engine::PrimitiveType::Cylinder, "Tyre", tyres->transform(), {x, -3.5f, z},
                                             {7, 2, 7}, engine::Color::white(), tyreTexture);
            tyre->transform()->setLocalEulerAngles({0, 0, 90});
        }
    }

    engine::GameObject* blast = engine::GameObject::create("carexplode", car->transform());
    shape(engine::PrimitiveType::Sphere, "Fireball", blast->transform(), {0, 4, 0}, {34, 26, 34}, rgb(255, 140, 30));
    shape(engine::PrimitiveType::Sphere, "Core", blast->transform(), {0, 6, -14}, {20, 16, 8}, rgb(255, 230, 80));
    auto* sparks = blast->addComponent<engine::ParticleBurst>();
    sparks->count = 40;
    sparks->speed = 60;
    sparks->size = 3;
    // Shorter than the two seconds between a crash and GameComplete, so the sparks have faded
    // before the game exits.
    sparks->lifetime = 1.2f;
    sparks->gravity = {0, -40, 0};
    sparks->startColor = rgb(255, 200, 60);
    sparks->endColor = rgb(120, 40, 10, 0);
    blast->setActive(false);
    return car;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("Racer");
    root->tag = "3DGame";
    root->addComponent<RacerRoadWeights>();
    root->addComponent<FSMRacerComponent>();
    root->addComponent<FSMRacerPause>();

    engine::GameObject* stripes = engine::GameObject::create("stripes", root->transform());
    // The planes are 4000 units long, so centred at 1800 they run from -200 to 3800, past both the
    // car and the launch point at 3700.
    stripes->transform()->setLocalPosition({0, 0, 1800});
    stripes->addComponent<RacerStripes>();
    // The road always hides the sand under it, and the lane lines' picture is clear between the lines.
    engine::GameObject* sandPlane = shape(engine::PrimitiveType::Plane, "Sand", stripes->transform(), {0, -0.5f, 0},
                                          {kSandWidth / kPlaneSize, 1, 400}, rgb(226, 190, 120), sand(), {4, 20}, -4);
    useMesh(sandPlane, planeStrips(kSandWidth, {{-kSandWidth / 2, -kRoadWidth / 2}, {kRoadWidth / 2, kSandWidth / 2}}));
    shape(engine::PrimitiveType::Plane, "Road", stripes->transform(), {0, 0, 0}, {kRoadWidth / kPlaneSize, 1, 400},
          engine::Color::white(), asphalt(), {1, 20}, -3);
    engine::GameObject* lines = shape(engine::PrimitiveType::Plane, "RWStripe", stripes->transform(), {0, 0.2f, 0},
                                      {kLinesWidth / kPlaneSize, 1, 400}, engine::Color::white(), laneLines(), {1, 272}, -2);
    useMesh(lines, laneLineStrips());

    buildPlayerCar(root->transform());
    engine::GameObject::create("obs", root->transform());
    // Covers z from 130 to 190. A winning car leaves z = -29.3 at 500 units a second and reaches
    // it after about 0.32 s, well within the two seconds before GameComplete.
    engine::GameObject* floor = shape(engine::PrimitiveType::Plane, "checkerFloor", root->transform(), {0, 0.4f, 160},
                                      {8, 1, 6}, engine::Color::white(), checks(), {4, 3}, -1);
    floor->setActive(false);

    engine::GameObject* lane = engine::GameObject::create("CactusLane", root->transform());
    lane->transform()->setLocalPosition({-100, 12, 3700});
    engine::GameObject* spawner = engine::GameObject::create("cactusSpawner", lane->transform());
    spawner->addComponent<RacerCactusMaker>();

    engine::GameObject* shredder = engine::GameObject::create("Shredder", root->transform());
    shredder->transform()->setLocalPosition({0, 0, -300});
    // Covers z from -330 to -270 and is wide enough to take the cactuses at x = -100. At m = 3 and
    // 60 frames a second a letter car moves 50 units a frame, less than the box's depth of 60, so
    // it does not step over it.
    addBox(shredder, {1200, 600, 60}, true);
    shredder->addComponent<CarShredder>();
    return root;
}

// Obstacles stand 4 times their local size: their colliders (6.12 local units) cover a lane.
engine::GameObject* buildObstacle(const std::string& name) {
    engine::GameObject* piece = nullptr;
    if (name == "Jerry") {
        // The letter stands within the car's back, which is 3.5 units tall.
        piece = LetterCar::build(name, nullptr, rgb(220, 50, 60), {5.5f, 3.5f, 7}, 0.38f);
        piece->addComponent<RacerJerryComponent>()->weightValue = 55;
    } else if (name == "Cone") {
        piece = engine::GameObject::create(name);
        shape(engine::PrimitiveType::Cube, "Base", piece->transform(), {0, -2.2f, 0}, {5, 0.6f, 5}, rgb(255, 120, 20));
        shape(engine::PrimitiveType::Cylinder, "Cone", piece->transform(), {0, 0, 0}, {2.6f, 2, 2.6f}, rgb(255, 140, 30));
        shape(engine::PrimitiveType::Cylinder, "Band", piece->transform(), {0, 0.6f, 0}, {2.7f, 0.3f, 2.7f},
              engine::Color::white());
        piece->addComponent<RacerConeComponent>()->weightValue = 30;
    } else {
        // Any name that is neither Jerry nor Cone is built as a green car. The three weights, 55,
        // 30 and 15, add up to 100.
        piece = engine::GameObject::create(name);
        buildCarBody(piece->transform(), rgb(40, 170, 70), rgb(170, 235, 180), 0.25f);
        piece->addComponent<RacerGreenComponent>()->weightValue = 15;
    }
    piece->transform()->setLocalScale({4, 4, 4});
    // In world units the box is 24.48 wide. With the player's car 22 wide, the half widths add up
    // to 23.24, less than the 36.2 between lanes, so a car centred in one lane does not touch a
    // piece in the next.
    addBox(piece, {6.12f, 6.12f, 6.12f}, false);
    return piece;
}

engine::GameObject* buildCactus() {
    engine::GameObject* cactus = engine::GameObject::create("Cactus0");
    cactus->tag = "cactus";
    const engine::Color green = rgb(60, 150, 70);
    shape(engine::PrimitiveType::Cylinder, "Trunk", cactus->transform(), {0, 8, 0}, {6, 14, 6}, green);
    shape(engine::PrimitiveType::Cylinder, "ArmL", cactus->transform(), {-6, 12, 0}, {3.5f, 5, 3.5f}, green);
    shape(engine::PrimitiveType::Cylinder, "ArmR", cactus->transform(), {6, 16, 0}, {3.5f, 5, 3.5f}, green);
    // The box is there for the shredder to notice; without it passed cactuses would pile up behind
    // the camera.
    addBox(cactus, {8, 30, 8}, false);
    cactus->addComponent<RacerCactusMovement>();
    return cactus;
}

engine::GameObject* buildCrashSound() {
    engine::GameObject* sound = engine::GameObject::create("Blow UpSoundsCar");
    auto* source = sound->addComponent<engine::AudioSource>();
    source->setClip(engine::Resources::load<engine::AudioClip>("Audio/Games/Racer/BlowUp"));
    // Creating the object is enough to play the sound, and _crash does no more than that.
    source->playOnAwake = true;
    return sound;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("Racer2D");
    GameScreenKit::addSceneView(screen, "SceneView");
    // The learner's drive area over the road: closed from the win until the game ends.
    engine::GameObject* player = engine::GameObject::createRect("Player", screen->transform());
    player->tag = "Player";
    Style::stretch(player->rectTransform());
    player->addComponent<engine::Image>()->color = engine::Color::clear();
    player->addComponent<engine::Button>();
    GameScreenKit::addTopBar(screen);
    DescLetters::addGroup(GameScreenKit::addDescriptionPanel(screen));
    screen->setActive(true);
    return screen;
}

// The car drops onto the road from above the view and settles.
std::shared_ptr<engine::AnimatorController> buildIntro() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "CarIntro";
    for (const char* part : {"sprite", "tyres"}) {
        // The keys drop the parts from 60 units up, overshoot to -1.5 at 0.7 s, bounce to 1 and
        // rest at 0 after one second. The last key has to be zero, because DeathRace64 later
        // switches the animator off and the parts stay where the clip left them.
        clip->tracks.push_back(engine::AnimationTrack::vectors(
            part, engine::AnimatedProperty::LocalPosition,
            {{0, {0, 60, 40}}, {0.7f, {0, -1.5f, 0}}, {0.85f, {0, 1, 0}}, {1.0f, {0, 0, 0}}}));
    }
    clip->fitLength();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "CarIntro";
    controller->addState("Intro", clip);
    return controller;
}

}  // namespace

// The paths have to equal those used for loading, such as RacerRoadWeights::kObstacles. Builders
// are handed over here, not finished objects.
void registerRacerTemplates() {
    engine::AnimatorController::registerController(kIntro, buildIntro);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/Racer", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/Racer2D", buildScreen);
    for (const char* name : {"Jerry", "Cone", "Car Green"}) {
        // The pointer is captured by value because the lambda outlives the loop variable; the
        // string literal it points to lasts as long as the program.
        engine::Templates::registerTemplate(std::string("Games/Racer/") + name, [name] { return buildObstacle(name); });
    }
    engine::Templates::registerTemplate("Games/Racer/Cactus0", buildCactus);
    engine::Templates::registerTemplate("Games/Racer/Blow UpSoundsCar", buildCrashSound);
    engine::Templates::registerTemplate("Games/Racer/DescLetter", [] { return DescLetters::buildLetter("DescLetter"); });
}
