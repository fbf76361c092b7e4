/*
 * Drives the gallery scene's input field through simulated clicks, typed text and key presses,
 * then checks its text, caret, focus and events. SetUp loads the scene, steps a frame and
 * subscribes two listeners that append to changes and ended, so tests can compare whole event
 * histories.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Gallery.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Typing : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::registerGallery();
        ASSERT_TRUE(harness.loadScene("Scene_Gallery"));
        harness.step();
        field = harness.findComponent<InputField>("Canvas/InputField");
        ASSERT_TRUE(field);
        field->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.addListener([this](const std::string& t) { ended.push_back(t); });
    }
    // Declared before the harness: ending the scene ends the edit, which still reports.
    std::vector<std::string> changes, ended;
    engine::testing::Harness harness;
    InputField* field = nullptr;
};

TEST_F(Typing, TextGoesInOnlyWhileFocused) {
    harness.typeText("ignored");
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(harness.click("Canvas/InputField"));
    EXPECT_TRUE(field->isFocused());
    harness.typeText("Hola");
    harness.typeText(" mundo");
    EXPECT_EQ(field->text(), "Hola mundo");
    EXPECT_EQ(field->caretPosition(), 10);
    EXPECT_EQ(field->textComponent->text(), "Hola mundo");
    EXPECT_FALSE(field->placeholder->enabled());
    // The event comes once for a typeText call, carrying the whole text so far, not once per
    // character.
    EXPECT_THAT(changes, ElementsAre("Hola", "Hola mundo"));
}

TEST_F(Typing, BackspaceRemovesASurrogatePairWholeAndReturnEndsTheEdit) {
    harness.click("Canvas/InputField");
    harness.typeText("a\xF0\x9F\x98\x80");  // "a" and an emoji (two UTF-16 units)
    // The caret counts UTF-16 units, so it stands at 1 + 2 = 3, and the next Backspace must take
    // both units of the emoji.
    EXPECT_EQ(field->caretPosition(), 3);
    harness.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a");
    harness.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());
    harness.typeText("ok");
    harness.pressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("ok"));
}

TEST_F(Typing, APasswordFieldShowsAsterisksAndKeepsTheText) {
    field->contentType = InputField::ContentType::Password;
    harness.click("Canvas/InputField");
    harness.typeText("s3cret");
    EXPECT_EQ(field->text(), "s3cret");
    EXPECT_EQ(field->textComponent->text(), "******");
    harness.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->textComponent->text(), "*****");
    // Listeners get the real text; only the displayed component is masked.
    EXPECT_THAT(changes.back(), "s3cre");
}

TEST_F(Typing, TheCaretMovesAndTheLimitHolds) {
    field->characterLimit = 5;
    harness.click("Canvas/InputField");
    harness.typeText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    harness.pressKey(KeyCode::LeftArrow);
    harness.pressKey(KeyCode::LeftArrow);
    // The caret went from 5 to 3, so this removes the c and leaves it at 2. That frees one place
    // under the limit: of XYZ only X goes in, between b and d.
    harness.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abde");
    EXPECT_EQ(field->caretPosition(), 2);
    harness.typeText("XYZ");
    EXPECT_EQ(field->text(), "abXde");
}

TEST_F(Typing, TappingElsewhereEndsTheEdit) {
    harness.click("Canvas/InputField");
    harness.typeText("done");
    // The field spans x 32 to 718 and y 340 to 428, so this point lies outside it.
    harness.tap({740, 20});
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("done"));
}

}  // namespace
