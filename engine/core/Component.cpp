/*
 * Gives components a short way to their owner and to the runtime. Steps, delayed calls and changes
 * of the enabled flag go to the Runtime singleton with this component as the key, while
 * transforms, tag and messages come from the owning GameObject. Apart from copying, the one thing
 * worked out here is the type index that componentAs() uses for its offset tables.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// The owner, the awoken, started and enabled-state flags and the cached type index keep their
// defaults, so a copy begins unattached and not started.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _frameCalls(other._frameCalls), _cloner(other._cloner) {}

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }
RectTransform* Component::rectTransform() const { return _gameObject ? _gameObject->rectTransform() : nullptr; }
// Needs an owner, unlike the two getters above, which return null without one.
const std::string& Component::tag() const { return _gameObject->tag; }

void Component::setEnabled(bool value) { Runtime::instance().setComponentEnabled(this, value); }

int32_t Component::typeIndex() const {
    // Numbers are given in the order types are first asked for: 0, then 1, and so on. Not for use
    // in a constructor, where typeid still names the class under construction and that number
    // would be kept.
    if (_typeIndex < 0) {
        static std::vector<const std::type_info*> types;
        const std::type_info* type = &typeid(*this);
        auto found = std::find(types.begin(), types.end(), type);
        if (found == types.end()) found = types.insert(types.end(), type);
        _typeIndex = static_cast<int32_t>(found - types.begin());
    }
    return _typeIndex;
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

StepHandle Component::startStep(Step step) { return Runtime::instance().startStep(this, std::move(step)); }
void Component::stopStep(const StepHandle& handle) { Runtime::instance().stopStep(handle); }
void Component::stopAllSteps() { Runtime::instance().stopAllSteps(this); }

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
    // The rate of -1 marks a single call; invokeRepeating() cannot pass it, as it refuses rates up
    // to 0.00001.
    Runtime::instance().invoke(this, name, delay, -1, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn) {
    if (rate <= 0.00001) {
        Debug::logError("Invoke repeat rate has to be larger than 0.00001F)");
        return;
    }
    Runtime::instance().invoke(this, name, delay, rate, std::move(fn));
}

// The name goes by pointer so that the overloads without a name can pass null.
void Component::cancelInvoke(const std::string& name) { Runtime::instance().cancelInvoke(this, &name); }
void Component::cancelInvoke() { Runtime::instance().cancelInvoke(this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return Runtime::instance().isInvoking(this, &name); }
bool Component::isInvoking() const { return Runtime::instance().isInvoking(this, nullptr); }

void Component::sendMessage(const std::string& message, const std::any& argument) const {
    _gameObject->sendMessage(message, argument);
}

}  // namespace engine
