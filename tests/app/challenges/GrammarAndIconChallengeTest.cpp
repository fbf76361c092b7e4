/*
 * Checks the grammar challenges and the yes/no picture challenge from the learner's taps to the
 * answers, verdicts and scores that reach the host. A test opens a challenge, lets the host listen
 * to it, presses tiles or options and then reads what the host recorded and what the screen shows.
 * The host keeps its records between challenges, so a test that opens several has to stop
 * listening, destroy the old challenge and, where it counts answers, reset the host.
 */
#include <gtest/gtest.h>

#include "app/challenges/GrammarSpellingChallengeComponent.h"
#include "app/challenges/GrammarWordAnswerOptionComponent.h"
#include "app/challenges/GrammarWordChallengeComponent.h"
#include "app/challenges/IconComponent.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

class Grammar : public ChallengeTest {
protected:
    // Builds a challenge with the gap letters and the extra wrong letters, all of which are
    // offered. The lesson's own judging is switched off, so a test that needs a verdict delivers
    // it by calling onResult.
    GrammarSpellingChallengeComponent* spelling(const std::string& gap, std::vector<std::string> extras) {
        auto* challenge = open<GrammarSpellingChallengeComponent>("GrammarSpelling/GrammarSpellingChallenge");
        challenge->setPromptText("Complete");
        challenge->setQuestionText("She walk__");
        challenge->setTranslationText("she walks", {"walks"}, "Third person adds -s");
        challenge->initGrammarChallenge("She walk_", gap, extras, static_cast<int32_t>(extras.size()), false);
        host.listen(challenge, true);
        host.correctWordID = "";
        host.judgeInLesson = false;
        return challenge;
    }
    // Reads the offered letters in slot order, which is the order a learner sees.
    static std::vector<std::string> tiles(GrammarSpellingChallengeComponent* c) {
        std::vector<std::string> out;
        for (const auto& slot : c->optionContainers()) out.push_back(LetterTilesChallengeComponent::tileIn(slot.get())->word());
        return out;
    }
    // Presses the first selectable tile that bears the letter, so a used tile is passed over when
    // the same letter occurs twice. FAIL leaves only this helper: the calling test is marked as
    // failed but runs on.
    static void tap(GrammarSpellingChallengeComponent* c, const std::string& letter) {
        for (const auto& slot : c->optionContainers()) {
            auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
            if (tile->word() == letter && tile->isSelectable()) {
                tile->optionButton->press();
                return;
            }
        }
        FAIL() << letter;
    }
    // Returns the tiles in display order, one per child of the panel, so an index stands for a
    // position in the displayed translation, with its brackets counted.
    static std::vector<GrammarSpellingChallengeTranslationTileComponent*> translation(GrammarSpellingChallengeComponent* c) {
        std::vector<GrammarSpellingChallengeTranslationTileComponent*> out;
        for (auto* child : c->translationPanel->transform()->children()) {
            out.push_back(child->gameObject()->getComponent<GrammarSpellingChallengeTranslationTileComponent>());
        }
        return out;
    }
};

TEST_F(Grammar, TwoGapLettersAreNeverShownInOrder) {
    // One pass could come out as "s", "e" by chance. A plain shuffle of two letters would do so 15
    // times running only once in 32768.
    for (int run = 0; run < 15; ++run) {
        auto* challenge = spelling("es", {});
        EXPECT_EQ(tiles(challenge), (std::vector<std::string>{"s", "e"}));
        // The host lets go of the challenge before it is destroyed, and the destruction is
        // immediate so that the next pass starts with one challenge.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
    // A single letter has only one order, so the out-of-order rule has to let it through.
    auto* single = spelling("s", {});
    EXPECT_EQ(tiles(single), std::vector<std::string>{"s"});
}

TEST_F(Grammar, FillingTheGapSendsTheLettersApartAndScoresAfterTheVerdict) {
    auto* challenge = spelling("es", {"a"});
    // The wrong letter goes into the first gap and is taken back by pressing the tile there. Then
    // "e" and "s" fill both gaps, and only the full gap sends: one answer, its letters joined by a
    // space.
    tap(challenge, "a");
    challenge->answerContainers();
    LetterTilesChallengeComponent::tileIn(challenge->answerContainers()[0].get())->optionButton->press();
    tap(challenge, "e");
    tap(challenge, "s");
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "e s");
    challenge->onResult("She walkes", "", true);
    EXPECT_EQ(challenge->questionText->text(), "She walkes");
    EXPECT_TRUE(challenge->audioButton->activeSelf());
    // The expected score comes from the scoring function itself, so this line follows a change of
    // the formula and checks only that the challenge arrives at the same result as these two
    // inputs.
    EXPECT_EQ(host.scores.at(0), LetterTilesChallengeComponent::spellingScore(3, 1));
}

