/*
 * Drives the frame loop and carries objects from creation to destruction, together with their
 * steps and delayed calls. Objects enter a scene through a builder or instantiate, wake() sends
 * Awake and OnEnable, runStarts() sends Start, and destroyObjectNow() ends them. The passes call
 * user code that may add, stop or destroy things, so they work on copies, fixed counts or marks.
 * Ended components, steps and calls stay in their lists until compact() runs at the end of
 * frame(). No lock guards this state, so calls have to come from one thread.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

Runtime* g_runtime = nullptr;

// A frame longer than this does not run more fixed steps (a stall must not snowball).
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Takes shared ownership of the whole subtree before callbacks run, so one that destroys part of
// it leaves no dangling pointer in the caller's loop.
std::vector<std::shared_ptr<GameObject>> holdSubtree(GameObject* root) {
    std::vector<std::shared_ptr<GameObject>> held;
    for (GameObject* go : root->subtree()) held.push_back(std::static_pointer_cast<GameObject>(go->shared_from_this()));
    return held;
}

// Collects the handles that report themselves while components are cloned, so that instantiate can
// redirect them once every copy exists.
class CloneTracker : public detail::CloneContext {
public:
    void track(detail::RefBase* ref) override { refs.insert(ref); }
    void untrack(detail::RefBase* ref) override { refs.erase(ref); }
    std::unordered_set<detail::RefBase*> refs;
};

}  // namespace

Scene::~Scene() = default;

Runtime& Runtime::instance() {
    if (!g_runtime) g_runtime = new Runtime();
    return *g_runtime;
}

// The pointer is cleared only after the destructor has run: an OnDestroy handler that asks for
// instance() during teardown gets this runtime, not a fresh one.
void Runtime::reset() {
    delete g_runtime;
    g_runtime = nullptr;
}

Runtime::Runtime() : _startSeconds(steadySeconds()) {
    // This scene is not live, so wake() passes over what is built in it: templates get no Awake,
    // OnEnable or Start.
    _templateScene = std::make_unique<Scene>("Templates", false);
}

Runtime::~Runtime() {
    unloadScene(_activeScene);
    unloadScene(_persistentScene);
    unloadScene(_templateScene);
    // Emptying the member first means that a step frame whose destructor reaches the runtime finds
    // an empty list, not one being destroyed.
    auto steps = std::move(_steps);
    steps.clear();
}

double Runtime::realtimeSinceStartup() const { return steadySeconds() - _startSeconds; }

// One key holds one hook, whatever its phase. Adding it again replaces the old hook and moves it
// to the end, so it then runs after the others of its phase.
void Runtime::addHook(Phase phase, const std::string& key, std::function<void()> hook, std::function<bool()> busy) {
    removeHook(key);
    _hooks.push_back({phase, key, std::move(hook), std::move(busy)});
}

void Runtime::removeHook(const std::string& key) {
    std::erase_if(_hooks, [&](const Hook& h) { return h.key == key; });
}

void Runtime::runHooks(Phase phase) {
    // Copied first because a hook may add or remove hooks, which would invalidate iterators into
    // _hooks. One removed during the pass still runs this time.
    std::vector<std::function<void()>> due;
    for (auto& h : _hooks) {
        if (h.phase == phase) due.push_back(h.fn);
    }
    for (auto& fn : due) runLogged(fn);
}

template <class Fn> void Runtime::forEachComponent(Fn&& fn) {
    // The count is fixed up front, so components registered by a callback wait for the next pass.
    // Indexing survives the reallocation such a registration may cause.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        auto c = _components[i].component.lock();
        if (!c || c->_destroyed) continue;
        fn(c.get());
    }
}

template <class Fn> void Runtime::forEachStarted(uint8_t call, Fn&& fn) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_components[i].started || !(_components[i].frameCalls & call)) continue;
        auto c = _components[i].component.lock();
        if (!c || c->_destroyed) continue;
        fn(c.get());
    }
}

void Runtime::frame(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    ++_frameCount;
    _unscaledDeltaTime = deltaSeconds;
    _deltaTime = deltaSeconds * _timeScale;
    _unscaledTime += deltaSeconds;
    _time += _deltaTime;

    runHooks(Phase::Input);
    runStarts();
    runHooks(Phase::Events);

    // Time left over carries to the next frame: from an empty accumulator, 0.05 s runs two steps
    // of 0.02 and leaves 0.01. A one-second stall adds only 1/3 s, which makes 16 steps, and the
    // rest is dropped. The 1e-9 margin keeps rounding from delaying a step that is just due.
    _fixedAccumulator += std::min(_deltaTime, kMaxFixedCatchUp);
    while (_fixedAccumulator + 1e-9 >= fixedDeltaTime()) {
        _fixedAccumulator -= fixedDeltaTime();
        _fixedTime += fixedDeltaTime();
        // While this is set, time() and deltaTime() report the fixed clock, to FixedUpdate and the
        // physics hooks alike.
        _inFixedStep = true;
        forEachStarted(detail::kFixedUpdateCall, [](Component* c) {
            if (c->_started && c->isActiveAndEnabled()) runLogged([c] { c->FixedUpdate(); });
        });
        runHooks(Phase::Physics);
        _inFixedStep = false;
    }

    forEachStarted(detail::kUpdateCall, [](Component* c) {
        if (c->_started && c->isActiveAndEnabled()) runLogged([c] { c->Update(); });
    });

    runHooks(Phase::Requests);
    resumeSteps(false);
    runDelayedCalls();
    runHooks(Phase::Animation);

    forEachStarted(detail::kLateUpdateCall, [](Component* c) {
        if (c->_started && c->isActiveAndEnabled()) runLogged([c] { c->LateUpdate(); });
    });

    runHooks(Phase::Layout);
    runHooks(Phase::Render);
    resumeSteps(true);
    runDeferredDestroys();
    applySceneLoad();
    compact();
}

// Takes the smallest wait over all sources and returns 0 as soon as one needs the next frame. When
// a condition will come true cannot be predicted, so a step waiting for one counts as work now.
double Runtime::secondsUntilWork() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (_hasPendingScene || !_destroyQueue.empty() || _quitRequested) return 0;
    for (const Hook& hook : _hooks) {
        if (!hook.busy || hook.busy()) return 0;
    }
    // Scaled waits come due as fast as the time scale runs; a stopped clock never brings them.
    auto scaled = [&](double due) { return _timeScale > 0 ? std::max(due - _time, 0.0) / _timeScale : kNever; };
    double soonest = kNever;
    for (const auto& record : _steps) {
        if (record->stopped || record->finished || !record->leaf) continue;
        switch (record->wait) {
            // At a time scale of 0.5, a wait due in 2 scaled seconds takes 4 real ones; at scale 0
            // it gives infinity and so does not count.
            case WaitKind::ScaledSeconds: soonest = std::min(soonest, scaled(record->waitUntil)); break;
            case WaitKind::RealSeconds: soonest = std::min(soonest, std::max(record->waitUntil - _unscaledTime, 0.0)); break;
            case WaitKind::None: break;
            default: return 0;
        }
    }
    for (const DelayedCall& call : _delayed) {
        if (!call.cancelled) soonest = std::min(soonest, scaled(call.due));
    }
    for (const TimedDestroy& timed : _timedDestroys) {
        if (!timed.target.expired()) soonest = std::min(soonest, scaled(timed.due));
    }
    for (const Registered& registered : _components) {
        if (registered.started && !(registered.frameCalls & detail::kEveryFrameCall)) continue;
        auto c = registered.component.lock();
        if (!c || c->_destroyed || !c->isActiveAndEnabled()) continue;
        if (!registered.started && c->_awoken) return 0;
        if (registered.started) soonest = std::min(soonest, kPollSeconds);
    }
    return soonest;
}

void Runtime::runStarts() {
    // Components created by a Start start in the same pass, still before their first Update.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i].started) continue;
        auto c = _components[i].component.lock();
        if (!c || c->_destroyed || c->_started || !c->_awoken || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not run a second time.
        c->_started = true;
        _components[i].started = true;
        runLogged([&] { c->Start(); });
    }
}

// ---- lifecycle ----

Scene* Runtime::creationScene() const {
    // A builder's objects go to its own scene through _buildTarget. Outside a build they go to the
    // active scene, which is made on demand; the cast allows that from a const method.
    if (_buildTarget) return _buildTarget;
    auto* self = const_cast<Runtime*>(this);
    if (!self->_activeScene) self->_activeScene = std::make_unique<Scene>("Untitled", true);
    return self->_activeScene.get();
}

std::vector<Scene*> Runtime::liveScenes() const {
    std::vector<Scene*> out;
    if (_activeScene) out.push_back(_activeScene.get());
    if (_persistentScene) out.push_back(_persistentScene.get());
    return out;
}

void Runtime::registerComponent(Component* component) {
    _components.push_back({std::static_pointer_cast<Component>(component->shared_from_this()), component->_frameCalls,
                           component->_started});
}

// Each component gets Awake once in its life, then OnEnable if it is enabled, before the next
// component is reached. The checks repeat after Awake because it may have destroyed or disabled
// the component. Calling this again on an awake tree sends nothing twice: _awoken and
// _enabledState record what was delivered.
void Runtime::wake(GameObject* root) {
    for (auto& go : holdSubtree(root)) {
        if (go->_destroyed || !go->_scene->isLive() || !go->activeInHierarchy()) continue;
        auto components = go->_components;
        for (auto& c : components) {
            if (c->_destroyed) continue;
            if (!c->_awoken) {
                c->_awoken = true;
                runLogged([&] { c->Awake(); });
            }
            if (!c->_destroyed && c->_enabled && !c->_enabledState && go->activeInHierarchy()) {
                c->_enabledState = true;
                runLogged([&] { c->OnEnable(); });
            }
        }
    }
}

// Steps are stopped for every component, enabled or not. Delayed calls are left alone and still
// come due while the object is inactive.
void Runtime::sleep(GameObject* root) {
    for (auto& go : holdSubtree(root)) {
        auto components = go->_components;
        for (auto& c : components) {
            if (c->_enabledState) {
                c->_enabledState = false;
                runLogged([&] { c->OnDisable(); });
            }
            stopAllSteps(c.get());
        }
    }
}

// The value is stored even when no callback can run yet, on an object that is inactive or not
// live; wake() reads it later and sends OnEnable then. Disabling a component this way does not
// stop its steps.
void Runtime::setComponentEnabled(Component* c, bool value) {
    if (c->_enabled == value) return;
    c->_enabled = value;
    ++GameObject::_hierarchyVersion;
    GameObject* go = c->_gameObject;
    if (!go || !go->_scene->isLive() || !go->activeInHierarchy() || !c->_awoken || c->_destroyed) return;
    if (value && !c->_enabledState) {
        c->_enabledState = true;
        runLogged([&] { c->OnEnable(); });
    } else if (!value && c->_enabledState) {
        c->_enabledState = false;
        runLogged([&] { c->OnDisable(); });
    }
}

// Copies the tree, redirects the handles, attaches the copy to its parent and only then wakes it,
// so Awake sees a finished tree with the right references. Destroyed components are left out.
GameObject* Runtime::instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->isDestroyed()) {
        Debug::logError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Scene* target = parent ? parent->gameObject()->scene() : creationScene();

    CloneTracker tracker;
    detail::CloneContext* previous = detail::activeCloneContext();
    detail::activeCloneContext() = &tracker;

    std::unordered_map<const Object*, std::shared_ptr<Object>> copies;
    std::vector<std::shared_ptr<Component>> created;
    std::function<GameObject*(const GameObject*, Transform*)> copyTree = [&](const GameObject* src, Transform* into) {
        std::shared_ptr<GameObject> go(new GameObject());
        go->name = src->name;
        go->tag = src->tag;
        go->layer = src->layer;
        go->_activeSelf = src->_activeSelf;
        go->_scene = target;
        target->_objects.push_back(go);
        copies[src] = go;
        for (auto& c : src->_components) {
            if (c->_destroyed) continue;
            if (!c->_cloner) {
                Debug::logError("A component of '" + src->name + "' cannot be copied.");
                continue;
            }
            auto copy = c->_cloner(*c);
            copy->_gameObject = go.get();
            copy->_cloner = c->_cloner;
            go->_components.push_back(copy);
            if (c.get() == src->_transform) go->_transform = static_cast<Transform*>(copy.get());
            copies[c.get()] = copy;
            created.push_back(copy);
        }
        if (into) {
            go->_transform->_parent = into;
            into->_children.push_back(go->_transform);
        }
        for (Transform* child : src->_transform->_children) copyTree(child->gameObject(), go->_transform);
        return go.get();
    };
    GameObject* root = copyTree(original, nullptr);

    // Handles into the original tree now point into the copy.
    for (detail::RefBase* ref : tracker.refs) {
        auto targetObject = ref->target().lock();
        // A handle to something outside the copied tree is not in the map and keeps its target, so
        // the copy shares that object with the original.
        auto found = copies.find(targetObject.get());
        if (found != copies.end()) ref->retarget(found->second);
        ref->clearTracking();
    }
    detail::activeCloneContext() = previous;

    ++GameObject::_hierarchyVersion;
    root->name = original->name + "(Clone)";
    if (parent) root->_transform->setParent(parent, worldPositionStays);
    // Copies that land in the template scene are neither registered nor woken. Elsewhere all are
    // registered before the first Awake, so they start ahead of components that an Awake adds.
    if (target->isLive()) {
        for (auto& c : created) registerComponent(c.get());
        wake(root);
    }
    return root;
}

// The previous target is restored afterwards, so one builder may load another template. A builder
// that throws leaves root null, and the caller gets null.
std::shared_ptr<GameObject> Runtime::buildTemplate(const std::function<GameObject*()>& builder) {
    Scene* previous = _buildTarget;
    _buildTarget = _templateScene.get();
    ++_buildDepth;
    GameObject* root = nullptr;
    runLogged([&] { root = builder(); });
    --_buildDepth;
    _buildTarget = previous;
    if (!root) return nullptr;
    return std::static_pointer_cast<GameObject>(root->shared_from_this());
}

// Nothing ends here: the object is queued by weak pointer and goes late in the frame. The delay
// counts in scaled time, so a stopped clock holds it back. An object queued twice ends once, as
// destroyImmediate ignores a destroyed one.
void Runtime::destroy(Object* object, double delay) {
    if (!object || object->_destroyed) return;
    if (delay > 0) {
        _timedDestroys.push_back({object->weak_from_this(), _time + delay});
    } else {
        _destroyQueue.push_back(object->weak_from_this());
    }
}

void Runtime::destroyImmediate(Object* object) {
    if (!object || object->_destroyed) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        destroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        destroyComponentNow(c);
    }
}

void Runtime::endComponent(Component* c) {
    stopAllSteps(c);
    cancelInvoke(c, nullptr);
}

// Works in whole-tree passes: OnDisable everywhere, then OnDestroy everywhere, and only then are
// the objects marked destroyed. A handler can thus still reach the other objects of the tree.
void Runtime::destroyObjectNow(GameObject* object) {
    if (object->_destroyed) return;
    auto held = holdSubtree(object);
    for (auto& go : held) {
        for (auto& c : std::vector(go->_components)) {
            if (c->_enabledState) {
                c->_enabledState = false;
                runLogged([&] { c->OnDisable(); });
            }
        }
    }
    for (auto& go : held) {
        for (auto& c : std::vector(go->_components)) {
            endComponent(c.get());
            if (c->_awoken && !c->_destroyed) runLogged([&] { c->OnDestroy(); });
            c->_destroyed = true;
        }
    }
    for (auto& go : held) go->_destroyed = true;
    _componentsEnded = true;
    ++GameObject::_hierarchyVersion;

    Transform* t = object->_transform;
    if (t->_parent) {
        std::erase(t->_parent->_children, t);
        t->_parent = nullptr;
    }
    Scene* scene = object->_scene;
    std::erase_if(scene->_objects, [](const std::shared_ptr<GameObject>& go) { return go->_destroyed; });
}

void Runtime::destroyComponentNow(Component* c) {
    if (c == c->_gameObject->_transform) {
        Debug::logError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    // Keeps the component alive through its own handlers and its removal from the object's list,
    // which may drop the last other owner.
    auto held = std::static_pointer_cast<Component>(c->shared_from_this());
    if (c->_enabledState) {
        c->_enabledState = false;
        runLogged([&] { c->OnDisable(); });
    }
    endComponent(c);
    if (c->_awoken && !c->_destroyed) runLogged([&] { c->OnDestroy(); });
    c->_destroyed = true;
    _componentsEnded = true;
    ++GameObject::_hierarchyVersion;
    std::erase(c->_gameObject->_components, held);
}

void Runtime::runDeferredDestroys() {
    for (auto& timed : _timedDestroys) {
        if (timed.due <= _time) {
            _destroyQueue.push_back(timed.target);
            // A reset target counts as expired, so the erase below drops both the entries just
            // queued and those whose object is already gone.
            timed.target.reset();
        }
    }
    std::erase_if(_timedDestroys, [](const TimedDestroy& t) { return t.target.expired(); });
    // OnDisable and OnDestroy may queue further destroys; these are taken in rounds until none is
    // left, still within this frame.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& weak : queue) {
            if (auto object = weak.lock()) destroyImmediate(object.get());
        }
    }
}

void Runtime::dontDestroyOnLoad(GameObject* object) {
    if (!object || object->_destroyed) return;
    if (object->_transform->parent()) {
        Debug::logWarning("DontDestroyOnLoad only works for root GameObjects.");
        return;
    }
    if (!object->_scene->isLive()) return;
    if (!_persistentScene) _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", true);
    Scene* from = object->_scene;
    if (from == _persistentScene.get()) return;
    for (GameObject* go : object->subtree()) {
        auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                               [go](const std::shared_ptr<GameObject>& p) { return p.get() == go; });
        if (it == from->_objects.end()) continue;
        // A scene's list owns every object, not just the roots, so each one moves. Copying the
        // pointer before the erase keeps the object alive in between.
        _persistentScene->_objects.push_back(*it);
        from->_objects.erase(it);
        go->_scene = _persistentScene.get();
    }
    ++GameObject::_hierarchyVersion;
}

// ---- scenes ----

namespace detail {
std::map<std::string, SceneManager::Builder>& sceneRegistry();
}

void Runtime::unloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (GameObject* root : scene->rootObjects()) destroyObjectNow(root);
    // Services go after the objects, so the handlers called above can still use them.
    scene->_services.clear();
    scene.reset();
}

// An unknown name leaves the current scene as it is. Otherwise the old scene ends before the new
// builder runs, and the new roots are woken once everything is built and put in tree order.
bool Runtime::loadSceneNow(const std::string& name) {
    auto& registry = detail::sceneRegistry();
    auto found = registry.find(name);
    if (found == registry.end()) {
        Debug::logError("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return false;
    }
    auto builder = found->second;
    unloadScene(_activeScene);
    Debug::log("Loading scene " + name);
    _activeScene = std::make_unique<Scene>(name, true);
    Scene* previous = _buildTarget;
    _buildTarget = _activeScene.get();
    const size_t firstBuilt = _components.size();
    ++_buildDepth;
    runLogged(builder);
    --_buildDepth;
    _buildTarget = previous;
    orderByTree(firstBuilt);
    for (GameObject* root : _activeScene->rootObjects()) wake(root);
    return true;
}

void Runtime::orderByTree(size_t first) {
    // A builder adds components in whatever order its code runs; Start follows the tree, as Awake does.
    std::unordered_set<const Component*> built;
    for (size_t i = first; i < _components.size(); ++i) {
        if (auto c = _components[i].component.lock()) built.insert(c.get());
    }
    std::vector<Registered> ordered;
    ordered.reserve(_components.size() - first);
    for (Scene* scene : liveScenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (GameObject* go : root->subtree()) {
                for (auto& c : go->_components) {
                    // The erase succeeds only the first time, so no component is listed twice, and
                    // what remains in built is what no tree held.
                    if (built.erase(c.get())) ordered.push_back({c, c->_frameCalls, c->_started});
                }
            }
        }
    }
    // Anything not found in a tree keeps its place after them.
    for (size_t i = first; i < _components.size(); ++i) {
        auto c = _components[i].component.lock();
        if (c && built.count(c.get())) ordered.push_back(_components[i]);
    }
    _components.resize(first);
    _components.insert(_components.end(), ordered.begin(), ordered.end());
}

void Runtime::applySceneLoad() {
    if (!_hasPendingScene) return;
    // Cleared before the load, so a request made by the builder or an Awake is kept for the next
    // frame, not lost.
    _hasPendingScene = false;
    loadSceneNow(_pendingScene);
}

// Components are scanned only after some have ended, since the scan locks every entry.
void Runtime::compact() {
    if (_componentsEnded) {
        std::erase_if(_components, [](const Registered& r) {
            auto c = r.component.lock();
            return !c || c->_destroyed;
        });
        _componentsEnded = false;
    }
    std::erase_if(_steps, [](const std::shared_ptr<StepRecord>& r) { return r->stopped || r->finished; });
    std::erase_if(_delayed, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- steps ----

StepHandle Runtime::startStep(Component* owner, Step step) {
    if (!step.valid()) return {};
    if (!owner->_gameObject->activeInHierarchy()) {
        Debug::logError("Coroutine couldn't be started because the the game object '" + owner->_gameObject->name +
                        "' is inactive!");
        return {};
    }
    auto record = std::make_shared<StepRecord>();
    record->owner = owner->weak_from_this();
    record->ownerRaw = owner;
    record->root = std::move(step);
    record->root._h.promise().record = record.get();
    record->leaf = record->root._h;
    _steps.push_back(record);
    // The first part of a step runs right here, up to its first wait, so its effects are visible
    // when startStep returns.
    resumeStep(record);
    return StepHandle(record);
}

// The old wait is cleared first because the coroutine records its next one while it runs. While
// running is set, stopStep and stopAllSteps only mark the record: destroying a coroutine that is
// executing is undefined behaviour, so its frames end after it suspends.
void Runtime::resumeStep(const std::shared_ptr<StepRecord>& record) {
    auto leaf = record->leaf;
    record->leaf = {};
    record->wait = WaitKind::None;
    record->condition = nullptr;
    record->running = true;
    leaf.resume();
    record->running = false;
    if (record->stopped || record->finished) finishStep(record);
}

// The record is marked and emptied before the frames go, so a destructor that stops steps again
// finds this one already ended.
void Runtime::finishStep(const std::shared_ptr<StepRecord>& record) {
    record->stopped = true;
    record->leaf = {};
    record->wait = WaitKind::None;
    Step ended = std::move(record->root);  // destroying it ends the frames, running their destructors
}

void Runtime::stopStep(const StepHandle& handle) {
    auto record = handle.record().lock();
    if (!record || record->stopped || record->finished) return;
    record->stopped = true;
    if (!record->running) finishStep(record);
}

void Runtime::stopAllSteps(const Component* owner) {
    for (auto& record : std::vector(_steps)) {
        if (record->ownerRaw != owner || record->stopped || record->finished) continue;
        record->stopped = true;
        if (!record->running) finishStep(record);
    }
}

void Runtime::resumeSteps(bool endOfFrame) {
    for (auto& record : std::vector(_steps)) {
        if (record->stopped || record->finished || record->running || !record->leaf) continue;
        auto owner = record->owner.lock();
        if (!owner || owner->isDestroyed()) {
            finishStep(record);
            continue;
        }
        // A wait set in frame 10 can resume from frame 11 on, even a timed one that is already
        // over. End-of-frame waits ignore this and can resume in the frame that set them.
        bool later = _frameCount > record->waitFrame;
        bool due = false;
        switch (record->wait) {
            case WaitKind::EndOfFrame: due = endOfFrame; break;
            case WaitKind::NextFrame: due = !endOfFrame && later; break;
            case WaitKind::ScaledSeconds: due = !endOfFrame && later && _time >= record->waitUntil; break;
            case WaitKind::RealSeconds: due = !endOfFrame && later && _unscaledTime >= record->waitUntil; break;
            case WaitKind::Condition:
                if (!endOfFrame && later) {
                    // A condition that throws would throw every frame: it ends its step instead.
                    if (!runLogged([&] { due = record->condition && record->condition(); })) {
                        finishStep(record);
                        continue;
                    }
                }
                break;
            case WaitKind::None: break;
        }
        if (due) resumeStep(record);
    }
}

// ---- delayed calls ----

void Runtime::invoke(Component* owner, const std::string& name, double delay, double rate, std::function<void()> fn) {
    _delayed.push_back({owner->weak_from_this(), owner, name, _time + std::max(delay, 0.0), rate, std::move(fn), _nextSerial++});
}

void Runtime::runDelayedCalls() {
    // A call added during the pass gets this serial or a higher one and is passed over, so a
    // function that invokes itself with no delay runs once per frame, not endlessly.
    const uint64_t pass = _nextSerial;
    for (size_t i = 0; i < _delayed.size(); ++i) {
        DelayedCall& call = _delayed[i];
        if (call.cancelled || call.serial >= pass || call.due > _time) continue;
        auto owner = call.owner.lock();
        if (!owner || owner->isDestroyed()) {
            call.cancelled = true;
            continue;
        }
        auto fn = call.fn;
        // A repeating call advances from when it was due, not from now, and runs once per pass:
        // due at 1.0 with rate 0.5, at time 2.2 it runs and is next due at 1.5, so it catches up
        // over the following frames.
        if (call.rate < 0) call.cancelled = true;
        else call.due += call.rate;
        runLogged(fn);  // may add calls: `call` is not used after this
    }
}

// Marks only, as a delayed function may cancel calls while runDelayedCalls walks the list. A null
// name matches every call of the owner.
void Runtime::cancelInvoke(const Component* owner, const std::string* name) {
    for (auto& call : _delayed) {
        if (call.ownerRaw == owner && (!name || call.name == *name)) call.cancelled = true;
    }
}

bool Runtime::isInvoking(const Component* owner, const std::string* name) const {
    for (auto& call : _delayed) {
        if (!call.cancelled && call.ownerRaw == owner && (!name || call.name == *name)) return true;
    }
    return false;
}

// ---- application events ----

void Runtime::broadcastFocus(bool hasFocus) {
    // Reaches active and enabled components whether or not they have started, unlike the frame
    // passes.
    forEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) runLogged([&] { c->OnApplicationFocus(hasFocus); });
    });
}

void Runtime::broadcastPause(bool paused) {
    forEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) runLogged([&] { c->OnApplicationPause(paused); });
    });
}

void Runtime::broadcastQuit() {
    forEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) runLogged([&] { c->OnApplicationQuit(); });
    });
}

GameObject* instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return Runtime::instance().instantiate(original, parent, worldPositionStays);
}
void destroy(Object* object, double delay) { Runtime::instance().destroy(object, delay); }
void destroyImmediate(Object* object) { Runtime::instance().destroyImmediate(object); }
void dontDestroyOnLoad(GameObject* object) { Runtime::instance().dontDestroyOnLoad(object); }

}  // namespace engine
