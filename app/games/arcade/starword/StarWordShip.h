#pragma once
// The learner's ship in StarWord: steered by dragging it or by tilting the device, it fires a laser
// when a touch ends, and what flies into it decides the game: the missing letter wins; asteroids,
// enemy ships, their lasers and wrong letters each cost a life, and the fourth hit loses.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class StarWordPlayer : public engine::Component {
public:
    engine::Vector2 screenBounds{-3, 3};
    float screenPadding = 1;
    float rClamp = 10;
    float playerHeightStart = -5;
    engine::Ref<engine::GameObject> target;
    float touchpos = 0;
    bool gyro = false;
    bool playerSelected = false;
    engine::Ref<engine::GameObject> thisShip;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // One step of tilt steering: the device's tilt along x, per frame.
    void tiltStep();

private:
    void _fire(engine::Vector3 at);
};

class StarWordShieldsReact : public engine::Component {
public:
    float pulsing = 0.1f;
    int32_t totalScore = 0;
    bool enemyHit = false;
    bool correctLetter = false;
    bool triggered = false;
    bool gameEnd = false;
    bool callOnce = false;
    engine::Ref<engine::GameObject> sWHousing;
    float shrinkLife = 1;
    int32_t nextLife = 0;
    bool correctEnd = false;

    void Start() override;
    void Update() override;
    void GameOver();
    void BlastOff();
    void EndTheGame();

private:
    void _hit();
    void _correct();
    // The pulse's ramp; true when it has just ended.
    bool _pulse();
    void _shield(engine::Color colour);
    void _stopShip();
};
