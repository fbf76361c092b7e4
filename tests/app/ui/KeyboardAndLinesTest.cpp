/*
 * Builds a text field and an on-screen keyboard that refer to each other, and checks how key
 * presses change the text, the caret, the keys and the sliding panel. Each test calls build first
 * with the field type it needs, as the fixture creates no scene objects before that. Presses go in
 * by symbol through KeyPressed and reach the field, while Write and RemoveSymbol act on the field
 * directly. A fake challenge on the field's parent object records the continue call and holds the
 * word counter.
 */
#include <gtest/gtest.h>

#include "KitTestScene.h"
#include "app/data/DataDefsManager.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/TextLines.h"
#include "app/ui/WritingChallengeLink.h"
#include "engine/testing/Harness.h"

namespace {

// Records what the field reports to its challenge. It is a component as well as a link, so it can
// sit on the parent object of the lines; build never hands it to the field directly.
class FakeWritingChallenge : public engine::Component, public WritingChallengeLink {
public:
    void onEnableContinue(const std::string& correctWord) override {
        ++continueCalls;
        lastWord = correctWord;
    }
    bool IsAssessment() const override { return assessment; }
    engine::Text* counterText() const override { return counter.get(); }

    int continueCalls = 0;
    // Differs from an empty string, so a test can tell a call made with an empty word from no call
    // at all.
    std::string lastWord = "unset";
    bool assessment = false;
    engine::Ref<engine::Text> counter;
};

// The comma and full stop belong to the letter layout and disappear with it when the digits are
// shown.
const char* const kLetters[] = {"a", "b", "c", ",", "."};
const char* const kSymbols[] = {"1", "2", "?"};
const char* const kSpecials[] = {"Capital", "Backspace", "Space", "Return", "Done", "Numeric", "Alpha"};

class KeyboardAndLines : public ::testing::Test {
protected:
    // A separate call and not SetUp, because the type must be set on the field before the first
    // frame runs.
    void build(TextLines::Type type) {
        auto* canvas = kittest::makeCanvas();
        Style::makeBackdrop("Backdrop", canvas->transform(), Style::colour(&ColourDataDefs::appBGWhite));
        auto* challengeObject = engine::GameObject::createRect("Challenge", canvas->transform());
        kittest::placeAt(challengeObject, {0, 0}, {1, 1});
        challenge = challengeObject->addComponent<FakeWritingChallenge>();
        challenge->counter = Style::makeLabel("Counter", challengeObject->transform(), "");

        auto* linesObject = engine::GameObject::createRect("Lines", challengeObject->transform());
        kittest::placeAt(linesObject, {0, 0.4f}, {1, 0.7f});
        auto* slots = engine::GameObject::createRect("Slots", linesObject->transform());
        kittest::placeAt(slots, {0, 0}, {1, 1});
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::GameObject::createRect("Line" + std::to_string(i), slots->transform());
            // Slots run from the top down: slot 0 spans 2/3 to 1 and slot 2 spans 0 to 1/3.
            kittest::placeAt(slot, {0, 1 - (i + 1) / 3.0f}, {1, 1 - i / 3.0f});
            auto* image = slot->addComponent<engine::Image>();
            image->color = engine::Color{0, 0, 0, 0.05f};
            slot->addComponent<engine::Button>()->targetGraphic = image;
        }
        auto* text = Style::makeLabel("Text", linesObject->transform(), "", Style::bodySize, engine::Color::black(), false,
                                      engine::TextAnchor::UpperLeft);
        // The text lies over the slots, so it must let touches through to their buttons.
        text->raycastTarget = false;
        text->rectTransform()->sizeDelta = {-64, 0};
        auto* border = Style::makePanel("CorrectIndicator", linesObject->transform(), engine::Color::white());
        // Hidden until the first verdict. The name matters, as the border test finds the object by
        // it.
        border->gameObject()->setActive(false);
        auto* caret = engine::GameObject::createRect("Caret", linesObject->transform());
        caret->addComponent<engine::Image>()->color = engine::Color::black();
        caret->rectTransform()->sizeDelta = {4, 36};

