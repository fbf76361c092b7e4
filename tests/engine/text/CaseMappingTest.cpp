/*
 * Checks upper and lower casing and case-blind comparison of UTF-8 strings, with the expected
 * bytes written out as escapes. Mappings must not depend on a locale and must keep the UTF-16
 * length, so that an index into the original still fits the mapped text.
 */
#include "engine/text/CaseMapping.h"

#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(CaseMappingTest, MapsEveryScriptInvariantly) {
    const struct {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"hello world 123", "HELLO WORLD 123"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},                                   // été
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},                     // αβγ
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},  // привет
        {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},  // Arabic has no case
    };
    // Runs both ways, so a row has to be a pair that maps back exactly.
    for (const auto& c : cases) {
        EXPECT_EQ(CaseMapping::toUpperInvariant(c.lower), c.upper) << c.lower;
        EXPECT_EQ(CaseMapping::toLowerInvariant(c.upper), c.lower) << c.upper;
    }
}

TEST(CaseMappingTest, KeepsUnitLengthsSoIndexesStayValid) {
    // ß and final-sigma contexts would change length or form under full mapping.
    const std::string text = "stra\xC3\x9F" "e \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91\xCE\xA3";  // straße ΣΟΦΙΑΣ
    // Full mapping would turn ß into SS and lengthen the text from 13 units to 14.
    EXPECT_EQ(Utf16::length(CaseMapping::toUpperInvariant(text)), Utf16::length(text));
    // The last sigma becomes the ordinary small form, not the word-final one: letters are mapped
    // without regard to their neighbours.
    EXPECT_EQ(CaseMapping::toLowerInvariant("\xCE\xA3\xCE\x91\xCE\xA3"), "\xCF\x83\xCE\xB1\xCF\x83");  // ΣΑΣ -> σασ
}

TEST(CaseMappingTest, ComparesIgnoringCase) {
    EXPECT_TRUE(CaseMapping::equalsIgnoreCase("Hello", "hELLO"));
    EXPECT_TRUE(CaseMapping::equalsIgnoreCase("\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8"));
    EXPECT_FALSE(CaseMapping::equalsIgnoreCase("Hello", "Hell"));
    // Plain byte order would give the opposite sign here and in the next line, since capitals sort
    // before small letters: 'B' is 0x42 and 'a' is 0x61.
    EXPECT_LT(CaseMapping::compareIgnoreCase("apple", "BANANA"), 0);
    EXPECT_GT(CaseMapping::compareIgnoreCase("Cherry", "banana"), 0);
    EXPECT_EQ(CaseMapping::compareIgnoreCase("ENG", "eng"), 0);
}

}  // namespace
}  // namespace engine::text
