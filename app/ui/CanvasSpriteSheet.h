#pragma once
// Plays a sprite renderer's picture animation in the interface: every frame the image on the same
// object shows the renderer's current picture.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/ui/Image.h"

class CanvasSpriteSheet : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Image> image;

    void Awake() override;
    void Update() override;
};
