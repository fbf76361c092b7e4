/*
 * Checks access to UTF-8 strings by UTF-16 unit, using one sample that mixes one-, two- and
 * four-byte characters. Lengths and indexes count units, while reversal and iteration keep whole
 * code points together.
 */
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// "é" is one unit, the emoji U+1F600 a surrogate pair.
const std::string kText = "a\xC3\xA9\xF0\x9F\x98\x80z";

TEST(Utf16Test, CountsUnitsNotBytesOrCodePoints) {
    EXPECT_EQ(Utf16::length(""), 0);
    // The sample has 8 bytes and 4 code points but 5 units, so counting the wrong thing shows.
    EXPECT_EQ(Utf16::length(kText), 5);
    EXPECT_EQ(Utf16::fromUtf8(kText), u"a\u00E9\U0001F600z");
    EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(kText)), kText);
}

TEST(Utf16Test, IndexesAndSubstringsByUnits) {
    EXPECT_EQ(Utf16::charAt(kText, 1), u'\u00E9');
    EXPECT_EQ(Utf16::charAt(kText, 2), char16_t(0xD83D));
    EXPECT_EQ(Utf16::charAt(kText, 3), char16_t(0xDE00));
    EXPECT_EQ(Utf16::charAt(kText, 4), u'z');
    // An index at the end or below zero gives a null unit instead of failing.
    EXPECT_EQ(Utf16::charAt(kText, 5), u'\0');
    EXPECT_EQ(Utf16::charAt(kText, -1), u'\0');

    // Start 1 and length 3 cover é and both halves of the emoji.
    EXPECT_EQ(Utf16::substring(kText, 1, 3), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::substring(kText, 4), "z");
    EXPECT_EQ(Utf16::indexOf(kText, "z"), 4);
    EXPECT_EQ(Utf16::indexOf(kText, "q"), -1);
}

TEST(Utf16Test, OutOfRangeSubstringIsClampedNotAFault) {
    EXPECT_EQ(Utf16::substring(kText, 3, 100), "\xEF\xBF\xBDz");  // half a pair becomes U+FFFD
    EXPECT_EQ(Utf16::substring(kText, 9, 2), "");
    // A negative start moves to 0 and the length stays 2; it is not shortened by the units
    // skipped.
    EXPECT_EQ(Utf16::substring(kText, -4, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf16::substring(kText, 1, -1), "");
}

TEST(Utf16Test, ReversalKeepsSurrogatePairsWhole) {
    // Reversing unit by unit would put the low half first and break the pair.
    EXPECT_EQ(Utf16::reverse(kText), "z\xF0\x9F\x98\x80\xC3\xA9" "a");
    EXPECT_EQ(Utf16::reverse(""), "");
}

TEST(Utf16Test, IllFormedBytesBecomeReplacementCharacters) {
    const std::string broken = "a\xC3";  // truncated two-byte sequence
    EXPECT_EQ(Utf16::length(broken), 2);
    EXPECT_EQ(Utf16::fromUtf8(broken), u"a\uFFFD");
    EXPECT_EQ(Utf16::toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Utf16Test, IteratesCodePoints) {
    std::u32string seen;
    // The pair arrives as one value, so the callback runs 4 times for 5 units.
    Utf16::forEachCodePoint(kText, [&](char32_t c) { seen.push_back(c); });
    EXPECT_EQ(seen, U"a\u00E9\U0001F600z");
}

}  // namespace
}  // namespace engine::text
