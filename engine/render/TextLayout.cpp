/*
 * Turns UTF-8 text into lines, per-character positions and glyph quads, in pixels with y up and
 * the origin at the rectangle's pivot. The text becomes UTF-16, itemize reads the tags and gives
 * each character its colour, style and size, and build measures, breaks, truncates and aligns the
 * result at one base size. Generate calls build once, or repeatedly to search for the best size;
 * the preferred sizes reuse build and divide the scale out again. Indices count UTF-16 units
 * throughout, tags included, so positions map back to the source text.
 */
#include "engine/render/TextLayout.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/text/Utf16.h"

namespace engine {

namespace {

constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                     "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// One code point of the text (or one unit of a tag).
struct Item {
    int32_t unit = 0;  // first UTF-16 unit
    int32_t units = 1;
    char32_t cp = 0;
    bool tag = false;
    Color color;
    FontStyle style = FontStyle::Normal;
    int32_t size = 0;  // pixels
    float advance = 0;
};

// Kana, ideographs, Hangul, CJK punctuation and full-width forms: text written without spaces,
// where a line may break before or after any character.
bool isBreakableScript(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Names match in lower case only. The hex forms are #RRGGBB and #RRGGBBAA.
std::optional<Color> parseColor(const std::string& value) {
    static const std::array<std::pair<const char*, Color>, 12> named = {{
        {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"yellow", {1, 1, 0, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    }};
    for (auto& [name, color] : named) {
        if (value == name) return color;
    }
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    // Each step reads the two digits after position i, and i / 2 is the channel. "#FF8000" gives
    // 1, 0.502 and 0, and alpha keeps its initial 1.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        const std::string pair = value.substr(i + 1, 2);
        char* end = nullptr;
        const long byte = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0') return std::nullopt;
        channels[i / 2] = float(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Changes only the bold half of the style and keeps the italic half; withItalic does the reverse.
FontStyle withBold(FontStyle s, bool bold) {
    const bool italic = s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}
FontStyle withItalic(FontStyle s, bool italic) {
    const bool bold = s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
    return italic ? (bold ? FontStyle::BoldAndItalic : FontStyle::Italic) : (bold ? FontStyle::Bold : FontStyle::Normal);
}

// Splits the text into items, reading the colour, bold, italic and size tags when rich text is on.
std::vector<Item> itemize(const std::u16string& units, const TextSettings& s, int32_t basePixels) {
    std::vector<Item> items;
    // The bottom entry of each stack is the setting's own value and is never popped, so back() is
    // valid even after surplus closing tags.
    std::vector<Color> colors{s.color};
    std::vector<int32_t> sizes{basePixels};
    // Counters rather than flags, so that nested tags close one at a time: after "<b><b>x</b>" the
    // text is still bold.
    int32_t bold = 0, italic = 0;
    // Tags can only add to the base style: "</b>" does not make text normal when the settings are
    // bold.
    auto currentStyle = [&] { return withItalic(withBold(s.fontStyle, bold > 0 || s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic), italic > 0 || s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic); };
    const int32_t n = static_cast<int32_t>(units.size());
    for (int32_t i = 0; i < n;) {
        if (s.richText && units[static_cast<size_t>(i)] == u'<') {
            const auto close = units.find(u'>', static_cast<size_t>(i));
            if (close != std::u16string::npos) {
                const std::string tag = text::Utf16::toUtf8(units.substr(static_cast<size_t>(i) + 1, close - static_cast<size_t>(i) - 1));
                // A tag that is not understood, or a '<' with no '>' after it, falls through to
                // the code below: the '<' becomes an ordinary character, and reading goes on at
                // the unit after it, so the whole tag shows as text.
                bool known = true;
                if (tag == "b") ++bold;
                else if (tag == "/b") bold = std::max(0, bold - 1);
                else if (tag == "i") ++italic;
                else if (tag == "/i") italic = std::max(0, italic - 1);
                else if (tag == "/color") { if (colors.size() > 1) colors.pop_back(); }
                else if (tag == "/size") { if (sizes.size() > 1) sizes.pop_back(); }
                else if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                    if (auto c = parseColor(value)) colors.push_back(*c); else known = false;
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    const long size = std::strtol(tag.c_str() + 5, &end, 10);
                    // Tag sizes are scaled but do not depend on basePixels, so text in a size tag
                    // does not shrink during the best-fit search. At scale 1.5, "<size=20>" gives
                    // 30 pixels.
                    if (*end == '\0' && size > 0 && size < 1000) sizes.push_back(std::max(1, int32_t(std::lround(float(size) * s.scale))));
                    else known = false;
                } else known = false;
                if (known) {
                    // One item for each unit of the tag, with no advance, so that every unit still
                    // gets a position while nothing is drawn for it.
                    for (int32_t u = i; u <= static_cast<int32_t>(close); ++u) {
                        Item item;
                        item.unit = u;
                        item.tag = true;
                        items.push_back(item);
                    }
                    i = static_cast<int32_t>(close) + 1;
                    continue;
                }
            }
        }
        Item item;
        item.unit = i;
        const char16_t u = units[static_cast<size_t>(i)];
        // A surrogate pair becomes one item of two units: D83D DE00 gives 0x10000 + 0xF400 + 0x200
        // = 0x1F600. A lone surrogate passes through as its own value.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && units[static_cast<size_t>(i) + 1] >= 0xDC00 && units[static_cast<size_t>(i) + 1] <= 0xDFFF) {
            item.cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[static_cast<size_t>(i) + 1]) - 0xDC00);
            item.units = 2;
        } else {
            item.cp = u;
        }
        item.color = colors.back();
        item.size = sizes.back();
        item.style = currentStyle();
        items.push_back(item);
        i += item.units;
    }
    return items;
}

// What one trial at a size yields. fits turns false when lines were truncated or, with wrapping,
// when a line is still too wide; widest covers every line, dropped ones too.
struct Built {
    TextLayout layout;
    bool fits = true;
    float widest = 0;
};

// Lays the text out at one pixel size.
Built build(const std::u16string& units, const TextSettings& s, int32_t basePixels, float wrapWidth, bool wrap) {
    Built out;
    TextLayout& layout = out.layout;
    std::vector<Item> items = itemize(units, s, basePixels);
    Font* font = s.font.get();
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.tag || it.cp == '\n' || it.cp == '\r') continue;
        it.advance = font ? font->glyph(it.cp, it.size, it.style).advance : float(it.size) * 0.5f;
    }

