#include "engine/text/ArabicShaper.h"

#include "engine/text/RightToLeft.h"
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

std::string utf8(std::u16string_view units) {
    return Utf16::toUtf8(units);
}

TEST(ArabicShaperTest, ShapesLettersByPosition) {
    // كتب: kaf initial, teh medial, beh final.
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::shape(utf8(u"\u0643\u062A\u0628"))), u"\uFEDB\uFE98\uFE90");
    // A lone letter takes its isolated form.
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::shape(utf8(u"\u0628"))), u"\uFE8F");
}

TEST(ArabicShaperTest, CombinesLamAlefIntoOneLigature) {
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::shape(utf8(u"\u0644\u0627"))), u"\uFEFB");
    // سلام: seen initial, lam-alef final (joined to the seen), meem isolated after the non-joining alef.
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::shape(utf8(u"\u0633\u0644\u0627\u0645"))), u"\uFEB3\uFEFC\uFEE1");
}

TEST(ArabicShaperTest, DropsDiacriticsUnlessAskedToKeepThem) {
    const std::string marked = utf8(u"\u0628\u064E\u0628");  // beh, fatha, beh
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::shape(marked)), u"\uFE91\uFE90");
    EXPECT_EQ(Utf16::length(ArabicShaper::shape(marked, true)), 3);
}

TEST(ArabicShaperTest, FixShapesAndOrdersEachLineForDisplay) {
    const std::string text = utf8(u"\u0643\u062A\u0628 12\n\u0644\u0627");
    // The line reads right to left, the number stays readable; lines keep their order.
    EXPECT_EQ(Utf16::fromUtf8(ArabicShaper::fix(text)), u"12 \uFE90\uFE98\uFEDB\n\uFEFB");
}

TEST(ArabicShaperTest, DetectsArabicBlockText) {
    EXPECT_TRUE(ArabicShaper::containsArabic(utf8(u"abc \u0645")));
    EXPECT_FALSE(ArabicShaper::containsArabic(utf8(u"\u05E9\u05DC\u05D5\u05DD")));  // Hebrew
    EXPECT_FALSE(ArabicShaper::containsArabic("plain"));
}

TEST(RightToLeftTest, ReversesEachLineKeepingLineOrder) {
    EXPECT_EQ(RightToLeft::reverseEachLine("abc\r\nde\n\nf"), "cba\r\ned\n\nf");
    EXPECT_EQ(RightToLeft::reverseEachLine("\xF0\x9F\x98\x80x"), "x\xF0\x9F\x98\x80");
}

TEST(RightToLeftTest, VisualLineMirrorsBrackets) {
    EXPECT_EQ(Utf16::fromUtf8(RightToLeft::visualLine(utf8(u"\u0628(\u062A)"))), u"(\u062A)\u0628");
    EXPECT_EQ(RightToLeft::visualLine(""), "");
}

}  // namespace
}  // namespace engine::text