        auto* panel = engine::GameObject::createRect("KeyboardPanel", canvas->transform());
        // The panel starts just below the canvas, with its top edge on the canvas's bottom edge.
        // Sliding moves this parent, not the keyboard object itself.
        kittest::placeAt(panel, {0, -0.27f}, {1, 0});
        auto* keyboardObject = engine::GameObject::createRect("Keyboard", panel->transform());
        kittest::placeAt(keyboardObject, {0, 0}, {1, 1});
        keyboard = keyboardObject->addComponent<KeyboardComponent>();
        int column = 0;
        auto addKey = [&](const char* symbol, bool labelled) {
            auto* key = kittest::makeKey(symbol, keyboardObject->transform(), labelled);
            // Five keys to a row, counted on across the three lists. Key number 7 gets x = 7 % 5 /
            // 5 = 0.4 and y = 1/3, and the 5 + 3 + 7 = 15 keys fill three rows exactly.
            const float x = static_cast<float>(column % 5) / 5, y = static_cast<float>(column / 5) / 3;
            kittest::placeAt(key, {x, y}, {x + 0.2f, y + 0.33f}, {-8, -8});
            ++column;
        };
        for (const char* s : kLetters) addKey(s, true);
        for (const char* s : kSymbols) addKey(s, true);
        // Capital, Backspace and Return are made without a text label, so label() is not meant for
        // them.
        for (const char* s : kSpecials) addKey(s, std::string(s) != "Capital" && std::string(s) != "Backspace" && std::string(s) != "Return");

        lines = linesObject->addComponent<TextLines>();
        lines->type = type;
        lines->keyboard = keyboard;
        lines->textCursor = caret->rectTransform();
        // Field and keyboard need each other, and both links have to be in place before the frames
        // below run.
        keyboard->lines = lines;
        harness.step(2);
        // Asked for directly once two frames have passed, so a test can type as soon as build
        // returns.
        lines->setUpNow();
    }

    // Finds hidden keys too, and goes by the current name with case respected. While Capital is
    // on, the key for a is called "A", and searching for "a" gives null.
    engine::GameObject* key(const std::string& name) const {
        for (auto* go : keyboard->gameObject()->subtree()) {
            if (go->name == name) return go;
        }
        return nullptr;
    }
    std::string label(const std::string& name) const {
        auto* go = key(name);
        // A missing key gives a readable marker, so the comparison fails with a message instead of
        // a crash.
        return go ? go->getComponentInChildren<engine::Text>(true)->text() : "<missing>";
    }
    void press(std::initializer_list<const char*> symbols) {
        // The symbols go in one after another with no frame between them; a single frame follows
        // the last.
        for (const char* s : symbols) keyboard->KeyPressed(s);
        harness.step();
    }
    void showKeyboard() {
        // Focusing a line is what brings the keyboard in; the second that follows lets the slide
        // finish.
        lines->FocusLine(0);
        harness.stepSeconds(1);
    }

    engine::testing::Harness harness;
    FakeWritingChallenge* challenge = nullptr;
    KeyboardComponent* keyboard = nullptr;
    TextLines* lines = nullptr;
};

TEST_F(KeyboardAndLines, CapitalIsOneShotAndRelabelsTheKeys) {
    build(TextLines::Type::SingleLine);
    press({"Capital"});
    EXPECT_TRUE(keyboard->isCapital());
    EXPECT_EQ(label("A"), "A");
    // The symbol stays "a" even while Capital is on; the keyboard raises it. Capital is used up by
    // that one letter, so the b stays small.
    press({"a", "b"});
    EXPECT_EQ(lines->GetAnswer(), "Ab");
    EXPECT_FALSE(keyboard->isCapital());
    EXPECT_EQ(label("a"), "a");
    EXPECT_EQ(key("A"), nullptr);

    // The second press cancels the first, so the c is typed small.
    press({"Capital", "Capital", "c"});
    EXPECT_EQ(lines->GetAnswer(), "Abc");
}

TEST_F(KeyboardAndLines, TheDigitLayoutHidesLettersAndShowsAlpha) {
    build(TextLines::Type::SingleLine);
    EXPECT_TRUE(key("a")->activeSelf());
    EXPECT_FALSE(key("1")->activeSelf());
    EXPECT_FALSE(key("Alpha")->activeSelf());

    press({"Numeric"});
    for (const char* letter : kLetters) EXPECT_FALSE(key(letter)->activeSelf()) << letter;
    for (const char* symbol : kSymbols) EXPECT_TRUE(key(symbol)->activeSelf()) << symbol;
    EXPECT_TRUE(key("Alpha")->activeSelf());
    // Numeric and Alpha take turns: only the one leading to the other layout is visible, while
    // Space remains in both.
    EXPECT_FALSE(key("Numeric")->activeSelf());
    EXPECT_TRUE(key("Space")->activeSelf());

    press({"Alpha"});
    EXPECT_TRUE(key("a")->activeSelf());
    EXPECT_FALSE(key("?")->activeSelf());
}

