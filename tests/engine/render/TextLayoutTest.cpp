/*
 * Checks fonts and the layout of text into lines and quads. The font tests resolve names through
 * Resources and compare a glyph's pixels with its reported ink box. The layout tests pass UTF-8
 * text and settings to the generator and examine the result, whose character indices count UTF-16
 * units of the input, with spaces, line feeds and tags included. They rely on relations between
 * positions rather than exact glyph widths, so small differences in the font do not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf16.h"

using namespace engine;

namespace {

std::shared_ptr<Font> bold() { return Resources::load<Font>("Fonts/ProximaNova-Bold"); }

// With the pivot at zero, positions run from 0 at the left and bottom edges up to the extents,
// which the alignment and wrapping tests count on.
TextSettings settings(Vector2 extents, int32_t size = 28) {
    TextSettings s;
    s.font = bold();
    s.fontSize = size;
    s.extents = extents;
    s.pivot = {0, 0};
    return s;
}

TEST(Fonts, EveryNameOfTheFontTableResolvesToAnInstalledFont) {
    const char* scripts[] = {"", "-Arabic", "-CJK", "-Ethiopic", "-Gujarati", "-Hindi", "-Khmer",
                             "-Punjabi", "-Bengali", "-Tamil", "-Russian", "-Armenian", "-Georgian"};
    // Two weights by 13 endings, the empty one included, make 26 names, each of which must load.
    for (const char* weight : {"ProximaNova-Bold", "ProximaNova-Semibold"}) {
        for (const char* script : scripts) {
            const std::string name = std::string("Fonts/") + weight + script;
            SCOPED_TRACE(name);
            auto font = Resources::load<Font>(name);
            ASSERT_TRUE(font);
            EXPECT_TRUE(font->hasGlyph(U'A'));  // Latin through the fallback
        }
    }
    EXPECT_TRUE(Resources::load<Font>("Fonts/ProximaNova-Bold-Arabic")->hasGlyph(0xFEE0));   // presentation form
    EXPECT_TRUE(Resources::load<Font>("Fonts/ProximaNova-Semibold-CJK")->hasGlyph(0x5B57));
    EXPECT_TRUE(Resources::load<Font>("Fonts/ProximaNova-Bold-Hindi")->hasGlyph(0x0915));
    EXPECT_FALSE(Resources::load<Font>("Fonts/NoSuchFont"));
    // Loading a name twice must give the same font object, not an equal copy.
    EXPECT_EQ(Resources::load<Font>("Fonts/ProximaNova-Bold"), Resources::load<Font>("Fonts/ProximaNova-Bold"));
}

// A glyph's picture is a whole line high; only its ink is drawn, so every pixel of the picture with
// any alpha must lie inside the ink box, and the box must leave out the clear rows of the line.
TEST(Fonts, EveryPixelWithInkLiesInsideTheGlyphsInkBox) {
    auto font = Resources::load<Font>("Fonts/ProximaNova-Semibold");
    ASSERT_TRUE(font);
    for (const char32_t cp : {U'g', U'A', U'.', U'\u00C9', U'_', U'j'}) {
        SCOPED_TRACE(static_cast<int>(cp));
        const GlyphPicture glyph = font->glyphPicture(cp, 40, FontStyle::Normal);
        ASSERT_NE(glyph.texture, nullptr);
        // The picture's top-left texel in the atlas, rows counted from the bottom.
        const auto left = static_cast<int32_t>(std::lround(glyph.uvMin.x * float(glyph.texture->width())));
        // The upper edge lies one past the topmost row, hence the minus one: an edge at row 512
        // makes 511 the first row. Going down the picture then means subtracting y.
        const auto top = static_cast<int32_t>(std::lround(glyph.uvMax.y * float(glyph.texture->height()))) - 1;
        int32_t inked = 0;
        for (int32_t y = 0; y < glyph.height; ++y) {
            for (int32_t x = 0; x < glyph.width; ++x) {
                // Any alpha above zero counts as ink, so faint antialiased edges must be inside
                // the box as well.
                if (glyph.texture->getPixel(left + x, top - y).a <= 0) continue;
                ++inked;
                EXPECT_TRUE(x >= glyph.inkX && x < glyph.inkX + glyph.inkWidth && y >= glyph.inkY && y < glyph.inkY + glyph.inkHeight)
                    << "ink at " << x << "," << y << " outside the box";
                // One clear pixel around the ink, where the picture has room, for filtering.
                EXPECT_TRUE(x > glyph.inkX || glyph.inkX == 0);
                // Ink may touch the box's border only where the box already ends at the picture's
                // border and there is no room for a clear pixel. The same holds for each of the
                // four sides.
                EXPECT_TRUE(y > glyph.inkY || glyph.inkY == 0);
                EXPECT_TRUE(x < glyph.inkX + glyph.inkWidth - 1 || glyph.inkX + glyph.inkWidth == glyph.width);
                EXPECT_TRUE(y < glyph.inkY + glyph.inkHeight - 1 || glyph.inkY + glyph.inkHeight == glyph.height);
            }
        }
        // Without this a blank picture would pass, since the checks above run only for inked
        // pixels.
        EXPECT_GT(inked, 0);
        EXPECT_LE(glyph.inkWidth, glyph.width);
        EXPECT_LT(glyph.inkHeight, glyph.height) << "the line's clear rows are left out";
    }
    // A full stop's ink is a small part of its picture.
    const GlyphPicture stop = font->glyphPicture(U'.', 40, FontStyle::Normal);
    // The box must cover less than a quarter of the picture's area.
    EXPECT_LT(stop.inkWidth * stop.inkHeight * 4, stop.width * stop.height);
}

// The text is plain ASCII, so bytes, characters and UTF-16 units agree in number. Its 43 units
// hold 8 spaces, which makes 35 quads and 140 vertices, while the character list keeps an entry
// for all 43.
TEST(TextLayoutLines, AWrappedParagraphBreaksAtSpacesAndReportsQuadsInUtf16Units) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const TextLayout layout = TextLayout::generate(text, settings({200, 400}));
    ASSERT_GE(layout.lineCount(), 2);
    const std::u16string units = text::Utf16::fromUtf8(text);
    EXPECT_EQ(layout.lines.front().startCharIdx, 0);
    for (size_t l = 1; l < layout.lines.size(); ++l) {
        const int32_t start = layout.lines[l].startCharIdx;
        // A line's start index is that of its first character, so the unit before it is the space
        // at which the line was broken.
        EXPECT_EQ(units[static_cast<size_t>(start) - 1], u' ') << "line " << l << " starts after a space";
        // Heights grow upwards, so each further line has a smaller top.
        EXPECT_LT(layout.lines[l].topY, layout.lines[l - 1].topY);
    }
    // Every line fits the width, and no quad is made for a space.
    for (const TextQuad& q : layout.quads) {
        // Half a pixel of slack allows for rounding at the right edge of the 200 wide rectangle.
        EXPECT_LE(q.rect.x + q.rect.width, 200.5f);
        EXPECT_NE(units[static_cast<size_t>(q.charIndex)], u' ');
    }
    const size_t spaces = std::count(text.begin(), text.end(), ' ');
    EXPECT_EQ(layout.quads.size(), text.size() - spaces);
    EXPECT_EQ(layout.vertices().size(), layout.quads.size() * 4);
    EXPECT_EQ(layout.characters.size(), units.size());
}

TEST(TextLayoutLines, LineFeedsBreakAndCountAsUnitsWithoutQuads) {
    const TextLayout layout = TextLayout::generate("ab\ncd", settings({500, 400}));
    ASSERT_EQ(layout.lineCount(), 2);
    // The units are a 0, b 1, line feed 2, c 3, d 4. The line feed takes up an index but gives no
    // quad, so the third quad, for c, has index 3.
    EXPECT_EQ(layout.lines[1].startCharIdx, 3);
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.quads[2].charIndex, 3);
}

TEST(TextLayoutLines, AlignmentPlacesLinesInTheRectangle) {
    TextSettings s = settings({400, 100});
    s.alignment = TextAnchor::MiddleCenter;
    const TextLayout centred = TextLayout::generate("Hi", s);
    s.alignment = TextAnchor::LowerRight;
    const TextLayout right = TextLayout::generate("Hi", s);
    ASSERT_EQ(centred.quads.size(), 2u);
    // Measured from the left edge of the first quad to the right edge of the second; half of what
    // remains of 400 must lie before the centred text.
    const float width = centred.quads[1].rect.x + centred.quads[1].rect.width - centred.quads[0].rect.x;
    EXPECT_NEAR(centred.quads[0].rect.x, (400 - width) / 2, 1.0f);
    EXPECT_NEAR(right.quads[1].rect.x + right.quads[1].rect.width, 400, 1.0f);
    // Top less height is the line's lower edge, which sits at 0, the bottom of the rectangle.
    EXPECT_NEAR(right.lines[0].topY - right.lines[0].height, 0, 1.0f);
}

TEST(TextLayoutLines, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = settings({300, 60});
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 80;
    const TextLayout fitted = TextLayout::generate("A long sentence that must fit", s);
    // A size strictly between the limits shows that it was found by fitting, not just cut off at
    // 10 or 80.
    EXPECT_GT(fitted.fontSizeUsed, 10);
    EXPECT_LT(fitted.fontSizeUsed, 80);
    EXPECT_TRUE(fitted.fits);
    s.bestFit = false;
    // With fitting off, one size larger must overflow; this is what proves the chosen size to be
    // the largest.
    s.fontSize = fitted.fontSizeUsed + 1;
    EXPECT_FALSE(TextLayout::generate("A long sentence that must fit", s).fits);
}

// The letters are already in presentation forms and in drawing order, so the layout may not
// reverse them: the index and the horizontal position must rise together. Each form is three bytes
// of UTF-8 but one UTF-16 unit, which gives indices 0 to 3.
TEST(TextLayoutLines, ArabicIsDrawnInTheOrderGiven) {
    TextSettings s = settings({600, 100});
    s.font = Resources::load<Font>("Fonts/ProximaNova-Bold-Arabic");
    const std::string text = "\xef\xba\x8e\xef\xbb\xa0\xef\xbb\xb4\xef\xba\xad";  // four presentation forms
    const TextLayout layout = TextLayout::generate(text, s);
    ASSERT_EQ(layout.quads.size(), 4u);
    for (size_t i = 1; i < layout.quads.size(); ++i) {
        EXPECT_EQ(layout.quads[i].charIndex, static_cast<int32_t>(i));
        EXPECT_GT(layout.quads[i].rect.x, layout.quads[i - 1].rect.x);
    }
    EXPECT_EQ(layout.quads[1].codePoint, 0xFEE0u);
}

TEST(TextLayoutLines, ColourTagsColourTheirTextAndMakeNoQuads) {
    TextSettings s = settings({600, 100});
    s.color = Color::black();
    const TextLayout layout = TextLayout::generate("a<color=#FF0000>b</color>c", s);
    ASSERT_EQ(layout.quads.size(), 3u);
    // Tags are not drawn but still count: a is unit 0, the 15 units of the opening tag are 1 to
    // 15, and b is 16.
    EXPECT_EQ(layout.quads[1].charIndex, 16);
    EXPECT_EQ(layout.quads[1].color, Color(1, 0, 0, 1));
    // The closing tag brings back the colour from the settings.
    EXPECT_EQ(layout.quads[2].color, Color::black());
    s.richText = false;
    // With rich text off the tag is ordinary text, so all 5 characters get a quad.
    EXPECT_EQ(TextLayout::generate("a<b>c", s).quads.size(), 5u);
    // An unknown tag is drawn as written even with rich text on: 1 + 9 + 1 = 11 quads.
    EXPECT_EQ(TextLayout::generate("a<unknown>c", settings({600, 100})).quads.size(), 11u);
}

TEST(TextLayoutLines, PreferredSizes) {
    const TextSettings s = settings({100, 100});
    const float oneLine = TextLayout::preferredWidth("Hello world", s);
    // The preferred width is that of the unwrapped line and may exceed the extents' 100. The
    // height does respect that width, so the same text wraps and needs more than one line at size
    // 28.
    EXPECT_GT(oneLine, 100);
    EXPECT_GT(TextLayout::preferredHeight("Hello world", s), bold()->lineHeight(28));
}

}  // namespace
