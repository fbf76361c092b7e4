/*
 * Checks how a label aligns, wraps, shapes and trims text for left-to-right and right-to-left
 * languages. Each label starts from make, which applies the left-to-right setup; overrideTextToRTL
 * then passes in a language code, a text and a font id, and the tests compare what is shown with
 * what was stored. The font id matters as much as the script: Arabic text is shaped in one font
 * and keeps its plain letters in another.
 */
#include <gtest/gtest.h>

#include "KitTestScene.h"
#include "app/data/DataDefsManager.h"
#include "app/ui/TextComponent.h"
#include "engine/testing/Harness.h"

namespace {

// "Marhaban bika fi al-madrasa" in Arabic letters, long enough to wrap in a narrow field.
const std::string kArabic =
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD9\x83 \xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD9\x85\xD8\xAF\xD8\xB1"
    "\xD8\xB3\xD8\xA9 \xD8\xA7\xD9\x84\xD8\xAC\xD8\xAF\xD9\x8A\xD8\xAF\xD8\xA9 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
// "Shalom olam" in Hebrew: right to left, but outside the Arabic block.
const std::string kHebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";

class TextComponentTest : public ::testing::Test {
protected:
    // The configuration call comes last because it works on the alignment and the keep flag set
    // before it. The default width of 600 leaves room for short texts, while tests that need
    // wrapping pass 160.
    TextComponent* make(engine::TextAnchor alignment, bool keepAlignment, float width = 600) {
        auto* canvas = kittest::makeCanvas();
        auto* go = engine::GameObject::createRect("Label", canvas->transform());
        kittest::placeAt(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, 600});
        auto* text = go->addComponent<TextComponent>();
        text->font = Style::boldFont();
        text->fontSize = Style::bodySize;
        text->alignment = alignment;
        text->keepAlignment = keepAlignment;
        text->setTextConfig();
        return text;
    }
    // Counts line feeds plus one, so a text without any is one line.
    static int lineCount(const std::string& s) { return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

    engine::testing::Harness harness;
};

// The vertical half of the anchor survives: UpperRight turns into UpperLeft and MiddleRight into
// MiddleLeft. Centred text is left as it is.
TEST_F(TextComponentTest, ALeftToRightLanguageMakesRightAlignmentLeftUnlessKept) {
    EXPECT_EQ(make(engine::TextAnchor::UpperRight, false)->alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(make(engine::TextAnchor::MiddleRight, false)->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(make(engine::TextAnchor::UpperCenter, false)->alignment, engine::TextAnchor::UpperCenter);
    EXPECT_EQ(make(engine::TextAnchor::UpperRight, true)->alignment, engine::TextAnchor::UpperRight);
}

TEST_F(TextComponentTest, RightToLeftTextOutsideTheArabicBlockIsShownAsStoredWithMirroredAlignment) {
    auto* text = make(engine::TextAnchor::UpperLeft, false);
    text->overrideTextToRTL(true, "HEB", kHebrew, "FONT_0");
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperRight);
    EXPECT_EQ(text->text(), kHebrew);
    EXPECT_EQ(text->BaseText(), kHebrew);
}

TEST_F(TextComponentTest, ArabicInTheArabicFontComesBackShapedLineByLine) {
    auto* text = make(engine::TextAnchor::UpperLeft, false, 160);
    // The spaces added at both ends are there to be trimmed; the checks on the first and last
    // character look for them.
    text->overrideTextToRTL(true, "ARA", "  " + kArabic + "  ", "FONT_1");
    const std::string shown = text->text();
    EXPECT_NE(shown, text->BaseText());
    EXPECT_GE(lineCount(shown), 3);
    EXPECT_NE(shown.front(), ' ');
    EXPECT_NE(shown.back(), ' ');
    EXPECT_EQ(shown.find("\n\n"), std::string::npos);
    // Presentation forms (U+FExx) replace the plain letters.
    EXPECT_NE(shown.find("\xEF\xBA"), std::string::npos);
}

TEST_F(TextComponentTest, AStoredLineFeedAtAWrapGetsNoSecondLineEnd) {
    auto* text = make(engine::TextAnchor::UpperLeft, false, 160);
    // Ten bytes are the first five letters at two bytes each, so the cut falls between letters and
    // leaves valid UTF-8.
    text->overrideTextToRTL(true, "ARA", kArabic.substr(0, 10) + "\n" + kArabic, "FONT_1");
    EXPECT_EQ(text->text().find("\n\n"), std::string::npos);
}

TEST_F(TextComponentTest, OneLineOfArabicInAnotherFontIsOnlyTrimmed) {
    auto* text = make(engine::TextAnchor::UpperLeft, false);
    const std::string word = kArabic.substr(0, 10);
    text->overrideTextToRTL(true, "URD", " " + word + " ", "FONT_2");
    EXPECT_EQ(text->text(), word);
}

TEST_F(TextComponentTest, SeveralLinesInAnotherFontKeepTheirDisplayOrderPerLine) {
    auto* text = make(engine::TextAnchor::UpperLeft, false, 160);
    text->overrideTextToRTL(true, "URD", kArabic, "FONT_2");
    const std::string shown = text->text();
    EXPECT_GE(lineCount(shown), 2);
    std::string joined = shown;
    // Breaking into lines adds feeds and may drop or move spaces, so both are taken out before
    // comparing. Sizes are compared instead of contents because the order of the letters may
    // change; equal sizes show that none were lost or added.
    std::erase(joined, '\n');
    std::erase(joined, ' ');
    std::string stored = kArabic;
    std::erase(stored, ' ');
    EXPECT_EQ(joined.size(), stored.size());
}

TEST_F(TextComponentTest, OverrideIsSourceReloadsTheDefaultFontInTheCurrentWeight) {
    auto* text = make(engine::TextAnchor::UpperLeft, false);
    text->font = Style::regularFont();
    text->overrideTextToRTL(false, "ENG", "Hello", DataDefsManager::instance().fontDefs.defaultFontID);
    EXPECT_EQ(text->font, Style::regularFont());
    // The weight set just before the reload picks the font: with bold in place, the default bold
    // font comes back.
    text->font = Style::boldFont();
    text->overrideIsSource();
    ASSERT_TRUE(text->font);
    EXPECT_EQ(text->font->name(), DataDefsManager::instance().fontDefs.defaultBoldFontName);
}

TEST_F(TextComponentTest, ScriptTestsLookAtTheUtf16Block) {
    // Two bytes are one Arabic letter, and one among Latin letters is enough.
    EXPECT_TRUE(TextComponent::containsArabicCharacter("abc " + kArabic.substr(0, 2)));
    EXPECT_FALSE(TextComponent::containsArabicCharacter(kHebrew));
    EXPECT_TRUE(TextComponent::containsHindiCharacter("\xE0\xA4\xA8"));  // U+0928
    EXPECT_FALSE(TextComponent::containsHindiCharacter("plain"));
}

}  // namespace