TEST_F(KeyboardAndLines, KeyLabelsAreSizedAndIconsTintedThenWhitened) {
    build(TextLines::Type::SingleLine);
    // The size depends on the kind of key: 9 for Numeric, 12 for Space and 18 for a single letter.
    EXPECT_EQ(key("Numeric")->getComponentInChildren<engine::Text>(true)->fontSize, 9);
    EXPECT_EQ(key("Space")->getComponentInChildren<engine::Text>(true)->fontSize, 12);
    EXPECT_EQ(key("a")->getComponentInChildren<engine::Text>(true)->fontSize, 18);
    EXPECT_EQ(keyboard->greyBackgroundImages().size(), 3u);

    keyboard->KeyPressed("Backspace");
    auto* icon = key("Backspace")->transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    // Read straight after the press with no frame between, while the icon still has its grey tint
    // of 163/255, about 0.64. It is white again once a physical key has been handled.
    EXPECT_NEAR(icon->color.r, 163.0f / 255, 1e-4);
    harness.pressKey(engine::KeyCode::A);
    EXPECT_EQ(icon->color.r, 1.0f);
}

TEST_F(KeyboardAndLines, SlidesInFromTheBottomAndIgnoresARequestDuringASlide) {
    build(TextLines::Type::SingleLine);
    auto* panel = keyboard->transform()->parent()->gameObject()->rectTransform();
    lines->FocusLine(0);
    // The field's flag is set as soon as the slide is requested, whereas canSlide stays false
    // while the panel is moving.
    EXPECT_TRUE(lines->isKeyboardVisible);
    EXPECT_FALSE(keyboard->canSlide);
    harness.stepSeconds(2);
    EXPECT_TRUE(keyboard->isVisible);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.27f);

    keyboard->Slide(false);
    harness.step();
    keyboard->Slide(true);  // ignored: the hide is still running
    harness.stepSeconds(2);
    EXPECT_FALSE(keyboard->isVisible);
    // The request made during the hide was dropped and not queued, so the panel rests below the
    // canvas again.
    EXPECT_FLOAT_EQ(panel->anchorMin.y, -0.27f);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0);
}

TEST_F(KeyboardAndLines, ReturnInASingleLineHidesTheKeyboardAndTypesNothing) {
    build(TextLines::Type::SingleLine);
    showKeyboard();
    ASSERT_TRUE(keyboard->isVisible);
    press({"a", "Return"});
    harness.stepSeconds(2);
    EXPECT_EQ(lines->GetAnswer(), "a");
    EXPECT_FALSE(keyboard->isVisible);
    // Written past the keyboard, the line break is still refused, so the rule holds in the field
    // itself and not just for the Return key.
    lines->Write("\n");
    EXPECT_EQ(lines->GetAnswer(), "a");
}

TEST_F(KeyboardAndLines, ReturnInSeveralLinesStartsANewLine) {
    build(TextLines::Type::MultiLine);
    showKeyboard();
    press({"a", "Return", "b"});
    EXPECT_EQ(lines->GetAnswer(), "a\nb");
    // The line break counts as one position: a, break, b.
    EXPECT_EQ(lines->linePosition(), 3);
    EXPECT_TRUE(keyboard->isVisible);
}

TEST_F(KeyboardAndLines, SpacesAreRefusedAtTheStartAndAfterASpace) {
    build(TextLines::Type::SingleLine);
    // A space needs a character other than a space before it. Of the four presses that follow, the
    // second space is dropped, which leaves "a b".
    press({"Space"});
    EXPECT_EQ(lines->GetAnswer(), "");
    press({"a", "Space", "Space", "b"});
    EXPECT_EQ(lines->GetAnswer(), "a b");
}

TEST_F(KeyboardAndLines, BackspaceAtTheStartChangesNothing) {
    build(TextLines::Type::SingleLine);
    // With nothing before the caret there is nothing to remove, and the next letters must still go
    // in normally.
    press({"Backspace"});
    EXPECT_EQ(lines->GetAnswer(), "");
    press({"a", "b", "Backspace"});
    EXPECT_EQ(lines->GetAnswer(), "a");
    EXPECT_EQ(lines->linePosition(), 1);
}

