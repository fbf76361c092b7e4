/*
 * Drives the handwriting challenge through its trace stage, its free stage and the reply to an
 * upload, with "Haus" as the single word to write. The fixture opens the lesson and draws strokes
 * as pointer drags on whichever surface is current, and each stage's continue button becomes
 * usable through such a stroke. Tests of the result screen skip drawing and hand a reply string
 * straight to onUploadReply. What the challenge reports (audio plays, scores, answers, ends) is
 * read from the shared host, while stage, surface and pop-up state is read from the challenge
 * itself.
 */
#include <gtest/gtest.h>

#include "app/challenges/HandwritingWordsChallengeComponent.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kWords = "Handwriting/HandwritingWordsChallenge";

class HandwritingWords : public ChallengeTest {
protected:
    // Opens a lesson with one word. OptionTypes::TARGET selects the target side, so the text to
    // write is "Haus" and not "house". One step has already run when the challenge is returned.
    HandwritingWordsChallengeComponent* lesson() {
        auto* challenge = openLesson<HandwritingWordsChallengeComponent>(kWords, {word("w1", "house", "Haus")},
                                                                         OptionTypes::TARGET, "Write", "");
        harness.step(1);
        return challenge;
    }
    // Drags across the current surface at fractions of its on-screen bounds, so the stroke follows
    // the layout's size. It runs from (0.3, 0.5) to (0.7, 0.4), which puts its midpoint at (0.5,
    // 0.45); the Screenshots test samples that very point, so the two must change together. The
    // surface is asked for on each call because it changes with the stage.
    void stroke(HandwritingWordsChallengeComponent* challenge) {
        const auto bounds = engine::UiSystem::screenBounds(challenge->currentSurface()->rectTransform());
        harness.drag({bounds.x + bounds.width * 0.3f, bounds.y + bounds.height * 0.5f},
                     {bounds.x + bounds.width * 0.7f, bounds.y + bounds.height * 0.4f}, 5);
    }
    // Looks the button up through the current stage on each call. A pointer kept from the trace
    // stage would not follow the challenge into the free stage. The stage must exist and have a
    // ContinueButton child, as the result of find is used directly.
    static engine::Button* stageButton(HandwritingWordsChallengeComponent* challenge) {
        return challenge->stage->transform()->find("ContinueButton")->gameObject()->getComponent<engine::Button>();
    }
};

TEST_F(HandwritingWords, PraiseBandsFollowThePercentage) {
    struct Case {
        float percentage;
        const char* band;
    };
    // Each band includes its lower edge: 70 already reads Text70, while 69.5 stays in Text60 and
    // 99.9 in Text90, so the percentage is not rounded first. Values outside the bands take the
    // nearest one: 12 falls to the lowest, 140 to the highest.
    for (const Case& c : {Case{12, "LChallenge46UpperText60"}, Case{69.5f, "LChallenge46UpperText60"},
                          Case{70, "LChallenge46UpperText70"}, Case{85, "LChallenge46UpperText80"},
                          Case{99.9f, "LChallenge46UpperText90"}, Case{100, "LChallenge46UpperText100"},
                          Case{140, "LChallenge46UpperText100"}}) {
        EXPECT_STREQ(HandwritingWordsChallengeComponent::bandTextID(c.percentage), c.band) << c.percentage;
    }
}

