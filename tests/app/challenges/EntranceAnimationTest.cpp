/*
 * Opens challenge screens in the test harness and checks how their entrance animations look at
 * chosen moments. The mapping from object name to kind of entrance is checked by itself; the other
 * tests advance the harness clock and read scales, tints, sibling order and buttons between the
 * steps. The expectations hold for the total time stepped before them, so adding or moving a step
 * changes what the later lines observe.
 */
#include <gtest/gtest.h>

#include "app/challenges/FadeAndAnimateChallenge.h"
#include "app/challenges/MatchIconAnswerOption.h"
#include "app/challenges/MatchIconComponent.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/challenges/MatchSourceTargetComponent.h"
#include "app/challenges/SpellingChallengeComponent.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

class Entrance : public ChallengeTest {
protected:
    // Tests take a slice of this list or extend a copy of it. The clockwise test passes it whole
    // and relies on exactly four entries.
    std::vector<std::shared_ptr<WordDataModel>> words{word("w1", "dog", "Hund"), word("w2", "cat", "Katze"),
                                                       word("w3", "house", "Haus"), word("w4", "tree", "Baum")};
};

TEST_F(Entrance, ScreensAreKnownByTheirObjectsName) {
    using E = FadeAndAnimateChallenge::Entrance;
    struct Case {
        const char* name;
        E entrance;
    };
    // The "(Clone)" suffix is part of the key: MatchSourceTargetChallenge without it gives None.
    // So does a clone whose name has no entrance of its own, such as ReadingChallenge(Clone).
    for (const Case& c : {Case{"MatchSourceTargetChallenge(Clone)", E::TextOptions}, Case{"GrammarWordChallenge(Clone)", E::TextOptions},
                          Case{"SpeakingChallenge(Clone)", E::Speaking}, Case{"ListeningIconChallenge(Clone)", E::Pictures},
                          Case{"SpellingChallenge(Clone)", E::PromptOnly}, Case{"SentenceChallenge(Clone)", E::PromptOnly},
                          Case{"MatchSourceTargetChallenge", E::None}, Case{"ReadingChallenge(Clone)", E::None}}) {
        EXPECT_EQ(FadeAndAnimateChallenge::entranceOf(c.name), c.entrance) << c.name;
    }
}

TEST_F(Entrance, TextOptionsTakeTapsOnlyOnceTheyHaveArrived) {
    auto* challenge = openLesson<MatchSourceTargetComponent>("MatchSourceTarget/MatchSourceTargetChallenge",
                                                            {words[0], words[1], words[2]}, OptionTypes::TARGET,
                                                            "Choose", "house");
    auto options = optionsUnder<MatchSourceTargetAnswerOptionComponent>(challenge->optionPanel->transform());
    harness.step(1);
    // The last sibling is drawn over the others, so index childCount - 1 means that the prompt
    // lies on top.
    EXPECT_EQ(challenge->promptText->transform()->siblingIndex(), challenge->transform()->childCount() - 1);
    // The options must become pressable between about 0.3 s and 0.7 s after the first step; a
    // change to the entrance's timing has to stay inside that window or move these numbers.
    harness.stepSeconds(0.3);
    for (auto* option : options) EXPECT_FALSE(option->getComponent<engine::Button>()->interactable);
    harness.stepSeconds(0.4);
    for (auto* option : options) EXPECT_TRUE(option->getComponent<engine::Button>()->interactable);
    harness.stepSeconds(2);
    EXPECT_FALSE(options.front()->gameObject()->getComponent<engine::Image>()->fadeTint().a < 0.99f);
}

TEST_F(Entrance, PicturesPopInClockwise) {
    auto* challenge = openLesson<MatchIconComponent>("MatchIcon/MatchIconChallenge", words, OptionTypes::ICON);
    harness.step(1);
    auto squares = optionsUnder<MatchIconAnswerOption>(challenge->optionPanel->transform());
    ASSERT_EQ(squares.size(), 4u);
    for (auto* square : squares) EXPECT_EQ(square->transform()->localScale().x, 0.0f);
    // List order is not the pop order. In a grid of two by two filled row by row, clockwise is 0,
    // 1, 3, 2, so index 2 is still at zero here while index 3 shows 0.1 s later.
    harness.stepSeconds(0.52);
    EXPECT_GT(squares[0]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(squares[2]->transform()->localScale().x, 0.0f);
    harness.stepSeconds(0.1);
    EXPECT_GT(squares[3]->transform()->localScale().x, 0.0f);
    harness.stepSeconds(1.5);
    for (auto* square : squares) EXPECT_NEAR(square->transform()->localScale().x, 1.0f, 1e-3);
}

TEST_F(Entrance, PicturesBeyondTheFourthPopInToo) {
    // A copy, so the fixture's own list keeps its four words.
    auto six = words;
    six.push_back(word("w5", "car", "Auto"));
    six.push_back(word("w6", "sun", "Sonne"));
    auto* challenge = openLesson<MatchIconComponent>("MatchIcon/MatchIconChallenge", six, OptionTypes::ICON);
    harness.step(1);
    auto squares = optionsUnder<MatchIconAnswerOption>(challenge->optionPanel->transform());
    ASSERT_EQ(squares.size(), 6u);
    harness.stepSeconds(2.5);
    for (size_t i = 0; i < squares.size(); ++i) {
        EXPECT_NEAR(squares[i]->transform()->localScale().x, 1.0f, 1e-3) << "picture " << i;
    }
}

TEST_F(Entrance, SpellingOnlyPutsThePromptOnTop) {
    auto* challenge = openLesson<SpellingChallengeComponent>("Spelling/SpellingChallenge", {word("w1", "x", "cat")},
                                                            OptionTypes::TARGET, "Spell:", "cat");
    harness.step(1);
    auto* entrance = challenge->getComponent<FadeAndAnimateChallenge>();
    EXPECT_EQ(entrance->templateName, "SpellingChallenge(Clone)");
    EXPECT_EQ(challenge->promptText->transform()->siblingIndex(), challenge->transform()->childCount() - 1);
    // A prompt-only entrance collects no answer squares to animate.
    EXPECT_TRUE(entrance->answerSquares.empty());
}

TEST_F(Entrance, TheRecordButtonAnimatesOnce) {
    // The name given here selects the Speaking entrance, so the screen can be built by hand with
    // just a record button.
    auto* object = engine::GameObject::createRect("SpeakingChallenge(Clone)", area->transform());
    auto* record = engine::GameObject::createRect("RecordButton", object->transform());
    record->addComponent<engine::Image>();
    auto* entrance = object->addComponent<FadeAndAnimateChallenge>();
    entrance->RecordButton();
    harness.stepSeconds(1);
    entrance->RecordButton();
    // No time is stepped after the second call: an animation that started over from a small scale
    // would be caught here, away from 1.
    EXPECT_NEAR(record->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_TRUE(entrance->micAnimation);
}

}  // namespace
