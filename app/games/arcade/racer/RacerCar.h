#pragma once
// The learner's car on Racer's road: swipes change lane, and what it drives into decides the game
// (the missing letter wins, a wrong letter slows the road, anything without a letter wrecks it).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Step.h"

class DeathRace64 : public engine::Component {
public:
    std::string correctLetterInCar;
    bool gameOVer = false;
    bool win = false;
    int32_t totalScore = 0;

    engine::Ref<engine::GameObject> checker;
    engine::Ref<engine::GameObject> explode;
    engine::Ref<engine::GameObject> cactusSpawner;
    engine::Ref<engine::GameObject> racer;
    engine::Ref<engine::GameObject> obs;
    engine::Ref<engine::GameObject> stripes;
    engine::Ref<engine::GameObject> player;  // tagged "Player": its button is closed from the win to the end

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void GainMarks();
    void LoseMarks();
    void GameComplete();
    void TurnOffAnimator();
    void NormalSpeedCactuses();

private:
    void _wrongLetter(engine::GameObject* letterCar);
    void _rightLetter();
    void _crash(engine::GameObject* object);
    void _setPlayerInteractable(bool interactable);
    engine::Step MakeCollisionActive();
    engine::Step SlowDownCactuses();
};

class RacerControls : public engine::Component {
public:
    static constexpr float kLane = 36.2f;
    static constexpr float kCarZ = -29.3f;

    engine::Vector2 swipeStart;
    engine::Vector2 swipeEnd;
    engine::Vector3 moveStart;
    engine::Vector3 moveEnd;
    float carTime = 0;
    bool waitForCartoFinishMoving = false;
    float driveDuration = 0.1f;

    void Awake() override;
    void Update() override;
    engine::Step Drive(std::string direction);
};

// Rolls the tyres' texture.
class RacerTyreSpeed : public engine::Component {
public:
    float speed = 10;

    void Update() override;
    void MovingTyres();

private:
    float _elapsed = 0;
};
