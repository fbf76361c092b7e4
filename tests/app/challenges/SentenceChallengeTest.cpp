/*
 * Builds sentences from word tiles and checks the line that forms, what is sent to the host and
 * how the screen looks afterwards. Words enter the line through the grid tiles and leave it
 * through the entries in the challenge's answers. Tiles appear about a second after the set-up, so
 * tests step 1.1 seconds before tapping. A lesson sends its answer as soon as the line is right,
 * while an assessment waits for the continue button.
 */
#include <gtest/gtest.h>

#include "app/challenges/SentenceChallengeComponent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kSentence = "Sentence/SentenceChallenge";

class Sentence : public ChallengeTest {
protected:
    SentenceChallengeComponent* lesson(std::vector<std::string> options, int32_t wrongWords,
                                       const std::string& question = "I am here") {
        auto* challenge = open<SentenceChallengeComponent>(kSentence);
        challenge->setPromptText("Build the sentence");
        challenge->initSuperChallenge(options, {}, {}, {}, wrongWords, false);
        challenge->setQuestionText(question);
        host.listen(challenge, true);
        harness.stepSeconds(1.1);
        return challenge;
    }
    // Finds a tile that can still be used. Used tiles stay in the panel but are no longer
    // selectable, so a second search for a repeated word such as "no" reaches the other tile.
    // Children that are not tiles are passed over, and null means that no free tile has the word.
    static SentenceChallengeAnswerOption* gridTile(SentenceChallengeComponent* c, const std::string& word) {
        for (auto* child : c->optionPanel->transform()->children()) {
            auto* tile = child->gameObject()->getComponent<SentenceChallengeAnswerOption>();
            if (tile && tile->word() == word && tile->isSelectable()) return tile;
        }
        return nullptr;
    }
    static void tap(SentenceChallengeComponent* c, const std::string& word) {
        auto* tile = gridTile(c, word);
        // A fatal assertion leaves just this helper, not the test that called it, so the word is
        // printed to tell which tap failed.
        ASSERT_NE(tile, nullptr) << word;
        tile->optionButton->press();
    }
    // Lists every tile in panel order, including those already used, unlike the search above.
    static std::vector<std::string> gridOrder(SentenceChallengeComponent* c) {
        std::vector<std::string> words;
        for (auto* child : c->optionPanel->transform()->children()) {
            if (auto* tile = child->gameObject()->getComponent<SentenceChallengeAnswerOption>()) words.push_back(tile->word());
        }
        return words;
    }
};