    // Break into lines of item ranges [begin, end).
    struct Range { size_t begin, end; };
    std::vector<Range> ranges;
    // breakAt is the last place where the current line may be cut; while it equals lineStart there
    // is none.
    size_t lineStart = 0, breakAt = 0;
    float x = 0;
    bool visibleOnLine = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.tag) continue;
        if (it.cp == '\n') {
            // The newline belongs to the line it ends. Text ending in one therefore gets a last,
            // empty line from the push after the loop, and empty text gets one line.
            ranges.push_back({lineStart, i + 1});
            lineStart = breakAt = i + 1;
            x = 0;
            visibleOnLine = false;
            continue;
        }
        const bool space = it.cp == ' ' || it.cp == '\t';
        if (isBreakableScript(it.cp) && i > lineStart) breakAt = i;
        // Spaces never cause a wrap but hang past the edge. visibleOnLine makes sure that a line
        // holds something before it is cut, so even a width of 0 advances, one character a line.
        // The small tolerance absorbs float rounding.
        if (wrap && !space && visibleOnLine && x + it.advance > wrapWidth + 0.01f) {
            // With advances of 10 and a width of 40, "ab cde" overflows at 'd' and is cut after
            // the space, giving "ab " and "cde". A word with no break place is cut right before
            // the item that overflows.
            const size_t cut = breakAt > lineStart ? breakAt : i;
            ranges.push_back({lineStart, cut});
            lineStart = breakAt = cut;
            x = 0;
            visibleOnLine = false;
            // The items between the cut and i were already passed, so their width is counted again
            // for the new line; in the example this is the 10 of 'c'.
            for (size_t k = cut; k < i; ++k) {
                x += items[k].advance;
                if (!items[k].tag && items[k].cp != ' ') visibleOnLine = true;
            }
        }
        x += it.advance;
        if (!space) visibleOnLine = true;
        if (space || isBreakableScript(it.cp)) breakAt = i + 1;
    }
    ranges.push_back({lineStart, items.size()});

    const float rectW = s.extents.x * s.scale, rectH = s.extents.y * s.scale;
    // The pivot is the origin: with pivot 0.5, 0.5 and a rectangle of 200 by 100, left is -100 and
    // bottom is -50.
    const float left = -s.pivot.x * rectW, bottom = -s.pivot.y * rectH;

    struct Measured { float width, height, ascent, descent; int32_t size; };
    std::vector<Measured> measured;
    float total = 0;
    for (const Range& r : ranges) {
        // Starts at the base size, so an empty line keeps its height and a smaller size tag does
        // not lower the line, while a larger one raises it.
        int32_t size = basePixels;
        float width = 0, trailing = 0;
        for (size_t k = r.begin; k < r.end; ++k) {
            const Item& it = items[k];
            if (it.tag || it.cp == '\n') continue;
            size = std::max(size, it.size);
            width += it.advance;
            // Sums the current run of spaces and starts again at each visible character, so what
            // is left at the end is the trailing run. It is taken off the width, so that it does
            // not shift centred or right-aligned text.
            trailing = (it.cp == ' ' || it.cp == '\t') ? trailing + it.advance : 0;
        }
        width -= trailing;
        const float ascent = font ? font->ascent(size, s.fontStyle) : float(size) * 0.8f;
        // Descent is negative, measured down from the baseline.
        const float descent = font ? font->descent(size, s.fontStyle) : -float(size) * 0.2f;
        const float height = (font ? font->lineHeight(size, s.fontStyle) : float(size) * 1.2f) * s.lineSpacing;
        measured.push_back({width, height, ascent, descent, size});
        out.widest = std::max(out.widest, width);
        total += height;
    }

    // Lines past the rectangle's bottom are dropped when truncating, but the first line always stays.
    size_t kept = ranges.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float used = 0;
        for (size_t l = 0; l < ranges.size(); ++l) {
            used += measured[l].height;
            if (used > rectH + 0.5f) {
                // With lines of 24 in a height of 50, the sum reaches 72 at the third line, so two
                // are kept. fits turns false even where the first line alone is too tall and
                // stays.
                kept = std::max<size_t>(l, 1);
                out.fits = false;
                break;
            }
        }
    }
    // Wrapping cannot split a single character, so a line can still be wider than the rectangle.
    if (wrap && out.widest > wrapWidth + 0.5f) out.fits = false;
    float keptHeight = 0;
    for (size_t l = 0; l < kept; ++l) keptHeight += measured[l].height;

    // The anchors run in rows of three from the upper left: value 5 gives column 2 and row 1,
    // which is MiddleRight.
    const int32_t column = static_cast<int32_t>(s.alignment) % 3;
    const int32_t row = static_cast<int32_t>(s.alignment) / 3;
    // The top edge of the first line. With bottom -50, height 100 and 40 of text, the middle row
    // starts at 20 and ends at -20. Text taller than the rectangle sticks out equally above and
    // below.
    float top = row == 0 ? bottom + rectH : row == 1 ? bottom + (rectH + keptHeight) / 2 : bottom + keptHeight;

    layout.characters.assign(units.size(), TextCharacter{});
    for (size_t l = 0; l < ranges.size(); ++l) {
        const Range& r = ranges[l];
        const Measured& m = measured[l];
        // Dropped lines are still walked, so that their characters get positions too. They add no
        // lines or quads, and top stays still, so they all share the height just below the last
        // kept line.
        const bool visible = l < kept;
        float pen = column == 0 ? left : column == 1 ? left + (rectW - m.width) / 2 : left + rectW - m.width;
        const float baseline = top - m.ascent;
        if (visible) {
            // An empty last line has no item, so it starts at the end of the text.
            const int32_t first = r.begin < items.size() ? items[r.begin].unit : static_cast<int32_t>(units.size());
            layout.lines.push_back({first, m.height, top});
        }
        for (size_t k = r.begin; k < r.end; ++k) {
            const Item& it = items[k];
            for (int32_t u = 0; u < it.units; ++u) {
                // The second unit of a pair sits at the same pen position with no width, so the
                // two together advance once.
                layout.characters[static_cast<size_t>(it.unit + u)] = {{pen, top}, u == 0 ? it.advance : 0};
            }
            if (visible && !it.tag && it.cp != ' ' && it.cp != '\n' && it.cp != '\r' && it.cp != '\t') {
                TextQuad q;
                q.charIndex = it.unit;
                q.codePoint = it.cp;
                // The box takes its height from the line and its width from the advance, whatever
                // size the character itself has.
                q.rect = {pen, baseline + m.descent, it.advance, m.ascent - m.descent};
                const float glyphAscent = font ? font->ascent(it.size, it.style) : float(it.size) * 0.8f;
                const float minX = font ? font->glyph(it.cp, it.size, it.style).minX : 0;
                // The origin uses the character's own ascent, so mixed sizes stand on one
                // baseline. A glyph reaching 2 pixels left of the pen starts 2 pixels further
                // left; a positive minX moves nothing.
                q.glyphOrigin = {pen + std::min(0.0f, minX), baseline + glyphAscent};
                q.color = it.color;
                q.pixelSize = it.size;
                q.style = it.style;
                layout.quads.push_back(q);
            }
            pen += it.advance;
        }
        if (visible) top -= m.height;
    }
    layout.width = out.widest;
    layout.height = keptHeight;
    layout.fits = out.fits;
    return out;
}

