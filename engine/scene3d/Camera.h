#pragma once
// A camera: orthographic (half height `orthographicSize`) or perspective (vertical field of view),
// clip planes, drawing order (`depth`), what it clears its rectangle to, which layers it draws, and
// where: a render texture or the screen, within a rectangle given in fractions of that target.
// Screen points are pixels of the target with y up; their z is the depth in front of the camera.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene3d/CameraView.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int32_t cullingMask = -1;  // one bit per layer
    std::shared_ptr<RenderTexture> targetTexture;
    Rect rect{0, 0, 1, 1};

    void Awake() override;

    // The camera's rectangle on its target in pixels, y up.
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    float aspect() const;
    // The size in pixels of what it draws into (the render texture or the screen).
    Vector2 targetSize() const;
    bool drawsLayer(int32_t layer) const { return layer >= 0 && layer < 32 && ((uint32_t(cullingMask) >> layer) & 1u); }

    CameraView view() const;
    Vector3 worldToScreenPoint(Vector3 world) const { return view().worldToScreenPoint(world); }
    Vector3 screenToWorldPoint(Vector3 screen) const { return view().screenToWorldPoint(screen); }
    Vector3 worldToViewportPoint(Vector3 world) const { return view().worldToViewportPoint(world); }
    Vector3 viewportToWorldPoint(Vector3 viewport) const { return view().viewportToWorldPoint(viewport); }
    Vector3 screenToViewportPoint(Vector3 screen) const { return view().screenToViewportPoint(screen); }
    Vector3 viewportToScreenPoint(Vector3 viewport) const { return view().viewportToScreenPoint(viewport); }
    Ray screenPointToRay(Vector3 screen) const { return view().screenPointToRay(screen); }
    Ray viewportPointToRay(Vector3 viewport) const { return view().screenPointToRay(view().viewportToScreenPoint(viewport)); }

    // Draws this camera now into its target, outside the frame's drawing.
    void render();

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    // Enabled cameras of active objects, in the order they woke.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }
};

}  // namespace engine
