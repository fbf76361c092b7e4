#pragma once
// What the app has registered, for tables of screens that must cover every scene and template.

#include <string>
#include <vector>

namespace engine::testing {

// Names in order.
std::vector<std::string> registeredScenes();
std::vector<std::string> registeredTemplates();

}  // namespace engine::testing
