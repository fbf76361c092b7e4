/*
 * Pins exact outputs of the string helpers, with inputs chosen around limits, multi-byte
 * characters and whitespace.
 */
#include <gtest/gtest.h>

#include "app/services/StringUtil.h"

namespace {

TEST(StringUtilTest, NumbersTruncationCapitalsAndSpaces) {
    struct Case {
        int64_t value;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1234567, "1,234,567"}, Case{1234567890, "1,234,567,890"},
                   Case{-1234, "-1,234"}}) {
        EXPECT_EQ(StringUtil::toComma(c.value), c.text) << c.value;
    }
    // The limit includes the three dots: 8 leaves five letters plus "...".
    EXPECT_EQ(StringUtil::truncateString("abcdefghij", 8), "abcde...");
    EXPECT_EQ(StringUtil::truncateString("abcdefghij", 10), "abcdefghij");
    // Length counts characters, not bytes: é takes two bytes in UTF-8, yet a limit of 4 keeps one
    // é and the dots.
    EXPECT_EQ(StringUtil::truncateString("ééééé", 4), "é...");
    // No room for the ellipsis: the text stays whole.
    EXPECT_EQ(StringUtil::truncateString("abcdefghij", 2), "abcdefghij");
    EXPECT_EQ(StringUtil::truncateString("abcdefghij", 0), "abcdefghij");
    // Three is the smallest limit that fits the dots, and it leaves no letters.
    EXPECT_EQ(StringUtil::truncateString("abcdefghij", 3), "...");
    EXPECT_EQ(StringUtil::toUpperFirst("élan vital"), "Élan vital");
    // One space goes from each end; tabs are not touched.
    EXPECT_EQ(StringUtil::stripStartAndEndSpace("  two  "), " two ");
    EXPECT_EQ(StringUtil::stripStartAndEndSpace("\tkeep\t"), "\tkeep\t");
}

TEST(StringUtilTest, ReverseTrimsFirstAndKeepsSurrogatePairs) {
    EXPECT_EQ(StringUtil::reverse("abc\n"), "cba");
    // The literals are split after \x80 because a following a or b would be read as another hex
    // digit. The four bytes of the emoji keep their order while the letters around them swap.
    EXPECT_EQ(StringUtil::reverse(" a\xF0\x9F\x98\x80" "b "), "b\xF0\x9F\x98\x80" "a");
}

TEST(TextWrapTest, EveryLineStartsWithASpace) {
    // Even with its leading space, " aaaa bbbb" is 10 wide and still fits; cccc does not.
    EXPECT_EQ(TextWrap::setText("aaaa bbbb cccc", 10), " aaaa bbbb\n cccc\n");
    EXPECT_EQ(TextWrap::setText("one\ntwo", 10), " one\n two\n");
}

TEST(GujaratiCorrectorTest, SwapsRaBeforeVowelSignIOnly) {
    const std::string raI = "\xE0\xAA\xB0\xE0\xAA\xBF";      // RA, vowel sign I
    const std::string iRa = "\xE0\xAA\xBF\xE0\xAA\xB0";      // vowel sign I, RA
    const std::string plain = "\xE0\xAA\x95\xE0\xAA\xBE";    // KA, vowel sign AA
    EXPECT_EQ(GujaratiCorrector::Correct(raI + " " + plain), iRa + " " + plain);
    EXPECT_EQ(GujaratiCorrector::Correct(plain), plain);
    EXPECT_EQ(GujaratiCorrector::Correct("a  b"), "a  b");
}

}  // namespace
