/*
 * Gives objects their ids and implements the weak handles. While a clone context is active,
 * handles that are copied, moved or assigned register with it once.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++) {}
// A copy gets its own id and starts undestroyed; only the name carries over.
Object::Object(const Object& other) : std::enable_shared_from_this<Object>(), name(other.name), _instanceId(nextInstanceId++) {}
Object::~Object() = default;

namespace detail {

CloneContext*& activeCloneContext() {
    static CloneContext* context = nullptr;
    return context;
}

RefBase::RefBase(const Object* target) {
    // The target must already be owned by a shared_ptr, otherwise the handle stays empty.
    if (target) _target = const_cast<Object*>(target)->weak_from_this();
}

RefBase::RefBase(const RefBase& other) : _target(other._target) { track(); }
RefBase::RefBase(RefBase&& other) noexcept : _target(std::move(other._target)) { track(); }

RefBase& RefBase::operator=(const RefBase& other) {
    _target = other._target;
    track();
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    _target = std::move(other._target);
    track();
    return *this;
}

RefBase::~RefBase() {
    if (_tracked) {
        // Unregistering keeps the context from holding a pointer to a dead handle.
        if (auto* context = activeCloneContext()) context->untrack(this);
    }
}

void RefBase::track() {
    if (_tracked) return;
    if (auto* context = activeCloneContext()) {
        context->track(this);
        _tracked = true;
    }
}

Object* RefBase::object() const {
    auto locked = _target.lock();
    // A destroyed target reads as none even while something still owns it.
    if (!locked || locked->isDestroyed()) return nullptr;
    return locked.get();
}

}  // namespace detail
}  // namespace engine
