/*
 * Keeps a table from resource path to builder, so that the first load of a path makes its material
 * and later loads hand out the same one. The property methods map two shader names onto plain
 * fields. A path must be registered before it is loaded; an unknown one gives null.
 */
#include "engine/scene3d/Material.h"

#include <map>

#include "engine/render/Texture.h"

namespace engine {

namespace {
struct Registered {
    Material::Builder builder;
    std::shared_ptr<Material> built;
};

// A static inside a function exists from the first call on, so materials can be registered from
// static initialisers in other files, whatever order those run in.
std::map<std::string, Registered>& registry() {
    static std::map<std::string, Registered> materials;
    return materials;
}

bool isColor(const std::string& p) { return p == "_Color"; }
bool isMainTexture(const std::string& p) { return p == "_MainTex"; }
}  // namespace

void Material::setColor(const std::string& property, Color value) {
    if (isColor(property)) color = value;
}

Color Material::getColor(const std::string& property) const { return isColor(property) ? color : Color::white(); }

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    if (isMainTexture(property)) mainTexture = std::move(texture);
}

std::shared_ptr<Texture> Material::getTexture(const std::string& property) const {
    return isMainTexture(property) ? mainTexture : nullptr;
}

void Material::setTextureOffset(const std::string& property, Vector2 offset) {
    if (isMainTexture(property)) mainTextureOffset = offset;
}

void Material::setTextureScale(const std::string& property, Vector2 scale) {
    if (isMainTexture(property)) mainTextureScale = scale;
}

bool Material::hasProperty(const std::string& property) const { return isColor(property) || isMainTexture(property); }

const std::shared_ptr<Material>& Material::defaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default-Material";
        return m;
    }();
    return material;
}

// Registering a path again also drops the material already built: the next load runs the new
// builder, while earlier holders keep the old one.
void Material::registerMaterial(const std::string& path, Builder builder) { registry()[path] = {std::move(builder), nullptr}; }

std::shared_ptr<Material> ResourceLoader<Material>::load(const std::string& path) {
    auto found = registry().find(path);
    if (found == registry().end()) return nullptr;
    // A builder that returns null leaves `built` empty, so the next load runs it again.
    if (!found->second.built && found->second.builder) {
        found->second.built = found->second.builder();
        if (found->second.built && found->second.built->name.empty()) found->second.built->name = path;
    }
    return found->second.built;
}

}  // namespace engine
