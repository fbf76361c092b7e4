/*
 * Runs the learner's car: swipes move it between three lanes, and whatever its trigger collider
 * meets is sorted into right letter, wrong letter or crash. A wrong letter raises the hit flags of
 * the road, the launcher and the obstacles, which time their own recovery, while the cactuses are
 * slowed and restored from here. A right letter and a crash both lead to GameComplete two seconds
 * later, which raises a static flag that the launcher's Update turns into the exit state. Start
 * has to find the instantiated scene first, since the later handlers work through the references
 * it stores.
 */
#include "app/games/arcade/racer/RacerCar.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/racer/FSMRacer.h"
#include "app/games/arcade/racer/RacerRoad.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Selectable.h"

namespace {

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }

engine::GameObject* named(const std::string& name) { return engine::GameObject::find(name); }

void setColliderEnabled(engine::GameObject* object, bool enabled) {
    if (auto* collider = object ? object->getComponent<engine::Collider>() : nullptr) collider->setEnabled(enabled);
}

// Reaches just the cactuses that exist at the time of the call. One launched later starts at its
// own default of 1000, which is why the spawner is off while the others run at 200.
void setCactusSpeed(float speed) {
    for (engine::GameObject* cactus : engine::GameObject::findGameObjectsWithTag("cactus")) {
        if (auto* movement = cactus->getComponent<RacerCactusMovement>()) movement->cackSpeed = speed;
    }
}

}  // namespace

// The car.

void DeathRace64::Start() {
    racer = named("Racer(Clone)");
    engine::GameObject* root = racer.get();
    checker = GameSceneTools::child(root, "checkerFloor");
    explode = GameSceneTools::child(gameObject(), "carexplode");
    cactusSpawner = named("cactusSpawner");
    obs = GameSceneTools::child(root, "obs");
    stripes = GameSceneTools::child(root, "stripes");
    player = engine::GameObject::findWithTag("Player");
    if (engine::GameObject* blast = explode.get()) blast->setActive(false);
    if (engine::GameObject* floor = checker.get()) floor->setActive(false);
    // The car comes in untouchable while its intro plays.
    setColliderEnabled(gameObject(), false);
    startStep(MakeCollisionActive());
    if (engine::GameObject* group = obs.get()) {
        for (engine::Transform* child : group->transform()->children()) engine::destroy(child->gameObject());
    }
    // The intro clip lasts one second, so by the fourth the sprite and tyres are at rest and the
    // animator can go.
    invoke("TurnOffAnimator", 4, [this] { TurnOffAnimator(); });
    gameOVer = false;
}

engine::Step DeathRace64::MakeCollisionActive() {
    co_await engine::seconds(3);
    if (!gameOVer) setColliderEnabled(gameObject(), true);
}

void DeathRace64::TurnOffAnimator() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
}

void DeathRace64::Update() {
    if (win) transform()->translate({0, 0, 500 * frameTime()});
}

void DeathRace64::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    // A letter text marks a letter car; a cone or a green car has none and counts as a crash.
    if (LetterCar::textOf(object)) {
        if (LetterCar::letterOf(object) == correctLetterInCar) {
            _rightLetter();
        } else {
            _wrongLetter(object);
        }
        return;
    }
    _crash(object);
}

void DeathRace64::_wrongLetter(engine::GameObject* letterCar) {
    if (auto* road = stripes.get() ? stripes->getComponent<RacerStripes>() : nullptr) road->hit = true;
    if (auto* launcher = racer.get() ? racer->getComponent<RacerRoadWeights>() : nullptr) launcher->hit = true;
    if (engine::GameObject* spawner = cactusSpawner.get()) spawner->setActive(false);
    startStep(SlowDownCactuses());
    if (engine::GameObject* group = obs.get()) {
        for (auto* piece : group->getComponentsInChildren<RacerObstacle>(true)) piece->hit = true;
    }
    engine::destroy(letterCar);
    LoseMarks();
}

void DeathRace64::_rightLetter() {
    if (win) return;
    if (auto* road = stripes.get() ? stripes->getComponent<RacerStripes>() : nullptr) road->win = true;
    DescLetters::fill();
    if (engine::GameObject* floor = checker.get()) floor->setActive(true);
    if (auto* controls = getComponent<RacerControls>()) controls->setEnabled(false);
    // The letter car just caught sits in this group too, so it goes with the rest, and no launched
    // piece is left to hit on the drive to the finish.
    if (engine::GameObject* group = obs.get()) engine::destroy(group);
    GainMarks();
    win = true;
    _setPlayerInteractable(false);
    invoke("GameComplete", 2, [this] { GameComplete(); });
}

