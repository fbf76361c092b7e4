/*
 * Keeps the drawing as an array of colours in memory and copies it to a texture on request. A
 * subclass creates the texture, then for each frame of a stroke maps the pointer to a pixel,
 * paints up to it and writes back. The previous point links one frame to the next, so it has to be
 * reset when a stroke ends or leaves the image.
 */
#include "app/challenges/DrawingSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kMinimumStep = 0.00001f;
const engine::Color kInk{0, 0, 0, 1};
const engine::Color kPaper{1, 1, 1, 1};

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int32_t roundHalfEven(float value) { return engine::text::roundHalfEvenToInt32(static_cast<double>(value)); }
}  // namespace

// Walks circles from the outside in, one degree at a time, and cuts the coordinates toward zero.
// Many angles land on the same pixel, hence the search before adding. Radius 1 gives five offsets
// in a plus shape.
std::vector<PixelPoint> DrawingSurface::makeBrush(int32_t radius) {
    std::vector<PixelPoint> brush;
    for (int32_t r = radius; r >= 0; --r) {
        for (int32_t a = 0; a < 360; ++a) {
            const float angle = static_cast<float>(a) * kPi / 180.0f;
            const PixelPoint p{static_cast<int32_t>(std::cos(angle) * static_cast<float>(r)),
                               static_cast<int32_t>(std::sin(angle) * static_cast<float>(r))};
            if (std::find(brush.begin(), brush.end(), p) == brush.end()) brush.push_back(p);
        }
    }
    return brush;
}

DrawingSurface::Pointer DrawingSurface::pointer() {
    Pointer p;
    if (engine::Input::touchCount() > 0) {
        const auto touch = engine::Input::getTouch(0);
        p.position = touch.position;
        p.pressedThisFrame = touch.phase == engine::TouchPhase::Began;
        p.releasedThisFrame = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // A finger that ended or was cancelled is still listed in this frame, but must not paint.
        p.held = !p.releasedThisFrame;
        return p;
    }
    const auto mouse = engine::Input::mousePosition();
    p.position = {mouse.x, mouse.y};
    p.held = engine::Input::getMouseButton(0);
    p.pressedThisFrame = engine::Input::getMouseButtonDown(0);
    p.releasedThisFrame = engine::Input::getMouseButtonUp(0);
    return p;
}

void DrawingSurface::_createTexture(int32_t width, int32_t height, int32_t brushRadius) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    texture2D = std::make_shared<engine::Texture>(_width, _height);
    _colors.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), kPaper);
    writeBack();
    if (auto* image = gameObject()->getComponent<engine::RawImage>()) image->texture = texture2D;
    _circlePixelPositions = makeBrush(brushRadius);
    _prevPixelPos = {};
}

void DrawingSurface::Clear() {
    std::fill(_colors.begin(), _colors.end(), kPaper);
    writeBack();
}

// Does nothing until a texture exists, and refuses an array whose size doesn't match it.
void DrawingSurface::writeBack() {
    if (!texture2D || _colors.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height)) return;
    texture2D->setPixels(_colors);
    texture2D->apply();
}

void DrawingSurface::DrawCircle(PixelPoint centre) {
    for (const PixelPoint& offset : _circlePixelPositions) {
        const int32_t x = centre.x + offset.x;
        const int32_t y = centre.y + offset.y;
        // Row 0 is never painted, as the surfaces always have done.
        if (x < 0 || y < 1 || x >= _width || y >= _height) continue;
        // Rows lie one after another: in a texture 512 wide, pixel (3, 2) is entry 3 + 2 * 512 =
        // 1027.
        _colors[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(_width)] = kInk;
    }
}

void DrawingSurface::paintTo(PixelPoint target) {
    // The point {0, 0} doubles as the mark for no stroke in progress.
    if (_prevPixelPos == PixelPoint{}) {
        DrawCircle(target);
    } else if (!(target == _prevPixelPos)) {
        const float dx = static_cast<float>(target.x - _prevPixelPos.x);
        const float dy = static_cast<float>(target.y - _prevPixelPos.y);
        const float length = std::sqrt(dx * dx + dy * dy);
        const float ux = length > kMinimumStep ? dx / length : 0;
        const float uy = length > kMinimumStep ? dy / length : 0;
        float qx = static_cast<float>(_prevPixelPos.x);
        float qy = static_cast<float>(_prevPixelPos.y);
        // Each step is one unit long, so the walk reaches the target's pixel within its length.
        const int32_t maxSteps = static_cast<int32_t>(length) + 2;
        // From (10, 10) to (13, 14) the length is 5 and the step (0.6, 0.8), so discs fall on (11,
        // 11), (11, 12), (12, 12), (12, 13) and (13, 14), where the walk stops.
        for (int32_t step = 0; step < maxSteps; ++step) {
            qx += ux;
            qy += uy;
            const PixelPoint q{roundHalfEven(qx), roundHalfEven(qy)};
            DrawCircle(q);
            if (q == target) break;
        }
        // Ensures a disc on the target even if rounding made the walk miss it.
        DrawCircle(target);
    }
    _prevPixelPos = target;
}

bool DrawingSurface::_pixelAt(engine::Vector2 screenPoint, PixelPoint& pixel) const {
    auto* rect = rectTransform();
    engine::Vector2 local;
    if (!rect || !engine::screenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    const engine::Rect area = rect->rect();
    if (area.width <= 0 || area.height <= 0) return false;
    const float u = (local.x - area.x) / area.width;
    const float v = (local.y - area.y) / area.height;
    // Points exactly on the border count as outside.
    if (u <= 0 || u >= 1 || v <= 0 || v >= 1) return false;
    pixel = {static_cast<int32_t>(u * static_cast<float>(_width)), static_cast<int32_t>(v * static_cast<float>(_height))};
    return true;
}