TEST_F(HandwritingWords, TraceThenFreeThenUpload) {
    auto* challenge = lesson();
    EXPECT_EQ(challenge->currentSurface()->tracingText->text(), "Haus");
    // The word's audio plays once by itself within this time, without a press.
    harness.stepSeconds(0.6);
    EXPECT_EQ(host.audioPlays, 1);
    EXPECT_FALSE(stageButton(challenge)->interactable);
    stroke(challenge);
    EXPECT_TRUE(stageButton(challenge)->interactable);
    EXPECT_EQ(challenge->currentSurface()->historySize(), 1u);
    // Kept because currentSurface() returns the free stage's surface once the button is pressed,
    // and the finished flag of the old one is checked after that.
    auto* traceSurface = challenge->currentSurface();
    press(stageButton(challenge)->gameObject());
    EXPECT_EQ(challenge->stageType(), HandwritingWordsChallengeComponent::StageType::Free);
    EXPECT_TRUE(traceSurface->hasStageFinished);
    EXPECT_FALSE(challenge->currentSurface()->hasStageFinished);
    // The stage type changes at once on the press, but the transition flag stays up until the move
    // is over, which 0.7 seconds covers.
    EXPECT_TRUE(challenge->isTransitioning);
    harness.stepSeconds(0.7);
    EXPECT_FALSE(challenge->isTransitioning);
    // The free stage has no model to trace, so the path finds nothing there.
    EXPECT_EQ(challenge->stage->transform()->find("WritingArea/TracingText"), nullptr);
    stroke(challenge);
    press(stageButton(challenge)->gameObject());
    harness.stepSeconds(0.7);
    // No app-server client in this scene: the upload fails and the dialog offers a retry.
    ASSERT_TRUE(challenge->popUp->gameObject()->activeSelf());
    // Confirming the dialog starts over from the trace stage with the same word, rather than only
    // sending the upload again.
    challenge->popUp->onOK();
    harness.stepSeconds(0.7);
    EXPECT_EQ(challenge->stageType(), HandwritingWordsChallengeComponent::StageType::Trace);
    EXPECT_EQ(challenge->currentSurface()->tracingText->text(), "Haus");
}

TEST_F(HandwritingWords, UndoKeepsTheBlankBeforeTheFirstStroke) {
    auto* challenge = lesson();
    auto* surface = challenge->currentSurface();
    // Taken before any stroke, as the picture that undoing everything has to bring back.
    const auto blank = surface->texture2D->getPixels();
    stroke(challenge);
    stroke(challenge);
    EXPECT_EQ(surface->historySize(), 2u);
    // Both strokes follow the same path, so after one undo the first still marks the surface. The
    // second undo reaches the blank, and a third, with nothing left to undo, must leave it
    // unchanged.
    surface->Undo();
    EXPECT_NE(surface->texture2D->getPixels(), blank);
    surface->Undo();
    EXPECT_EQ(surface->texture2D->getPixels(), blank);
    surface->Undo();
    EXPECT_EQ(surface->texture2D->getPixels(), blank);
}

