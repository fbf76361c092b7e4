#pragma once
// The headless test harness: a fresh runtime without a window, scene loads, frames of a chosen
// length, object look-ups by path and the captured log.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

struct LogLine {
    LogLevel level;
    std::string text;
};

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& runtime() { return Runtime::instance(); }

    // Loads a registered scene at once, as the app does at start-up.
    bool loadScene(const std::string& name);
    void step(int frames = 1, double frameSeconds = 1.0 / 60.0);
    // Steps frames of `frameSeconds` until at least `seconds` of unscaled time have passed.
    void stepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    // An object by path from a root ("Canvas/Panel/Button"), inactive objects included.
    GameObject* find(const std::string& path) const;
    template <class T> T* findComponent(const std::string& path) const {
        GameObject* go = find(path);
        return go ? go->getComponent<T>() : nullptr;
    }

    // Pointer and keyboard, as a person would use them; each steps the frames it needs. Points are
    // in pixels of the drawing surface, y up.
    Vector2 screenPointOf(const std::string& path) const;
    // Taps the centre of the object's rectangle; false when there is no such object.
    bool click(const std::string& path);
    void tap(Vector2 point);
    // A touch that goes down at `from`, moves to `to` over `moveFrames` frames and lifts.
    void drag(Vector2 from, Vector2 to, int moveFrames = 10, double frameSeconds = 1.0 / 60.0);
    void mouseClick(Vector2 point);
    void typeText(const std::string& text);
    void pressKey(KeyCode key);
    // Draws the current frame headless and writes it as a PNG, after running the screen checks.
    bool screenshot(const std::string& path);
    // A check that every drawn screen must pass (it reports its own failures); a test binary
    // registers its checks once, before the tests run.
    static void addScreenCheck(std::function<void()> check);

    const std::vector<LogLine>& log() const { return _log; }
    bool logContains(const std::string& text) const;
    void clearLog() { _log.clear(); }

private:
    std::vector<LogLine> _log;
    Debug::Sink _previousSink;
};

}  // namespace engine::testing
