/*
 * Opens the word-choice screens, taps their options and checks what reaches the recording host and
 * which colours the options take. Tests find options by word ID under the screen's panel, press
 * one, then read `host.answers` and the option's selector. In a lesson the first tap settles the
 * answer and locks the options, and after a wrong tap the right option is revealed on a timer, so
 * those tests must step the harness. An assessment leaves its options open, sends each tap to the
 * host and reveals nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/challenges/MatchSourceTargetComponent.h"
#include "app/challenges/MatchTargetSourceComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kMatchSourceTarget = "MatchSourceTarget/MatchSourceTargetChallenge";
constexpr const char* kMatchTargetSource = "MatchTargetSource/MatchTargetSourceChallenge";
using TextOption = MatchSourceTargetAnswerOptionComponent;

// Gives each test three words whose IDs end in different digits, which the shuffle test relies on.
// The tests take "w3", house and Haus, as the right answer and "w1" or "w2" as wrong ones.
class WordChoice : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        words = {word("w1", "dog", "Hund"), word("w2", "cat", "Katze"), word("w3", "house", "Haus")};
    }
    MatchSourceTargetComponent* lesson() {
        return openLesson<MatchSourceTargetComponent>(kMatchSourceTarget, words, OptionTypes::TARGET,
                                                      "Choose the translation", "house");
    }
    static engine::Transform* panel(MatchSourceTargetComponent* c) { return c->optionPanel->transform(); }
    // Reads the button's own flag, which is how the tests see that an answered lesson has locked
    // its options.
    static bool interactable(TextOption* option) { return option->getComponent<engine::Button>()->interactable; }

    std::vector<std::shared_ptr<WordDataModel>> words;
};

// Three options whose texts form a set of three different words prove that no word is dealt twice
// and none is left out. The order is not checked, because it is shuffled.
TEST_F(WordChoice, OptionsShowTargetWordsOnceEachAndEmptyTheHandedInList) {
    auto* challenge = lesson();
    auto options = optionsUnder<TextOption>(panel(challenge));
    ASSERT_EQ(options.size(), 3u);
    std::set<std::string> shown;
    for (auto* option : options) shown.insert(option->answerDisplay->text());
    EXPECT_EQ(shown, (std::set<std::string>{"Hund", "Katze", "Haus"}));
    EXPECT_TRUE(challenge->options().empty());
    EXPECT_EQ(optionWithID<TextOption>(panel(challenge), "w3")->answerDisplay->text(), "Haus");
}

// Three options have 3! = 6 orders, so 600 runs should give about 100 of each. The standard
// deviation is about 9, so the limits, 61 to 139, lie more than four deviations out: a fair
// shuffle hardly ever fails, while one that clearly favours an order does.
TEST_F(WordChoice, EveryOrderOfThreeOptionsIsAboutEquallyLikely) {
    std::map<std::string, int> orders;
    constexpr int kRuns = 600;
    for (int run = 0; run < kRuns; ++run) {
        auto* challenge = open<MatchSourceTargetComponent>(kMatchSourceTarget);
        challenge->initChallenge(words, OptionTypes::TARGET, "", false, false, true);
        std::string order;
        // The last character of each ID is enough to name an order: options w3, w1, w2 give "312".
        // IDs with the same last character would merge different orders.
        for (auto* option : optionsUnder<TextOption>(panel(challenge))) order += option->wordID().back();
        ++orders[order];
        // Removes the run's screen before the next opens, so that 600 of them do not pile up in
        // the scene.
        engine::destroyImmediate(challenge->gameObject());
    }
    // Checked first because an order that never came up has no entry in the map, and the loop over
    // counts would not notice it.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 60) << order;
        EXPECT_LT(count, 140) << order;
    }
}

// No time is stepped between the press and the checks, so the answer, the green selector and the
// locked options must all be there within the press itself.
TEST_F(WordChoice, RightTapTurnsOnlyTheTappedOptionGreenAtOnce) {
    auto* challenge = lesson();
    press(optionWithID<TextOption>(panel(challenge), "w3")->gameObject());
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.answers[0].answerWordIDs, std::vector<std::string>{"w3"});
    EXPECT_EQ(host.answers[0].incorrectCount, 0);
    EXPECT_EQ(host.answers[0].attemptCount, 1);
    EXPECT_TRUE(challenge->isCorrect());
    EXPECT_TRUE(challenge->continueButton->interactable);
    for (auto* option : optionsUnder<TextOption>(panel(challenge))) {
        // Compares two booleans, so it covers both sides: w3 must show its selector and the other
        // two must not.
        EXPECT_EQ(option->showingSelector(), option->wordID() == "w3") << option->wordID();
        EXPECT_FALSE(interactable(option));
    }
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(panel(challenge), "w3"), &ColourDataDefs::appGreenV2));
}

TEST_F(WordChoice, WrongTapIsRedAtOnceAndTheRightOptionGreenAfterOneAndAHalfSeconds) {
    auto* challenge = lesson();
    auto* wrong = optionWithID<TextOption>(panel(challenge), "w1");
    auto* right = optionWithID<TextOption>(panel(challenge), "w3");
    press(wrong->gameObject());
    EXPECT_FALSE(challenge->isCorrect());
    EXPECT_TRUE(selectorColour(wrong, &ColourDataDefs::appRedV2));
    EXPECT_FALSE(right->showingSelector());
    for (auto* option : optionsUnder<TextOption>(panel(challenge))) EXPECT_FALSE(interactable(option));
    // The two steps close in on the delay of 1.5 seconds: at 1.3 the right option must still be
    // unmarked, and at 1.6 it must be green. A change to the delay has to move both steps.
    harness.stepSeconds(1.3);
    EXPECT_FALSE(right->showingSelector());
    harness.stepSeconds(0.3);
    EXPECT_TRUE(selectorColour(right, &ColourDataDefs::appGreenV2));
    EXPECT_FALSE(optionWithID<TextOption>(panel(challenge), "w2")->showingSelector());
}

TEST_F(WordChoice, OnlyTheFirstLessonTapIsSent) {
    auto* challenge = lesson();
    // Calls the handler directly, because after a first tap the options are locked and a second
    // press could not test this. The second answer, though a different word, must neither reach
    // the host nor replace the selected word.
    challenge->onAnswer(LessonChallengeAnswerEvent({"w1"}, 0, 1));
    challenge->onAnswer(LessonChallengeAnswerEvent({"w3"}, 0, 1));
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(challenge->selectedWord(), "w1");
}

// In an assessment the options are found by their text, which serves as their ID. Choosing "pear"
// after "apple" must send a second answer and move the highlight, leaving "apple" white again.
TEST_F(WordChoice, AssessmentReSendsEveryChoiceAndMarksTheLatest) {
    auto* challenge =
        openAssessment<MatchSourceTargetComponent>(kMatchSourceTarget, assessmentModel({"apple", "pear", "plum"}));
    EXPECT_FALSE(challenge->continueButton->interactable);
    press(optionWithID<TextOption>(panel(challenge), "apple")->gameObject());
    EXPECT_TRUE(challenge->continueButton->interactable);
    press(optionWithID<TextOption>(panel(challenge), "pear")->gameObject());
    ASSERT_EQ(host.answers.size(), 2u);
    EXPECT_EQ(host.lastAnswer(), "pear");
    auto* pear = optionWithID<TextOption>(panel(challenge), "pear");
    auto* apple = optionWithID<TextOption>(panel(challenge), "apple");
    EXPECT_TRUE(pear->selected());
    EXPECT_EQ(pear->backgroundImage->color, colour(&ColourDataDefs::altLessonSelector));
    EXPECT_FALSE(apple->selected());
    EXPECT_EQ(apple->backgroundImage->color, colour(&ColourDataDefs::fullWhite));
    EXPECT_EQ(pear->answerDisplay->text(), "pear");
    // Twice the same option: two records, still selected, and no reveal in assessment mode.
    press(pear->gameObject());
    EXPECT_EQ(host.answers.size(), 3u);
    EXPECT_TRUE(pear->selected());
    EXPECT_FALSE(pear->showingSelector());
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.ends, 1);
    // Even a result delivered after the end must not reveal anything in assessment mode.
    challenge->onResult("", "", true);
    EXPECT_FALSE(pear->showingSelector());
}

// On the lesson's challenge screen the picture stands between the question and the four options,
// and the options end above the skip button. (The canvas scales the reference layout as a whole, so
// the window's half size shows the same.)
TEST_F(WordChoice, ACachedPictureStandsBetweenTheQuestionAndTheOptions) {
    const std::string url = "https://content.example/pictures/house.png";
    cachePicture(DataDefsManager::instance().cacheDefs.wordPindletsCache, url);
    // Has to come before the screen is opened, since the fourth option is made from this list.
    words.push_back(word("w4", "tree", "Baum"));
    // The canvas less the lesson's header and progress bar.
    area->rectTransform()->setOffsetMax({0, -196});
    auto* challenge = openLesson<MatchSourceTargetComponent>(kMatchSourceTarget, words, OptionTypes::TARGET,
                                                             "Choose the translation", "tree", url);
    challenge->skipButton->setActive(true);
    harness.stepSeconds(2);
    ASSERT_TRUE(challenge->iconImage->gameObject()->activeSelf());
    EXPECT_NE(challenge->iconImage->texture, nullptr);
    const engine::Rect question = engine::UiSystem::screenBounds(challenge->questionText->rectTransform());
    const engine::Rect picture = engine::UiSystem::screenBounds(challenge->iconImage->rectTransform());
    const engine::Rect skip = engine::UiSystem::screenBounds(challenge->skipButton->rectTransform());
    // Screen y grows upwards, so an element's top is y plus height. The picture's top may not pass
    // the question's bottom, and each option must lie between the picture's bottom and the skip
    // button's top. The half unit allows for rounding.
    EXPECT_LE(picture.y + picture.height, question.y + 0.5f) << "the picture runs over the question";
    EXPECT_GT(picture.height, 100);
    const auto options = optionsUnder<TextOption>(panel(challenge));
    ASSERT_EQ(options.size(), 4u);
    for (auto* option : options) {
        const engine::Rect r = engine::UiSystem::screenBounds(option->rectTransform());
        EXPECT_LE(r.y + r.height, picture.y + 0.5f) << "an option runs over the picture";
        EXPECT_GE(r.y + 0.5f, skip.y + skip.height) << "an option runs over the skip button";
    }

    // This address was never put in the cache, so the picture object must be inactive and not
    // stand as an empty frame.
    auto* without = open<MatchSourceTargetComponent>(kMatchSourceTarget);
    without->initChallenge(words, OptionTypes::TARGET, "https://content.example/pictures/missing.png", false, false,
                           true);
    EXPECT_FALSE(without->iconImage->gameObject()->activeSelf());
}

// The mirrored screen shows the source side, "cat" for w2, yet uses the same option type and the
// same timed reveal: red at once, green on w3 by 1.6 seconds.
TEST_F(WordChoice, TargetSourceShowsSourceWordsAndRevealsLikeTheOther) {
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    auto* panelTransform = challenge->optionPanel->transform();
    EXPECT_EQ(optionWithID<TextOption>(panelTransform, "w2")->answerDisplay->text(), "cat");
    press(optionWithID<TextOption>(panelTransform, "w2")->gameObject());
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(panelTransform, "w2"), &ColourDataDefs::appRedV2));
    harness.stepSeconds(1.6);
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(panelTransform, "w3"), &ColourDataDefs::appGreenV2));
}

TEST_F(WordChoice, DestroyedScreenStopsItsPendingReveal) {
    auto* challenge = lesson();
    press(optionWithID<TextOption>(panel(challenge), "w1")->gameObject());
    // The host lets go of the screen before it is destroyed. The log is cleared after that, so
    // only errors from the two seconds in which the reveal would have fallen due can fail the
    // test.
    host.stopListening();
    engine::destroyImmediate(challenge->gameObject());
    harness.clearLog();
    harness.stepSeconds(2);
    // The reveal would have reached for the options of the gone screen.
    for (const auto& line : harness.log()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(engine::GameObject::findObjectOfType<TextOption>(true), nullptr) << "nothing of the screen is left";
}

TEST_F(WordChoice, Screenshots) {
    auto* challenge = lesson();
    harness.stepSeconds(1.6);
    auto shot = screenshot("MatchSourceTarget");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Choose the translation");
    expectShown(*shot, challenge->questionText.get(), "house");
    const auto options = optionsUnder<TextOption>(panel(challenge));
    ASSERT_EQ(options.size(), 3u);
    expectApart(options);
    for (auto* option : options) {
        expectInPlace(option, challenge->optionPanel.get());
        EXPECT_TRUE(testsupport::showsFill(*shot, option->rectTransform(), colour(&ColourDataDefs::fullWhite)));
    }
    expectShown(*shot, optionWithID<TextOption>(panel(challenge), "w1")->answerDisplay.get(), "Hund");
    expectShown(*shot, optionWithID<TextOption>(panel(challenge), "w2")->answerDisplay.get(), "Katze");
    expectShown(*shot, optionWithID<TextOption>(panel(challenge), "w3")->answerDisplay.get(), "Haus");

    // A wrong choice: its frame turns red and the right one's green; continue is offered.
    press(optionWithID<TextOption>(panel(challenge), "w1")->gameObject());
    // Waits beyond the 1.5 second reveal; a shot taken earlier would show the red frame without
    // the green one.
    harness.stepSeconds(1.6);
    shot = screenshot("MatchSourceTarget_revealed");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(showsFrame(*shot, optionWithID<TextOption>(panel(challenge), "w1")->selector->rectTransform(),
                           colour(&ColourDataDefs::appRedV2)));
    EXPECT_TRUE(showsFrame(*shot, optionWithID<TextOption>(panel(challenge), "w3")->selector->rectTransform(),
                           colour(&ColourDataDefs::appGreenV2)));
    expectContinue(*shot, challenge, &ColourDataDefs::appBlue);
}

}  // namespace
