#pragma once
// Camera geometry: frustum sizes and the corners of the frustum's cross-section at a distance,
// in the camera's own axes, from the camera's field of view, orthographic size and aspect ratio.

#include "engine/core/Math.h"
#include "engine/scene3d/Camera.h"

namespace TovikLibs::TovikScene {

struct TovikRectV3 {
    engine::Vector3 p1, p2, p3, p4;
    TovikRectV3() = default;
    TovikRectV3(const TovikRectV3& other) = default;
    TovikRectV3& operator=(const TovikRectV3& other) = default;
    TovikRectV3(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, engine::Vector3 p4)
        : p1(p1), p2(p2), p3(p3), p4(p4) {}
};

struct TovikRectV2 {
    engine::Vector2 p1, p2, p3, p4;
    TovikRectV2() = default;
    TovikRectV2(const TovikRectV2& other) = default;
    TovikRectV2& operator=(const TovikRectV2& other) = default;
    TovikRectV2(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4)
        : p1(p1), p2(p2), p3(p3), p4(p4) {}
};

class UtilSceneCamera {
public:
    static TovikRectV3 frustumPoints(const engine::Camera& camera, float distance);
    static engine::Vector2 perspectiveFrustumDimensions(const engine::Camera& camera, float distance);
    static engine::Vector2 orthograpicFrustumDimensions(const engine::Camera& camera);
};

}  // namespace TovikLibs::TovikScene
