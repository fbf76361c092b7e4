/*
 * Copies the keys out of the engine's scene and template registries; std::map keeps them sorted,
 * which gives the lists their order.
 */
#include "engine/testing/Registries.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace engine::detail {
// Declared here instead of in a header, so both signatures must stay in step with their
// definitions.
std::map<std::string, SceneManager::Builder>& sceneRegistry();
std::map<std::string, Templates::Builder>& templateRegistry();
}  // namespace engine::detail

namespace engine::testing {

std::vector<std::string> registeredScenes() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : detail::sceneRegistry()) names.push_back(name);
    return names;
}

std::vector<std::string> registeredTemplates() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : detail::templateRegistry()) paths.push_back(path);
    return paths;
}

}  // namespace engine::testing
