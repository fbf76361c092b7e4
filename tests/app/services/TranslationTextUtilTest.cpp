/*
 * Covers wrapping, reversal and font choice for texts in the source and target languages. The text
 * checks compare plain strings, while the font check needs a harness and real components: it gives
 * a scene text and a UI label a starting font, calls setFont, and compares the result with what
 * the font definitions return for the model's language.
 */
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

namespace {

// Wrapping breaks between words and never inside one. At 10, "abcd efgh" takes 9 and adding "
// ijkl" would make 14, so ijkl moves down; "extraordinary" stays whole on a line meant for 5. Text
// within the limit comes back with its outer spaces intact.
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
    // Called directly, processText reverses the characters as well as wrapping, whatever the
    // session's language.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("TranslationTextModel [source:", 0), 0u);
    EXPECT_NE(text.find("sourceRTL:False, targetRTL:False sourceFontID:"), std::string::npos);
}

TEST(TranslationTextUtilTest, SetFontKeepsTheWeightAndGivesSceneTextItsMaterial) {
    engine::testing::Harness harness;
    DataDefsManager::instance().startSession();
    const auto& fonts = DataDefsManager::instance().fontDefs;
    const std::string languageFont = TranslationTextModel().sourceFontID;
    // The name passed to setFont is looked up under Fonts/Material/. The blue colour lets the
    // check below tell that this very material arrived.
    engine::Material::registerMaterial("Fonts/Material/TestOutline", [] {
        auto material = std::make_shared<engine::Material>();
        material->color = {0, 0, 1};
        return material;
    });

    auto* object = engine::GameObject::create("Word");
    auto* sceneText = object->addComponent<engine::TextMesh>();
    // Starts from the default bold font, because setFont reads the weight from the font already in
    // place; the result must then be the language's bold font.
    sceneText->font = engine::Resources::load<engine::Font>("Fonts/" + fonts.defaultBoldFontName);
    ASSERT_TRUE(sceneText->font);
    TranslationTextUtil::setFont(sceneText, TranslationTextUtil::Type::Source, "TestOutline");
    EXPECT_EQ(sceneText->font->name(), fonts.getBoldFont(languageFont));
    ASSERT_TRUE(sceneText->sharedMaterial);
    EXPECT_EQ(sceneText->sharedMaterial->color.b, 1.0f);
    EXPECT_FALSE(sceneText->sharedMaterial->mainTexture);

    TranslationTextUtil::setFont(sceneText, TranslationTextUtil::Type::Source, "");
    EXPECT_FALSE(sceneText->sharedMaterial);
    // A material that does not exist leaves the current one.
    TranslationTextUtil::setFont(sceneText, TranslationTextUtil::Type::Source, "TestOutline");
    // The line above puts a material back first; otherwise the check could not tell a kept
    // material from one that was never there.
    TranslationTextUtil::setFont(sceneText, TranslationTextUtil::Type::Source, "Missing");
    EXPECT_TRUE(sceneText->sharedMaterial);

    auto* label = engine::GameObject::createRect("Label")->addComponent<engine::Text>();
    label->font = nullptr;
    TranslationTextUtil::setFont(label, TranslationTextUtil::Type::Target, "");
    EXPECT_FALSE(label->font);  // no font: nothing to change
    // The same weight rule from the other side: a regular font leads to the target language's
    // regular font.
    label->font = engine::Resources::load<engine::Font>("Fonts/" + fonts.defaultRegularFontName);
    TranslationTextUtil::setFont(label, TranslationTextUtil::Type::Target, "TestOutline");
    EXPECT_EQ(label->font->name(), fonts.getRegularFont(TranslationTextModel().targetFontID));
}

}  // namespace
