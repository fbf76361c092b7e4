/*
 * Computes view sizes and cross-section corners from a camera's settings; frustumPoints builds on
 * the perspective size.
 */
#include "app/framework/UtilSceneCamera.h"

#include <cmath>

namespace TovikLibs::TovikScene {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}

engine::Vector2 UtilSceneCamera::perspectiveFrustumDimensions(const engine::Camera& camera, float distance) {
    // Half the field of view spans half the height: 60 degrees at distance 10 gives 2 * 10 *
    // tan(30 degrees), about 11.55.
    const float height = 2.0f * distance * std::tan(camera.fieldOfView * 0.5f * kDegreesToRadians);
    return {height * camera.aspect(), height};
}

engine::Vector2 UtilSceneCamera::orthograpicFrustumDimensions(const engine::Camera& camera) {
    // orthographicSize is half the view height, so 5 gives a height of 10.
    return {2.0f * camera.orthographicSize * camera.aspect(), 2.0f * camera.orthographicSize};
}

TovikRectV3 UtilSceneCamera::frustumPoints(const engine::Camera& camera, float distance) {
    const engine::Vector2 size = perspectiveFrustumDimensions(camera, distance);
    const float halfWidth = size.x / 2, halfHeight = size.y / 2;
    // Clockwise from the top left, with y up.
    return {{-halfWidth, halfHeight, distance},
            {halfWidth, halfHeight, distance},
            {halfWidth, -halfHeight, distance},
            {-halfWidth, -halfHeight, distance}};
}

}  // namespace TovikLibs::TovikScene
