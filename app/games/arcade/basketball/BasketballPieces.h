#pragma once
// Basketball's scene pieces: the rack balls that are chosen and flicked, the thrown ball's flight,
// the answer checker under the hoop, the hoop's swing with its net and its bounce sound.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Camera;
class Cloth;
class Collider;
class LineRenderer;
class Rigidbody;
class SphereCollider;
}  // namespace engine

// Chooses a ball from the rack, and throws it with a flick.
class BasketBallComponent : public engine::Component {
public:
    engine::Ref<engine::Camera> gameCam;
    bool tapped = false;
    engine::Ref<engine::GameObject> ball;
    engine::Vector3 startClick;
    engine::Vector3 endClick;
    engine::Ref<engine::GameObject> selectedBall;
    static inline std::string nameOfObj = "";

    static BasketBallComponent* find();
    void BallTapped(const std::string& objName);
    // The flick, by the mouse or a finger: down on a chosen ball, up at least 0.1 away throws it.
    void FlickEditor();
    void MakeBall();

    void Start() override;
    void Update() override;
};

// A rack ball's control: pressing it chooses the ball before the flick sees the press.
class BasketBallRackButton : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
};

class BasketBallShootComponent : public engine::Component {
public:
    float shootForce = 100;
    float gravity = -50;
    std::string originOfBall = "";
    bool scored = false;
    float lifetime = 3;
    engine::Vector3 initialSize;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::SphereCollider> col;
    engine::Ref<engine::Cloth> cloth;

    // The ball's size over its flight, a factor of its size when thrown.
    float ballSizeOverDistance(float seconds) const;
    void Init();
    void FireBall(engine::Vector3 direction);
    void Update() override;
};

// Under the hoop: a ball falling into it fills a gap or costs time.
class BasketballCheckAnswer : public engine::Component {
public:
    int32_t totalScore = 0;
    engine::Ref<engine::GameObject> tick;
    engine::Ref<engine::GameObject> cross;
    bool endGame = false;
    float fadeSprite = 255;
    float fadeText = 255;
    bool fadeDown = false;
    engine::Ref<engine::GameObject> currentBall;
    bool answered = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
    void GainMarks();
    void LoseMarks();
    void AddLetterToWord(const std::string& letter);
    void HideAllBalls();
    void GameComplete() { endGame = true; }
    void TurnCorrectOff();
    void TurnInCorrectOff();

private:
    void _right(engine::GameObject* ball, std::string& missing);
    void _startFade(engine::GameObject* ball);
};

// The hoop's sideways swing; on its first frame it adds the camera that draws the net.
class BasketBallNetAnimation : public engine::Component {
public:
    float time = 0;
    engine::Vector3 sineHoz;
    engine::Vector3 tempPos;
    float hozSpeed = 0;
    float ampHoz = 0;

    void NetSetup();
    void Start() override;
    void LateUpdate() override;
};

// The net's strings, drawn from the cloth's nodes every frame.
class BasketBallNetLines : public engine::Component {
public:
    std::vector<engine::Ref<engine::LineRenderer>> rings;
    std::vector<engine::Ref<engine::LineRenderer>> strands;

    void LateUpdate() override;
};

class BasketBallHoopSound : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
