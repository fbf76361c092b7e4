#pragma once
// The frame loop and the lifecycle of objects. One frame, in this order:
//   1. Input hooks (platform events become input state)
//   2. Start of components that have not started, in creation order; then event hooks (pointer
//      events reach started components only, and what a handler makes starts next frame)
//   3. Fixed steps of 0.02 s: FixedUpdate, then the physics hooks
//   4. Update
//   5. Request hooks; steps waiting for a frame, time or condition resume; due delayed calls run
//   6. Animation hooks (tweens, animators)
//   7. LateUpdate
//   8. Layout hooks
//   9. Render hooks
//  10. Steps waiting for the end of the frame resume
//  11. Deferred destroys take effect
//  12. A requested scene load takes effect

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Step.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;
template <class T> struct ResourceLoader;

enum class Phase { Input, Events, Physics, Requests, Animation, Layout, Render };

class Runtime {
public:
    static Runtime& instance();
    // Ends every scene and template, as a new process would start (tests only).
    static void reset();

    // Runs one frame whose unscaled length is `deltaSeconds`.
    void frame(double deltaSeconds);

    // Module hooks by phase, keyed so that a module registers once. `busy` says whether the module
    // has work at the next frame (a tween running, a request in flight); a hook without it is taken
    // to have work at every frame.
    void addHook(Phase phase, const std::string& key, std::function<void()> hook, std::function<bool()> busy = {});
    void removeHook(const std::string& key);

    // Seconds until a frame has work that is due: 0 when the next one has (a step waiting for a frame
    // or a condition, a component to start, a busy module...), the time to the next delayed call or
    // timed wait otherwise, and at most kPollSeconds while components run every frame (they may look
    // at anything). Infinity when only platform events can bring work.
    double secondsUntilWork() const;
    static constexpr double kPollSeconds = 1.0 / 3.0;
    // Drawing says when it has drawn this frame onto the screen, so that there is something to present.
    void noteScreenDrawn() { _screenDrawnFrame = _frameCount; }
    bool screenDrawn() const { return _screenDrawnFrame == _frameCount; }

    // Time.
    int64_t frameCount() const { return _frameCount; }
    double time() const { return _inFixedStep ? _fixedTime : _time; }
    double unscaledTime() const { return _unscaledTime; }
    double deltaTime() const { return _inFixedStep ? fixedDeltaTime() : _deltaTime; }
    double unscaledDeltaTime() const { return _unscaledDeltaTime; }
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    static constexpr double fixedDeltaTime() { return 0.02; }
    double fixedTime() const { return _fixedTime; }
    double realtimeSinceStartup() const;

    // Scenes.
    Scene* activeScene() const { return _activeScene.get(); }
    Scene* persistentScene() const { return _persistentScene.get(); }
    void requestSceneLoad(const std::string& name) { _pendingScene = name; _hasPendingScene = true; }
    // Loads at once (start-up and tests); elsewhere use SceneManager::loadScene.
    bool loadSceneNow(const std::string& name);
    void dontDestroyOnLoad(GameObject* object);
    std::vector<Scene*> liveScenes() const;

    // Objects.
    GameObject* instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
    void destroy(Object* object, double delay = 0);
    void destroyImmediate(Object* object);

    // Steps and delayed calls (reached through Component).
    StepHandle startStep(Component* owner, Step step);
    void stopStep(const StepHandle& handle);
    void stopAllSteps(const Component* owner);
    void invoke(Component* owner, const std::string& name, double delay, double rate, std::function<void()> fn);
    void cancelInvoke(const Component* owner, const std::string* name);
    bool isInvoking(const Component* owner, const std::string* name) const;

    // Application events.
    void broadcastFocus(bool hasFocus);
    void broadcastPause(bool paused);
    void broadcastQuit();
    // The process ends after this frame with the given exit code (non-zero for a failed start).
    void requestQuit(int exitCode = 0) {
        _quitRequested = true;
        if (exitCode != 0) _exitCode = exitCode;
    }
    bool quitRequested() const { return _quitRequested; }
    int exitCode() const { return _exitCode; }

    // Internal: used by GameObject and Component.
    Scene* creationScene() const;
    bool isBuilding() const { return _buildDepth > 0; }
    void registerComponent(Component* component);
    void wake(GameObject* root);
    void sleep(GameObject* root);
    void setComponentEnabled(Component* component, bool value);
    std::shared_ptr<GameObject> buildTemplate(const std::function<GameObject*()>& builder);

private:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;

    struct DelayedCall {
        std::weak_ptr<Object> owner;
        const Component* ownerRaw;
        std::string name;
        double due;
        double rate;  // < 0: once
        std::function<void()> fn;
        uint64_t serial;
        bool cancelled = false;
    };
    struct TimedDestroy {
        std::weak_ptr<Object> target;
        double due;
    };

    // A component as the frame passes see it: what its type calls, and whether it has started, are
    // read here without reaching the component.
    struct Registered {
        std::weak_ptr<Component> component;
        uint8_t frameCalls;
        bool started;
    };

    void runHooks(Phase phase);
    template <class Fn> void forEachComponent(Fn&& fn);
    // The started components whose type declares `call`.
    template <class Fn> void forEachStarted(uint8_t call, Fn&& fn);
    void runStarts();
    void resumeSteps(bool endOfFrame);
    void resumeStep(const std::shared_ptr<StepRecord>& record);
    void finishStep(const std::shared_ptr<StepRecord>& record);
    void runDelayedCalls();
    void runDeferredDestroys();
    void applySceneLoad();
    void orderByTree(size_t first);
    void unloadScene(std::unique_ptr<Scene>& scene);
    void destroyObjectNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void endComponent(Component* component);
    void compact();

    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _templateScene;
    Scene* _buildTarget = nullptr;
    int _buildDepth = 0;

    std::vector<Registered> _components;
    bool _componentsEnded = false;  // some may have ended since the last compaction
    std::vector<std::shared_ptr<StepRecord>> _steps;
    std::vector<DelayedCall> _delayed;
    uint64_t _nextSerial = 1;
    std::vector<std::weak_ptr<Object>> _destroyQueue;
    std::vector<TimedDestroy> _timedDestroys;
    std::map<std::string, std::shared_ptr<GameObject>> _templates;

    struct Hook {
        Phase phase;
        std::string key;
        std::function<void()> fn;
        std::function<bool()> busy;
    };
    std::vector<Hook> _hooks;

    int64_t _frameCount = 0;
    int64_t _screenDrawnFrame = -1;
    double _time = 0, _unscaledTime = 0, _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    double _fixedTime = 0, _fixedAccumulator = 0;
    bool _inFixedStep = false;
    std::string _pendingScene;
    bool _hasPendingScene = false;
    bool _quitRequested = false;
    int _exitCode = 0;
    double _startSeconds;

    friend class Templates;
    friend struct ResourceLoader<GameObject>;
};

// Free forms of the runtime's object operations.
GameObject* instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
void destroy(Object* object, double delay = 0);
void destroyImmediate(Object* object);
void dontDestroyOnLoad(GameObject* object);

}  // namespace engine
