#pragma once
// The interface's part of the frame: pointer events after the frame's starts, the layout pass
// for every canvas (layout step), and the drawing of canvases in sort order (drawing step). Ray
// casts walk the canvases in the same order as the drawing. Cameras draw the camera and world
// canvases (see Canvas.h); ray casts reach them through their event cameras.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Painter;
class RectTransform;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int32_t sortingOrder = 0;
    int32_t depth = 0;  // drawing position; higher draws later
    int32_t cameraRank = INT32_MAX;  // the position of the canvas's camera in the drawing order; overlays last
    float distance = 0;  // from the canvas's camera
};

class UiSystem {
public:
    static void ensureRegistered();
    // Canvases tell the system when they are enabled; it keeps them in a list instead of searching.
    static void addCanvas(Canvas* canvas);
    // The enabled canvases on active objects, in the order of a scene-wide look-up.
    static std::vector<Canvas*> canvases();
    // Root and sorting-overriding canvases, in drawing order.
    static std::vector<Canvas*> canvasesInDrawOrder();
    // Hits at a screen point, topmost first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPoint);
    // Fits the screen canvases and lays out every canvas now.
    static void layoutNow();
    static void draw(Painter& painter);
    // A rectangle's screen bounds (pixels, y up).
    static Rect screenBounds(const RectTransform* rect);
};

// Lays out one subtree now (layout groups, fitters), as the layout pass does.
struct LayoutRebuilder {
    static void forceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
