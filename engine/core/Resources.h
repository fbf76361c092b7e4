#pragma once
// Resources by path from the assets folder, which mirrors the resource paths ("Settings/localGameSettings"
// is assets/Settings/localGameSettings.json or .txt). Paths that could leave the folder are refused.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}
    const std::string& name() const { return _name; }
    const std::string& text() const { return _bytes; }
    const std::string& bytes() const { return _bytes; }

private:
    std::string _name;
    std::string _bytes;
};

// Each resource type says how it loads; modules specialise this for their own types.
template <class T> struct ResourceLoader;

class Resources {
public:
    template <class T> static std::shared_ptr<T> load(const std::string& path) {
        if (!isSafePath(path)) {
            refused(path);
            return nullptr;
        }
        return ResourceLoader<T>::load(path);
    }

    // No "..", no leading "/", no backslash, no control character, not empty.
    static bool isSafePath(const std::string& path);
    // The file for a resource path with one of the given extensions (".png"...), if it exists.
    static std::optional<std::filesystem::path> findFile(const std::string& path, const std::vector<std::string>& extensions);
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& root);

private:
    static void refused(const std::string& path);
};

template <> struct ResourceLoader<TextAsset> {
    static std::shared_ptr<TextAsset> load(const std::string& path);
};

// Templates: builders registered under a resource path, built once per process and shared, so a
// change to a template shows in every later copy. `Resources::load<GameObject>` gives the template.
class Templates {
public:
    using Builder = std::function<GameObject*()>;
    static void registerTemplate(const std::string& path, Builder builder);
    static bool hasTemplate(const std::string& path);
};

template <> struct ResourceLoader<GameObject> {
    static std::shared_ptr<GameObject> load(const std::string& path);
};

}  // namespace engine