TEST_F(Sentence, TilesArriveAfterASecondAndNeverInTheSentencesOrder) {
    // The order is shuffled, so one run could pass by luck. Two words have a single order besides
    // the sentence's own, which is why the exact list "there", "hello" can be expected all twenty
    // times.
    for (int run = 0; run < 20; ++run) {
        auto* challenge = open<SentenceChallengeComponent>(kSentence);
        challenge->initSuperChallenge({"hello", "there"}, {}, {}, {}, 0, false);
        EXPECT_TRUE(gridOrder(challenge).empty());
        harness.stepSeconds(1.1);
        EXPECT_EQ(gridOrder(challenge), (std::vector<std::string>{"there", "hello"}));
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(Sentence, TheRightLineCompletesAndScores) {
    auto* challenge = lesson({"I", "am", "here", "cat"}, 1);
    host.correctWordID = "I am here";
    tap(challenge, "I");
    tap(challenge, "cat");  // wrong at position 1
    EXPECT_FALSE(challenge->answers[1]->isCorrect());
    challenge->answers[1]->optionButton->press();  // back to the grid: not a placement
    tap(challenge, "am");
    tap(challenge, "here");
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "I am here");
    // The placements are "I", "cat", "am" and "here", and taking "cat" back is not counted. Three
    // of the four were right, hence the score 3 / 4 = 75.
    EXPECT_EQ(challenge->attemptCount(), 4);
    // A wrong tap is recorded as the word followed by its place in the line, counted from 0.
    EXPECT_EQ(challenge->incorrectTaps(), std::vector<std::string>{"cat1"});
    EXPECT_EQ(host.scores.at(0), 75);
    EXPECT_FALSE(challenge->optionPanel->gameObject()->activeSelf());
}

TEST_F(Sentence, AWrongWordKeepsTheScreenOpenAndRepeatedWordsFitEitherPlace) {
    auto* challenge = lesson({"no", "no", "yes"}, 1);
    tap(challenge, "yes");
    tap(challenge, "no");
    // Two words are placed and the sentence has two, but "yes" is wrong, so nothing is sent and
    // the line can still be changed.
    EXPECT_TRUE(host.answers.empty());
    // Taking "yes" out leaves one "no" in the line. The other "no" tile completes it, whichever of
    // the two stands first.
    challenge->answers[0]->optionButton->press();
    tap(challenge, "no");
    EXPECT_EQ(host.lastAnswer(), "no no");
}

TEST_F(Sentence, EmptyQuestionAfterSetUpMakesAnAudioChallenge) {
    auto* challenge = lesson({"a", "b"}, 0, "");
    EXPECT_TRUE(challenge->isAudioChallenge());
    EXPECT_TRUE(challenge->audioButtonContainer->activeSelf());
    // A lower bound, because the test is about the sentence being played at all, not about how
    // often.
    EXPECT_GE(host.audioPlays, 1);

    // Set before the set-up, a question only sets the text; the audio button comes with the result.
    auto* grammar = open<SentenceChallengeComponent>(kSentence);
    grammar->setQuestionText("Where?");
    grammar->initGrammarChallenge("", "", {"x", "y"}, 0, false);
    EXPECT_TRUE(grammar->questionText->gameObject()->activeSelf());
    EXPECT_FALSE(grammar->audioButtonContainer->activeSelf());
    grammar->onResult("x y", "", true);
    EXPECT_TRUE(grammar->audioButtonContainer->activeSelf());
}

// The audio button that the result brings stands beside the question, not over it; alone (the
// heard sentence) it takes the question's place.
TEST_F(Sentence, TheResultsAudioButtonStandsBesideTheQuestion) {
    auto* challenge = lesson({"The", "flower", "is", "beautiful."}, 0, "The flower is beautiful.");
    // Has to be in place before the last word is tapped, since that tap completes the line and
    // brings the verdict.
    host.correctWordID = "The flower is beautiful.";
    for (const char* word : {"The", "flower", "is", "beautiful."}) tap(challenge, word);
    // Lets the layout take in the newly shown audio button before any bounds are read.
    harness.step(2);
    ASSERT_TRUE(challenge->audioButtonContainer->activeSelf());
    ASSERT_TRUE(challenge->questionText->gameObject()->activeSelf());
    const engine::Rect screen = engine::UiSystem::screenBounds(area->rectTransform());
    const engine::Rect question = engine::UiSystem::screenBounds(challenge->questionText->rectTransform());
    const engine::Rect audio = engine::UiSystem::screenBounds(challenge->audioButtonContainer->rectTransform());
    EXPECT_FALSE(testsupport::overlap(question, audio));
    EXPECT_TRUE(testsupport::within(audio, screen));
    EXPECT_TRUE(challenge->questionText->cachedTextGenerator().fits) << "the question keeps its words";
    // The least height scales with the screen: at a width of 375 it is 88 * 375 / 750 = 44, less
    // half a unit for rounding.
    EXPECT_GE(audio.height, 88 * screen.width / 750 - 0.5f) << "a touch target";

    auto* heard = lesson({"a", "b"}, 0, "");
    harness.step(2);
    const engine::Rect alone = engine::UiSystem::screenBounds(heard->audioButtonContainer->rectTransform());
    EXPECT_NEAR(alone.center().x, screen.center().x, 1.0f);
}

// Continue is available from the first word on, and a line shorter than the full sentence may be
// sent. Tapping alone sends nothing; pressing continue sends the line as it stands and ends the
// item.
TEST_F(Sentence, AssessmentSendsTheLineOnContinue) {
    auto* challenge = openAssessment<SentenceChallengeComponent>(kSentence, assessmentModel({"we", "go", "home"}));
    harness.stepSeconds(1.1);
    tap(challenge, "go");
    EXPECT_TRUE(challenge->continueButton->interactable);
    tap(challenge, "home");
    EXPECT_TRUE(host.answers.empty());
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.lastAnswer(), "go home");
    EXPECT_EQ(host.ends, 1);
}

TEST_F(Sentence, Screenshots) {
    auto* challenge = lesson({"I", "am", "here", "cat", "dog"}, 2);
    tap(challenge, "I");
    tap(challenge, "dog");
    const auto shot = screenshot("Sentence");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Build the sentence");
    expectShown(*shot, challenge->questionText.get(), "I am here");
    // The line: "I" right, then "dog" wrong, left to right.
    ASSERT_EQ(challenge->answers.size(), 2u);
    auto* first = challenge->answers[0].get();
    auto* second = challenge->answers[1].get();
    expectShown(*shot, first->answerDisplay.get(), "I");
    expectShown(*shot, second->answerDisplay.get(), "dog");
    EXPECT_LT(testsupport::regionOf(first->rectTransform()).x, testsupport::regionOf(second->rectTransform()).x);
    EXPECT_TRUE(testsupport::showsFill(*shot, first->rectTransform(), colour(&ColourDataDefs::spellingGreen)));
    EXPECT_TRUE(testsupport::showsFill(*shot, second->rectTransform(), colour(&ColourDataDefs::appRedV2), 0.1f));
    // The word tiles below: the two used ones greyed, the others white with their word.
    int32_t tiles = 0;
    for (auto* child : challenge->optionPanel->transform()->children()) {
        auto* tile = child->gameObject()->getComponent<SentenceChallengeAnswerOption>();
        if (!tile) continue;
        ++tiles;
        expectInPlace(tile);
        // Used tiles are recognised by their words, which works here because no word occurs twice
        // among the five.
        const bool used = tile->word() == "I" || tile->word() == "dog";
        EXPECT_TRUE(testsupport::showsFill(*shot, tile->rectTransform(),
                                           colour(used ? &ColourDataDefs::answerTileGrey : &ColourDataDefs::fullWhite)))
            << tile->word();
        if (!used) expectShown(*shot, tile->answerDisplay.get(), tile->word());
    }
    // The loop skips children that are not tiles and would also pass on an empty panel. The count
    // shows that all five tiles, used ones included, were checked.
    EXPECT_EQ(tiles, 5);
}

}  // namespace
