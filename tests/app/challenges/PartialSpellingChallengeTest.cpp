/*
 * Checks the partial spelling challenge, where a word stands in the answer row with one letter
 * missing and the learner picks it from a grid of tiles. A lesson opens the first place of its
 * taught letter, locks the others and answers by itself once the row is full. An assessment takes
 * its shown letters from the item and sends whatever the slots hold when the learner continues.
 * Most tests press tiles found by gridTile and compare the row as a string.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/challenges/PartialSpellingComponent.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kPartial = "PartialSpelling/PartialSpellingChallenge";

class PartialSpelling : public ChallengeTest {
protected:
    // The lesson spells the source word; the taught letter is the last option's target text.
    PartialSpellingComponent* lesson(const std::string& source, const std::string& letter,
                                     std::vector<std::string> others = {"e", "o"}) {
        std::vector<std::shared_ptr<WordDataModel>> options;
        // The other options matter only for their target letters, which fill the grid as wrong
        // candidates; their source text is a dummy.
        for (size_t i = 0; i < others.size(); ++i) options.push_back(word("x" + std::to_string(i), "?", others[i]));
        options.push_back(word("w1", source, letter));
        auto* challenge = openLesson<PartialSpellingComponent>(kPartial, options, OptionTypes::SOURCE, "Fill in:", "");
        // The answers expected from a lesson are the spelled word, such as "apple", and not the
        // option id "w1".
        host.correctWordID = source;
        harness.step(1);
        return challenge;
    }
    // Finds the first tile with this letter that can still be picked. Slots may be empty and tiles
    // may be unselectable, so null means that the letter is not on offer.
    static SpellingChallengeAnswerOption* gridTile(PartialSpellingComponent* c, const std::string& letter) {
        for (const auto& slot : c->optionContainers()) {
            auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
            if (tile && tile->word() == letter && tile->isSelectable()) return tile;
        }
        return nullptr;
    }
    // Writes the answer row as text with "_" for an empty slot, so "apple" with its first letter
    // open reads "_pple".
    static std::string row(PartialSpellingComponent* c) {
        std::string out;
        for (const auto& slot : c->answerContainers()) {
            auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
            out += tile ? tile->word() : "_";
        }
        return out;
    }
};

TEST_F(PartialSpelling, ShownLettersStandLockedAndOnlyTheTaughtLetterIsOpen) {
    auto* challenge = lesson("apple", "a");
    EXPECT_EQ(row(challenge), "_pple");
    // The four letters placed in advance already count as attempts; the learner's pick makes it
    // five.
    EXPECT_EQ(challenge->attemptCount(), 4);
    EXPECT_TRUE(LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[1].get())->isLocked);
    EXPECT_NE(gridTile(challenge, "a"), nullptr);
    EXPECT_NE(gridTile(challenge, "e"), nullptr);
    // The two wrong candidates "e" and "o", plus the taught "a".
    EXPECT_EQ(challenge->optionContainers().size(), 3u);
    // A locked letter cannot be taken out.
    LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[1].get())->optionButton->press();
    EXPECT_EQ(row(challenge), "_pple");
    gridTile(challenge, "a")->optionButton->press();
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "apple");
    EXPECT_EQ(host.scores.at(0), 100);
    EXPECT_EQ(challenge->attemptCount(), 5);
}

TEST_F(PartialSpelling, AWrongFirstPickCostsOneOfSixTaps) {
    auto* challenge = lesson("apple", "a");
    gridTile(challenge, "e")->optionButton->press();
    EXPECT_EQ(row(challenge), "epple");
    // Taking the wrong letter out is not counted as an attempt. Four placed letters, the wrong "e"
    // and the right "a" make six, of which one is wrong: 5 / 6 is 83.3, scored as 83.
    LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[0].get())->optionButton->press();
    gridTile(challenge, "a")->optionButton->press();
    EXPECT_EQ(host.scores.at(0), LetterTilesChallengeComponent::spellingScore(6, 1));
    EXPECT_EQ(host.scores.at(0), 83);
}

TEST_F(PartialSpelling, ARepeatedTaughtLetterLeavesItsFirstPlaceOpen) {
    auto* challenge = lesson("banana", "a");
    // Only the first "a" is open; the two later ones are shown like any other letter.
    EXPECT_EQ(row(challenge), "b_nana");
}

TEST_F(PartialSpelling, ACapitalTaughtLetterShowsTheWrongCandidatesInCapitals) {
    // The taught "a" matches the capital "A" of the word, so case is ignored when its place is
    // looked up, and the wrong "e" is then offered as "E".
    auto* challenge = lesson("Apple", "a", {"e", "a"});
    EXPECT_TRUE(challenge->containsCaps());
    EXPECT_NE(gridTile(challenge, "E"), nullptr);
    // The candidate equal to the taught letter is left out of the grid.
    EXPECT_EQ(challenge->optionContainers().size(), 2u);
}

TEST_F(PartialSpelling, AWordWithoutTheTaughtLetterCompletesByItself) {
    // With no "a" in "tree" there is no slot to open, so the row is full from the start and the
    // answer goes out without a tap.
    lesson("tree", "a");
    EXPECT_EQ(host.lastAnswer(), "tree");
}

TEST_F(PartialSpelling, AssessmentPrePlacesThePartialAnswerAndSendsTheSlots) {
    AssessmentChallengeInitModel model = assessmentModel({"cat", "o", "u"});
    // The letters go to their places in "cat", which leaves the middle slot open.
    model.partialAnswer = "ct";
    auto* challenge = openAssessment<PartialSpellingComponent>(kPartial, model, "Fill in:", "");
    harness.step(1);
    EXPECT_EQ(row(challenge), "c_t");
    // Continue is usable even before the gap is filled.
    EXPECT_TRUE(challenge->continueButton->interactable);
    gridTile(challenge, "o")->optionButton->press();
    // Filling the row is not enough in an assessment: the answer goes out on continue. It is the
    // slots' content, "cot", even though the word is "cat".
    challenge->onContinue();
    EXPECT_EQ(host.lastAnswer(), "cot");
    EXPECT_EQ(host.ends, 1);
}

TEST_F(PartialSpelling, Screenshots) {
    auto* challenge = lesson("apple", "a");
    harness.stepSeconds(1.5);
    const auto shot = screenshot("PartialSpelling");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Fill in:");
    // The heard form: no question, the audio button instead.
    EXPECT_FALSE(challenge->questionText->isActiveAndEnabled());
    expectInPlace(challenge->audioButtonContainer->rectTransform());
    // "pple" stand locked and right in slots 1 to 4; slot 0 is open.
    ASSERT_EQ(challenge->answerContainers().size(), 5u);
    EXPECT_EQ(LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[0].get()), nullptr);
    const std::string shown = "apple";
    // Starts at 1 because slot 0 is the open one; the index then matches the letter's place in
    // "apple", so slot 3 must show "l".
    for (size_t i = 1; i < 5; ++i) {
        auto* tile = LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[i].get());
        ASSERT_NE(tile, nullptr) << i;
        expectInPlace(tile);
        EXPECT_TRUE(testsupport::showsFill(*shot, tile->rectTransform(), colour(&ColourDataDefs::spellingGreen)));
        expectShown(*shot, tile->answerDisplay.get(), shown.substr(i, 1));
    }
    // The grid holds the taught letter and the other options' letters, white and lettered.
    std::vector<std::string> candidates;
    for (const auto& slot : challenge->optionContainers()) {
        auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
        ASSERT_NE(tile, nullptr);
        candidates.push_back(tile->word());
        expectInPlace(tile, challenge->optionPanel.get());
        EXPECT_TRUE(testsupport::showsFill(*shot, tile->rectTransform(), colour(&ColourDataDefs::fullWhite)));
        EXPECT_TRUE(testsupport::showsInk(*shot, tile->answerDisplay->rectTransform())) << tile->word();
    }
    // Sorted so that the check does not depend on the order of the tiles in the grid.
    std::sort(candidates.begin(), candidates.end());
    EXPECT_EQ(candidates, (std::vector<std::string>{"a", "e", "o"}));
}

}  // namespace
