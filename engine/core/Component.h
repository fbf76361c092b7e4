#pragma once
// The base of everything attached to a GameObject. Derived classes override the engine callbacks
// they need; the runtime calls them in the order of the frame (see Runtime.h).

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Step.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

namespace detail {
// The per-frame callbacks a component's type declares; the runtime skips the others (they are empty).
enum FrameCall : uint8_t { kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4, kEveryFrameCall = 7 };
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    // A copy (made by instantiate) takes the fields, never the runtime state of the original.
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& tag() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return _started; }

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnBecameInvisible() {}
    virtual void OnAnimationEvent(const std::string& /*name*/) {}

    // Look-ups on the owning object.
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    // Steps. A step can only start on an active object.
    StepHandle startStep(Step step);
    void stopStep(const StepHandle& handle);
    void stopAllSteps();

    // Named delayed calls, keyed by this component and the name. They keep running while the object
    // is inactive and end when the component is destroyed. A zero delay never runs inline.
    void invoke(const std::string& name, double delay, std::function<void()> fn);
    void invokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    void sendMessage(const std::string& message, const std::any& argument = {}) const;

    // A small number for the component's dynamic type, the same for every component of that type.
    int32_t typeIndex() const;

private:
    friend class GameObject;
    friend class Runtime;
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledState = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    uint8_t _frameCalls = detail::kEveryFrameCall;
    mutable int32_t _typeIndex = -1;
    Cloner _cloner = nullptr;
};

// The component as a T, or null. The first look at a dynamic type casts once and remembers where T
// lies in it, so later looks cost a table read, not a cast that compares type names.
template <class T> T* componentAs(Component* component) {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX, kNotA = PTRDIFF_MIN;
    // The offset of T from the component, by the component's type index.
    static std::vector<std::ptrdiff_t> offsets;
    if (!component) return nullptr;
    const auto index = static_cast<size_t>(component->typeIndex());
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
    std::ptrdiff_t offset = offsets[index];
    if (offset == kUnknown) {
        T* cast = dynamic_cast<T*>(component);
        offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA;
        offsets[index] = offset;
    }
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::getComponent() const { return _gameObject->getComponent<T>(); }
template <class T> std::vector<T*> Component::getComponents() const { return _gameObject->getComponents<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return _gameObject->getComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return _gameObject->getComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return _gameObject->getComponentInParent<T>(); }
}  // namespace engine
