/*
 * Links coroutine steps to the record that the Runtime keeps for each started one. A wait writes
 * its kind, its due time and the suspended coroutine into that record; a step awaiting another
 * shares its record with the inner step and is resumed when that one ends. A stopped record breaks
 * this chain, so nothing further up resumes.
 */
#include "engine/core/Step.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

std::coroutine_handle<> Step::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation && !(promise.record && promise.record->stopped)) return promise.continuation;
    // Only the outermost step has no continuation, so an inner step that ends leaves the record
    // unfinished.
    if (promise.record && !promise.continuation) promise.record->finished = true;
    return std::noop_coroutine();
}

void Step::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::logError(std::string("Exception in step: ") + e.what());
    } catch (...) {
        Debug::logError("Exception in step");
    }
    // Final suspension follows, and the stopped flag keeps it from resuming the awaiting step: an
    // exception ends the whole chain.
    if (record) record->stopped = true;
}

Step& Step::operator=(Step&& other) noexcept {
    if (this != &other) {
        if (_h) _h.destroy();
        _h = other._h;
        other._h = {};
    }
    return *this;
}

Step::~Step() {
    if (_h) _h.destroy();
}

std::coroutine_handle<> Step::await_suspend(Handle parent) noexcept {
    _h.promise().record = parent.promise().record;
    _h.promise().continuation = parent;
    // Returning the handle starts the inner step at once, without nesting another resume call.
    return _h;
}

bool StepHandle::isRunning() const {
    auto r = _record.lock();
    return r && !r->stopped && !r->finished;
}

bool WaitAwaiter::await_ready() const noexcept { return false; }

void WaitAwaiter::await_suspend(Step::Handle h) {
    StepRecord* record = h.promise().record;
    if (!record || record->stopped) return;
    Runtime& rt = Runtime::instance();
    record->wait = kind;
    record->waitFrame = rt.frameCount();
    record->leaf = h;
    record->condition = condition;
    // At scaled time 10, seconds(2) stores 12.
    if (kind == WaitKind::ScaledSeconds) record->waitUntil = rt.time() + seconds;
    if (kind == WaitKind::RealSeconds) record->waitUntil = rt.unscaledTime() + seconds;
}

WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, nullptr}; }
WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, nullptr}; }
WaitAwaiter seconds(double s) { return {WaitKind::ScaledSeconds, s, nullptr}; }
WaitAwaiter realSeconds(double s) { return {WaitKind::RealSeconds, s, nullptr}; }
WaitAwaiter until(std::function<bool()> condition) { return {WaitKind::Condition, 0, std::move(condition)}; }

}  // namespace engine
