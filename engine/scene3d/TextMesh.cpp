/*
 * Lays text out in pixels, scales the result to the object's units and draws one quad for each
 * glyph that has a picture. layout() keeps its last result under a key made of the text and its
 * settings; drawnBounds, worldBounds and draw all go through it, so a changed field takes effect
 * at the next call. It also sets `_layoutFont`, so it has to run before that font is used.
 */
#include "engine/scene3d/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Material.h"

namespace engine {

namespace {
const char* kDefaultFont = "Fonts/ProximaNova-Semibold";

Vector2 pivotOf(TextAnchor anchor) {
    // The anchor's number is read as row x 3 + column with the top row first: 5 is row 1, column
    // 2, which gives the pivot (1, 0.5).
    const auto i = static_cast<int32_t>(anchor);
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}
}  // namespace

TextSettings TextMesh::settings(Vector2 extents) const {
    TextSettings s;
    s.font = font ? font : Resources::load<Font>(kDefaultFont);
    s.fontSize = pixelSize();
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.color = color;
    s.extents = extents;
    s.pivot = pivotOf(anchor);
    // The row comes from the anchor and the column from `alignment`, whose values must therefore
    // be 0 to 2: anchor 7 is in row 2, and with alignment 2 it becomes 8.
    const int32_t row = static_cast<int32_t>(anchor) / 3;
    s.alignment = static_cast<TextAnchor>(row * 3 + static_cast<int32_t>(alignment));
    return s;
}

const TextLayout& TextMesh::layout() {
    // Zero extents will do for measuring, because both overflow modes let the text run past them.
    const TextSettings probe = settings({0, 0});
    // Whatever settings() reads has to be part of this key, or a change to it would bring back the
    // old layout. The separator keeps neighbouring values apart: size 1 with style 12 must not
    // look like size 11 with style 2.
    std::string key = text;
    key += '\x1f';
    key += (probe.font ? probe.font->name() : std::string()) + '\x1f' + std::to_string(probe.fontSize) + '\x1f' +
           std::to_string(static_cast<int32_t>(fontStyle)) + '\x1f' + std::to_string(lineSpacing) + '\x1f' +
           std::to_string(static_cast<int32_t>(anchor)) + '\x1f' + std::to_string(static_cast<int32_t>(alignment)) + '\x1f' +
           std::to_string(richText) + '\x1f' + std::to_string(color.r) + std::to_string(color.g) + std::to_string(color.b) +
           std::to_string(color.a);
    if (_hasLayout && key == _layoutKey) return _layout;
    // The block is as large as its widest line and all its lines; then the lines align inside it.
    const TextLayout measured = TextLayout::generate(text, probe);
    _layout = TextLayout::generate(text, settings({measured.width, measured.height}));
    // Kept with the layout so that draw and drawnBounds ask for glyph pictures from the same font
    // that placed the quads.
    _layoutFont = probe.font;
    _layoutKey = std::move(key);
    _hasLayout = true;
    return _layout;
}

// Measures the glyph pictures themselves, so the result can differ from the layout block that
// worldBounds uses.
Rect TextMesh::drawnBounds() {
    if (text.empty()) return {};
    const TextLayout& l = layout();
    Font* glyphs = _layoutFont.get();
    if (!glyphs) return {};
    const float scale = unitsPerPixel();
    bool any = false;
    Vector2 low, high;
    for (const TextQuad& q : l.quads) {
        const GlyphPicture glyph = glyphs->glyphPicture(q.codePoint, q.pixelSize, q.style);
        if (!glyph.texture) continue;
        // The glyph origin is the picture's top left corner with y upwards, so the bottom is the
        // origin less the height: y 20 and height 12 span 8 to 20 pixels.
        const Vector2 a{q.glyphOrigin.x * scale, (q.glyphOrigin.y - float(glyph.height)) * scale};
        const Vector2 b{(q.glyphOrigin.x + float(glyph.width)) * scale, q.glyphOrigin.y * scale};
        low = any ? Vector2{std::min(low.x, a.x), std::min(low.y, a.y)} : a;
        high = any ? Vector2{std::max(high.x, b.x), std::max(high.y, b.y)} : b;
        any = true;
    }
    // `any` tells text without a single picture from a box that happens to start at zero.
    return any ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

bool TextMesh::worldBounds(Vector3& centre, float& radius) const {
    if (text.empty()) return false;
    // layout() may rebuild its stored result and so is not const, hence the cast.
    const TextLayout& l = const_cast<TextMesh*>(this)->layout();
    const Vector2 pivot = pivotOf(anchor);
    const float scale = unitsPerPixel();
    // The pivot sits at the origin, so the block's centre is offset from it. With pivot (0, 1),
    // 100 x 40 pixels and a scale of 0.1 the centre is (5, -2), to the right and below.
    const Vector2 localCentre{(0.5f - pivot.x) * l.width * scale, (0.5f - pivot.y) * l.height * scale};
    const Vector3 s = transform()->lossyScale();
    centre = transform()->transformPoint({localCentre.x, localCentre.y, offsetZ});
    radius = Vector2{l.width, l.height}.magnitude() * scale / 2 * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return true;
}

void TextMesh::draw(DrawList& list) {
    if (text.empty()) return;
    const TextLayout& l = layout();
    Font* font = _layoutFont.get();
    if (!font) return;
    const float scale = unitsPerPixel();
    const Color tint = drawMaterial().color;
    const Transform* t = transform();
    // The whole text is one item at a single depth, so other objects sort before or after it and
    // not between its glyphs.
    list.beginItem(sortingOrder, list.depthOf(t->position()));
    for (const TextQuad& q : l.quads) {
        const GlyphPicture glyph = font->glyphPicture(q.codePoint, q.pixelSize, q.style);
        if (!glyph.texture) continue;
        const float x0 = q.glyphOrigin.x * scale, y1 = q.glyphOrigin.y * scale;
        const float x1 = x0 + float(glyph.width) * scale, y0 = y1 - float(glyph.height) * scale;
        // The material's colour is applied here and is not in the layout key, so changing it needs
        // no new layout.
        const Color c = q.color * tint;
        const Vector2 uv0 = glyph.uvMin, uv1 = glyph.uvMax;
        const WorldVertex bl{t->transformPoint({x0, y0, offsetZ}), c, uv0};
        const WorldVertex br{t->transformPoint({x1, y0, offsetZ}), c, {uv1.x, uv0.y}};
        const WorldVertex tr{t->transformPoint({x1, y1, offsetZ}), c, uv1};
        const WorldVertex tl{t->transformPoint({x0, y1, offsetZ}), c, {uv0.x, uv1.y}};
        const WorldVertex quad[6] = {bl, br, tr, bl, tr, tl};
        // The texture is passed with each quad because each glyph picture names its own.
        list.addTriangles(glyph.texture, quad, 6);
    }
}

}  // namespace engine