// Rounds to whole pixels, at least 1: size 14 at scale 1.5 gives 21, and a scale of 0 gives 1.
int32_t pixelsFor(int32_t size, float scale) { return std::max(1, int32_t(std::lround(float(size) * scale))); }

}  // namespace

// The value indexes the table unchecked, so it must be one of the nine anchors.
const char* textAnchorName(TextAnchor anchor) { return kAnchorNames[static_cast<size_t>(anchor)]; }

TextLayout TextLayout::generate(const std::string& text, const TextSettings& s) {
    const std::u16string units = text::Utf16::fromUtf8(text);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float wrapWidth = s.extents.x * s.scale;
    if (!s.bestFit) {
        Built built = build(units, s, pixelsFor(s.fontSize, s.scale), wrapWidth, wrap);
        built.layout.fontSizeUsed = s.fontSize;
        return std::move(built.layout);
    }
    // The largest size in [minSize, maxSize] at which every line fits; the smallest when none does.
    TextSettings fitted = s;
    // Truncating makes build report a height that does not fit. Only the trials use it; the final
    // build takes the caller's own settings.
    fitted.verticalOverflow = VerticalWrapMode::Truncate;
    int32_t low = std::max(1, std::min(s.minSize, s.maxSize)), high = std::max(low, s.maxSize), best = low;
    // A binary search, which relies on smaller sizes fitting wherever a larger one does. For 10 to
    // 20 with 13 the largest that fits, it tries 15, 12, 13 and 14 and keeps 13.
    while (low <= high) {
        const int32_t mid = (low + high) / 2;
        const Built trial = build(units, fitted, pixelsFor(mid, s.scale), wrapWidth, wrap);
        // build checks the width only when wrapping, so the unwrapped case is checked here.
        const bool fitsWidth = wrap || trial.widest <= wrapWidth + 0.5f;
        if (trial.fits && fitsWidth) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    Built built = build(units, s, pixelsFor(best, s.scale), wrapWidth, wrap);
    // The size in the settings' units, before scaling.
    built.layout.fontSizeUsed = best;
    return std::move(built.layout);
}

// Measured with wrapping off, so only newlines end lines. It uses fontSize even when bestFit is
// set, and a scale of 0 or less gives 0 instead of dividing by it.
float TextLayout::preferredWidth(const std::string& text, const TextSettings& s) {
    TextSettings open = s;
    open.verticalOverflow = VerticalWrapMode::Overflow;
    const Built built = build(text::Utf16::fromUtf8(text), open, pixelsFor(s.fontSize, s.scale), 0, false);
    return s.scale > 0 ? built.widest / s.scale : 0;
}

float TextLayout::preferredHeight(const std::string& text, const TextSettings& s) {
    TextSettings open = s;
    // Truncation would leave the dropped lines out of layout.height, so it is turned off to get
    // the full height at the given width.
    open.verticalOverflow = VerticalWrapMode::Overflow;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const Built built = build(text::Utf16::fromUtf8(text), open, pixelsFor(s.fontSize, s.scale), s.extents.x * s.scale, wrap);
    return s.scale > 0 ? built.layout.height / s.scale : 0;
}

// Four corners for each quad, clockwise from the top left. Spaces, tags and dropped lines have no
// quad, so the index of a vertex does not follow from that of a character; charIndex links the
// two.
std::vector<Vector2> TextLayout::vertices() const {
    std::vector<Vector2> out;
    out.reserve(quads.size() * 4);
    for (const TextQuad& q : quads) {
        out.push_back({q.rect.x, q.rect.y + q.rect.height});
        out.push_back({q.rect.x + q.rect.width, q.rect.y + q.rect.height});
        out.push_back({q.rect.x + q.rect.width, q.rect.y});
        out.push_back({q.rect.x, q.rect.y});
    }
    return out;
}

}  // namespace engine
