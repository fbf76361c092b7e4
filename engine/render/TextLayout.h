#pragma once
// Lays out a string: line breaks, alignment, best fit and colour tags. Everything is in pixels
// (the text's units times `scale`), relative to the text rectangle's pivot, with y up. Indexes count
// UTF-16 units of the string as given; tag characters, spaces and line feeds get no quad. Strings
// are laid out in the order given: right-to-left preparation is the caller's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
const char* textAnchorName(TextAnchor anchor);

struct TextSettings {
    std::shared_ptr<Font> font;
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int32_t minSize = 10, maxSize = 40;
    Color color = Color::black();
    Vector2 extents;  // the rectangle's size in units
    Vector2 pivot{0.5f, 0.5f};
    float scale = 1;  // pixels per unit
};

struct TextLine {
    int32_t startCharIdx = 0;
    float height = 0;
    float topY = 0;
};

struct TextCharacter {
    Vector2 cursorPos;  // left edge, top of the line
    float charWidth = 0;
};

struct TextQuad {
    int32_t charIndex = 0;
    char32_t codePoint = 0;
    Rect rect;          // the character's cell: pen position to advance, descent to ascent
    Vector2 glyphOrigin;  // where the glyph picture's top-left goes
    Color color;
    int32_t pixelSize = 0;
    FontStyle style = FontStyle::Normal;
};

class TextLayout {
public:
    static TextLayout generate(const std::string& text, const TextSettings& settings);
    // The size the text wants, in units: the widest line unwrapped, and the height wrapped at `settings.extents.x`.
    static float preferredWidth(const std::string& text, const TextSettings& settings);
    static float preferredHeight(const std::string& text, const TextSettings& settings);

    std::vector<TextLine> lines;
    std::vector<TextCharacter> characters;
    std::vector<TextQuad> quads;
    int32_t fontSizeUsed = 0;  // in units; the best-fit size when best fit is on
    bool fits = true;          // every line fitted the rectangle
    float width = 0, height = 0;  // of the laid-out lines, pixels

    int32_t lineCount() const { return static_cast<int32_t>(lines.size()); }
    // Four per quad: top-left, top-right, bottom-right, bottom-left.
    std::vector<Vector2> vertices() const;
};

}  // namespace engine
