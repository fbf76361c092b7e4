/*
 * Builds scene objects, attaches their components and answers look-ups by name, tag and position
 * in the tree. The scene's list holds the owning pointer, while callers get raw ones. Activity is
 * worked out by walking up the transforms, and a change in it is passed to the Runtime, which
 * wakes or puts to sleep the object. Edits to activity or components also raise a shared version
 * counter.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/ComponentCast.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::make(const std::string& name, Transform* parent, bool rect) {
    Runtime& rt = Runtime::instance();
    Scene* scene = parent ? parent->gameObject()->scene() : rt.creationScene();
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<GameObject> go(new GameObject());
    go->name = name;
    // The scene must be set before the first component is added, because attach() asks it whether
    // it is live.
    go->_scene = scene;
    scene->_objects.push_back(go);
    if (rect) {
        go->addComponent<RectTransform>();
    } else {
        go->addComponent<Transform>();
    }
    // The parent link needs the transform, which exists only once attach() has stored it.
    if (parent) go->_transform->setParent(parent, false);
    return go.get();
}

GameObject* GameObject::create(const std::string& name, Transform* parent) { return make(name, parent, false); }
GameObject* GameObject::createRect(const std::string& name, Transform* parent) { return make(name, parent, true); }

RectTransform* GameObject::rectTransform() const { return componentAs<RectTransform>(_transform); }

// The walk starts at the object's own transform, so one inactive ancestor is enough to give false.
// The last return also serves an object that has no transform yet.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        if (!t->gameObject()->_activeSelf) return false;
    }
    return _activeSelf;
}

void GameObject::setActive(bool value) {
    if (_activeSelf == value) return;
    // Read before the flag changes, since followActivity() compares the old state with the new
    // one.
    const bool was = activeInHierarchy();
    _activeSelf = value;
    ++_hierarchyVersion;
    followActivity(was);
}

void GameObject::followActivity(bool wasActive) {
    if (_destroyed || !_scene->isLive()) return;
    const bool now = activeInHierarchy();
    // Switching off a child under an inactive parent ends here: it was inactive in the hierarchy
    // before and still is.
    if (wasActive == now) return;
    Runtime& rt = Runtime::instance();
    if (now) {
        // Inside a builder the waking is left until the builder ends; going to sleep is not put
        // off.
        if (!rt.isBuilding()) rt.wake(this);
    } else {
        rt.sleep(this);
    }
}

std::vector<GameObject*> GameObject::subtree() const {
    std::vector<GameObject*> out;
    std::vector<const Transform*> stack{_transform};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        out.push_back(t->gameObject());
        const auto& children = t->children();
        // Children are pushed last to first so that the first is popped first. With A over B and
        // C, and D under B, the result is A, B, D, C. Inactive objects are included.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

std::vector<GameObject*> GameObject::allObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    for (Scene* scene : Runtime::instance().liveScenes()) {
        for (auto& go : scene->objects()) {
            if (go->isDestroyed()) continue;
            if (includeInactive || go->activeInHierarchy()) out.push_back(go.get());
        }
    }
    return out;
}

// A name without a slash matches an active object at any depth. For "A/B/C" the root must be named
// "A" and "B/C" is looked up below it; if that fails, the next root named "A" is tried.
GameObject* GameObject::find(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos) {
        for (GameObject* go : allObjects(false)) {
            if (go->name == name) return go;
        }
        return nullptr;
    }
    // A path: a root object's name, then child names.
    const std::string rootName = name.substr(0, slash);
    for (GameObject* go : allObjects(false)) {
        if (go->_transform->parent() || go->name != rootName) continue;
        Transform* found = go->_transform->find(name.substr(slash + 1));
        if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
    for (GameObject* go : allObjects(false)) {
        if (go->tag == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : allObjects(false)) {
        if (go->tag == tag) out.push_back(go);
    }
    return out;
}

void GameObject::sendMessage(const std::string& message, const std::any& argument) const {
    bool delivered = false;
    // Iterates over a copy, so a handler may add components to this object without upsetting the
    // loop, and the copied pointers keep the components alive meanwhile.
    for (auto& c : std::vector(_components)) {
        if (c->isDestroyed()) continue;
        // deliver() stands on the left of || so that it still runs for later components after one
        // has taken the message.
        delivered = Messages::deliver(*c, message, argument) || delivered;
    }
    if (!delivered) Debug::logError("SendMessage " + message + " has no receiver!");
}

namespace detail {

GameObject* parentOf(const GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace detail

void GameObject::attach(std::shared_ptr<Component> component, std::shared_ptr<Component> (*cloner)(const Component&)) {
    component->_cloner = cloner;
    component->_gameObject = this;
    ++_hierarchyVersion;
    // The first transform attached becomes the object's transform; a later one does not replace
    // it.
    if (!_transform) _transform = dynamic_cast<Transform*>(component.get());
    _components.push_back(component);
    Runtime& rt = Runtime::instance();
    // In a scene that is not live the component is only stored, neither registered nor woken.
    if (!_scene->isLive()) return;
    rt.registerComponent(component.get());
    if (rt.isBuilding() || !activeInHierarchy()) return;
    // Outside a builder a new component wakes at once.
    rt.wake(this);
}

}  // namespace engine
