#pragma once
// The sky of Plane: four lanes of planes trailing banners with the round's spellings, the edge
// volumes that free lanes and send new planes in, the one tap handler, and the decor (clouds,
// a bird, the ground strip, plane sounds).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Collider;
class TextMesh;
}  // namespace engine

// A plane's lane, 0 to 3 from the top.
class Person : public engine::Component {
public:
    int32_t lane = 0;
    bool selectable = true;
};

// Marks a plane's banner picture, which the flashes colour.
class PlaneBanner : public engine::Component {};

// Which lanes are free for a new plane.
class PlaneSpawnMarkerComp : public Singleton<PlaneSpawnMarkerComp> {
public:
    std::array<bool, 4> exit{};
    // The starting planes take every lane.
    void Start() override { exit.fill(false); }
};

// Shows the spawn points of the first lanes once the scene runs.
class PlaneSpawnDelayStart : public engine::Component {
public:
    float timer = 0;
    void Start() override;
};

class MuddledWordsComponent : public engine::Component {
public:
    // The four spellings; position 2 is the right one.
    std::vector<std::string> muddledWord;
    engine::Ref<engine::GameObject> flyer;
    engine::Ref<engine::GameObject> planeGame;
    int32_t countPlanes = 0;

    void Start() override;
    // Taps are judged here once, for the plane that was tapped.
    void Update() override;

    // A plane carrying `word` in `lane` at `position` of the scene, flying left or right.
    engine::GameObject* makePlane(engine::Vector3 position, bool flyingLeft, int32_t lane, const std::string& word);
    std::string anyVariant() const;

    // The banner's x scale for a word of `characters` characters.
    static float bannerScaleX(int32_t characters);

private:
    void _startPlanes();
};

class PlaneFlightComponent : public engine::Component {
public:
    static inline bool input_active = true;
    static inline bool gamePaused = false;

    float speed = 0;
    float tmpSpeed = 0;
    bool gameStarted = false;
    bool correct = false;
    float timer = 0;
    bool correctAnswerPicked = false;
    int32_t totalScore = 0;

    void Start() override;
    void Update() override;
    void onTapped();
    // The plane's text and banner.
    engine::TextMesh* label() const;
    bool flyingLeft() const;

private:
    void _right();
    void _wrong();
    float _drawSpeed() const;
    engine::Step _flash(bool right);

    bool _judgedWrong = false;
};

// An edge volume ("ShredderR", "ShredderL"): frees the lane of a plane leaving and sends one in.
class PlaneCounter : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> spawnPR;
    std::vector<engine::Ref<engine::GameObject>> spawnPL;
    int32_t wrongCounter = 0;
    int32_t rightOrWrong = 0;
    engine::Ref<engine::GameObject> planeGame;
    engine::Ref<engine::GameObject> muddledWords;
    engine::Ref<MuddledWordsComponent> muddledCom;
    static inline int32_t count = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void _sendFromRight();
    void _sendFromLeft();
};

// Removes planes that have flown out, but not the one that was tapped right.
class DestroySceneObject : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

// A plane passing makes its sound.
class PlanePlaySound : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

// Removes clouds that have drifted out.
class CloudEater : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

class PlaneCloudSpawn : public Singleton<PlaneCloudSpawn> {
public:
    float tmp0 = 4, tmp1 = 8, tmp2 = 4, tmp3 = 8;
    std::array<int32_t, 2> depth{-2, 2};
    engine::Ref<engine::GameObject> cloud1;
    float rand = 0;

    void Start() override;

private:
    void _spawn();
};

class PlaneCloudComponent : public engine::Component {
public:
    void Update() override;
};

class PlaneBirdMovement : public engine::Component {
public:
    float speed = 3;
    void Update() override;
};

// The ground strip: moves by `speed` each frame and wraps round.
class PlaneComponent : public engine::Component {
public:
    float speed = 0;
    void Update() override;
};

class LoseCounter : public engine::Component {
public:
    int32_t gameOverCount = 0;
    void CountingForGameOver() { gameOverCount += 1; }
};
