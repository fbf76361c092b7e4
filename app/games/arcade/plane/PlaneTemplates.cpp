/*
 * Builds Plane's game objects in code and registers the builders under template paths. buildScene
 * lays out the sky with its spawn markers, trigger volumes and decor, while planes and clouds have
 * builders of their own because they come and go during play. Positions under the sky's root are
 * in scene units, which the root's scale turns into world units. The behaviour sits in the
 * attached components, which get their marker lists and speeds here. Pictures are drawn on first
 * use and kept in statics, so objects from one builder share a sprite.
 */
#include "app/games/arcade/plane/PlaneTemplates.h"

#include <string>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/arcade/plane/FSMPlane.h"
#include "app/games/arcade/plane/PlaneFlight.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

using ArcadePictures::draw;
using ArcadeTemplateKit::sprite;

namespace {

// The sky's own units: a scene unit is this many world units, so the lanes' numbers stay round.
constexpr float kSceneScale = 0.15f;
// A plane's own units are doubled: the body box of 3 by 1.6 becomes 6 by 3.2, which leaves clear
// air between lanes 12 apart.
constexpr float kPlaneScale = 2;
// The top lane keeps its banners clear of the help panel above the sky.
constexpr float kLaneY[4] = {15, 3, -9, -21};
// The sky shows about 22 units either side of its middle. Planes sent in later start just out of
// sight; the edge volumes stand just past where the starting planes (at -28 and 35) and a
// banner of nine letters reach, so a lane is freed soon after its plane has left the sky.
constexpr float kSpawnX = 25;
// In scene units: 50 is 7.5 world units from the middle at a scale of 0.15.
constexpr float kShredderRX = 50, kShredderLX = -47;

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("PlaneGame2D_Mobile");
    screen->addComponent<FSMPlaneComponent>();
    screen->setActive(true);
    return screen;
}

// Makes an invisible trigger box. It does nothing by itself: the caller adds the component whose
// OnTriggerEnter reacts to what flies in.
engine::GameObject* volume(const std::string& name, engine::Transform* parent, engine::Vector3 position, engine::Vector3 size) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    object->transform()->setLocalPosition(position);
    // On the decor layer, which a tap passes through.
    object->layer = PlaneLayout::decorLayer;
    auto* box = object->addComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    return object;
}

