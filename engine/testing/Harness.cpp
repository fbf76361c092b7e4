/*
 * Drives the engine without a person at it: input is injected, frames are run one by one, and
 * objects and log lines are looked up afterwards. Almost everything goes through the shared
 * Runtime and Input, which are reset when a harness is made and again when it is destroyed, so one
 * harness leaves no state there for the next. The gesture methods share one pattern, injecting an
 * event and then stepping, because the scene reacts only while frames run.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

Harness::Harness() {
    Runtime::reset();
    Input::clear();
    // Set after the reset, so whatever the reset logs goes to the earlier sink and not into _log.
    // The lambda holds `this`, which is one reason the harness can't be copied.
    _previousSink = Debug::setSink([this](LogLevel level, const std::string& text) { _log.push_back({level, text}); });
}

Harness::~Harness() {
    Runtime::reset();
    Input::clear();
    // Put back last: the reset above may still log into _log, which lives until this body ends,
    // and after that the lambda would point at a dead object.
    Debug::setSink(std::move(_previousSink));
}

bool Harness::loadScene(const std::string& name) { return runtime().loadSceneNow(name); }

void Harness::step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) runtime().frame(frameSeconds);
}

void Harness::stepSeconds(double seconds, double frameSeconds) {
    // The small slack absorbs rounding in the summed frame times; without it, 60 frames of 1/60 s
    // could end a hair below 1 s and cost a 61st frame.
    const double end = runtime().unscaledTime() + seconds - 1e-9;
    while (runtime().unscaledTime() < end) runtime().frame(frameSeconds);
}

GameObject* Harness::find(const std::string& path) const {
    const auto slash = path.find('/');
    // "Canvas/Panel/Button" gives the root "Canvas" and leaves "Panel/Button" for Transform::find;
    // without a slash the whole path is the root's name.
    const std::string rootName = path.substr(0, slash);
    for (GameObject* go : GameObject::allObjects(true)) {
        if (go->transform()->parent() || go->name != rootName) continue;
        if (slash == std::string::npos) return go;
        // A root of the right name that lacks the child doesn't end the search, since another root
        // may share its name.
        if (Transform* found = go->transform()->find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

Vector2 Harness::screenPointOf(const std::string& path) const {
    GameObject* go = find(path);
    if (!go || !go->rectTransform()) return {};
    return UiSystem::screenBounds(go->rectTransform()).center();
}

bool Harness::click(const std::string& path) {
    GameObject* go = find(path);
    // Checked here because screenPointOf answers a missing object with a default point, which
    // would otherwise be tapped.
    if (!go || !go->rectTransform()) return false;
    tap(screenPointOf(path));
    return true;
}

void Harness::tap(Vector2 point) {
    Input::injectTouch(0, TouchPhase::Began, point);
    // A frame between the two phases lets the scene see the finger down before it lifts.
    step();
    Input::injectTouch(0, TouchPhase::Ended, point);
    step();
}

void Harness::drag(Vector2 from, Vector2 to, int moveFrames, double frameSeconds) {
    Input::injectTouch(0, TouchPhase::Began, from);
    step(1, frameSeconds);
    // At least one move, which also keeps the division below from being by zero. With 4 frames the
    // touch is at 0.25, 0.5, 0.75 and 1 of the way, so the last move lands on `to`.
    const int frames = moveFrames < 1 ? 1 : moveFrames;
    for (int i = 1; i <= frames; ++i) {
        Input::injectTouch(0, TouchPhase::Moved, Vector2::lerp(from, to, float(i) / float(frames)));
        step(1, frameSeconds);
    }
    Input::injectTouch(0, TouchPhase::Ended, to);
    step(1, frameSeconds);
}

void Harness::mouseClick(Vector2 point) {
    Input::injectPointerMove(point);
    Input::injectPointerButton(0, true, point);
    step();
    Input::injectPointerButton(0, false, point);
    step();
}

void Harness::typeText(const std::string& text) {
    Input::injectText(text);
    step();
}

void Harness::pressKey(KeyCode key) {
    // Press and release are both queued before a frame runs.
    Input::injectKey(key, true);
    Input::injectKey(key, false);
    step(2);
}

namespace {

std::vector<std::function<void()>>& screenChecks() {
    // Built on first use, so a check can be registered even from another file's static
    // initialiser. The list is shared by all harnesses and outlives them.
    static std::vector<std::function<void()>> checks;
    return checks;
}

}  // namespace

void Harness::addScreenCheck(std::function<void()> check) { screenChecks().push_back(std::move(check)); }

bool Harness::screenshot(const std::string& path) {
    // The checks' outcome doesn't affect the result, which tells only whether the picture was
    // saved.
    for (const auto& check : screenChecks()) check();
    return Graphics::saveScreenshot(path);
}

bool Harness::logContains(const std::string& text) const {
    // Each entry is searched alone, whatever its level, so text that runs across two entries isn't
    // found.
    for (auto& line : _log) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::testing
