#pragma once
// Sets its canvas's scale factor: constant, or matching a reference resolution (750 x 1334 by
// default) by width, height or a blend of the two in log space.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{750, 1334};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;         // for ConstantPixelSize
    float referencePixelsPerUnit = 100;

    static float scaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
    // Applies the scale to the canvas on this object.
    void apply();
};

}  // namespace engine
