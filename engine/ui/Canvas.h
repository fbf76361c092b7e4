#pragma once
// The root of an interface tree. A screen-space canvas covers the drawing surface: its rectangle is
// the screen divided by the scale factor, so its world space is screen pixels with y up. Canvases
// draw in sort order (then creation order); a nested canvas draws with its parent unless it
// overrides sorting. Cameras come with the 3D module: until then a camera canvas draws as an
// overlay and a world canvas draws its world units as pixels.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    void Awake() override;
    void OnEnable() override;

    bool isRootCanvas() const;
    // The canvas whose order this one draws in: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas() const;
    Canvas* rootCanvas() const;
    // Pixels per canvas unit (set by the scaler; 1 without one).
    float scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(float value) { _scaleFactor = value > 0 ? value : 1; }

    // Sets a screen-space canvas's rectangle from the screen size and scale factor.
    void fitToScreen();

private:
    float _scaleFactor = 1;
};

// Screen point to a point in a rectangle's local space (on its plane); false when the rectangle has no area.
bool screenPointToLocalPointInRectangle(const class RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
bool rectangleContainsScreenPoint(const class RectTransform* rect, Vector2 screenPoint);
Vector2 worldToScreenPoint(Vector3 world);

}  // namespace engine
