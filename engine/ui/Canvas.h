#pragma once
// The root of an interface tree. An overlay canvas covers the drawing surface: its rectangle is the
// screen divided by the scale factor, so its world space is screen pixels with y up. A camera
// canvas covers its camera's view at `planeDistance` in front of it and is drawn by that camera,
// sorted with its renderers; without a camera it draws as an overlay. A world canvas stands in the
// scene and every camera that draws its layer draws it. Canvases draw in sort order (then creation
// order); a nested canvas draws with its parent unless it overrides sorting. Screen points reach a
// camera or world canvas through its event camera's rays.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Watched.h"
#include "engine/scene3d/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    Watched<RenderMode> renderMode{RenderMode::ScreenSpaceOverlay};
    Watched<int32_t> sortingOrder{0};
    Watched<bool> overrideSorting{false};
    float planeDistance = 100;
    Watched<float> referencePixelsPerUnit{100.0f};
    // The camera of a camera canvas, and the event camera of a world canvas (the main camera when none).
    Ref<Camera> worldCamera;

    void Awake() override;
    void OnEnable() override;

    bool isRootCanvas() const;
    // The canvas whose order this one draws in: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas() const;
    Canvas* rootCanvas() const;
    // Pixels per canvas unit (set by the scaler; 1 without one).
    float scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(float value) { _scaleFactor = value > 0 ? value : 1; }

    // Sets a screen-space canvas's rectangle from its surface's size and the scale factor; a camera
    // canvas also takes its place in front of its camera.
    void fitToScreen();

    // The camera that draws this root canvas as a camera canvas; none draws it as an overlay.
    Camera* renderCamera() const;
    // The camera whose rays bring screen points to this canvas; none for an overlay.
    Camera* eventCamera() const;
    // True when cameras draw this canvas rather than the overlay pass.
    bool drawnByCameras() const;
    // The pixels the canvas covers: its camera's rectangle, or the screen.
    Vector2 pixelSize() const;

private:
    Watched<float> _scaleFactor{1.0f};
};

// Screen point to a point in a rectangle's local space (on its plane), through the event camera of
// its canvas; false when the rectangle has no area or the camera's ray misses its plane.
bool screenPointToLocalPointInRectangle(const class RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
// The same through a known event camera (none for an overlay).
bool screenPointToLocalPointInRectangle(const class RectTransform* rect, Vector2 screenPoint, Camera* eventCamera,
                                        Vector2& localPoint);
bool rectangleContainsScreenPoint(const class RectTransform* rect, Vector2 screenPoint);
Vector2 worldToScreenPoint(Vector3 world);

}  // namespace engine
