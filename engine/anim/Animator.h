#pragma once
// Runs an animator controller on its object: the current state's clip drives its tracks, its events
// go to every component of the object as OnAnimationEvent and to the message handler registered
// under the event's name, and triggers, bools, floats and integers choose the next state. Animators advance in the frame's animation phase, after Update; a disabled animator holds.
//
//   auto* animator = button->addComponent<engine::Animator>();
//   animator->setController(engine::Resources::load<engine::AnimatorController>("Animations/micScale"));
//   animator->setTrigger("micRecordButton");

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    // A copy takes the controller, speed and parameters, and starts in the default state.
    Animator(const Animator& other);
    ~Animator() override;

    float speed = 1;
    bool unscaledTime = false;  // advance with real time, whatever the time scale

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    // Starts the controller's default state with its parameters at their defaults.
    void setController(std::shared_ptr<AnimatorController> controller);

    // Unknown names are reported in the log and change nothing.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int32_t value);
    int32_t getInteger(const std::string& name) const;

    // Switches to a state at once; an unknown state changes nothing.
    void play(const std::string& stateName, float normalizedTime = 0);
    // Back to the default state from its start, parameters at their defaults, animated values as
    // they were before this animator first drove them.
    void rebind();
    AnimatorStateInfo currentState() const;
    bool hasState(const std::string& stateName) const;

    // Advances by `seconds` of animation time (before `speed`); the animation phase calls it.
    void advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Running {
        const AnimatorState* state = nullptr;
        float time = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    float* parameter(const std::string& name, AnimatorParameterType type);
    const float* parameter(const std::string& name, AnimatorParameterType type) const;
    void resetParameters();
    void enter(const AnimatorState* state, float time);
    void leave();
    void apply(float time);
    void fireEvents(float from, float to);
    bool conditionsHold(const AnimatorTransition& transition) const;
    float normalized() const;
    GameObject* targetOf(const std::string& path) const;

    std::shared_ptr<AnimatorController> _controller;
    std::map<std::string, float> _values;
    Running _running;
    // The values each driven target had before the first drive, for rebind.
    std::map<std::pair<std::string, int>, AnimatedValue> _originals;
};

}  // namespace engine
