#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/services/TranslationTextUtil.h"

namespace {

TEST(TranslationTextUtilTest, ConvertWordWrapsBetweenWordsOnly) {
    struct Case {
        const char* input;
        int32_t length;
        const char* expected;
    };
    const Case cases[] = {
        {"  fits as is  ", 40, "  fits as is  "},
        {"abcd efgh ijkl", 10, "abcd efgh\nijkl"},
        {"extraordinary word", 5, "extraordinary\nword"},
        // Lines keep the space after their last word; only the ends of the whole text are trimmed.
        {"one\n\ntwo three", 5, "one \n \ntwo\nthree"},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslationTextUtil::convertWord(c.input, c.length), c.expected) << c.input;
}

TEST(TranslationTextUtilTest, ALeftToRightLanguageIsOnlyWrapped) {
    DataDefsManager::instance().startSession();
    EXPECT_EQ(TranslationTextUtil::getText("abcd efgh ijkl", 10, TranslationTextUtil::Type::Target), "abcd efgh\nijkl");
    EXPECT_EQ(TranslationTextUtil::processText("ab cd", 2), "dc\nba");
}

TEST(TranslationTextUtilTest, OnlyTheArabicFontIsCharacterBased) {
    EXPECT_TRUE(TranslationTextUtil::isCharacterBased("FONT_1"));
    EXPECT_FALSE(TranslationTextUtil::isCharacterBased("FONT_0"));
    EXPECT_FALSE(TranslationTextUtil::isCharacterBased(""));
}

TEST(TranslationTextUtilTest, TheModelNamesItsSixFacts) {
    const TranslationTextModel model;
    const std::string text = model.toString();
    EXPECT_EQ(text.rfind("TranslationTextModel [source:", 0), 0u);
    EXPECT_NE(text.find("sourceRTL:False, targetRTL:False sourceFontID:"), std::string::npos);
}

}  // namespace
