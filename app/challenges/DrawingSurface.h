#pragma once
// The finger-painting surface that the handwriting challenges write on: black discs painted into a
// white texture shown by the object's raw image, successive finger positions joined by straight
// runs of discs. A stroke that leaves the area and comes back starts a new run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

class DrawingSurface : public engine::Component {
public:
    std::shared_ptr<engine::Texture> texture2D;
    // When true, nothing is painted.
    bool hasStageFinished = false;

    DrawingSurface() = default;
    // A copy of a stage starts unfinished, with no drawing of its own.
    DrawingSurface(const DrawingSurface& other) : engine::Component(other) {}

    // Every pixel opaque white.
    void Clear();
    // One brush disc into the working pixels (shown at the next write-back).
    void DrawCircle(PixelPoint centre);
    // A disc at `target`, or a run of discs from the previous point when a stroke is in progress.
    void paintTo(PixelPoint target);
    void writeBack();

    const std::vector<PixelPoint>& brush() const { return _circlePixelPositions; }
    PixelPoint previousPoint() const { return _prevPixelPos; }
    // A filled disc of offsets of radius `radius`, in order of first appearance.
    static std::vector<PixelPoint> makeBrush(int32_t radius);

    // The pointer as the surfaces read it: the first touch, else the primary mouse button.
    struct Pointer {
        bool held = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        engine::Vector2 position;
    };
    static Pointer pointer();

protected:
    void _createTexture(int32_t width, int32_t height, int32_t brushRadius);
    // The texture pixel under a screen point, or false when the point lies outside the image.
    bool _pixelAt(engine::Vector2 screenPoint, PixelPoint& pixel) const;

    std::vector<engine::Color> _colors;
    std::vector<PixelPoint> _circlePixelPositions;
    PixelPoint _prevPixelPos;
    int32_t _width = 0;
    int32_t _height = 0;
};
