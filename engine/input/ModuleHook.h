#pragma once
// Registers a module's frame hook once per runtime. A runtime that is reset drops its hooks, and with
// them the token that marks the hook as registered, so the next call registers it again.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

// True when the hook was registered by this call. `busy` is the hook's (see Runtime::addHook).
bool ensureModuleHook(Phase phase, const std::string& key, std::function<void()> hook, std::function<bool()> busy = {});

}  // namespace engine
