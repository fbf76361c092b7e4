#pragma once
// Vevad's pieces: the dominoes of the row and the component that takes the one tap and shows its
// result.

#include <cstdint>
#include <string>

#include "app/framework/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

// One domino of the row; the whole row moves at one speed.
class DomSpeed : public Singleton<DomSpeed> {
public:
    static inline float speed = 0;
    std::string srcWord1 = "";
    std::string srcWord2 = "";
    std::string trgWord1 = "";
    std::string trgWord2 = "";
    std::string wordID = "";
    engine::Ref<engine::GameObject> target;

    // The speed the row runs at in this round.
    static float rowSpeed();

    void Start() override;
    void Update() override;
};

class VevadComponent : public engine::Component {
public:
    static inline bool linked = false;
    std::string bottom = "";
    std::string top = "";
    engine::Ref<engine::GameObject> correctDom;
    engine::Ref<engine::GameObject> incorrectDom;
    // While true, taps are ignored.
    static inline bool input_active = true;
    engine::Ref<engine::Camera> gameCam;
    engine::Ref<engine::GameObject> topObj;
    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> target;
    bool gameStarted = false;
    float timer = 0;

    static VevadComponent* find();
    // A domino has been tapped: the round's result is under way.
    bool decided() const { return _decided; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Release() { input_active = false; }

private:
    void _judge(engine::GameObject* domino);
    void _settle(engine::GameObject* domino, const char* sound);
    void _win();
    void _lose();
    engine::Step _flash(engine::Ref<engine::GameObject> domino, bool right);
    void _gameComplete();

    bool _decided = false;
};
