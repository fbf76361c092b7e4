/*
 * Drives the conversation screen as a lesson does: lines appear as bubbles one after another, and
 * a statement about them is answered with true or false. The tests start from the `lesson` helper,
 * which leaves the screen one frame old with the host listening, except for the avatar numbers,
 * which need no screen. An answer travels from the button to the host, which judges it and hands
 * the verdict back within the same dispatch. That is why its effects can be checked without
 * stepping further frames.
 */
#include <gtest/gtest.h>

#include "app/challenges/ConversationChallengeComponent.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kConversation = "Conversation/ConversationChallenge";

class Conversation : public ChallengeTest {
protected:
    // Doesn't use `openLesson`, because the lines go in through `initSuperChallenge` and there are
    // no word options. With `audio` left empty, every line takes the path without sound.
    ConversationChallengeComponent* lesson(std::vector<std::string> lines, std::vector<std::string> audio = {}) {
        auto* challenge = open<ConversationChallengeComponent>(kConversation);
        challenge->setPromptText("Is the statement below correct?");
        challenge->initSuperChallenge(lines, audio, {}, {}, 0, false);
        challenge->setQuestionText("They meet at noon");
        host.listen(challenge, true);
        // Must be set before a button is pressed, since the host compares the answer with it
        // during the dispatch.
        host.correctWordID = "True";
        harness.step(1);
        return challenge;
    }
    // Plain pointers in the order of the lines, usable only while the challenge's bubbles exist.
    static std::vector<ConversationChallengeAnswerOption*> bubbles(ConversationChallengeComponent* c) {
        std::vector<ConversationChallengeAnswerOption*> out;
        for (const auto& b : c->optionPanel->sentences()) out.push_back(b.get());
        return out;
    }
};

TEST_F(Conversation, BubblesAlternateSidesAndTheQuestionIsQuoted) {
    auto* challenge = lesson({"Hi", "Hello", "Lunch?"});
    const auto all = bubbles(challenge);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->position, ConversationChallengeAnswerOption::Position::LEFT);
    EXPECT_EQ(all[1]->position, ConversationChallengeAnswerOption::Position::RIGHT);
    EXPECT_EQ(all[2]->position, ConversationChallengeAnswerOption::Position::LEFT);
    EXPECT_EQ(all[0]->iconName(), all[2]->iconName());
    EXPECT_EQ(all[1]->answerDisplay->text(), "Hello");
    // The escapes are the UTF-8 bytes of the curly quotation marks. The helper passes the bare
    // sentence, so the challenge adds them.
    EXPECT_EQ(challenge->questionText->text(), "\xE2\x80\x9CThey meet at noon\xE2\x80\x9D");
}

TEST_F(Conversation, LinesWithoutAudioRevealOneAfterAnotherAfterThePause) {
    auto* challenge = lesson({"Hi", "Hello", "Lunch?"});
    const auto all = bubbles(challenge);
    ASSERT_EQ(all.size(), 3u);
    // The first line needs no wait: it is already shown after the single frame stepped by the
    // helper.
    EXPECT_TRUE(all[0]->revealed);
    EXPECT_FALSE(all[1]->revealed);
    // Each line without audio waits 2 s as a failed download does, then 0.5 s before the next.
    harness.stepSeconds(2.3);
    // At 2.3 s the 2 s wait is over but the 0.5 s pause is not. The next step reaches 2.7 s, past
    // the 2.5 s at which the second line is due.
    EXPECT_FALSE(all[1]->revealed);
    harness.stepSeconds(0.4);
    EXPECT_TRUE(all[1]->revealed);
    EXPECT_FALSE(all[2]->revealed);
    // Brings the total to 5.3 s, past the 5 s at which the third line is due.
    harness.stepSeconds(2.6);
    EXPECT_TRUE(all[2]->revealed);
    EXPECT_TRUE(all[2]->gameObject()->activeSelf());
}

TEST_F(Conversation, AnsweringRevealsEverythingAndSendsTrueOrFalse) {
    auto* challenge = lesson({"Hi", "Hello", "Lunch?"});
    press(challenge->trueButton->gameObject());
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "True");
    // Only the first bubble had been revealed before the press, so the answer itself must have
    // revealed the others.
    for (auto* bubble : bubbles(challenge)) EXPECT_TRUE(bubble->revealed);
    EXPECT_FALSE(challenge->buttonPanel->activeSelf());
    EXPECT_TRUE(challenge->continueButton->interactable);
    // An item without source lines never shows the toggle.
    EXPECT_FALSE(challenge->togglePanel->activeSelf());
    // The buttons are hidden by now, so the handler is called directly. A second answer must not
    // be sent, and the count stays at 1.
    challenge->_onAnswer(false);
    EXPECT_EQ(host.answers.size(), 1u);
}

TEST_F(Conversation, AvatarSeriesFollowTheInstitution) {
    // With the first flag false the numbers run from 2 to 6. With it true, the second flag chooses
    // between 7 to 11 and 12 to 16, so the three series share no number.
    EXPECT_EQ(ConversationChallengeComponent::avatarNumbers(false, false), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(ConversationChallengeComponent::avatarNumbers(true, true), (std::vector<int32_t>{7, 8, 9, 10, 11}));
    EXPECT_EQ(ConversationChallengeComponent::avatarNumbers(true, false), (std::vector<int32_t>{12, 13, 14, 15, 16}));
}

TEST_F(Conversation, Screenshots) {
    auto* challenge = lesson({"Hi, how are you?", "Fine, thanks. Lunch at noon?", "Yes, see you then!"});
    // Answering reveals all the lines at once, which saves waiting out the pauses, and brings up
    // the continue button checked at the end.
    press(challenge->trueButton->gameObject());
    harness.step(3);
    const auto shot = screenshot("Conversation");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Is the statement below correct?");
    expectShown(*shot, challenge->questionText.get(), "\xE2\x80\x9CThey meet at noon\xE2\x80\x9D");
    // The three lines, one under another, each its text drawn in its bubble.
    const auto all = bubbles(challenge);
    ASSERT_EQ(all.size(), 3u);
    const char* lines[] = {"Hi, how are you?", "Fine, thanks. Lunch at noon?", "Yes, see you then!"};
    for (size_t i = 0; i < all.size(); ++i) {
        expectShown(*shot, all[i]->answerDisplay.get(), lines[i]);
        // The bubble has to lie on the screen, and its text has to lie inside the bubble as well.
        expectInPlace(all[i]->bubbleRect.get());
        expectInPlace(all[i]->answerDisplay.get(), all[i]->bubbleRect.get());
    }
    expectApart(std::vector<engine::RectTransform*>{all[0]->bubbleRect.get(), all[1]->bubbleRect.get(), all[2]->bubbleRect.get()});
    for (size_t i = 1; i < all.size(); ++i) {
        // A smaller y is lower on the screen, so each line has to sit below the one before it.
        EXPECT_LT(testsupport::regionOf(all[i]->bubbleRect.get()).y, testsupport::regionOf(all[i - 1]->bubbleRect.get()).y);
    }
    // Answered: the true and false buttons are gone and continue is offered.
    EXPECT_FALSE(challenge->buttonPanel->activeInHierarchy());
    // The press on true matched the host's "True", so this is the button's colour after a right
    // answer.
    expectContinue(*shot, challenge, &ColourDataDefs::appBlue);
}

}  // namespace
