/*
 * Drives tweens from creation to completion. A factory builds a shared state whose begin function
 * reads the start values and returns the function that applies an eased fraction, then queues it
 * in the single scheduler. The runtime's animation hook calls the scheduler's advance, which takes
 * in queued tweens, steps each by the frame time, removes ended ones and only then runs
 * completions. Handles refer to the state weakly and do nothing once it is gone. Cancelling sets
 * flags, so it also works from callbacks in the middle of a pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace detail {

// Everything one tween needs between frames. The scheduler's lists share it, and ended is the mark
// by which they drop it.
struct TweenState {
    using Apply = std::function<void(float eased)>;

    int64_t id = 0;
    Ref<Object> owner;
    // The scene object of an owner that is a component, as targetObject is for the target, so that
    // cancelling by scene object finds tweens of its components.
    Ref<Object> ownerObject;
    Ref<Object> extraOwner;
    Ref<Object> target;
    Ref<Object> targetObject;
    double duration = 0;
    double delayLeft = 0;
    // Time within the current play, not since the tween began.
    double elapsed = 0;
    std::string curve = Easing::defaultCurve;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    // Index of the current play from 0; odd ones run backwards in a ping-pong.
    int32_t play = 0;
    bool unscaled = false;
    bool ended = false;
    // Cancelled, so a completion still due in this pass must not run.
    bool cancelled = false;
    // Reads the start values and gives the function that applies an eased fraction.
    std::function<Apply()> begin;
    // Empty until the first step after the delay; being empty is what triggers begin.
    Apply apply;
    std::function<void()> onComplete;

    // An empty reference alone cannot tell "never given" from "destroyed", so these flags record
    // that one was given.
    bool ownerSet = false;
    bool targetSet = false;
    bool extraOwnerSet = false;

    // An owner or target it was given has been destroyed.
    bool lost() const { return (ownerSet && !owner) || (targetSet && !target) || (extraOwnerSet && !extraOwner); }
    bool matches(const Object* object) const {
        for (const Ref<Object>* ref : {&owner, &ownerObject, &target, &targetObject, &extraOwner}) {
            if (object && ref->object() == object) return true;
        }
        return false;
    }
};

}  // namespace detail

namespace {

using detail::TweenState;

// Slack for frame times that do not add up exactly to the duration, and for durations given as floats.
constexpr double kEpsilon = 1e-6;

// Owns the tween states. New ones wait in a separate list, so callbacks may create tweens while
// the running list is being walked.
class Scheduler {
public:
    std::shared_ptr<TweenState> add(std::shared_ptr<TweenState> state) {
        // Ids start at 1, so the 0 of an empty handle matches no tween.
        state->id = ++_nextId;
        _pending.push_back(state);
        return state;
    }

    // Running or waiting tweens need the frames to come.
    bool busy() const { return !_running.empty() || !_pending.empty(); }

    void advance() {
        _advancing = true;
        _running.insert(_running.end(), _pending.begin(), _pending.end());
        _pending.clear();
        const Runtime& runtime = Runtime::instance();
        _completing.clear();
        for (const auto& state : _running) {
            // A callback earlier in this pass may have cancelled this tween; it is still in the
            // list because removal waits for the end.
            if (state->ended) continue;
            if (state->lost()) {
                state->ended = true;
                continue;
            }
            double dt = state->unscaled ? runtime.unscaledDeltaTime() : runtime.deltaTime();
            if (state->delayLeft > 0) {
                state->delayLeft -= dt;
                if (state->delayLeft > kEpsilon) continue;
                // Time beyond the delay goes to the tween: 0.05 left and a frame of 0.08 start it
                // with 0.03. A remainder within the slack makes dt slightly negative, which eases
                // to 0.
                dt = -state->delayLeft;
                state->delayLeft = 0;
            }
            // A callback that throws ends its own tween only.
            bool done = true;
            if (!runLogged([&] {
                    // The lost() check above must come first, because begin reads the target
                    // without testing it.
                    if (!state->apply) state->apply = state->begin();
                    done = step(*state, dt);
                })) {
                state->ended = true;
                continue;
            }
            if (done) {
                // Set before the completion runs, so the tween no longer counts as active inside
                // its own callback.
                state->ended = true;
                _completing.push_back(state);
            }
        }
        std::erase_if(_running, [](const auto& s) { return s->ended; });
        _advancing = false;
        // The loop walks a copy, while the member list stays filled so that all() still reaches
        // tweens whose completion is due and a cancel can stop them.
        const auto completing = _completing;
        for (const auto& state : completing) {
            // An earlier completion may have cancelled this tween or destroyed what it moves.
            if (state->cancelled || state->lost() || !state->onComplete) continue;
            runLogged(state->onComplete);
        }
        _completing.clear();
    }

    // Returns copies of the shared pointers, so callers can drop tweens while looping. During a
    // pass a finished tween can appear twice, in the running and the completing list, but it is
    // then marked ended.
    std::vector<std::shared_ptr<TweenState>> all() const {
        std::vector<std::shared_ptr<TweenState>> out = _running;
        out.insert(out.end(), _pending.begin(), _pending.end());
        out.insert(out.end(), _completing.begin(), _completing.end());
        return out;
    }

    // While advancing, ended tweens are dropped at the end of the pass instead.
    void dropEnded() {
        // Erasing here during a pass would invalidate the iteration in advance().
        if (_advancing) return;
        std::erase_if(_running, [](const auto& s) { return s->ended; });
        std::erase_if(_pending, [](const auto& s) { return s->ended; });
    }

private:
    // Advances by `dt` and applies; true when the last play has ended.
    static bool step(TweenState& state, double dt) {
        // A negative loop count makes last false for good, so the tween runs until it is cancelled
        // or lost.
        bool last = state.loops >= 0 && state.play + 1 >= state.loops;
        // Without a duration each frame finishes one play, which also avoids dividing by zero
        // below.
        if (state.duration <= 0) {
            state.apply(playFraction(state, 1));
            if (last) return true;
            ++state.play;
            return false;
        }
        state.elapsed += dt;
        // A long frame may finish several plays, and the rest carries over. With duration 0.5,
        // three loops and elapsed 1.2, two rounds leave 0.2 in play 2, so t is 0.4.
        while (!last && state.elapsed >= state.duration - kEpsilon) {
            // The slack lets a play end slightly early, when the subtraction would go below zero.
            state.elapsed = std::max(0.0, state.elapsed - state.duration);
            ++state.play;
            last = state.loops >= 0 && state.play + 1 >= state.loops;
        }
        const bool done = last && state.elapsed >= state.duration - kEpsilon;
        // Exactly 1 at the end, so the last value applied does not depend on frame times.
        const float t = done ? 1.0f : static_cast<float>(state.elapsed / state.duration);
        state.apply(playFraction(state, t));
        return done;
    }

    // A backward play evaluates the same curve at 1 - t and so retraces the forward path. A
    // ping-pong of two plays therefore ends at its start value.
    static float playFraction(const TweenState& state, float t) {
        const bool backwards = state.loopType == LoopType::PingPong && state.play % 2 == 1;
        return Easing::evaluate(state.curve, backwards ? 1.0f - t : t);
    }

    std::vector<std::shared_ptr<TweenState>> _running;
    std::vector<std::shared_ptr<TweenState>> _pending;
    // Tweens that ended in this pass and whose completions are running.
    std::vector<std::shared_ptr<TweenState>> _completing;
    // Unique within one scheduler; a new one after a runtime reset counts from 1 again.
    int64_t _nextId = 0;
    // True while the running list is walked, but false again by the time completions run.
    bool _advancing = false;
};

// The scheduler lives in the runtime's animation hook, so a reset runtime starts with none.
std::weak_ptr<Scheduler>& liveScheduler() {
    static std::weak_ptr<Scheduler> live;
    return live;
}

// The temporary shared pointer is gone on return, so the result is valid only as long as the hook
// holds the scheduler. Null means no tween has been made in this runtime yet, and asking does not
// create a scheduler.
Scheduler* existingScheduler() { return liveScheduler().lock().get(); }

Scheduler& scheduler() {
    if (auto live = liveScheduler().lock()) return *live;
    auto made = std::make_shared<Scheduler>();
    liveScheduler() = made;
    // The two lambdas hold the strong references that keep the scheduler alive after this function
    // returns; liveScheduler() only observes it.
    Runtime::instance().addHook(Phase::Animation, "engine.tween", [made] { made->advance(); }, [made] { return made->busy(); });
    return *made;
}

// A tween of a component: the component's object owns it. A missing target makes a tween that ends at once.
Tween start(const Component* target, double duration, std::function<TweenState::Apply()> begin) {
    auto state = std::make_shared<TweenState>();
    // Set even for a null target, which makes lost() true from the start; the first pass then ends
    // the tween without calling begin.
    state->targetSet = true;
    state->target = Ref<Object>(target);
    if (target) state->targetObject = Ref<Object>(target->gameObject());
    // A negative or NaN duration fails the comparison and becomes 0.
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return Tween(scheduler().add(std::move(state)));
}

// Builds a tween from a getter and a setter. The getter runs once, when the tween starts; the
// setter runs at each step with the start value, the end value and the eased fraction. The type of
// the end value follows from what the getter returns.
template <class T, class Get, class Set>
Tween tweenOf(T* target, double duration, Get get, Set set, decltype(get(*target)) to) {
    using Value = decltype(get(*target));
    Ref<T> ref(target);
    auto begin = [ref, get, set, to]() -> TweenState::Apply {
        // Dereferenced without a test: advance() has already dropped tweens whose target is gone.
        const Value from = get(*ref);
        return [ref, set, from, to](float eased) {
            if (T* t = ref.get()) set(*t, from, to, eased);
        };
    };
    return start(target, duration, begin);
}

// t is not clamped, so overshooting curves go past the end: 0 to 400 at 1.05 gives 420.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 lerp(Vector3 a, Vector3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
Vector2 lerp(Vector2 a, Vector2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

}  // namespace

// The id is copied so that it can still be read after the state is gone.
Tween::Tween(std::shared_ptr<detail::TweenState> state) : _state(state), _id(state ? state->id : 0) {}

bool Tween::isActive() const {
    auto state = _state.lock();
    return state && !state->ended && !state->lost();
}

Tween& Tween::setDelay(double seconds) {
    // On a tween already under way this pauses it for that time; its start values are not read
    // again.
    if (auto state = _state.lock()) state->delayLeft = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::setEase(std::string curve) {
    // The name is not checked here. It is looked up at every step, so a change shows from the next
    // one.
    if (auto state = _state.lock()) state->curve = std::move(curve);
    return *this;
}

Tween& Tween::setLoops(int32_t count, LoopType type) {
    if (auto state = _state.lock()) {
        // Any negative count becomes -1, and 0 is raised to one play.
        state->loops = count < 0 ? -1 : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (auto state = _state.lock()) state->unscaled = ignore;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
    if (auto state = _state.lock()) state->onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::setOwner(const Object* owner) {
    if (auto state = _state.lock()) {
        state->extraOwner = Ref<Object>(owner);
        // Once set, the destruction of this object ends the tween too; passing null removes that
        // tie.
        state->extraOwnerSet = owner != nullptr;
    }
    return *this;
}

void Tween::cancel() {
    if (auto state = _state.lock()) {
        // Both flags are needed: ended stops further steps, and cancelled holds back a completion
        // already due in this pass.
        state->ended = state->cancelled = true;
        if (Scheduler* s = existingScheduler()) s->dropEnded();
    }
}

Tween Tweens::value(const Object* owner, float from, float to, double duration, std::function<void(float)> onValue) {
    auto begin = [from, to, onValue = std::move(onValue)]() -> TweenState::Apply {
        return [from, to, onValue](float eased) {
            if (onValue) onValue(lerp(from, to, eased));
        };
    };
    auto state = std::make_shared<TweenState>();
    // Without an owner the tween cannot become lost and ends only by finishing, by a cancel or by
    // a callback that throws.
    state->ownerSet = owner != nullptr;
    state->owner = Ref<Object>(owner);
    if (auto* component = dynamic_cast<const Component*>(owner)) state->ownerObject = Ref<Object>(component->gameObject());
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return Tween(scheduler().add(std::move(state)));
}

Tween Tweens::moveLocal(Transform* target, Vector3 to, double duration) {
    return tweenOf(
        target, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 from, Vector3 end, float e) { t.setLocalPosition(lerp(from, end, e)); }, to);
}

// Reads the position anew at each step and changes x alone, so a tween of y can run on the same
// transform.
Tween Tweens::moveLocalX(Transform* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float from, float end, float e) {
            Vector3 p = t.localPosition();
            p.x = lerp(from, end, e);
            t.setLocalPosition(p);
        },
        to);
}

Tween Tweens::moveLocalY(Transform* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const Transform& t) { return t.localPosition().y; },
        [](Transform& t, float from, float end, float e) {
            Vector3 p = t.localPosition();
            p.y = lerp(from, end, e);
            t.setLocalPosition(p);
        },
        to);
}

Tween Tweens::moveAnchored(RectTransform* target, Vector2 to, double duration) {
    return tweenOf(
        target, duration, [](const RectTransform& t) -> Vector2 { return t.anchoredPosition; },
        [](RectTransform& t, Vector2 from, Vector2 end, float e) { t.anchoredPosition = lerp(from, end, e); }, to);
}

Tween Tweens::moveAnchoredX(RectTransform* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const RectTransform& t) -> float { return t.anchoredPosition.x; },
        [](RectTransform& t, float from, float end, float e) { t.anchoredPosition.x = lerp(from, end, e); }, to);
}

// Writes only the y field, so it can run together with moveAnchoredX on one target.
Tween Tweens::moveAnchoredY(RectTransform* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const RectTransform& t) -> float { return t.anchoredPosition.y; },
        [](RectTransform& t, float from, float end, float e) { t.anchoredPosition.y = lerp(from, end, e); }, to);
}

Tween Tweens::scale(Transform* target, Vector3 to, double duration) {
    return tweenOf(
        target, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 from, Vector3 end, float e) { t.setLocalScale(lerp(from, end, e)); }, to);
}

// Adds to the angles stored at the start instead of easing towards an end angle, so 720 degrees
// makes two full turns: from 30, the halfway value is 390. The x and y angles are written back as
// first read, overriding changes made meanwhile.
Tween Tweens::rotateZ(Transform* target, float degrees, double duration) {
    Ref<Transform> ref(target);
    auto begin = [ref, degrees]() -> TweenState::Apply {
        const Vector3 from = ref->localEulerAngles();
        return [ref, from, degrees](float eased) {
            if (Transform* t = ref.get()) t->setLocalEulerAngles({from.x, from.y, from.z + degrees * eased});
        };
    };
    return start(target, duration, begin);
}

// Assigns the whole colour from stored start values, alpha included. If an alpha tween runs on the
// same graphic, the one stepped later in the frame decides the alpha.
Tween Tweens::colour(Graphic* target, Color to, double duration) {
    return tweenOf(
        target, duration, [](const Graphic& g) { return g.color; },
        [](Graphic& g, Color from, Color end, float e) { g.color = Color::lerp(from, end, e); }, to);
}

Tween Tweens::alpha(Graphic* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const Graphic& g) { return g.color.a; },
        [](Graphic& g, float from, float end, float e) { g.color.a = lerp(from, end, e); }, to);
}

Tween Tweens::alpha(CanvasGroup* target, float to, double duration) {
    return tweenOf(
        target, duration, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float from, float end, float e) { g.alpha = lerp(from, end, e); }, to);
}

void Tweens::cancel(int64_t id) {
    Scheduler* s = existingScheduler();
    if (!s) return;
    // The list includes tweens whose completion is still due, so cancelling from another
    // completion prevents theirs.
    for (const auto& state : s->all()) {
        if (state->id == id) state->ended = state->cancelled = true;
    }
    s->dropEnded();
}

void Tweens::cancel(const Object* object) {
    Scheduler* s = existingScheduler();
    if (!s || !object) return;
    for (const auto& state : s->all()) {
        if (state->matches(object)) state->ended = state->cancelled = true;
    }
    s->dropEnded();
}

// Tweens still waiting for their delay count as tweening. A null object gives false.
bool Tweens::isTweening(const Object* object) {
    Scheduler* s = existingScheduler();
    if (!s || !object) return false;
    for (const auto& state : s->all()) {
        if (!state->ended && !state->lost() && state->matches(object)) return true;
    }
    return false;
}

int32_t Tweens::activeCount() {
    Scheduler* s = existingScheduler();
    if (!s) return 0;
    int32_t n = 0;
    for (const auto& state : s->all()) {
        // Testing ended also keeps a tween that is listed twice during a pass out of the count.
        if (!state->ended && !state->lost()) ++n;
    }
    return n;
}

}  // namespace engine