TEST_F(KeyboardAndLines, BackspaceRemovesASurrogatePairWhole) {
    build(TextLines::Type::SingleLine);
    lines->Write("a");
    // One character of four UTF-8 bytes. Positions count UTF-16 units, so it adds two to the one
    // for a, giving 3. Removing just one unit would leave half a character behind.
    lines->Write("\xF0\x9F\x98\x80");
    EXPECT_EQ(lines->linePosition(), 3);
    lines->RemoveSymbol();
    EXPECT_EQ(lines->GetAnswer(), "a");
    EXPECT_EQ(lines->linePosition(), 1);
}

TEST_F(KeyboardAndLines, ASingleCharacterFieldKeepsOnlyTheLastCharacter) {
    build(TextLines::Type::SingleChar);
    press({"a", "b"});
    EXPECT_EQ(lines->GetAnswer(), "b");
    // A new character replaces the old one, but a refused space must not clear the field.
    press({"Space"});
    EXPECT_EQ(lines->GetAnswer(), "b");
}

TEST_F(KeyboardAndLines, TheFirstWriteEnablesTheChallengesContinueOnce) {
    build(TextLines::Type::SingleLine);
    EXPECT_EQ(challenge->continueCalls, 0);
    // Three presses, one of them a refused space, must lead to a single call.
    press({"Space", "a", "b"});
    EXPECT_EQ(challenge->continueCalls, 1);
    EXPECT_EQ(challenge->lastWord, "");
}

TEST_F(KeyboardAndLines, TheCounterCountsWordsButNotATrailingSeparator) {
    build(TextLines::Type::SingleLine);
    // The counter label is built blank, so a letter is written and removed to make the field fill
    // it in. Empty text then counts as 1.
    lines->Write("a");
    lines->RemoveSymbol();
    harness.step();
    EXPECT_EQ(challenge->counter->text(), "1");  // empty text
    press({"a", "b"});
    EXPECT_EQ(challenge->counter->text(), "1");
    press({"Space"});
    // "ab " still counts as one word; the number rises only when a letter follows the space.
    EXPECT_EQ(challenge->counter->text(), "1");
    press({"c"});
    EXPECT_EQ(challenge->counter->text(), "2");
}

TEST_F(KeyboardAndLines, TheBorderShowsTheVerdictColour) {
    build(TextLines::Type::SingleLine);
    auto* border = lines->transform()->find("CorrectIndicator")->gameObject();
    EXPECT_FALSE(border->activeSelf());
    // Either verdict switches the border on; the argument only selects red or green.
    lines->SetBorder(false);
    EXPECT_TRUE(border->activeSelf());
    EXPECT_EQ(border->getComponent<engine::Image>()->color, DataDefsManager::instance().colourDefs.appRedV2.toColor());
    lines->SetBorder(true);
    EXPECT_EQ(border->getComponent<engine::Image>()->color, DataDefsManager::instance().colourDefs.appGreenV2.toColor());
}

TEST_F(KeyboardAndLines, TappingALineAfterTheTextPutsTheCaretAtTheEnd) {
    build(TextLines::Type::MultiLine);
    showKeyboard();
    press({"a", "b", "Space", "c"});
    // Three slots exist but the text fills just one line. The caret's position goes to the end of
    // "ab c", which is 4, while its object moves to the slot that was tapped.
    lines->FocusLine(2);  // beyond the one laid-out line
    EXPECT_EQ(lines->linePosition(), 4);
    EXPECT_EQ(lines->textCursor->parent(), lines->lineTransforms()[2].get());
}

TEST_F(KeyboardAndLines, KeysAreBoundToTheirButtonsAndTheScreenshotShowsTheField) {
    build(TextLines::Type::SingleLine);
    showKeyboard();
    // A click needs the key on screen, so the keyboard must have slid in first. This route covers
    // the binding of buttons to keys, which press() goes round.
    ASSERT_TRUE(harness.click("Canvas/KeyboardPanel/Keyboard/a"));
    ASSERT_TRUE(harness.click("Canvas/KeyboardPanel/Keyboard/b"));
    EXPECT_EQ(lines->GetAnswer(), "ab");
    harness.step(2);
    EXPECT_TRUE(harness.screenshot(::testing::TempDir() + "kit_keyboard_lines.png"));
}

}  // namespace
