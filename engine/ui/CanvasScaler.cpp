/*
 * Derives a canvas's scale factor from its settings and pixel size and stores it on the canvas,
 * ready for the rectangle to be sized by it.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::scaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    switch (mode) {
        case ScreenMatchMode::Expand: return std::min(screen.x / reference.x, screen.y / reference.y);
        case ScreenMatchMode::Shrink: return std::max(screen.x / reference.x, screen.y / reference.y);
        default: {
            const float logWidth = std::log2(screen.x / reference.x);
            const float logHeight = std::log2(screen.y / reference.y);
            // Blending exponents makes doubling and halving cancel out: ratios of 2 and 0.5 at
            // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * math::clamp01(match));
        }
    }
}

void CanvasScaler::apply() {
    auto* canvas = getComponent<Canvas>();
    if (!canvas) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        canvas->setScaleFactor(scaleFactor);
        return;
    }
    canvas->setScaleFactor(scaleFor(canvas->pixelSize(), referenceResolution, screenMatchMode, matchWidthOrHeight));
}

}  // namespace engine