TEST_F(Grammar, TheTranslationUnderlinesItsFocusWordsAndOpensTheHint) {
    auto* challenge = spelling("es", {});
    std::string shown;
    std::string underlined;
    for (auto* tile : translation(challenge)) {
        shown += tile->displayText->text() + "|";
        if (tile->selectable()) underlined += tile->displayText->text();
    }
    // Each bar ends one tile. The opening bracket shares its tile with a space, while the closing
    // one has a space tile before it. That puts the "s" of "she" at index 1 and the "w" of "walks"
    // at index 5, the indices used below.
    EXPECT_EQ(shown, "( |s|h|e| |w|a|l|k|s| |)|");
    EXPECT_EQ(underlined, "walks");
    auto* w = translation(challenge)[5];
    w->onSelect();
    EXPECT_TRUE(challenge->showingTranslationHelp());
    EXPECT_EQ(challenge->translationHelpPrompt->getComponentInChildren<engine::Text>(true)->text(), "Third person adds -s");
    // Selecting the same tile again closes the hint, so onSelect works as a toggle.
    w->onSelect();
    EXPECT_FALSE(challenge->showingTranslationHelp());
    translation(challenge)[1]->onSelect();  // "s" of "she": not a focus word
    EXPECT_FALSE(challenge->showingTranslationHelp());
}

TEST_F(Grammar, AFocusWordWithACommaIsNotUnderlined) {
    auto* challenge = open<GrammarSpellingChallengeComponent>("GrammarSpelling/GrammarSpellingChallenge");
    // The comma stays attached to its word: "walks," is not equal to the focus word "walks", so no
    // tile becomes selectable.
    challenge->setTranslationText("walks, runs", {"walks"}, "hint");
    for (auto* child : challenge->translationPanel->transform()->children()) {
        EXPECT_FALSE(child->gameObject()->getComponent<GrammarSpellingChallengeTranslationTileComponent>()->selectable());
    }
}

TEST_F(Grammar, GrammarWordRevealsAndCompletesTheSentence) {
    auto* challenge = open<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge");
    challenge->setPromptText("Choose");
    challenge->setQuestionText("She ___ to school.");
    challenge->initGrammarChallenge("", "goes", {"go", "going"}, 2, false);
    host.listen(challenge, true);
    host.correctWordID = "goes";
    host.displayText = "She goes to school.";
    auto* panel = challenge->optionPanel->transform();
    // The correct word and the two wrong ones make three options.
    EXPECT_EQ(panel->childCount(), 3);
    press(optionWithID<GrammarWordAnswerOptionComponent>(panel, "go")->gameObject());
    EXPECT_EQ(host.lastAnswer(), "go");
    EXPECT_TRUE(selectorColour(optionWithID<GrammarWordAnswerOptionComponent>(panel, "go"), &ColourDataDefs::appRedV2));
    EXPECT_EQ(challenge->questionText->text(), "She goes to school.");
    EXPECT_FALSE(challenge->audioButton->activeSelf());
    // The wrong pick turns red at once, whereas the correct option is read only after this wait,
    // because its green may come later.
    harness.stepSeconds(1.6);
    EXPECT_TRUE(selectorColour(optionWithID<GrammarWordAnswerOptionComponent>(panel, "goes"), &ColourDataDefs::appGreenV2));
}

TEST_F(Grammar, GapFillShowsTheCorrectAnswerOnceAndAssessmentReSends) {
    auto* gapFill = open<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge");
    // "goes" is both the answer and part of the list; two options instead of three show that it is
    // not added a second time.
    gapFill->initSuperChallenge({"goes", "go"}, {}, {}, {}, 1, false);
    EXPECT_EQ(gapFill->optionPanel->transform()->childCount(), 2);

    auto* assessment = openAssessment<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge",
                                                                     assessmentModel({"a", "b"}));
    auto* panel = assessment->optionPanel->transform();
    // In an assessment a first choice does not lock the options: the second press moves the
    // selection to "b" and sends another answer.
    press(optionWithID<GrammarWordAnswerOptionComponent>(panel, "a")->gameObject());
    press(optionWithID<GrammarWordAnswerOptionComponent>(panel, "b")->gameObject());
    EXPECT_EQ(host.answers.size(), 2u);
    EXPECT_TRUE(optionWithID<GrammarWordAnswerOptionComponent>(panel, "b")->selected());
    EXPECT_TRUE(assessment->continueButton->interactable);
}

