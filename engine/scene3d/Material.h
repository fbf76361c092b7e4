#pragma once
// What a renderer paints with: a colour, a main texture with its offset and scale (texture
// coordinates become uv × scale + offset, repeating), and whether the fixed scene light shades it.
// Properties can also be reached by their shader names ("_Color", "_MainTex").

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

#include "engine/core/Math.h"

namespace engine {

class Texture;

class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture> texture) : mainTexture(std::move(texture)) {}

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    bool lit = true;  // meshes only: sprites, text, lines and particles are never shaded

    // "_Color" and "_MainTex" name the fields above; other names are ignored (none or white).
    void setColor(const std::string& property, Color value);
    Color getColor(const std::string& property) const;
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> getTexture(const std::string& property) const;
    void setTextureOffset(const std::string& property, Vector2 offset);
    void setTextureScale(const std::string& property, Vector2 scale);
    bool hasProperty(const std::string& property) const;

    // The white unlit material that renderers without one use.
    static const std::shared_ptr<Material>& defaultMaterial();

    // Materials are made in code and registered under a resource path; each loads as one shared
    // material, made at its first load.
    using Builder = std::function<std::shared_ptr<Material>()>;
    static void registerMaterial(const std::string& path, Builder builder);
};

template <> struct ResourceLoader<Material> {
    static std::shared_ptr<Material> load(const std::string& path);
};

}  // namespace engine
