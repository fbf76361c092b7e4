/*
 * Drives the reordering, picture-question and reading screens and checks what reaches the host
 * that listens to them. Most tests build an assessment model, open the screen with it, press
 * options or Continue, and read the answers the host collected. The screens answer in two ways:
 * reordering sends one joined string when Continue is pressed, while the others send an answer at
 * each tap and the latest one counts. Reading is also opened as a lesson, where a tap is judged by
 * colour. The fixture's host is shared by all the steps of a test, so a test that opens several
 * screens has to clear it between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/challenges/PictureQuestionChallengeComponent.h"
#include "app/challenges/ReadingChallengeComponent.h"
#include "app/challenges/ReorderingChallengeAnswerOption.h"
#include "app/challenges/ReorderingChallengeComponent.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

using TextOption = MatchSourceTargetAnswerOptionComponent;

class AssessmentOnly : public ChallengeTest {};

// The order travels as one string with bare commas between the options, so a comma inside an
// option gets a backslash to keep it apart from a separator.
TEST_F(AssessmentOnly, ReorderingJoinsTheOrderWithEscapedCommas) {
    struct Case {
        std::vector<std::string> order;
        const char* text;
    };
    // The doubled backslash in the literal is a single character: {"a", "b, c", "d"} becomes a,b\,
    // c,d with two bare commas for three options. One option gets no comma, and an empty order
    // gives an empty string.
    for (const Case& c : {Case{{"a", "b, c", "d"}, "a,b\\, c,d"}, Case{{"one"}, "one"}, Case{{}, ""}}) {
        EXPECT_EQ(ReorderingChallengeComponent::joinOrder(c.order), c.text);
    }
}

TEST_F(AssessmentOnly, ReorderingSubmitsThePanelsOrderOnce) {
    auto* challenge = openAssessment<ReorderingChallengeComponent>("Reordering/ReorderingChallenge",
                                                                   assessmentModel({"first", "second", "third"}));
    // The order shown at the start is already an answer that can be sent, so Continue works
    // without a move, and there is no skip.
    EXPECT_TRUE(challenge->continueButton->interactable);
    EXPECT_FALSE(challenge->skipButton->activeSelf());
    // The starting order is read from the panel instead of being taken from the model, so the test
    // holds whatever order the options are laid out in.
    std::vector<std::string> shown;
    for (auto* child : challenge->optionPanel->transform()->children()) {
        shown.push_back(child->gameObject()->getComponent<ReorderingChallengeAnswerOption>()->wordID());
    }
    ASSERT_EQ(shown.size(), 3u);
    // Move the last option to the top, as a drag would.
    challenge->optionPanel->transform()->getChild(2)->setAsFirstSibling();
    press(challenge->continueButton->gameObject());
    ASSERT_EQ(host.answers.size(), 1u);
    // `shown` was read before the move. With x0, x1, x2 at first, moving child 2 to the front
    // leaves x2, x0, x1, so the answer follows the panel's children and not the order at opening.
    EXPECT_EQ(host.lastAnswer(), ReorderingChallengeComponent::joinOrder({shown[2], shown[0], shown[1]}));
    EXPECT_EQ(host.ends, 1);
    // A reorder reported after the answer has gone must not send a second one; the count stays at
    // 1.
    challenge->onChallengeReordered();
    EXPECT_EQ(host.answers.size(), 1u);
}

// The three screens share PictureQuestionChallengeComponent, so one body runs over their
// locations, and the trace names the one that failed.
TEST_F(AssessmentOnly, PictureQuestionsMarkAndReSendTheLatestChoice) {
    struct Case {
        const char* location;
    };
    for (const Case& c : {Case{"MatchIconTarget/MatchIconTargetChallenge"}, Case{"GapFillIcon/GapFillIconChallenge"},
                          Case{"DetailedImage/DetailedImageChallenge"}}) {
        SCOPED_TRACE(c.location);
        host.reset();
        const std::string url = "https://content.example/items/park.png";
        // Cached under the same url the model asks for, and before the screen opens, so the
        // picture can come from the cache.
        cachePicture(DataDefsManager::instance().cacheDefs.assessmentImageCache, url);
        AssessmentChallengeInitModel model = assessmentModel({"A", "B", "C"});
        model.questionIcon = url;
        auto* challenge = openAssessment<PictureQuestionChallengeComponent>(c.location, model);
        ASSERT_NE(challenge, nullptr);
        EXPECT_NE(challenge->iconImage->texture, nullptr);
        EXPECT_FALSE(challenge->continueButton->interactable);
        auto* panel = challenge->optionPanel->transform();
        // The return to "A" is the point: it was chosen before, yet it is sent again, giving three
        // answers with "A" last. Selection moves with the taps, so "B" ends up unmarked.
        for (const char* tap : {"A", "B", "A"}) press(optionWithID<TextOption>(panel, tap)->gameObject());
        ASSERT_EQ(host.answers.size(), 3u);
        EXPECT_EQ(host.lastAnswer(), "A");
        EXPECT_TRUE(optionWithID<TextOption>(panel, "A")->selected());
        EXPECT_FALSE(optionWithID<TextOption>(panel, "B")->selected());
        EXPECT_TRUE(challenge->continueButton->interactable);
        // Only some of these screens can enlarge their picture; for the others the cast gives null
        // and the block is skipped.
        if (auto* enlargeable = dynamic_cast<EnlargeablePictureQuestionComponent*>(challenge)) {
            enlargeable->ToggleEnlargedPanel(true);
            EXPECT_TRUE(enlargeable->enlargedIconPanel->activeSelf());
            EXPECT_NE(enlargeable->enlargedIcon->sprite, nullptr);
            enlargeable->ToggleEnlargedPanel(false);
            // Opening and closing the enlarged picture leaves the choice as it was.
            EXPECT_TRUE(optionWithID<TextOption>(panel, "A")->selected());
        }
        // The host lets go while the screen still exists; the screen is then destroyed so that the
        // next location starts with none of it left.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(AssessmentOnly, ReadingShowsTheExtractAndAnswersWithTheText) {
    AssessmentChallengeInitModel model = assessmentModel({"in the park", "at home"});
    model.textExtract = std::make_shared<LessonExtractDataModel>();
    model.textExtract->header = "Sunday";
    model.textExtract->body = "We went to the park.";
    auto* challenge = openAssessment<ReadingChallengeComponent>("Reading/ReadingChallenge", model, "Read", "Where?");
    harness.step(14);
    EXPECT_EQ(challenge->textExtractComponent->headerText->text(), "Sunday");
    EXPECT_TRUE(challenge->scrollRectImage->enabled());
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "at home")->gameObject());
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "in the park")->gameObject());
    EXPECT_EQ(host.answers.size(), 2u);
    // Both taps were sent, and the later one is the answer that stands, given as the option's
    // text.
    EXPECT_EQ(host.lastAnswer(), "in the park");
}

// The lesson set-up takes its options directly instead of an assessment model, and names an
// extract, "missing-extract", without providing one. The listener is added after
// initSuperChallenge because a screen refuses listeners until it is set up.
TEST_F(AssessmentOnly, ReadingInALessonRevealsLikeTheWordChoices) {
    auto* challenge = open<ReadingChallengeComponent>("Reading/ReadingChallenge");
    challenge->setPromptText("Read and choose");
    challenge->initSuperChallenge({"in the park", "at home", "at school"}, {}, {}, {"missing-extract"}, 2, false);
    challenge->setQuestionText("Where did they go?");
    host.listen(challenge, true);
    // Set before the tap, since the verdict on the tapped option is expected straight after it.
    host.correctWordID = "in the park";
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "at home")->gameObject());
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(challenge->optionPanel->transform(), "at home"),
                               &ColourDataDefs::appRedV2));
    // The reveal comes in two steps: the wrong tap turns red at once, and the right option is
    // checked for green only after 1.6 seconds.
    harness.stepSeconds(1.6);
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(challenge->optionPanel->transform(), "in the park"),
                               &ColourDataDefs::appGreenV2));
}

TEST_F(AssessmentOnly, Screenshots) {
    auto* challenge = openAssessment<ReorderingChallengeComponent>("Reordering/ReorderingChallenge",
                                                                   assessmentModel({"first", "second", "third"}),
                                                                   "Put them in order", "The day");
    harness.stepSeconds(1);
    const auto shot = screenshot("Reordering");
    // The picture is dereferenced from here on, so the test stops if there is none.
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Put them in order");
    expectShown(*shot, challenge->questionText.get(), "The day");
    // The options one under another in the panel's order, each with its text.
    std::vector<ReorderingChallengeAnswerOption*> options;
    for (auto* child : challenge->optionPanel->transform()->children()) {
        options.push_back(child->gameObject()->getComponent<ReorderingChallengeAnswerOption>());
    }
    ASSERT_EQ(options.size(), 3u);
    expectApart(options);
    std::vector<std::string> shown;
    for (size_t i = 0; i < options.size(); ++i) {
        expectInPlace(options[i], challenge->optionPanel.get());
        expectShown(*shot, options[i]->answerDisplay.get(), options[i]->wordID());
        shown.push_back(options[i]->wordID());
        if (i > 0) {
            // y grows upwards in these regions, so each option further down the panel must have a
            // smaller y than the one before it.
            EXPECT_LT(testsupport::regionOf(options[i]->rectTransform()).y, testsupport::regionOf(options[i - 1]->rectTransform()).y);
        }
    }
    // Sorted before comparing, because the starting order is not fixed: the check is that each
    // option appears exactly once.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
    // The order can be sent at once.
    expectContinue(*shot, challenge, &ColourDataDefs::appBlue);
}

}  // namespace
