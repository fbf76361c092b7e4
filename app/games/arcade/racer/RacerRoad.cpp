/*
 * Moves the world past the car: it launches obstacles, scrolls the ground textures, streams
 * cactuses and removes what has gone by. Speeds are scaled by the multiplier that RacerStripes
 * sets in Awake and the launcher reads in Start, so that order matters. The launcher picks a kind
 * by weight, then a lane, and keeps other pieces out of a green car's lane until CarShredder
 * reports it gone. After a wrong letter the launcher, the road and the obstacles on it each hold a
 * hit flag for four seconds and clear it themselves.
 */
#include "app/games/arcade/racer/RacerRoad.h"

#include <algorithm>
#include <cmath>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/racer/FSMRacer.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace {

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }
float multiplier() { return static_cast<float>(RacerStripes::gameSpeedMultiplier); }

engine::GameObject* racerRoot() { return engine::GameObject::find("Racer(Clone)"); }

}  // namespace

// Launcher.

std::shared_ptr<engine::GameObject> RacerRoadWeights::obstacle(int32_t j) {
    if (j < 0 || j > 2) return nullptr;
    return engine::Resources::load<engine::GameObject>(kObstacles[j]);
}

void RacerRoadWeights::Start() {
    jerrySpeed = 480;
    coneSpeed = 480;
    greenCarSpeed = 300;
    // This flag and the next are static and outlive the scene, so a new round has to reset them.
    greenCarContinue = true;
    gameOver = false;
    if (engine::Transform* group = transform()->find("obs")) obs = group->gameObject();
    const int32_t m = RacerStripes::gameSpeedMultiplier;
    // Faster roads launch less often but with larger letter cars and cones, so they stay catchable.
    const float depth = m > 2 ? 10.12f : 6.12f;
    // Sizes are in local units: at the templates' scale of 4, 6.12 is 24.48 world units and 10.12
    // is 40.48. Green cars (index 2) are left as built.
    for (int32_t j : {0, 1}) {
        auto original = obstacle(j);
        auto* box = original ? original->getComponent<engine::BoxCollider>() : nullptr;
        if (box) box->setSize({6.12f, depth, depth});
    }
    // With m = 1 a piece comes each second from second 2, with m = 2 each half second from second
    // 3, with m = 3 each 0.75 s from second 4.
    invokeRepeating("WeightedProjectiles", m + 1.0, launchPeriod(m), [this] { WeightedProjectiles(); });
}

void RacerRoadWeights::Update() {
    if (gameOver) {
        gameOver = false;
        if (FSMRacerComponent* flow = FSMRacerComponent::find()) flow->controller().stateChange(FSMRacerStates::Exit);
    }
    // One slow-down per wrong letter: it clears `hit` itself.
    if (hit && !_slowing) startStep(SlowDown(jerrySpeed, coneSpeed, greenCarSpeed));
}

engine::Step RacerRoadWeights::SlowDown(float j, float c, float g) {
    // `hit` stays set over both waits, which holds back WeightedProjectiles; `_slowing` keeps
    // Update from starting this step again in each of those frames.
    _slowing = true;
    const float speeds[3] = {j, c, g};
    auto setTemplateSpeeds = [&](float offset, float sign) {
        for (int32_t i = 0; i < 3; ++i) {
            auto original = obstacle(i);
            if (auto* piece = original ? original->getComponent<RacerObstacle>() : nullptr) {
                piece->speed = offset + sign * speeds[i];
            }
        }
    };
    setTemplateSpeeds(20, -1);
    co_await engine::seconds(2);
    setTemplateSpeeds(20, 1);
    co_await engine::seconds(2);
    hit = false;
    _slowing = false;
}

void RacerRoadWeights::WeightedProjectiles() {
    if (FSMRacerStateInit::gamePaused || hit) return;
    std::vector<int32_t> weights;
    for (int32_t j = 0; j < 3; ++j) {
        auto original = obstacle(j);
        auto* piece = original ? original->getComponent<RacerObstacle>() : nullptr;
        // A template that fails to load weighs 0 but keeps its place, so the picked index still
        // names the right obstacle.
        weights.push_back(piece ? piece->Weights() : 0);
    }
    const auto picked = WeightedLauncher::pick(weights);
    if (!picked) return;
    auto j = static_cast<int32_t>(*picked);
    // One green car at a time: while one is out, the pick is replaced by 0 or 1 (the upper bound
    // is excluded), a letter car or a cone.
    if (!greenCarContinue) {
        j = Shuffle::random(0, 2);
    } else if (j == 2) {
        greenCarContinue = false;
    }
    LaunchRandomProjectile(j);
}

void RacerRoadWeights::LaunchRandomProjectile(int32_t j) {
    // Letter cars and cones run at twice a green car's speed and would catch it up in the same
    // lane, so that lane is avoided. Redrawing from lanes 0 and 1 is enough: at most one of them
    // is barred, and a first draw of lane 2 stands unless the green car is there.
    int32_t lane = Shuffle::random(0, 3);
    if (j == 2) {
        ignoreGreenCarLane = lane;
    } else if (!greenCarContinue) {
        while (lane == ignoreGreenCarLane) lane = Shuffle::random(0, 2);
    }
    engine::GameObject* group = obs.get();
    auto original = obstacle(j);
    if (!group || !original) return;
    engine::GameObject* piece = engine::instantiate(original.get());
    piece->transform()->setPosition({lanes[static_cast<size_t>(lane)], 12, 3700});
    piece->transform()->setRotation(engine::Quaternion::identity());
    if (piece->name == "Car Green(Clone)") {
        const engine::Vector3 at = piece->transform()->position();
        piece->transform()->setPosition({at.x, 6.4f, at.z});
    }
    if (piece->name == "Jerry(Clone)") {
        const std::string letter = GetRandomLetter();
        // A letter car without its letter would be a car nobody can judge: it is parked out of play.
        if (!LetterCar::setLetter(piece, letter) || letter.empty()) piece->transform()->setPosition({0, 0, -180});
    }
    piece->transform()->setParent(group->transform(), true);
}