class YesNoPicture : public ChallengeTest {
protected:
    // The lesson's list: the wrong word, then the lesson word.
    IconComponent* lessonWithPicture(const std::string& pictured) {
        // Which word is pictured is left to chance, so the lesson is opened again until the wanted
        // one turns up. With even odds, 100 misses in a row are practically impossible; null is
        // returned then, and the caller must check for it. The challenge returned is still being
        // listened to, and the caller has to destroy it.
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto* challenge = openLesson<IconComponent>("Icon/IconChallenge", {word("wrong", "cat", "Katze"), word("right", "dog", "Hund")},
                                                        OptionTypes::ICON, "Is this the word?", "dog");
            if (challenge->correctAnswer->wordID == pictured) return challenge;
            host.stopListening();
            engine::destroyImmediate(challenge->gameObject());
        }
        return nullptr;
    }
};

TEST_F(YesNoPicture, EachAnswerBecomesTheRecordTheLessonJudges) {
    struct Case {
        const char* pictured;
        bool yes;
        const char* sent;
        bool right;
    };
    // "Yes" sends the pictured word's ID. "No" to the wrong picture sends the lesson word's ID and
    // so counts as right. "No" to the right picture sends "waffle", which is the ID of neither
    // word and is therefore judged wrong.
    for (const Case& c : {Case{"right", true, "right", true}, Case{"wrong", true, "wrong", false},
                          Case{"wrong", false, "right", true}, Case{"right", false, "waffle", false}}) {
        SCOPED_TRACE(std::string(c.pictured) + (c.yes ? " yes" : " no"));
        // Clears the answers of the case before, otherwise the check for exactly one answer would
        // fail from the second case on.
        host.reset();
        auto* challenge = lessonWithPicture(c.pictured);
        ASSERT_NE(challenge, nullptr);
        challenge->onAnswerSelect(c.yes);
        ASSERT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.lastAnswer(), c.sent);
        EXPECT_EQ(host.verdicts.back(), c.right);
        // Once an answer is given, both choices must be locked, so that a second tap cannot send
        // another one.
        for (auto* button : challenge->optionPanel->gameObject()->getComponentsInChildren<engine::Button>(true)) {
            EXPECT_FALSE(button->interactable);
        }
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(YesNoPicture, TheLessonWordIsPicturedAboutHalfTheTime) {
    int lessonWord = 0;
    for (int run = 0; run < 200; ++run) {
        auto* challenge = open<IconComponent>("Icon/IconChallenge");
        challenge->initChallenge({word("wrong", "cat", "Katze"), word("right", "dog", "Hund")}, OptionTypes::ICON, "",
                                 false, false, true);
        if (challenge->correctAnswer->wordID == "right") ++lessonWord;
        engine::destroyImmediate(challenge->gameObject());
    }
    // For an even choice the count centres on 100 with a standard deviation of about 7, so these
    // limits lie more than four deviations away: chance alone hardly ever crosses them, but a
    // clear bias does.
    EXPECT_GT(lessonWord, 70);
    EXPECT_LT(lessonWord, 130);
}

TEST_F(YesNoPicture, RadialFillGrowsToFillItsParent) {
    auto* parent = engine::GameObject::createRect("Frame", area->transform());
    auto* fill = engine::GameObject::createRect("Fill", parent->transform());
    // The fill starts on the middle fifth of its parent in each direction; anchors at 0 and 1 mean
    // that it covers the whole parent.
    fill->rectTransform()->anchorMin = {0.4f, 0.4f};
    fill->rectTransform()->anchorMax = {0.6f, 0.6f};
    fill->addComponent<RadialFillAmount>();
    harness.stepSeconds(1);
    EXPECT_EQ(fill->rectTransform()->anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(fill->rectTransform()->anchorMax, (engine::Vector2{1, 1}));
}

}  // namespace
