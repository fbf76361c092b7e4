#pragma once
// The base of everything cameras draw. A renderer hands its triangles to a camera's draw list,
// which sorts them back to front after `sortingOrder` (higher orders draw later, over lower ones).
// It is visible while some camera that draws its layer sees its bounds; when that ends, every
// component of its object gets OnBecameInvisible.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Material;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    int32_t sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: a copy of the shared one, made at the first call.
    Material* material();
    void setMaterial(std::shared_ptr<Material> value);
    // The shared material, or the default one when there is none.
    const Material& drawMaterial() const;

    bool isVisible() const { return _visible; }

    // Enrols the renderer with the cameras; a renderer that overrides it calls it first.
    void Awake() override;

    // A world-space sphere around what it draws; false when it draws nothing.
    virtual bool worldBounds(Vector3& centre, float& radius) const = 0;
    virtual void draw(DrawList& list) = 0;

private:
    friend class CameraSystem;
    bool _visible = false;
    bool _ownsMaterial = false;
};

}  // namespace engine