TEST_F(HandwritingWords, TheReplyScoresBeforeItAnswers) {
    struct Case {
        const char* reply;
        int32_t score;
        const char* answer;
        bool good;
        const char* shown;
    };
    // The score is rounded but the text is not: 69.5% scores 70 and still reads "69.5%". A 0%
    // reply scores 0, answers with an empty id and leaves only the retry button usable.
    for (const Case& c : {Case{R"({"accuracy":"69.5%"})", 70, "w1", true, "You achieved 69.5% accuracy!"},
                          Case{R"({"accuracy":"100%"})", 100, "w1", true, "You achieved 100% accuracy!"},
                          Case{R"({"accuracy":"0%"})", 0, "", false, ""}}) {
        SCOPED_TRACE(c.reply);
        host.reset();
        auto* challenge = lesson();
        // The callback overwrites this with the number of scores recorded when the answer arrives.
        // 1 means the score came first, 0 would mean the answer did, and 99 that no answer came at
        // all.
        size_t scoresAtAnswer = 99;
        TovikLibs::Generic::EventsDispatcher::Callback<LessonChallengeAnswerEvent> order(
            [&](const LessonChallengeAnswerEvent&) { scoresAtAnswer = host.scores.size(); });
        challenge->addListenerOnAnswer(order);
        challenge->onUploadReply(c.reply);
        EXPECT_EQ(scoresAtAnswer, 1u);
        EXPECT_EQ(host.scores.at(0), c.score);
        EXPECT_EQ(host.lastAnswer(), c.answer);
        EXPECT_EQ(challenge->resultGood->activeSelf(), c.good);
        EXPECT_EQ(challenge->finalContinueBtn->interactable, c.good);
        EXPECT_TRUE(challenge->retryButton->interactable);
        if (c.good) {
            EXPECT_EQ(challenge->resultAccuracyText->text(), c.shown);
            EXPECT_EQ(challenge->retryButton->getComponent<engine::Image>()->color,
                      DataDefsManager::instance().colourDefs.appPremiumOrange.toColor());
            EXPECT_FALSE(challenge->goodResultUpperText->text().empty());
        }
        // The callback captures a local of this iteration by reference, so it is unregistered
        // before the iteration ends. The next case opens a challenge of its own.
        challenge->removeListenerOnAnswer(order);
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(HandwritingWords, AnUnreadableReplyTakesTheErrorPath) {
    auto* challenge = lesson();
    // Text that does not parse must raise the pop-up and report neither a score nor an answer, so
    // that a broken reply is not counted as a 0% result.
    challenge->onUploadReply("not json");
    EXPECT_TRUE(challenge->popUp->gameObject()->activeSelf());
    EXPECT_TRUE(host.answers.empty());
    EXPECT_TRUE(host.scores.empty());
}

TEST_F(HandwritingWords, FinalContinueEndsTheChallenge) {
    auto* challenge = lesson();
    // 80% is a good result, which is what makes the final continue button usable for the press
    // below.
    challenge->onUploadReply(R"({"accuracy":"80%"})");
    press(challenge->finalContinueBtn->gameObject());
    EXPECT_EQ(host.ends, 1);
}

TEST_F(HandwritingWords, Screenshots) {
    auto* challenge = lesson();
    // Drawn before the capture, so one picture holds the word, the ink and the unlocked button.
    stroke(challenge);
    const auto shot = screenshot("HandwritingWords");
    ASSERT_TRUE(shot);
    auto* instruction = challenge->stage->transform()->find("Instruction")->gameObject()->getComponent<engine::Text>();
    expectShown(*shot, instruction, "Write the word");
    // The word to trace, faint on the writing area, and the learner's stroke across it.
    auto* surface = challenge->currentSurface();
    expectShown(*shot, surface->tracingText.get(), "Haus");
    auto* area = challenge->stage->transform()->find("WritingArea")->gameObject()->rectTransform();
    expectInPlace(area);
    expectInPlace(surface->tracingText.get(), area);
    // The surface the learner writes on covers its writing area and no more: it stays on the screen.
    expectInPlace(surface, area);
    const engine::Rect paper = testsupport::regionOf(surface->rectTransform());
    // The midpoint of the drag made by stroke(): halfway between 0.3 and 0.7 across, and between
    // 0.5 and 0.4 in height.
    const engine::Color stroke = shot->getPixel(static_cast<int32_t>(paper.x + paper.width * 0.5f),
                                                static_cast<int32_t>(paper.y + paper.height * 0.45f));
    // The surface lets the area's paper show through, so the black ink shows as a dark grey.
    EXPECT_LT(stroke.r, 0.5f) << "the stroke is drawn";
    // Six pixels in from the corner, well clear of both the stroke and the word.
    const engine::Color page = shot->getPixel(static_cast<int32_t>(paper.x + 6), static_cast<int32_t>(paper.y + 6));
    EXPECT_GT(page.r, 0.9f) << "the paper around it stays white";
    // The stroke made the stage's continue button usable.
    auto* button = stageButton(challenge);
    EXPECT_TRUE(button->interactable);
    expectInPlace(button);
    EXPECT_TRUE(testsupport::showsFill(*shot, button->rectTransform(), colour(&ColourDataDefs::appBlue)));
    EXPECT_TRUE(testsupport::showsInk(*shot, button->transform()->find("Text")->gameObject()->rectTransform()));
}

}  // namespace
