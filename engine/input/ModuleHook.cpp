/*
 * Adds a keyed hook to the runtime unless the earlier one still lives.
 */
#include "engine/input/ModuleHook.h"

#include <map>

namespace engine {

bool ensureModuleHook(Phase phase, const std::string& key, std::function<void()> hook, std::function<bool()> busy) {
    static std::map<std::string, std::weak_ptr<int>> tokens;
    auto& token = tokens[key];
    if (!token.expired()) return false;
    auto held = std::make_shared<int>(0);
    token = held;
    // The stored hook keeps the token alive; the map holds only a weak reference.
    Runtime::instance().addHook(phase, key, [held, fn = std::move(hook)] { fn(); }, std::move(busy));
    return true;
}

}  // namespace engine
