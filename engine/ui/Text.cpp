/*
 * Lays out a text and turns the result into textured quads, one per visible glyph. The fields are
 * gathered into one settings value, and the layout is kept until that value or the shown string
 * differs. Layout works in canvas pixels, so the quads are divided by the canvas scale on their
 * way into the mesh.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
const char* kDefaultFont = "Fonts/ProximaNova-Semibold";

// Must compare every setting that generationSettings fills: one left out could change without a
// new layout being made.
bool sameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText && a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.color == b.color && a.extents == b.extents && a.pivot == b.pivot && a.scale == b.scale;
}
}  // namespace

Text::Text() { color = Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1}; }

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

TextSettings Text::generationSettings(Vector2 extents) const {
    TextSettings s;
    s.font = font ? font : Resources::load<Font>(kDefaultFont);
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.color = color;
    s.extents = extents;
    s.pivot = rectTransform() ? rectTransform()->pivot : Vector2{0.5f, 0.5f};
    s.scale = pixelsPerUnit();
    return s;
}

// Needs a RectTransform. The returned reference is to the kept layout, whose contents a later call
// may replace.
const TextLayout& Text::cachedTextGenerator() {
    const TextSettings s = generationSettings(rectTransform()->rect().size());
    // Asks the virtual text(), so a derived widget's shown form is what is laid out and compared.
    const std::string shown = text();
    if (!_hasLayout || shown != _layoutText || !sameSettings(s, _layoutSettings)) {
        _layout = TextLayout::generate(shown, s);
        _layoutText = shown;
        _layoutSettings = s;
        _hasLayout = true;
    }
    return _layout;
}

void Text::populateMesh(UIMesh& mesh) {
    const TextLayout& layout = cachedTextGenerator();
    // Taken from the settings, not the field, so that the default font is used here too when the
    // field is empty.
    Font* f = _layoutSettings.font.get();
    if (!f) return;
    const float scale = _layoutSettings.scale > 0 ? _layoutSettings.scale : 1;
    // Glyphs of one atlas page go in one batch, so a text is usually one draw.
    for (const TextQuad& q : layout.quads) {
        const GlyphPicture glyph = f->glyphPicture(q.codePoint, q.pixelSize, q.style);
        // A glyph without ink, such as a space, adds no quad.
        if (!glyph.texture || glyph.inkWidth <= 0 || glyph.inkHeight <= 0) continue;
        auto batch = std::find_if(mesh.begin(), mesh.end(), [&](const MeshBatch& b) { return b.texture == glyph.texture; });
        if (batch == mesh.end()) {
            mesh.emplace_back();
            batch = std::prev(mesh.end());
            batch->texture = glyph.texture;
        }
        // Only the part with ink: the rest of a glyph's picture is clear and would cost a blended pass.
        const Vector2 texel{(glyph.uvMax.x - glyph.uvMin.x) / float(glyph.width), (glyph.uvMax.y - glyph.uvMin.y) / float(glyph.height)};
        const float left = float(glyph.inkX), top = float(glyph.inkY), w = float(glyph.inkWidth), h = float(glyph.inkHeight);
        // Ink is measured down from the picture's top while v grows upward: with inkY 4 and
        // inkHeight 10, the quad samples from 14 texels below the top edge up to 4 below it.
        const Vector2 uvMin{glyph.uvMin.x + left * texel.x, glyph.uvMax.y - (top + h) * texel.y};
        const Vector2 uvMax{glyph.uvMin.x + (left + w) * texel.x, glyph.uvMax.y - top * texel.y};
        // Pixels go back to canvas units here: at scale 2, ink 20 pixels wide becomes a quad 10
        // units wide.
        batch->addQuad({(q.glyphOrigin.x + left) / scale, (q.glyphOrigin.y - top - h) / scale, w / scale, h / scale}, q.color, uvMin, uvMax);
    }
}

// Measured at the scale the text is drawn: glyph sizes round to whole pixels, so lines on another
// screen take another share of the rectangle.
float Text::preferredWidth() const {
    // Measures anew at each call and leaves the kept layout alone.
    return TextLayout::preferredWidth(text(), generationSettings(rectTransform()->rect().size()));
}

float Text::preferredHeight() const {
    return TextLayout::preferredHeight(text(), generationSettings(rectTransform()->rect().size()));
}

}  // namespace engine