std::string RacerRoadWeights::GetRandomLetter() {
    // The letters are handed over just when the list has changed, so the bag's cycle carries on
    // from one launch to the next.
    if (_bag.letters() != randomLetters) _bag.setLetters(randomLetters);
    return _bag.next();
}

// Road.

void RacerStripes::Awake() {
    GameEngine* engine = GameEngine::Instance();
    const int32_t speed = engine ? engine->round_speed : 0;
    gameSpeedMultiplier = speed > 0 ? std::min(speed, 3) : 1;
}

void RacerStripes::Update() {
    // The three paces add to the same gain, so a change of pace does not make the picture jump.
    // Winning is tested first and so overrides a slow-down.
    if (win) {
        gain += frameTime() + 1.5f;
        StripesSpeed(gain);
        return;
    }
    if (hit) {
        // While slowed the road creeps on each frame; one step per wrong letter ends the slow-down.
        gain += frameTime() + 0.1f;
        StripesSpeed(gain);
        if (!_slowing) startStep(_slowDown());
        return;
    }
    MovingStripes();
}

void RacerStripes::MovingStripes() {
    gain += frameTime() + 0.3f;
    StripesSpeed(gain);
}

void RacerStripes::StripesSpeed(float value) {
    const float m = multiplier();
    for (engine::Transform* child : transform()->children()) {
        auto* renderer = child->gameObject()->getComponent<engine::Renderer>();
        if (!renderer) continue;
        // The factors match the planes' tilings, so the lines stay fixed to the asphalt. Over 4000
        // units the lines repeat 272 times (14.7 units each) and the road 20 times (200 each): one
        // unit of gain moves them 3.7 * 14.7 = 54.4 and 200 / 3.7 = 54.1 units. Changing `drag` or
        // one tiling alone makes the lines slide.
        const float v = child->gameObject()->name == "RWStripe" ? drag * value * m : value / drag * m;
        renderer->material()->mainTextureOffset = {1, v};
    }
}

engine::Step RacerStripes::_slowDown() {
    _slowing = true;
    co_await engine::seconds(2);
    const std::vector<engine::GameObject*> cactuses = engine::GameObject::findGameObjectsWithTag("cactus");
    if (!cactuses.empty()) {
        if (auto* first = cactuses.front()->getComponent<RacerCactusMovement>()) {
            const float speed = first->cackSpeed;
            for (engine::GameObject* cactus : cactuses) {
                if (auto* movement = cactus->getComponent<RacerCactusMovement>()) movement->cackSpeed = speed;
            }
        }
    }
    co_await engine::seconds(2);
    hit = false;
    _slowing = false;
}

// Obstacles.

void RacerObstacle::Update() {
    // Moves at the speed chosen in the frame before, then chooses the next. From z = 3700 a letter
    // car needs about 3.7 s to reach the player at m = 1 and 1.2 s at m = 3; a green car takes
    // twice as long.
    transform()->translate({0, 0, -speed * frameTime() * multiplier()});
    if (hit) {
        speed = 300 - frameTime();
        if (!_slowing) startStep(SlowDown());
        return;
    }
    speed = normalSpeed() + frameTime();
}

engine::Step RacerObstacle::SlowDown() {
    _slowing = true;
    co_await engine::seconds(4);
    hit = false;
    _slowing = false;
}

void RacerJerryComponent::Start() {
    // A letter car that never got its letter stands still where it was parked.
    if (LetterCar::letterOf(gameObject()).empty()) engine::destroy(this);
}

// Cactus stream.

void RacerCactusMaker::Start() {
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 at = parent ? parent->position() : transform()->position();
    _base = {at.x, at.y};
    invokeRepeating("LaunchCactus", 0.3, 0.3, [this] { LaunchCactus(); });
}

void RacerCactusMaker::Update() { MoveBackAndForth(); }

void RacerCactusMaker::MoveBackAndForth() {
    _elapsed += frameTime();
    const engine::Vector3 at = transform()->position();
    // Computed from the fixed base, not added to the last position, so it cannot drift. Around the
    // lane's x of -100 the launch point swings between -112 and -88, clear of the road's edge at
    // -60.
    transform()->setPosition({_base.x + ampHoz * std::sin(_elapsed * hozSpeed), at.y, at.z});
}

void RacerCactusMaker::LaunchCactus() {
    auto original = engine::Resources::load<engine::GameObject>("Games/Racer/Cactus0");
    // The car switches the spawner off during a slow-down; a repeat that still arrives then must
    // not launch.
    if (!original || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* root = racerRoot();
    engine::GameObject* cactus = engine::instantiate(original.get(), root ? root->transform() : nullptr);
    cactus->transform()->setPosition(transform()->position());
    cactus->transform()->setRotation(engine::Quaternion::identity());
}

void RacerCactusMovement::Start() {
    if (engine::GameObject* root = racerRoot()) transform()->setParent(root->transform(), true);
}

void RacerCactusMovement::Update() { transform()->translate({0, 0, -cackSpeed * frameTime() * multiplier()}); }

void CarShredder::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (object->name == "Car Green(Clone)") RacerRoadWeights::greenCarContinue = true;
    engine::destroy(object);
}
