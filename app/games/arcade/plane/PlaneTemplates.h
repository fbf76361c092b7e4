#pragma once
// Plane's templates: the canvas screen, the sky scene, the plane, the cloud and the plane sound.

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

namespace PlaneLayout {
// Scene units of a plane's own space: the body's half length, and the banner sprite's width at
// x scale 1 and its height.
inline constexpr float bodyHalf = 1.5f;
inline constexpr float bannerUnit = 0.01f;
inline constexpr float bannerHeight = 1.6f;
// Layer of the decor and the volumes, which a tap passes through.
inline constexpr int32_t decorLayer = 2;
}  // namespace PlaneLayout

// One of the three plane pictures ("Games/Plane/planesV1/" 0 to 2).
std::shared_ptr<engine::Sprite> planePicture(int32_t index);

void registerPlaneTemplates();
