#pragma once
// Asynchronous steps: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   engine::Step fadeIn() { while (alpha < 1) { alpha += 0.1f; co_await engine::nextFrame(); } }
//   startStep(fadeIn());
//
// A step stops with its component (destroy, deactivation of its object, or an explicit stop); a
// stopped step never resumes, but the destructors of its locals still run.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Object;
struct StepRecord;

class Step {
public:
    struct promise_type {
        StepRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Step get_return_object() { return Step{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Step() = default;
    Step(Step&& other) noexcept : _h(other._h) { other._h = {}; }
    Step& operator=(Step&& other) noexcept;
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

    bool valid() const { return static_cast<bool>(_h); }
    bool done() const { return !_h || _h.done(); }

    // `co_await otherStep()` runs the other step as part of this one and continues when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Runtime;
    explicit Step(Handle h) : _h(h) {}
    Handle _h;
};

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };

// The runtime's record of one started step.
struct StepRecord {
    std::weak_ptr<Object> owner;
    Component* ownerRaw = nullptr;
    Step root;
    bool stopped = false;
    bool running = false;
    bool finished = false;

    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;
};

// A caller's handle to a started step, for stopping it or asking whether it still runs.
class StepHandle {
public:
    StepHandle() = default;
    explicit StepHandle(std::weak_ptr<StepRecord> record) : _record(std::move(record)) {}
    bool isRunning() const;
    const std::weak_ptr<StepRecord>& record() const { return _record; }

private:
    std::weak_ptr<StepRecord> _record;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept;
    void await_suspend(Step::Handle h);
    void await_resume() const noexcept {}
};

// Resumes at the next frame.
WaitAwaiter nextFrame();
// Resumes at the end of this frame, after drawing.
WaitAwaiter endOfFrame();
// Resumes once this many seconds of scaled time have passed (never in the same frame).
WaitAwaiter seconds(double s);
// Resumes once this many seconds of real time have passed.
WaitAwaiter realSeconds(double s);
// Resumes at the first frame at which the condition holds.
WaitAwaiter until(std::function<bool()> condition);

}  // namespace engine
