#pragma once
// The base of everything an interface canvas draws: a colour, a ray-cast flag and a mesh built in
// the rectangle's local space. The colour cross-fades multiply the colour at drawing time.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Watched.h"

namespace engine {

class Canvas;
class Texture;

struct UIVertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

struct MeshBatch {
    Texture* texture = nullptr;  // none: plain colour
    // Every texel the batch shows is opaque, though the rest of the texture may not be.
    bool texelsOpaque = false;
    std::vector<UIVertex> vertices;
    std::vector<int32_t> indices;
    void addQuad(Rect r, Color c, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
};
using UIMesh = std::vector<MeshBatch>;

class Graphic : public Component {
public:
    Color color = Color::white();
    Watched<bool> raycastTarget{true};
    // Draws only outside the mask it sits in (within any outer masks); inside no mask, as usual.
    bool showOutsideMask = false;

    // The mesh in local space; colours already include `color`.
    virtual void populateMesh(UIMesh& mesh) = 0;
    // True when a screen point counts as a hit (inside the rectangle by default).
    virtual bool raycast(Vector2 screenPoint) const;
    // True when the mesh is made for whole screen pixels (text from its glyph pictures): drawn flat
    // on the screen, it is moved as a whole onto the pixel grid so that every glyph stays sharp and
    // the gaps between letters even.
    virtual bool snapsToPixels() const { return false; }

    Canvas* canvas() const;
    // Fades the drawn colour towards `target` (colour, alpha, or both).
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The fade's current tint.
    Color fadeTint() const;

private:
    Color _fadeFrom = Color::white(), _fadeTo = Color::white();
    double _fadeStart = 0, _fadeDuration = 0;
    bool _fadeUnscaled = false;
};

}  // namespace engine