void DeathRace64::_crash(engine::GameObject* object) {
    // A second piece touched in the same moment, or one met after a win, must not take marks or
    // schedule GameComplete again.
    if (gameOVer || win) return;
    gameOVer = true;
    if (UserDataManager::instance().canPlaySFX()) {
        GameSceneTools::instantiate("Games/Racer/Blow UpSoundsCar", racer.get() ? racer->transform() : nullptr);
    }
    if (engine::GameObject* blast = explode.get()) blast->setActive(true);
    for (const char* part : {"sprite", "tyres"}) {
        if (engine::GameObject* child = GameSceneTools::child(gameObject(), part)) child->setActive(false);
    }
    setColliderEnabled(gameObject(), false);
    engine::destroy(object);
    if (auto* controls = getComponent<RacerControls>()) controls->setEnabled(false);
    LoseMarks();
    invoke("GameComplete", 2, [this] { GameComplete(); });
}

void DeathRace64::GainMarks() {
    const GameData& tuning = FSMRacerStateInit::game_data;
    ArcadeScore::gain(static_cast<float>(tuning.correct + 5), tuning.points, totalScore);
}

void DeathRace64::LoseMarks() { ArcadeScore::lose(static_cast<float>(FSMRacerStateInit::game_data.incorrect)); }

void DeathRace64::GameComplete() {
    // RacerRoadWeights::Update reads and clears this flag, so the exit state is asked for once per
    // finished game.
    RacerRoadWeights::gameOver = true;
    _setPlayerInteractable(true);
}

void DeathRace64::_setPlayerInteractable(bool interactable) {
    if (auto* button = player.get() ? player->getComponent<engine::Button>() : nullptr) button->interactable = interactable;
}

engine::Step DeathRace64::SlowDownCactuses() {
    setCactusSpeed(200);
    co_await engine::seconds(2);
    NormalSpeedCactuses();
}

void DeathRace64::NormalSpeedCactuses() {
    setCactusSpeed(1000);
    if (engine::GameObject* spawner = cactusSpawner.get()) spawner->setActive(true);
}

// Swipes.

void RacerControls::Awake() { transform()->setPosition({0, 6.6f, kCarZ}); }

void RacerControls::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase == engine::TouchPhase::Began) swipeStart = touch.position;
    if (touch.phase != engine::TouchPhase::Ended) return;
    swipeEnd = touch.position;
    const float x = transform()->position().x;
    // A swipe that ends during a lane change is dropped: a second Drive would measure its lane
    // from a position between two lanes.
    if (waitForCartoFinishMoving) return;
    // The end must differ from the start by a ratio, not a fixed distance. From x = 500 a finger
    // lifted at 400 steers left (500 > 480), one lifted at 450 does not (500 < 540). The 0.01
    // margin lets a car in an outer lane count as being there despite rounding, so it is not sent
    // off the road.
    if (swipeStart.x > swipeEnd.x * 1.2f && x > -kLane + 0.01f) {
        startStep(Drive("left"));
    } else if (swipeEnd.x > swipeStart.x * 1.2f && x < kLane - 0.01f) {
        startStep(Drive("right"));
    }
}

engine::Step RacerControls::Drive(std::string direction) {
    waitForCartoFinishMoving = true;
    moveStart = transform()->position();
    moveEnd = {moveStart.x + (direction == "left" ? -kLane : kLane), moveStart.y, kCarZ};
    carTime = 0;
    while (carTime < driveDuration) {
        carTime += frameTime();
        // Clamping to 1 makes the last step land exactly on the lane. With frames of 0.04 s a move
        // left from x = 0 goes to -14.48, -28.96 and then -36.2, though carTime has reached 0.12.
        transform()->setPosition(engine::Vector3::lerp(moveStart, moveEnd, std::min(1.0f, carTime / driveDuration)));
        co_await engine::nextFrame();
    }
    waitForCartoFinishMoving = false;
}

void RacerTyreSpeed::Update() { MovingTyres(); }

void RacerTyreSpeed::MovingTyres() {
    _elapsed += frameTime();
    for (engine::Transform* child : transform()->children()) {
        if (auto* renderer = child->gameObject()->getComponent<engine::Renderer>()) {
            // The offset keeps growing and the repeating tyre texture wraps it. The tyres share
            // one clock, so they turn in step.
            renderer->material()->mainTextureOffset = {1, _elapsed * speed};
        }
    }
}
