/*
 * Plays the states of a controller on an object and its children. OnEnable puts the animator in a
 * shared list that advanceAll walks, and advance then moves the clock, poses the targets, fires
 * due events, updates behaviours and looks for a transition, in that order. State changes go
 * through enter and leave, which keep the running state, its time and its behaviours together.
 * Callbacks can change the state or destroy the object in the middle of this work, so the code
 * checks the running state again after running them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/ModuleHook.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

std::vector<Ref<Animator>>& liveAnimators() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void advanceAll() {
    auto& all = liveAnimators();
    std::erase_if(all, [](const Ref<Animator>& a) { return !a; });
    // Advancing runs handlers that may enable or disable animators and so change the shared list.
    // The loop walks a copy and checks each entry again just before use.
    const auto snapshot = all;
    const auto& runtime = Runtime::instance();
    for (const auto& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        const double dt = a->unscaledTime ? runtime.unscaledDeltaTime() : runtime.deltaTime();
        // An exception from one animator is logged here, so the rest of the list still advances in
        // this frame.
        try {
            a->advance(static_cast<float>(dt));
        } catch (const std::exception& e) {
            Debug::logError(e.what());
        }
    }
}

// Reads the value that rebind later restores. Its choice of target has to match writeValue, above
// all for Alpha, where a canvas group comes before the graphic. A missing component gives zeros,
// and unused components are zero too.
AnimatedValue readValue(GameObject& go, AnimatedProperty property) {
    Transform* t = go.transform();
    auto v3 = [](Vector3 v) { return AnimatedValue{v.x, v.y, v.z, 0}; };
    switch (property) {
        case AnimatedProperty::LocalPosition: return v3(t->localPosition());
        case AnimatedProperty::LocalScale: return v3(t->localScale());
        case AnimatedProperty::LocalEulerAngles: return v3(t->localEulerAngles());
        case AnimatedProperty::AnchoredPosition:
            if (auto* r = go.rectTransform()) return {r->anchoredPosition.x, r->anchoredPosition.y, 0, 0};
            break;
        case AnimatedProperty::SizeDelta:
            if (auto* r = go.rectTransform()) return {r->sizeDelta.x, r->sizeDelta.y, 0, 0};
            break;
        case AnimatedProperty::Color:
            if (auto* g = go.getComponent<Graphic>()) return {g->color.r, g->color.g, g->color.b, g->color.a};
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = go.getComponent<CanvasGroup>()) return {group->alpha, 0, 0, 0};
            if (auto* g = go.getComponent<Graphic>()) return {g->color.a, 0, 0, 0};
            break;
        case AnimatedProperty::Active: return {go.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
        case AnimatedProperty::Custom: break;
    }
    return {};
}

void writeValue(GameObject& go, const AnimationTrack& track, const AnimatedValue& v) {
    Transform* t = go.transform();
    switch (track.property) {
        case AnimatedProperty::LocalPosition: t->setLocalPosition({v[0], v[1], v[2]}); break;
        case AnimatedProperty::LocalScale: t->setLocalScale({v[0], v[1], v[2]}); break;
        case AnimatedProperty::LocalEulerAngles: t->setLocalEulerAngles({v[0], v[1], v[2]}); break;
        case AnimatedProperty::AnchoredPosition:
            if (auto* r = go.rectTransform()) r->anchoredPosition = {v[0], v[1]};
            break;
        case AnimatedProperty::SizeDelta:
            if (auto* r = go.rectTransform()) r->sizeDelta = {v[0], v[1]};
            break;
        case AnimatedProperty::Color:
            if (auto* g = go.getComponent<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = go.getComponent<CanvasGroup>()) group->alpha = v[0];
            else if (auto* g = go.getComponent<Graphic>()) g->color.a = v[0];
            break;
        case AnimatedProperty::Active:
            // Calls setActive just when the flag really changes, since a track writes its value on
            // each advance. A value of exactly 0.5 counts as inactive.
            if (go.activeSelf() != (v[0] > 0.5f)) go.setActive(v[0] > 0.5f);
            break;
        case AnimatedProperty::Custom:
            if (track.setter) track.setter(go, v);
            break;
    }
}

}  // namespace

// The running state and the recorded originals are left out: behaviours belong to one animator,
// and the copy must record the values of its own targets.
Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), unscaledTime(other.unscaledTime), _controller(other._controller),
      _values(other._values) {}

// Behaviours hear nothing when the animator itself goes.
Animator::~Animator() = default;

void Animator::OnEnable() {
    ensureModuleHook(Phase::Animation, "engine.anim", advanceAll, [] { return !liveAnimators().empty(); });
    auto& all = liveAnimators();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.emplace_back(this);
}

// Switched on again, it plays from the start of its default state, as a fresh animator would.
void Animator::OnDisable() {
    std::erase(liveAnimators(), this);
    // Drops the state and its behaviours without calling OnStateExit. Parameters and recorded
    // originals stay, so a later rebind can still restore the targets.
    _running = Running{};
}

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    // The running state points into the old controller, so it is left before that controller is
    // released. OnStateExit still sees the old controller.
    leave();
    _controller = std::move(controller);
    _running = Running{};
    resetParameters();
}

void Animator::resetParameters() {
    _values.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters) _values[p.name] = p.defaultValue;
}

float* Animator::parameter(const std::string& name, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator*>(this)->parameter(name, type));
}

// A parameter of another type is treated like an unknown one: a warning and null, which makes
// setters do nothing and getters return false or 0.
const float* Animator::parameter(const std::string& name, AnimatorParameterType type) const {
    const AnimatorParameter* p = _controller ? _controller->findParameter(name) : nullptr;
    if (!p || p->type != type) {
        Debug::logWarning("Parameter '" + name + "' does not exist.");
        return nullptr;
    }
    auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

void Animator::setTrigger(const std::string& name) {
    if (float* v = parameter(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::resetTrigger(const std::string& name) {
    if (float* v = parameter(name, AnimatorParameterType::Trigger)) *v = 0;
}
void Animator::setBool(const std::string& name, bool value) {
    if (float* v = parameter(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::getBool(const std::string& name) const {
    const float* v = parameter(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}
void Animator::setFloat(const std::string& name, float value) {
    if (float* v = parameter(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::getFloat(const std::string& name) const {
    const float* v = parameter(name, AnimatorParameterType::Float);
    return v ? *v : 0;
}
void Animator::setInteger(const std::string& name, int32_t value) {
    // All parameter types share one map of floats, so whole numbers are exact up to 16,777,216
    // either side of zero.
    if (float* v = parameter(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int32_t Animator::getInteger(const std::string& name) const {
    const float* v = parameter(name, AnimatorParameterType::Int);
    return v ? static_cast<int32_t>(std::lround(*v)) : 0;
}

bool Animator::hasState(const std::string& stateName) const {
    return _controller && _controller->findState(stateName);
}

AnimatorStateInfo Animator::currentState() const {
    AnimatorStateInfo info;
    if (!_running.state) return info;
    info.name = _running.state->name;
    info.normalizedTime = normalized();
    info.length = _running.state->clip ? _running.state->clip->length : 0;
    return info;
}

// Not wrapped for loops: 3 s into a 2 s clip gives 1.5. Without a clip, or with a length of 0, it
// jumps to 1 as soon as time has passed, so exit times up to 1 can still be met.
float Animator::normalized() const {
    const float length = _running.state && _running.state->clip ? _running.state->clip->length : 0;
    if (length > 0) return _running.time / length;
    return _running.time > 0 ? 1.0f : 0.0f;
}

GameObject* Animator::targetOf(const std::string& path) const {
    if (path.empty()) return gameObject();
    Transform* t = transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

void Animator::apply(float time) {
    const AnimatorState* state = _running.state;
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    float at = time;
    // A looping 2 s clip at 5 s is sampled at 1 s; one that doesn't loop stays at 2 s.
    if (clip.length > 0) at = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
    // At an exact multiple, such as 4 s of a 2 s loop, fmod gives 0. The end pose is shown there
    // instead of the first one.
    if (clip.loop && clip.length > 0 && time > 0 && at == 0) at = clip.length;
    for (const auto& track : clip.tracks) {
        GameObject* target = targetOf(track.path);
        if (!target || track.keys.empty()) continue;
        auto key = std::make_pair(track.path, static_cast<int>(track.property));
        // Recorded before the first write and never overwritten by later states, or rebind would
        // restore an animated value. Custom tracks have a setter but nothing to read back, so they
        // are left out.
        if (track.property != AnimatedProperty::Custom && !_originals.count(key)) {
            _originals[key] = readValue(*target, track.property);
        }
        writeValue(*target, track, track.sample(at));
    }
}

// Events are due after from and up to and including to, so one on a frame boundary fires once
// across two consecutive steps. Example: a 2 s loop with an event at 0.5 s, stepped from 1.9 to
// 4.6, checks cycles 0 to 2 and fires for 2.5 and 4.5.
void Animator::fireEvents(float from, float to) {
    const AnimatorState* state = _running.state;
    if (!state || !state->clip || state->clip->events.empty() || to <= from) return;
    const AnimationClip& clip = *state->clip;
    // The names are copied before any handler runs, because a handler may replace the controller
    // and free the clip that holds them.
    std::vector<std::string> due;
    if (clip.loop && clip.length > 0) {
        const auto first = static_cast<int64_t>(std::floor(std::max(from, 0.0f) / clip.length));
        const auto last = static_cast<int64_t>(std::floor(to / clip.length));
        for (int64_t cycle = first; cycle <= last; ++cycle) {
            for (const auto& e : clip.events) {
                const float at = static_cast<float>(cycle) * clip.length + e.time;
                if (at > from && at <= to) due.push_back(e.functionName);
            }
        }
    } else {
        for (const auto& e : clip.events) {
            if (e.time > from && e.time <= to) due.push_back(e.functionName);
        }
    }
    for (const auto& name : due) {
        // Components copied first: a handler may add or remove some.
        auto components = gameObject()->components();
        for (auto& c : components) {
            if (c.get() == this || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            try {
                Messages::deliver(*c, name, {});
                c->OnAnimationEvent(name);
            } catch (const std::exception& e) {
                Debug::logError(e.what());
            }
        }
        // A handler that stops the state or destroys the animator also cancels the events still
        // waiting.
        if (!_running.state || isDestroyed()) return;
    }
}

// The state must point into the controller's list, which therefore must not grow or shrink while
// an animator runs it. The first pose is applied before OnStateEnter, so behaviours find the
// targets already posed. A start at time 0 also fires events placed at 0, since the range begins
// just below it.
void Animator::enter(const AnimatorState* state, float time) {
    leave();
    _running.state = state;
    _running.time = time;
    for (const auto& make : state->behaviours) {
        if (auto behaviour = make()) _running.behaviours.push_back(std::move(behaviour));
    }
    apply(time);
    const AnimatorStateInfo info = currentState();
    for (auto& b : _running.behaviours) b->OnStateEnter(*this, info);
    // Events at the very start of the clip.
    if (_running.state == state) fireEvents(time - 1e-6f, time);
}

void Animator::leave() {
    if (!_running.state) return;
    // Taken first, because currentState is empty once the state pointer is cleared.
    const AnimatorStateInfo info = currentState();
    // Behaviours are moved out and the state cleared before the callbacks. A callback that leads
    // back into leave then finds no state, so OnStateExit isn't sent twice.
    auto behaviours = std::move(_running.behaviours);
    _running.behaviours.clear();
    _running.state = nullptr;
    for (auto& b : behaviours) b->OnStateExit(*this, info);
}

void Animator::play(const std::string& stateName, float normalizedTime) {
    const AnimatorState* state = _controller ? _controller->findState(stateName) : nullptr;
    if (!state) {
        Debug::logWarning("Animator.Play: State could not be found: " + stateName);
        return;
    }
    const float length = state->clip ? state->clip->length : 0;
    // The share becomes seconds: 0.5 of a 2 s clip starts at 1 s. Playing the current state leaves
    // and enters it again.
    enter(state, normalizedTime * length);
}

void Animator::rebind() {
    leave();
    for (const auto& [key, value] : _originals) {
        GameObject* target = targetOf(key.first);
        if (!target) continue;
        // A bare track that carries just the property is enough, since writeValue picks its target
        // by that and Custom was never recorded. Targets whose path no longer resolves are
        // skipped.
        AnimationTrack track;
        track.property = static_cast<AnimatedProperty>(key.second);
        writeValue(*target, track, value);
    }
    _originals.clear();
    _running = Running{};
    resetParameters();
}

// All conditions must hold, and an empty list passes. A parameter without a stored value fails the
// transition. Greater and Less are strict: with a threshold of 3, a value of 3 passes neither.
bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions) {
        auto found = _values.find(c.parameter);
        if (found == _values.end()) return false;
        const float v = found->second;
        switch (c.mode) {
            case AnimatorConditionMode::If: if (v == 0) return false; break;
            case AnimatorConditionMode::IfNot: if (v != 0) return false; break;
            case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
        }
    }
    return true;
}

void Animator::advance(float seconds) {
    if (!_controller || _controller->states.empty()) return;
    auto keep = shared_from_this();  // a handler may destroy this animator's object
    if (!_running.state) {
        const AnimatorState* first = _controller->findState(_controller->defaultState);
        // An empty or unknown default state falls back to the first in the list.
        enter(first ? first : &_controller->states.front(), 0);
        if (!_running.state) return;
    }
    const float from = _running.time;
    // The speeds multiply: 0.02 s at animator speed 2 and state speed 0.5 advances the clip by
    // 0.02 s.
    _running.time += seconds * speed * _running.state->speed;
    apply(_running.time);
    fireEvents(from, _running.time);
    if (!_running.state || isDestroyed()) return;
    const AnimatorStateInfo info = currentState();
    for (auto& b : _running.behaviours) b->OnStateUpdate(*this, info);
    if (!_running.state) return;

    // List order is priority: the first transition that passes is taken, and at most one per
    // advance.
    for (const auto& transition : _controller->transitions) {
        if (!transition.from.empty() && transition.from != _running.state->name) continue;
        // An any-state transition doesn't re-enter its own target, or it would restart that state
        // on each frame while its conditions hold.
        if (transition.from.empty() && transition.to == _running.state->name) continue;
        if (transition.conditions.empty() && !transition.hasExitTime) continue;
        // With an exit time of 0.75, a 2 s clip lets the transition through from 1.5 s on. Later
        // loops pass as well, because the share keeps growing.
        if (transition.hasExitTime && normalized() < transition.exitTime) continue;
        if (!conditionsHold(transition)) continue;
        const AnimatorState* next = _controller->findState(transition.to);
        if (!next) continue;
        // The triggers that let it through are used up.
        for (const auto& c : transition.conditions) {
            const AnimatorParameter* p = _controller->findParameter(c.parameter);
            if (p && p->type == AnimatorParameterType::Trigger) _values[c.parameter] = 0;
        }
        // Entered after the triggers are cleared, so a trigger set by a callback during the switch
        // survives for the next advance. The loop must end here, as those callbacks may have
        // replaced the controller it walks.
        enter(next, 0);
        break;
    }
}

}  // namespace engine
