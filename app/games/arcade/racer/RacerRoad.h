#pragma once
// The road of Racer's 3D screen: the obstacle launcher on "Racer(Clone)", the scrolling road
// "stripes", the obstacles it launches (letter cars, cones, green cars), the roadside cactus stream
// and the shredder behind the camera. Distances are world units along the road: obstacles start at
// z = 3700 and come towards the camera; every speed is multiplied by the game-speed multiplier m.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/WeightedLauncher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

class RacerRoadWeights : public engine::Component {
public:
    static constexpr const char* kObstacles[3] = {"Games/Racer/Jerry", "Games/Racer/Cone", "Games/Racer/Car Green"};

    std::vector<std::string> randomLetters;
    std::string correctLetter;
    std::array<float, 3> lanes{-36.2f, 0, 36.2f};
    int32_t ignoreGreenCarLane = 0;
    engine::Ref<engine::GameObject> obs;
    float jerrySpeed = 480;
    float coneSpeed = 480;
    float greenCarSpeed = 300;
    bool hit = false;

    // Shared by the class: no green car is on the road; the car has ended the game.
    static inline bool greenCarContinue = true;
    static inline bool gameOver = false;

    void Start() override;
    void Update() override;

    // A letter of the round not yet dealt in this cycle of letter cars.
    std::string GetRandomLetter();
    void LaunchRandomProjectile(int32_t j);
    void WeightedProjectiles();
    engine::Step SlowDown(float j, float c, float g);

    // The three obstacle templates, in launch order.
    static std::shared_ptr<engine::GameObject> obstacle(int32_t j);
    // The first launch comes m + 1 s after the set-up, then one every `launchPeriod`.
    static double launchPeriod(int32_t m) { return m > 2 ? 0.75 : 1.0 / m; }

private:
    LetterBag _bag;
    bool _slowing = false;
};

class RacerStripes : public engine::Component {
public:
    float drag = 3.7f;
    float gain = 0;
    bool win = false;
    bool hit = false;

    // m, from the engine's round speed (1 to 3), set before the launcher reads it.
    static inline int32_t gameSpeedMultiplier = 1;

    void Awake() override;
    void Update() override;
    void StripesSpeed(float value);
    void MovingStripes();

private:
    engine::Step _slowDown();
    bool _slowing = false;
};

// The obstacles' shared movement: towards the camera at `speed` × m, held at 300 for 4 s after a
// wrong letter.
class RacerObstacle : public engine::Component, public IGotWeight {
public:
    float speed = 0;
    bool hit = false;
    std::string letter;
    int32_t weightValue = 0;

    int32_t Weights() const override { return weightValue; }
    const std::string& Letter() const { return letter; }
    void Update() override;

protected:
    virtual float normalSpeed() const = 0;

private:
    engine::Step SlowDown();
    bool _slowing = false;
};

class RacerJerryComponent : public RacerObstacle {
public:
    void Start() override;

protected:
    float normalSpeed() const override { return 1000; }
};

class RacerConeComponent : public RacerObstacle {
protected:
    float normalSpeed() const override { return 1000; }
};

class RacerGreenComponent : public RacerObstacle {
protected:
    float normalSpeed() const override { return 500; }
};

class RacerCactusMaker : public engine::Component {
public:
    float hozSpeed = 3;
    float ampHoz = 12;

    void Start() override;
    void Update() override;
    void MoveBackAndForth();
    void LaunchCactus();

private:
    float _elapsed = 0;
    engine::Vector2 _base;
};

class RacerCactusMovement : public engine::Component {
public:
    float cackSpeed = 1000;

    void Start() override;
    void Update() override;
};

// Removes whatever passes behind the camera; a green car leaving frees the road for the next.
class CarShredder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
