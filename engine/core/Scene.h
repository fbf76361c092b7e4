#pragma once
// A loaded scene: its objects in creation order and its per-scene services (physics worlds and the
// like), which live exactly as long as the scene.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, bool live) : _name(std::move(name)), _live(live) {}
    ~Scene();

    const std::string& name() const { return _name; }
    // A live scene runs its components; the template store is not live.
    bool isLive() const { return _live; }
    std::vector<GameObject*> rootObjects() const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return _objects; }

    template <class T> T& service() {
        for (auto& [type, ptr] : _services) {
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(ptr.get());
        }
        auto created = std::make_shared<T>();
        _services.emplace_back(std::type_index(typeid(T)), created);
        return *created;
    }
    template <class T> T* findService() const {
        for (auto& [type, ptr] : _services) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class GameObject;
    std::string _name;
    bool _live;
    std::vector<std::shared_ptr<GameObject>> _objects;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
};

// Scene builders by name. A builder creates the scene's objects; they wake when it returns.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);
    // The load takes effect at the end of the frame.
    static void loadScene(const std::string& name);
    static Scene* activeScene();
};

}  // namespace engine