engine::GameObject* buildPlane() {
    engine::GameObject* plane = engine::GameObject::create("Plane00");
    plane->tag = "Player";
    plane->transform()->setLocalScale({kPlaneScale, kPlaneScale, kPlaneScale});
    // The box covers the body alone, whatever width the banner is given later.
    plane->addComponent<engine::BoxCollider>()->setSize({2 * PlaneLayout::bodyHalf, PlaneLayout::bannerHeight, 1});
    plane->addComponent<Person>();
    plane->addComponent<PlaneFlightComponent>();
    engine::GameObject* art = engine::GameObject::create("Art", plane->transform());
    sprite("Picture", art->transform(), planePicture(0), {0, 0, 0}, engine::Color::white(), 3);
    // The strip is only 0.01 wide, so its x scale sets the banner's length: a scale of 300 gives 3
    // units. Edge and Banner share it and both carry PlaneBanner, so a search for that component
    // finds two objects.
    static const auto strip = draw(PlaneLayout::bannerUnit, PlaneLayout::bannerHeight, [](float, float) { return 1.0f; });
    sprite("Edge", art->transform(), strip, {0, 0, 0.02f}, Style::colour(&ColourDataDefs::appDarkGrey), 1)
        ->addComponent<PlaneBanner>();
    sprite("Banner", art->transform(), strip, {0, 0, 0.01f}, engine::Color::white(), 2)->addComponent<PlaneBanner>();
    engine::GameObject* label = engine::GameObject::create("Text", plane->transform());
    // A smaller z is nearer the viewer. The sorting orders agree with the depths: edge 1, banner
    // 2, plane picture 3, text 4.
    label->transform()->setLocalPosition({0, 0, -0.05f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 48;
    text->characterSize = 0.27f;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 4;
    return plane;
}

engine::GameObject* buildCloud() {
    using namespace ArcadePictures;
    static const auto picture = draw(12, 6, united({ellipse(3.5f, 2, {-2, -0.8f}), ellipse(3, 2.6f, {1, 0.2f}),
                                                    ellipse(2.6f, 1.8f, {3, -1})}));
    engine::GameObject* cloud = sprite("cloudV1", nullptr, picture, {0, 0, 0}, engine::Color::white(), 0);
    cloud->layer = PlaneLayout::decorLayer;
    // The box is what lets the CloudEater volume notice the cloud.
    cloud->addComponent<engine::BoxCollider>()->setSize({12, 6, 1});
    cloud->addComponent<PlaneCloudComponent>();
    return cloud;
}

engine::GameObject* buildScene() {
    using namespace ArcadePictures;
    engine::GameObject* root = engine::GameObject::create("PlaneGame_Mobile");
    root->tag = "3DGame";
    root->transform()->setLocalScale({kSceneScale, kSceneScale, kSceneScale});
    engine::Transform* sky = root->transform();

    // The sky itself, far behind everything.
    static const auto blank = draw(1, 1, [](float, float) { return 1.0f; });
    // A single unit square stretched to 80 by 110 scene units, so it reaches 40 to each side where
    // about 22 are seen. Order -10 keeps it behind the ground at -3 and the bird at -1.
    sprite("Sky", sky, blank, {0, 0, 40}, {0, 173 / 255.0f, 248 / 255.0f, 1}, -10)->transform()->setLocalScale({80, 110, 1});

    engine::GameObject::create("muddledWords", sky)->addComponent<MuddledWordsComponent>();
    engine::GameObject::create("Pause", sky)->addComponent<FSMPlanePause>();
    engine::GameObject* hum = engine::GameObject::create("PlaneSound", sky);
    auto* humSource = hum->addComponent<engine::AudioSource>();
    humSource->setClip(engine::Resources::load<engine::AudioClip>("Audio/Games/Plane/PlaneHum"));
    humSource->loop = true;
    humSource->setVolume(0.3f);

    engine::GameObject* spawns = engine::GameObject::create("Spawns", sky);
    spawns->addComponent<PlaneSpawnMarkerComp>();
    spawns->addComponent<PlaneSpawnDelayStart>();
    // Both lists are indexed by lane. The left one grows in lane order; the right one is sized
    // first because its slots are filled out of order.
    std::vector<engine::Ref<engine::GameObject>> left, right(4);
    for (int32_t lane = 0; lane < 4; ++lane) {
        engine::GameObject* l = engine::GameObject::create("PlaneSpawnL0" + std::to_string(lane), spawns->transform());
        l->transform()->setLocalPosition({-kSpawnX, kLaneY[lane], 0});
        left.emplace_back(l);
    }
    // The right side's markers 2 and 3 stand in each other's lanes.
    const int32_t rightLane[4] = {0, 1, 3, 2};
    for (int32_t index = 0; index < 4; ++index) {
        engine::GameObject* r = engine::GameObject::create("PlaneSpawnR0" + std::to_string(index), spawns->transform());
        r->transform()->setLocalPosition({kSpawnX, kLaneY[rightLane[index]], 0});
        // The slot is the lane, not the number in the marker's name: PlaneSpawnR02 stands at y -21
        // and goes into slot 3, PlaneSpawnR03 stands at y -9 and goes into slot 2. Storing by
        // index would send planes into the wrong lane.
        right[static_cast<size_t>(rightLane[index])] = r;
    }
    // Switches off the eight markers but not "Spawns" itself, whose components must still run to
    // show markers later.
    for (engine::Transform* marker : spawns->transform()->children()) marker->gameObject()->setActive(false);

    // Centred on y 0, a volume reaches 60 up and down, well past the lanes at 15 and -21, so no
    // plane can slip by above or below.
    const engine::Vector3 tall{2, 120, 10};
    for (const auto& [name, x] : {std::pair{"ShredderR", kShredderRX}, std::pair{"ShredderL", kShredderLX}}) {
        auto* counter = volume(name, sky, {x, 0, 0}, tall)->addComponent<PlaneCounter>();
        // Each edge gets both lists, as a counter can send planes from either side. The lists are
        // copies, but they refer to the same markers.
        counter->spawnPR = right;
        counter->spawnPL = left;
    }
    // These stand well outside the shredders at 50 and -47, so a plane flying out frees its lane
    // before it is removed.
    volume("DestroyR", sky, {90, 0, 0}, tall)->addComponent<DestroySceneObject>();
    volume("DestroyL", sky, {-85, 0, 0}, tall)->addComponent<DestroySceneObject>();
    volume("PlaneSoundZone", sky, {0, 0, 0}, tall)->addComponent<PlanePlaySound>();
    engine::GameObject* spawner = engine::GameObject::create("CloudSpawner", sky);
    // Out of sight on the left and above the top lane at 15; the eater that removes the clouds
    // stands far off on the right.
    spawner->transform()->setLocalPosition({-45, 26, 0});
    spawner->addComponent<PlaneCloudSpawn>();
    volume("CloudEater", sky, {80, 0, 0}, {2, 120, 10})->addComponent<CloudEater>();

    static const auto bird = draw(1.2f, 0.6f, polygon({{-0.6f, 0.3f}, {0, -0.1f}, {0.6f, 0.3f}, {0, -0.3f}}));
    engine::GameObject* birdObject = sprite("Bird", sky, bird, {-20, -30, 0.5f}, Style::colour(&ColourDataDefs::appDarkGrey), -1);
    birdObject->transform()->setLocalScale({4, 4, 1});
    birdObject->addComponent<PlaneBirdMovement>();

    // The ground strip works in world units: its holder undoes the sky's scale.
    engine::GameObject* ground = engine::GameObject::create("Ground", sky);
    // 1 / 0.15 times the root's 0.15 gives 1. This holds only while the root keeps kSceneScale, so
    // change the two together.
    ground->transform()->setLocalScale({1 / kSceneScale, 1 / kSceneScale, 1 / kSceneScale});
    static const auto hills = draw(20, 1.6f, united({roundedRect(20, 0.8f, 0.1f), ellipse(3, 0.8f, {-6, 0}),
                                                     ellipse(4, 1, {2, 0}), ellipse(2.5f, 0.7f, {8, 0})}));
    // Two tiles of width 20 lie edge to edge, from -10 to 10 and from 10 to 30. They need the same
    // speed or a gap would open; at 0.01 a frame a tile takes 2000 frames to cover its own width.
    for (const float x : {0.0f, 20.0f}) {
        engine::GameObject* tile = sprite("Strip", ground->transform(), hills, {x, -5.4f, 1}, {0.55f, 0.8f, 0.35f, 1}, -3);
        tile->addComponent<PlaneComponent>()->speed = -0.01f;
    }
    root->addComponent<LoseCounter>();
    return root;
}

}  // namespace

// An index out of range is clamped, so -1 gives picture 0 and 7 gives picture 2. The three differ
// only in tint and are drawn together on the first call; callers share the sprites, so a change to
// one shows on every plane using it.
std::shared_ptr<engine::Sprite> planePicture(int32_t index) {
    using namespace ArcadePictures;
    // A folded paper plane pointing right: the wing and the darker keel below it.
    static const Shape shape = united({polygon({{-1.5f, 0.1f}, {1.5f, 0}, {-1.2f, 0.7f}}),
                                       polygon({{-1.5f, -0.05f}, {1.5f, 0}, {-0.9f, -0.6f}})});
    static const std::shared_ptr<engine::Sprite> pictures[3] = {
        draw(3, 1.5f, shape, {1, 1, 1, 1}), draw(3, 1.5f, shape, {1, 0.93f, 0.6f, 1}), draw(3, 1.5f, shape, {1, 0.75f, 0.8f, 1})};
    return pictures[static_cast<size_t>(std::clamp(index, 0, 2))];
}

// Each path ends in the name its builder uses for the object, so a rename has to touch both.
void registerPlaneTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/PlaneGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/PlaneGame_Mobile", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/Plane/Plane00", buildPlane);
    engine::Templates::registerTemplate("Games/Plane/cloudV1", buildCloud);
    engine::Templates::registerTemplate("Games/Plane/planeSound0_",
                                        [] { return ArcadeTemplateKit::oneShotSound("planeSound0_", "Audio/Games/Plane/planeSound"); });
}
