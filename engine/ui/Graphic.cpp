/*
 * Holds what drawable interface objects share: appending quads to a mesh batch, hit testing
 * against the rectangle, and a timed tint. A fade is stored as two colours, a start time and a
 * duration, and fadeTint() works out the colour on demand, so nothing has to be updated each
 * frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void MeshBatch::addQuad(Rect r, Color c, Vector2 uvMin, Vector2 uvMax) {
    // Indices count from the vertices already present, so quads can share a batch.
    const auto base = static_cast<int32_t>(vertices.size());
    vertices.push_back({{r.x, r.y}, c, {uvMin.x, uvMin.y}});
    vertices.push_back({{r.x, r.y + r.height}, c, {uvMin.x, uvMax.y}});
    vertices.push_back({{r.x + r.width, r.y + r.height}, c, {uvMax.x, uvMax.y}});
    vertices.push_back({{r.x + r.width, r.y}, c, {uvMax.x, uvMin.y}});
    for (int32_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

bool Graphic::raycast(Vector2 screenPoint) const { return rectangleContainsScreenPoint(rectTransform(), screenPoint); }

Canvas* Graphic::canvas() const { return componentInParentOf<Canvas>(gameObject()); }

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Starting from the tint of this moment keeps a fade that interrupts another from jumping.
    const Color current = fadeTint();
    Color to = current;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    _fadeFrom = current;
    _fadeTo = to;
    _fadeUnscaled = ignoreTimeScale;
    _fadeStart = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    _fadeDuration = duration;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The black is ignored because useRGB is false.
    crossFadeColor(Color{0, 0, 0, alpha}, duration, ignoreTimeScale, true, false);
}

Color Graphic::fadeTint() const {
    if (_fadeDuration <= 0) return _fadeTo;
    const double now = _fadeUnscaled ? Time::unscaledTime() : Time::time();
    // Fading alpha from 1 to 0 over 2 seconds gives t = 0.25 and alpha 0.75 after half a second.
    const float t = math::clamp01(static_cast<float>((now - _fadeStart) / _fadeDuration));
    return Color::lerp(_fadeFrom, _fadeTo, t);
}

}  // namespace engine
