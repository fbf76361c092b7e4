#pragma once
// The states of an animator and the ways between them. A controller is built once in code and shared
// by every animator that runs it; controllers registered under a resource path load with
// `Resources::load<AnimatorController>("Animations/continueButton_")`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"

namespace engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A transition switches at once, without blending the two states.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Also (or, without conditions, only) once the state has played this share of its clip.
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // grows past 1 as a looping clip repeats
    float length = 0;
    bool isName(const std::string& n) const { return name == n; }
};

// Code attached to a state, made anew for every animator that runs the controller.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // none: the state holds still
    float speed = 1;
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* findState(const std::string& stateName) const;
    const AnimatorParameter* findParameter(const std::string& parameterName) const;

    AnimatorState& addState(std::string stateName, std::shared_ptr<AnimationClip> clip = nullptr);
    void addParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0);
    AnimatorTransition& addTransition(std::string from, std::string to);

    using Builder = std::function<std::shared_ptr<AnimatorController>()>;
    static void registerController(const std::string& path, Builder builder);
};

template <> struct ResourceLoader<AnimatorController> {
    static std::shared_ptr<AnimatorController> load(const std::string& path);
};

}  // namespace engine
