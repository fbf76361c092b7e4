/*
 * Drives the spelling lesson and its assessment variant as a player would: a test opens a
 * challenge, taps letter tiles in the grid, and checks the row they fill and what the fixture's
 * host records. In a lesson the row is judged tap by tap and a right spelling answers by itself,
 * while an assessment gives no verdict and sends the row only on continue. The helpers look tiles
 * up afresh on each call, because a tap changes which tiles are selectable and which slots are
 * filled. Later tests also step the harness clock to check animation, delayed audio and a
 * screenshot.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/challenges/SpellingChallengeComponent.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

// Lessons and assessments are both opened under this one name; the init call that follows decides
// how the challenge behaves.
constexpr const char* kSpelling = "Spelling/SpellingChallenge";

// Shared helpers for the tests below. They are static and take the challenge as an argument, so a
// test can work with two challenges at once.
class Spelling : public ChallengeTest {
protected:
    // Opens a lesson with a single word whose target text is the one to spell. The default
    // question keeps the lesson in its written form; passing "" gives the heard form, which hides
    // the question and shows the audio button.
    SpellingChallengeComponent* lesson(const std::string& target, const std::string& question = "dog") {
        return openLesson<SpellingChallengeComponent>(kSpelling, {word("w1", "x", target)}, OptionTypes::TARGET,
                                                      "Spell:", question);
    }
    void SetUp() override {
        ChallengeTest::SetUp();
        // The lesson judges a spelling by the text it spells.
        host.judgeInLesson = true;
    }

    // Returns the first grid tile with this letter that can still be tapped. Used tiles stay in
    // the grid but are not selectable, so for "noon" the second "n" finds the other copy. The
    // result is nullptr once each copy is used, and slots without a tile are skipped.
    static SpellingChallengeAnswerOption* gridTile(SpellingChallengeComponent* c, const std::string& letter) {
        for (const auto& slot : c->optionContainers()) {
            auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
            if (tile && tile->word() == letter && tile->isSelectable()) return tile;
        }
        return nullptr;
    }
    // Gives nullptr for a slot that holds no letter, which the tests use to see that a letter was
    // taken back. A slot index past the end of the row throws from at().
    static SpellingChallengeAnswerOption* rowTile(SpellingChallengeComponent* c, size_t slot) {
        return LetterTilesChallengeComponent::tileIn(c->answerContainers().at(slot).get());
    }
    // A failed ASSERT_NE leaves only this helper, not the calling test, so the test runs on with
    // the letter untapped.
    static void tapLetter(SpellingChallengeComponent* c, const std::string& letter) {
        auto* tile = gridTile(c, letter);
        ASSERT_NE(tile, nullptr) << letter;
        tile->optionButton->press();
    }
    // Taps from left to right, one char at a time, so the letters must be single-byte characters.
    // The tile is searched again for each char, which is what makes repeated letters work.
    static void spell(SpellingChallengeComponent* c, const std::string& letters) {
        for (char letter : letters) tapLetter(c, std::string(1, letter));
    }
};

TEST_F(Spelling, ThePhraseSpellsItsLongestWordTiesGoingToTheLater) {
    struct Case {
        const char* text;
        const char* spelled;
        const char* phrase;
    };
    // "morning" wins with seven letters against four. In "Is it?" both words have two letters, so
    // the later "it" is spelled, and the question mark is missing from the word and from the
    // phrase.
    for (const Case& c : {Case{"good morning", "morning", "good _______"}, Case{"red car", "car", "red ___"},
                          Case{"Is it?", "it", "Is __"}}) {
        SCOPED_TRACE(c.text);
        auto* challenge = lesson(c.text);
        EXPECT_EQ(challenge->chosenWord(), c.spelled);
        EXPECT_EQ(challenge->partialAnswersPanel->text(), c.phrase);
        EXPECT_EQ(challenge->answerContainers().size(), std::string(c.spelled).size());
        // The host lets go of the challenge while it still exists, and the reset comes last so
        // that the next case starts with nothing recorded. The pointer must not be used after
        // destroyImmediate.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
        host.reset();
    }
}

TEST_F(Spelling, ScoreIsTheShareOfTapsThatWereNotWrongRoundedHalfToEven) {
    struct Case {
        int32_t attempts;
        int32_t wrong;
        int32_t score;
    };
    // The halves show the rounding: 5 of 8 is 62.5 and goes down to the even 62, while 7 of 8 is
    // 87.5 and goes up to the even 88. No taps at all count as 100, so there is no division by
    // zero.
    for (const Case& c : {Case{3, 0, 100}, Case{12, 0, 100}, Case{0, 0, 100}, Case{5, 1, 80}, Case{8, 3, 62},
                          Case{8, 1, 88}, Case{2, 1, 50}, Case{6, 1, 83}, Case{1, 1, 0}}) {
        EXPECT_EQ(LetterTilesChallengeComponent::spellingScore(c.attempts, c.wrong), c.score)
            << c.attempts << " taps, " << c.wrong << " wrong";
    }
}

TEST_F(Spelling, TheFirstTileIsNeverTheWordsFirstLetter) {
    // A plain shuffle of three letters would put "c" first about one time in three, so thirty
    // lessons without it make luck a very unlikely explanation.
    for (int run = 0; run < 30; ++run) {
        auto* challenge = lesson("cat");
        EXPECT_NE(LetterTilesChallengeComponent::tileIn(challenge->optionContainers().front().get())->word(), "c");
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
        host.reset();
    }
}

TEST_F(Spelling, RightSpellingCompletesByItselfAndScoresFull) {
    auto* challenge = lesson("Is it?", "");
    // Only "it" is tapped, but the answer sent is the whole phrase with the spelled word put back
    // in, without its question mark.
    host.correctWordID = "Is it";
    spell(challenge, "it");
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "Is it");
    EXPECT_TRUE(challenge->answered());
    EXPECT_FALSE(challenge->optionPanel->gameObject()->activeSelf());
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0], 100);
    EXPECT_TRUE(challenge->continueButton->interactable);
    EXPECT_EQ(rowTile(challenge, 0)->optionImage->color, colour(&ColourDataDefs::spellingGreen));
}

TEST_F(Spelling, WrongPlacementsAreRedRockAndCountOncePerLetterAndSlot) {
    auto* challenge = lesson("cat");
    host.correctWordID = "cat";
    tapLetter(challenge, "a");  // slot 0 holds "a": wrong
    auto* wrong = rowTile(challenge, 0);
    EXPECT_EQ(wrong->optionImage->color, colour(&ColourDataDefs::appRedV2));
    EXPECT_TRUE(wrong->isRocking());
    harness.stepSeconds(0.3);
    EXPECT_NE(wrong->transform()->localRotation().z, 0.0f);
    // Taking it back is not a counted tap; the grid tile comes back.
    wrong->optionButton->press();
    // The press empties slot 0, so the row is read again here instead of through the earlier tile
    // pointer.
    EXPECT_EQ(rowTile(challenge, 0), nullptr);
    EXPECT_NE(gridTile(challenge, "a"), nullptr);
    EXPECT_EQ(challenge->attemptCount(), 1);
    tapLetter(challenge, "a");  // the same wrong pair again: two taps, one wrong entry
    rowTile(challenge, 0)->optionButton->press();
    EXPECT_EQ(challenge->attemptCount(), 2);
    // An entry is the letter followed by its slot counted from zero, so "a" in the first slot is
    // "a0" however often it is repeated.
    EXPECT_EQ(challenge->incorrectTaps(), std::vector<std::string>{"a0"});
    spell(challenge, "cat");
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "cat");
    ASSERT_EQ(host.scores.size(), 1u);
    // Two taps on "a" and three for "cat" make five attempts with one wrong entry, which gives 80.
    // The two presses that took "a" back are not among them.
    EXPECT_EQ(host.scores[0], LetterTilesChallengeComponent::spellingScore(5, 1));
}

TEST_F(Spelling, RepeatedLettersAreRightInEitherPosition) {
    auto* challenge = lesson("noon");
    host.correctWordID = "noon";
    // Either copy of "n" or "o" may land in either of its slots, so a letter has to be judged by
    // its text and not by which tile it came from.
    spell(challenge, "noon");
    EXPECT_EQ(host.lastAnswer(), "noon");
    EXPECT_EQ(host.scores.at(0), 100);
}

TEST_F(Spelling, AFullRowMovesNothingAndTapsAfterTheAnswerAreIgnored) {
    auto* challenge = lesson("ab");
    host.correctWordID = "ab";
    // "b" in slot 0 and "a" in slot 1 fill the row with both letters wrong. A full row alone
    // therefore sends no answer; the letters also have to be right.
    tapLetter(challenge, "b");
    tapLetter(challenge, "a");
    EXPECT_TRUE(host.answers.empty());
    // Every slot is full but wrong: the grid has nothing selectable left.
    EXPECT_EQ(gridTile(challenge, "a"), nullptr);
    rowTile(challenge, 0)->optionButton->press();
    rowTile(challenge, 1)->optionButton->press();
    spell(challenge, "ab");
    EXPECT_EQ(host.answers.size(), 1u);
    challenge->showHelp();
    EXPECT_EQ(host.answers.size(), 1u);
}

TEST_F(Spelling, EmptyQuestionPlaysTheWordAfterAFifthOfASecond) {
    auto* challenge = lesson("cat", "");
    EXPECT_FALSE(challenge->questionText->gameObject()->activeSelf());
    EXPECT_TRUE(challenge->audioButtonContainer->activeSelf());
    EXPECT_EQ(host.audioPlays, 0);
    // A quarter of a second is just past the fifth after which the audio plays, so one play is
    // expected, and none before the clock moves.
    harness.stepSeconds(0.25);
    EXPECT_EQ(host.audioPlays, 1);
}

// The spelling heard (no question) keeps the word's picture: picture and audio button stand side by
// side, both on the screen; with a question the picture stands alone in the middle.
TEST_F(Spelling, AHeardSpellingShowsThePictureBesideTheAudioButton) {
    const std::string url = "https://content.example/pictures/cat.png";
    // The picture is cached under its url before the lesson opens, so the icon can be showing
    // after only two steps.
    cachePicture(DataDefsManager::instance().cacheDefs.wordPindletsCache, url);
    const engine::Rect screen = engine::UiSystem::screenBounds(area->rectTransform());
    auto* heard = openLesson<SpellingChallengeComponent>(kSpelling, {word("w1", "cat", "Katze")}, OptionTypes::SOURCE,
                                                         "Spell the translation", "", url);
    harness.step(2);
    ASSERT_TRUE(heard->icon->gameObject()->activeSelf());
    ASSERT_TRUE(heard->audioButtonContainer->activeSelf());
    const engine::Rect picture = engine::UiSystem::screenBounds(heard->icon->rectTransform());
    const engine::Rect audio = engine::UiSystem::screenBounds(heard->audioButtonContainer->rectTransform());
    EXPECT_FALSE(testsupport::overlap(picture, audio));
    EXPECT_TRUE(testsupport::within(picture, screen));
    EXPECT_TRUE(testsupport::within(audio, screen));
    // The middle of the pair is halfway between the picture's left edge and the audio button's
    // right edge, so the check relies on the picture standing on the left.
    EXPECT_NEAR((picture.x + audio.x + audio.width) / 2, screen.x + screen.width / 2, 1.0f) << "the pair is centred";
    // The first lesson is removed before the second opens in the same area; its pointer and child
    // objects are gone from here on.
    engine::destroyImmediate(heard->gameObject());

    auto* read = openLesson<SpellingChallengeComponent>(kSpelling, {word("w1", "cat", "Katze")}, OptionTypes::TARGET,
                                                        "Spell the word", "cat", url);
    harness.step(2);
    EXPECT_FALSE(read->audioButtonContainer->activeSelf());
    EXPECT_NEAR(engine::UiSystem::screenBounds(read->icon->rectTransform()).center().x, screen.center().x, 1.0f);
}

TEST_F(Spelling, AssessmentAddsOnlyNewSingleLetterExtrasAndSendsTheRowOnContinue) {
    // "a" is dropped because "cat" already has it, and "zz" because it is longer than one letter.
    // Both "x" entries stay: an extra is compared with the letters of the word, not with the other
    // extras.
    auto model = assessmentModel({"cat", "x", "a", "zz", "x"});
    model.questionAudio = "";
    auto* challenge = openAssessment<SpellingChallengeComponent>(kSpelling, model, "Spell:", "cat");
    EXPECT_EQ(challenge->optionContainers().size(), 5u);  // c a t x x
    EXPECT_FALSE(challenge->audioButtonContainer->activeSelf());
    EXPECT_FALSE(challenge->continueButton->interactable);
    tapLetter(challenge, "c");
    // One letter is enough to enable continue; the row need not be full, and nothing is sent until
    // the button is pressed.
    EXPECT_TRUE(challenge->continueButton->interactable);
    EXPECT_TRUE(host.answers.empty());
    tapLetter(challenge, "x");
    tapLetter(challenge, "t");
    // No verdicts in an assessment.
    EXPECT_EQ(rowTile(challenge, 1)->optionImage->color, colour(&ColourDataDefs::fullWhite));
    press(challenge->continueButton->gameObject());
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "cxt");
    EXPECT_EQ(host.ends, 1);
    challenge->onResult("", "", false);
    EXPECT_TRUE(host.scores.empty());  // the assessment does not listen for scores
}

TEST_F(Spelling, AssessmentRowReadsInRowOrderAfterALetterWasTakenBack) {
    auto* challenge = openAssessment<SpellingChallengeComponent>(kSpelling, assessmentModel({"cat"}), "Spell:", "cat");
    spell(challenge, "cta");
    // Take "t" back: its slot hides and goes to the end of the row; "t" then fills the first free slot.
    for (const auto& slot : challenge->answerContainers()) {
        auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
        if (tile && tile->word() == "t") {
            tile->optionButton->press();
            // The loop stops at once because the press moves the slot to the end of the row that
            // is being walked.
            break;
        }
    }
    // The row went from c, t, a to c, a and a free slot, so the new "t" lands last and the answer
    // reads "cat".
    tapLetter(challenge, "t");
    challenge->onContinue();
    EXPECT_EQ(host.lastAnswer(), "cat");
}

TEST_F(Spelling, PracticeSetUpArrivesByNameAndSpellsBread) {
    auto* challenge = open<SpellingChallengeComponent>(kSpelling);
    AssessmentChallengeInitModel model = assessmentModel({"hello", "apple", "cereals", "breakfast"});
    model.canSkip = true;
    // The message finds its receiver by name at run time, and std::any keeps the exact type put
    // in, so the receiver has to take out an AssessmentChallengeInitModel.
    challenge->gameObject()->sendMessage("initTest", std::any(model));
    host.listen(challenge, false);
    // "bread" is none of the words passed in above, yet it is both the word to spell and the
    // question shown.
    EXPECT_EQ(challenge->chosenWord(), "bread");
    EXPECT_EQ(challenge->promptText->text(), "Spell:");
    EXPECT_EQ(challenge->questionText->text(), "bread");
    EXPECT_FALSE(challenge->audioButtonContainer->activeSelf());
    spell(challenge, "bread");
    challenge->onContinue();
    EXPECT_EQ(host.lastAnswer(), "bread");
}

TEST_F(Spelling, HelpNeedsFourLettersAndWorksOnce) {
    auto* shortWord = open<SpellingChallengeComponent>(kSpelling);
    shortWord->initChallenge({word("w1", "x", "cat")}, OptionTypes::TARGET, "", true, false, true);
    host.listen(shortWord, true);
    tapLetter(shortWord, "a");
    // With three letters help does nothing, so the "a" stays in slot 0 even though it is wrong
    // there.
    shortWord->showHelp();
    EXPECT_NE(rowTile(shortWord, 0), nullptr);

    auto* longWord = open<SpellingChallengeComponent>(kSpelling);
    longWord->initChallenge({word("w2", "x", "bread")}, OptionTypes::TARGET, "", true, false, true);
    tapLetter(longWord, "e");
    tapLetter(longWord, "b");
    // Both letters stand in wrong slots: "bread" has "b" in slot 0 and "r" in slot 1. Help leaves
    // the row empty and clears useHelp, so the second call below leaves the new "b" in place.
    longWord->showHelp();
    for (size_t i = 0; i < longWord->answerContainers().size(); ++i) EXPECT_EQ(rowTile(longWord, i), nullptr);
    EXPECT_FALSE(longWord->useHelp);
    tapLetter(longWord, "b");
    longWord->showHelp();
    EXPECT_NE(rowTile(longWord, 0), nullptr);
}

TEST_F(Spelling, TilesGrowInOneAfterAnother) {
    auto* challenge = lesson("cat");
    auto* first = LetterTilesChallengeComponent::tileIn(challenge->optionContainers()[0].get());
    auto* last = LetterTilesChallengeComponent::tileIn(challenge->optionContainers()[2].get());
    // Tiles start at scale zero. After 0.75 seconds the first has begun to grow and the third has
    // not; after 1.75 seconds in all, the third has reached full size.
    EXPECT_EQ(first->transform()->localScale().x, 0.0f);
    harness.stepSeconds(0.75);
    EXPECT_GT(first->transform()->localScale().x, 0.0f);
    EXPECT_EQ(last->transform()->localScale().x, 0.0f);
    harness.stepSeconds(1.0);
    EXPECT_NEAR(last->transform()->localScale().x, 1.0f, 1e-3);
}

TEST_F(Spelling, Screenshots) {
    auto* challenge = lesson("good morning", "good morning");
    // Without this wait the tiles would still be at or near scale zero and the grid would be
    // missing from the picture.
    harness.stepSeconds(1.6);
    tapLetter(challenge, "m");
    // The third letter of "morning" is "r", so in the second slot it is wrong and turns red, while
    // "m" in the first is right and turns green.
    tapLetter(challenge, "r");
    const auto shot = screenshot("Spelling");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Spell:");
    expectShown(*shot, challenge->questionText.get(), "good morning");
    expectShown(*shot, challenge->partialAnswersPanel.get(), "good _______");
    // The row: seven slots in a line, "m" right in the first, "r" wrong in the second.
    ASSERT_EQ(challenge->answerContainers().size(), 7u);
    for (size_t i = 0; i + 1 < 7; ++i) {
        const engine::Rect a = testsupport::regionOf(challenge->answerContainers()[i]->rectTransform());
        const engine::Rect b = testsupport::regionOf(challenge->answerContainers()[i + 1]->rectTransform());
        // Each slot must end before its right-hand neighbour begins, with half a unit allowed for
        // rounding, and the next check keeps both at the same height.
        EXPECT_LT(a.x + a.width, b.x + 0.5f) << "slot " << i;
        EXPECT_NEAR(a.y, b.y, 0.5f);
        expectInPlace(challenge->answerContainers()[i]->rectTransform());
    }
    auto* right = rowTile(challenge, 0);
    auto* wrong = rowTile(challenge, 1);
    ASSERT_TRUE(right && wrong);
    EXPECT_TRUE(testsupport::showsFill(*shot, right->rectTransform(), colour(&ColourDataDefs::spellingGreen)));
    expectShown(*shot, right->answerDisplay.get(), "m");
    EXPECT_TRUE(testsupport::showsFill(*shot, wrong->rectTransform(), colour(&ColourDataDefs::appRedV2), 0.1f));
    expectShown(*shot, wrong->answerDisplay.get(), "r");
    // The grid below the row: the used letters greyed out, the others white with their letter.
    const engine::Rect row = testsupport::regionOf(challenge->answersPanel->rectTransform());
    for (const auto& slot : challenge->optionContainers()) {
        auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
        ASSERT_NE(tile, nullptr);
        expectInPlace(tile, challenge->optionPanel.get());
        // Here y grows upwards, so a tile below the row has the smaller y.
        EXPECT_LT(testsupport::regionOf(tile->rectTransform()).y + 1, row.y) << "the grid stands under the row";
        // Selectability decides the expected colour: the used "m" and "r" keep their places in the
        // grid as grey tiles, and the remaining letters are white with their letter drawn.
        if (tile->isSelectable()) {
            EXPECT_TRUE(testsupport::showsFill(*shot, tile->rectTransform(), colour(&ColourDataDefs::fullWhite)));
            EXPECT_TRUE(testsupport::showsInk(*shot, tile->answerDisplay->rectTransform())) << tile->word();
        } else {
            EXPECT_TRUE(testsupport::showsFill(*shot, tile->rectTransform(), colour(&ColourDataDefs::answerTileGrey)));
        }
    }
}

}  // namespace
