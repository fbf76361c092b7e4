/*
 * Holds scene builders in one name-to-builder map, and passes load requests and the active scene
 * query on to the Runtime. Root objects are gathered afresh from the object list on each call.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
// The function-local static is built on first use, so a registration made during static
// initialisation elsewhere finds the map ready.
std::map<std::string, SceneManager::Builder>& sceneRegistry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace detail

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& go : _objects) {
        if (!go->isDestroyed() && !go->transform()->parent()) roots.push_back(go.get());
    }
    return roots;
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    detail::sceneRegistry()[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) { return detail::sceneRegistry().count(name) > 0; }

void SceneManager::loadScene(const std::string& name) { Runtime::instance().requestSceneLoad(name); }

Scene* SceneManager::activeScene() { return Runtime::instance().activeScene(); }

}  // namespace engine
