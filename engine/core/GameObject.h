#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

class GameObject : public Object {
public:
    // Creates an object under `parent` (or at the root of the scene being built, else the active
    // scene). Components added outside a builder wake at once; inside a builder, when it ends.
    static GameObject* create(const std::string& name, Transform* parent = nullptr);
    // The same with a RectTransform, for interface objects.
    static GameObject* createRect(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string tag = "Untagged";
    int32_t layer = 0;

    Transform* transform() const { return _transform; }
    RectTransform* rectTransform() const;
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void setActive(bool value);
    bool compareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args> T* addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

    // Scene-wide look-ups over active objects of the loaded scenes.
    static GameObject* find(const std::string& name);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
    template <class T> static T* findObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> findObjectsOfType(bool includeInactive = false);
    static std::vector<GameObject*> allObjects(bool includeInactive);

    // Calls the handler registered under `message` on every component of this object that has one.
    void sendMessage(const std::string& message, const std::any& argument = {}) const;

    // The object's subtree in pre-order, this object first.
    std::vector<GameObject*> subtree() const;

    // Changes whenever an object is made, destroyed, moved in the hierarchy or among its siblings,
    // switched on or off, or gains, loses, enables or disables a component: passes that keep lists
    // of the objects in a tree make them again when it has changed.
    static uint64_t hierarchyVersion() { return _hierarchyVersion; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject() = default;
    GameObject(const GameObject&) = default;
    static GameObject* make(const std::string& name, Transform* parent, bool rect);
    // Wakes or puts to sleep the subtree when its activity in the hierarchy has changed.
    void followActivity(bool wasActive);
    void attach(std::shared_ptr<Component> component, std::shared_ptr<Component> (*cloner)(const Component&));

    static inline uint64_t _hierarchyVersion = 0;

    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    std::vector<std::shared_ptr<Component>> _components;
};

namespace detail {
GameObject* parentOf(const GameObject* object);
}

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// The frame callbacks that T or a base below Component declares. A declaration out of reach here
// (private, overloaded) counts as declared.
template <class T> constexpr uint8_t frameCallsOf() {
    using Empty = void (Component::*)();
    uint8_t calls = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Empty>; }) calls |= kFixedUpdateCall;
    if constexpr (!requires { { &T::Update } -> std::same_as<Empty>; }) calls |= kUpdateCall;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Empty>; }) calls |= kLateUpdateCall;
    return calls;
}
}  // namespace detail

template <class T, class... Args> T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    component->_frameCalls = detail::frameCallsOf<T>();
    T* raw = component.get();
    std::shared_ptr<Component> (*cloner)(const Component&) = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& original) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(original));
        };
    }
    attach(std::move(component), cloner);
    return raw;
}

template <class T> T* GameObject::getComponent() const {
    for (auto& c : _components) {
        if (c->isDestroyed()) continue;
        if (auto* t = componentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) {
        if (c->isDestroyed()) continue;
        if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    for (GameObject* go : subtree()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : subtree()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* t : go->getComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* go = this; go; go = detail::parentOf(go)) {
        if (!go->activeInHierarchy()) continue;
        if (T* found = go->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> T* GameObject::findObjectOfType(bool includeInactive) {
    for (GameObject* go : allObjects(includeInactive)) {
        if (T* t = go->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : allObjects(includeInactive)) {
        for (T* t : go->getComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine
