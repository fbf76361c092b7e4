/*
 * Shrinks a text mesh to stay inside its box, measuring again only when the text or font has
 * changed since the last fit.
 */
#include "app/games/engine/SceneTextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/scene3d/TextMesh.h"

namespace {

// The separator keeps text "ab" with font "c" distinct from "a" with "bc".
std::string keyOf(const engine::TextMesh& text) { return text.text + '\x1f' + (text.font ? text.font->name() : std::string()); }

}  // namespace

void SceneTextFit::LateUpdate() {
    auto* text = getComponent<engine::TextMesh>();
    if (text && keyOf(*text) != _fitted) fit();
}

// Restores the template size before measuring, so repeated fits don't compound. A half width of
// 2.5 in a box 4 wide gives 2 / 2.5, a scale of 0.8; the tighter axis wins.
void SceneTextFit::fit() {
    auto* text = getComponent<engine::TextMesh>();
    if (!text) return;
    if (characterSize <= 0) characterSize = text->characterSize;
    text->characterSize = characterSize;
    _fitted = keyOf(*text);
    const engine::Rect drawn = text->drawnBounds();
    // Half extents from the centre, so a text anchored off centre still keeps to both edges.
    const float halfWidth = std::max(std::fabs(drawn.x), std::fabs(drawn.x + drawn.width));
    const float halfHeight = std::max(std::fabs(drawn.y), std::fabs(drawn.y + drawn.height));
    float scale = 1;
    if (halfWidth > 0) scale = std::min(scale, box.x / 2 / halfWidth);
    if (halfHeight > 0) scale = std::min(scale, box.y / 2 / halfHeight);
    text->characterSize = characterSize * scale;
}
