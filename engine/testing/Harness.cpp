#include "engine/testing/Harness.h"

#include "engine/core/Transform.h"

namespace engine::testing {

Harness::Harness() {
    Runtime::reset();
    _previousSink = Debug::setSink([this](LogLevel level, const std::string& text) { _log.push_back({level, text}); });
}

Harness::~Harness() {
    Runtime::reset();
    Debug::setSink(std::move(_previousSink));
}

bool Harness::loadScene(const std::string& name) { return runtime().loadSceneNow(name); }

void Harness::step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) runtime().frame(frameSeconds);
}

void Harness::stepSeconds(double seconds, double frameSeconds) {
    const double end = runtime().unscaledTime() + seconds - 1e-9;
    while (runtime().unscaledTime() < end) runtime().frame(frameSeconds);
}

GameObject* Harness::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* go : GameObject::allObjects(true)) {
        if (go->transform()->parent() || go->name != rootName) continue;
        if (slash == std::string::npos) return go;
        if (Transform* found = go->transform()->find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

bool Harness::logContains(const std::string& text) const {
    for (auto& line : _log) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::testing
