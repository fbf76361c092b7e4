/*
 * Settles which material a renderer paints with and whether that material is its own, and enrols
 * the renderer with the cameras.
 */
#include "engine/scene3d/Renderer.h"

#include "engine/scene3d/CameraSystem.h"
#include "engine/scene3d/Material.h"

namespace engine {

// `_visible` and `_ownsMaterial` start false in the copy, so its first material() call clones the
// material and leaves the original's alone.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), sharedMaterial(other.sharedMaterial) {}

Material* Renderer::material() {
    if (!_ownsMaterial) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *Material::defaultMaterial());
        sharedMaterial->name += " (Instance)";
        _ownsMaterial = true;
    }
    return sharedMaterial.get();
}

void Renderer::setMaterial(std::shared_ptr<Material> value) {
    sharedMaterial = std::move(value);
    // Counts as owned, so material() returns this very object without copying it.
    _ownsMaterial = true;
}

const Material& Renderer::drawMaterial() const { return sharedMaterial ? *sharedMaterial : *Material::defaultMaterial(); }

void Renderer::Awake() { CameraSystem::registerRenderer(this); }

}  // namespace engine
