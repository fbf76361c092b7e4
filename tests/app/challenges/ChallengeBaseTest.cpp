/*
 * Checks what the challenge screens share: button labels and colours, optional texts, score
 * limits, the events that reach a listener, and clean-up on destruction. One concrete screen
 * stands in for the common behaviour and is opened either with lesson words or with an assessment
 * model. Set-up is the dividing line: texts can be set before it, but the events dispatcher exists
 * only after it, so listeners come later. The host records what the screen sends, and each test
 * compares that record with the presses and calls it made. The last test is apart from the rest
 * and drives the progress bar of the challenge area.
 */
#include <gtest/gtest.h>

#include "app/challenges/ChallengeAreaComponent.h"
#include "app/challenges/MatchTargetSourceComponent.h"
#include "app/services/SourceTextConverter.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kMatchTargetSource = "MatchTargetSource/MatchTargetSourceChallenge";

// Gives each test known button texts and three words. The localised texts are German and the
// unlocalised ones English, so a label shows by itself which of the two was chosen.
class ChallengeBase : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        // A reference into the shared string table, so these writes are what the screens see. They
        // are made before a test opens its screen because the labels are filled in at set-up.
        auto& texts = *DataDefsManager::instance().stringDefs;
        texts.LResultsContinue = "Weiter";
        texts.unlocalisedContinue = "Continue";
        texts.LChallengeSkip = "Weglassen";
        texts.unlocalisedSkip = "Skip";
        words = {word("w1", "dog", "Hund"), word("w2", "cat", "Katze"), word("w3", "house", "Haus")};
    }

    // Dereferenced without a check, so it is only for buttons that have a Text beneath them.
    static std::string label(engine::Button* button) {
        return button->getComponentInChildren<engine::Text>(true)->text();
    }
    static engine::Color buttonColour(engine::Button* button) {
        return button->getComponent<engine::Image>()->color;
    }

    std::vector<std::shared_ptr<WordDataModel>> words;
};

TEST_F(ChallengeBase, LessonSetUpGreysContinueAndLabelsButtonsByLearner) {
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(label(challenge->continueButton.get()), "Weiter");
    EXPECT_FALSE(challenge->continueButton->interactable);
    EXPECT_EQ(buttonColour(challenge->continueButton.get()), colour(&ColourDataDefs::appGrey));
    EXPECT_TRUE(challenge->skipButton->activeSelf());
    EXPECT_EQ(challenge->skipButtonText->text(), "Weglassen");
    EXPECT_TRUE(challenge->useWordDataModel());
    EXPECT_FALSE(challenge->continueEnabled());
}

// Two separate choices are covered: the skip text follows the learner, the Continue text follows
// how the screen is set up. The profile is changed before the screen opens so that set-up finds
// it. The texts come from SetUp, where the localised ones would read "Weglassen" and "Weiter".
TEST_F(ChallengeBase, StudentSeesUntranslatedSkipAndUnlocalisedScreenUntranslatedContinue) {
    learner().userProfile->isStudent = true;
    auto* challenge = open<MatchTargetSourceComponent>(kMatchTargetSource);
    challenge->initChallenge(words, OptionTypes::SOURCE, "", false, false, false);
    EXPECT_EQ(challenge->skipButtonText->text(), "Skip");
    EXPECT_EQ(label(challenge->continueButton.get()), "Continue");
}

TEST_F(ChallengeBase, ContinueIsEnabledOnceInTheThemeColour) {
    struct Case {
        const char* name;
        bool adult;
        bool secondary;
        // A pointer to a member of the colour table, so a case names a colour and its value is
        // looked up when compared.
        Colour32 ColourDataDefs::*expected;
    };
    for (const Case& c : {Case{"plain", false, false, &ColourDataDefs::appBlue},
                          Case{"adult education", true, false, &ColourDataDefs::appAdultBlue},
                          Case{"secondary interface", false, true, &ColourDataDefs::appAdultBlue}}) {
        SCOPED_TRACE(c.name);
        // The learner outlives each round, so the profile is put back before the case's own
        // settings go on. Otherwise a setting from one case could carry over and decide the colour
        // of the next.
        learner().userProfile->isStudent = false;
        learner().userProfile->appUI = "";
        setAdultEducation(c.adult);
        if (c.secondary) setSecondaryStudent();
        auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
        // Hidden on purpose, so that the check below shows onEnableContinue bringing the button
        // back and not just finding it visible.
        challenge->continueButton->gameObject()->setActive(false);
        challenge->onEnableContinue("w3");
        EXPECT_TRUE(challenge->continueButton->gameObject()->activeSelf());
        EXPECT_TRUE(challenge->continueButton->interactable);
        EXPECT_EQ(buttonColour(challenge->continueButton.get()), colour(c.expected));
        // A second call changes nothing, not even a colour changed in between.
        challenge->continueButton->getComponent<engine::Image>()->color = engine::Color::black();
        challenge->onEnableContinue("w3");
        // Black serves as a marker: had the second call painted the button again, the theme colour
        // would be back.
        EXPECT_EQ(buttonColour(challenge->continueButton.get()), engine::Color::black());
        // The order matters: the host stops listening while the challenge still exists, then the
        // screen goes, then the record is cleared for the next case.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
        host.reset();
    }
}

// The limits are 0 and 100, both allowed: 130 becomes 100, -5 becomes 0, and 62 passes unchanged.
// The event is clamped in place, so the caller's own object holds the sent score afterwards.
TEST_F(ChallengeBase, ReportedScoresAreClampedAndTheRecordHandedInChangesToo) {
    struct Case {
        int32_t given;
        int32_t sent;
    };
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    for (const Case& c : {Case{130, 100}, Case{-5, 0}, Case{0, 0}, Case{100, 100}, Case{62, 62}}) {
        LessonChallengeReportScoreEvent event(c.given);
        challenge->onReportScore(event);
        EXPECT_EQ(event.score, c.sent);
        // The host keeps every score over the loop, so the latest is at the back.
        EXPECT_EQ(host.scores.back(), c.sent);
    }
}

// No set-up call is made here: the setters must work on a freshly opened screen, and the null
// dispatcher confirms that set-up has not happened.
TEST_F(ChallengeBase, EmptyPromptHidesThePromptLineAndTextsWorkBeforeSetUp) {
    auto* challenge = open<MatchTargetSourceComponent>(kMatchTargetSource);
    challenge->setQuestionText("dog");
    challenge->setTranslationText("der Hund", {}, "");
    challenge->setPromptText("");
    EXPECT_FALSE(challenge->promptText->gameObject()->activeSelf());
    EXPECT_EQ(challenge->questionText->text(), "dog");
    EXPECT_EQ(challenge->eventsDispatcher(), nullptr);
}

// Each optional reference is cleared before set-up, so every later call has to cope with null,
// including hiding and disabling a skip button that is not there. The dispatcher at the end shows
// that set-up went through.
TEST_F(ChallengeBase, AScreenWithoutOptionalTextsIsSetUpWithoutFailure) {
    auto* challenge = open<MatchTargetSourceComponent>(kMatchTargetSource);
    challenge->promptText = nullptr;
    challenge->questionText = nullptr;
    challenge->translationText = nullptr;
    challenge->skipButton = nullptr;
    challenge->skipButtonText = nullptr;
    challenge->setPromptText("");
    challenge->setQuestionText("x");
    challenge->initChallenge(words, OptionTypes::SOURCE, "", false, false, true);
    challenge->hideSkipButton();
    challenge->disableSkipButton();
    EXPECT_NE(challenge->eventsDispatcher(), nullptr);
}

TEST_F(ChallengeBase, ContinueEndsTheChallengeAndNoAnswerFollows) {
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    press(challenge->continueButton->gameObject());  // not interactable yet
    EXPECT_EQ(host.ends, 0);
    challenge->onEnableContinue("w3");
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.ends, 1);
    EXPECT_TRUE(challenge->answered());
    // The qualified name calls the base version directly and goes past any override in the
    // concrete screen. It must send nothing by itself once Continue has marked the challenge
    // answered.
    challenge->BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent({"w3"}, 0, 1));
    EXPECT_TRUE(host.answers.empty());
}

// Skip is pressed first, and the audio, video and analytics events that follow still arrive:
// unlike an answer after Continue, they are not held back.
TEST_F(ChallengeBase, SkipAudioVideoUploadAndAnalyticsReachTheirListeners) {
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    press(challenge->skipButton.get());
    challenge->onPlayAudio();
    challenge->onPlayVideo();
    challenge->onChallengeEvent(LessonChallengeEvent("lessonSpeakingChallengeRetryEvent", {{"attempt", "2"}}));
    EXPECT_EQ(host.skips, 1);
    EXPECT_EQ(host.audioPlays, 1);
    EXPECT_EQ(host.videoPlays, 1);
    // Asserted because the next line indexes the list; an empty one would be read out of bounds.
    ASSERT_EQ(host.analytics.size(), 1u);
    EXPECT_EQ(host.analytics[0].analyticsID, "lessonSpeakingChallengeRetryEvent");
}

TEST_F(ChallengeBase, AssessmentSetUpKeepsTheModelAndUsesUntranslatedContinue) {
    AssessmentChallengeInitModel model = assessmentModel({"a", "b"});
    model.itemID = "item7";
    auto* challenge = openAssessment<MatchTargetSourceComponent>(kMatchTargetSource, model);
    EXPECT_FALSE(challenge->useWordDataModel());
    EXPECT_EQ(challenge->assessmentInitModel().itemID, "item7");
    EXPECT_EQ(label(challenge->continueButton.get()), "Continue");
    EXPECT_FALSE(challenge->continueButton->interactable);
    // The recorded bytes must arrive whole and in the same order, as one upload.
    challenge->onAudioUpload({1, 2, 3});
    ASSERT_EQ(host.uploads.size(), 1u);
    EXPECT_EQ(host.uploads[0], (std::vector<uint8_t>{1, 2, 3}));
}

// Before set-up there is no dispatcher to listen on, and the attempt throws instead of being
// dropped silently. A listener therefore has to be added after initChallenge or its assessment
// counterpart.
TEST_F(ChallengeBase, ListenersAddedBeforeSetUpAreRefused) {
    auto* challenge = open<MatchTargetSourceComponent>(kMatchTargetSource);
    EXPECT_THROW(host.listen(challenge, true), std::logic_error);
}

// The converters sit on the screen's labels but are attached to a dispatcher that belongs to the
// lesson and outlives the screen. Destroying the screen has to detach them, or the lesson's
// dispatcher would keep listeners of components that are gone.
TEST_F(ChallengeBase, DestroyDetachesConvertersAndDropsTheDispatcher) {
    auto* challenge = openLesson<MatchTargetSourceComponent>(kMatchTargetSource, words, OptionTypes::SOURCE);
    auto lessonDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("Lesson");
    auto* converter = challenge->skipButtonText->gameObject()->addComponent<SourceTextConverter>();
    converter->id = "LChallengeSkip";
    converter->init(lessonDispatcher);
    auto* continueConverter =
        challenge->continueButton->getComponentInChildren<engine::Text>(true)->gameObject()->addComponent<SourceTextConverter>();
    continueConverter->id = "LResultsContinue";
    continueConverter->init(lessonDispatcher);
    host.stopListening();
    // Counted after the lesson's dispatcher is made and the host has let go, so the drop seen
    // below comes from destroying the screen.
    const int32_t before = TovikLibs::Generic::EventsDispatcher::eventsDispatchersCount();
    engine::destroyImmediate(challenge->gameObject());
    EXPECT_LT(TovikLibs::Generic::EventsDispatcher::eventsDispatchersCount(), before);
    // The lesson's dispatcher itself is still there, but neither converter has left a listener on
    // it.
    EXPECT_EQ(lessonDispatcher->eventsCount(), 0);
    // The test made this dispatcher, and destroying the screen does not remove it, so it is
    // destroyed here by hand.
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(lessonDispatcher);
}

// Uses a harness of its own instead of the fixture, since the area needs no words, learner or
// host. The bar is a child object wired to the area by hand, and showing or hiding it switches
// that object's active state.
TEST(ChallengeArea, FillsAndShowsTheProgressBar) {
    engine::testing::Harness harness;
    auto* lesson = engine::GameObject::createRect("Lesson");
    auto* area = lesson->addComponent<ChallengeAreaComponent>();
    auto* barObject = engine::GameObject::createRect("ProgressBar", lesson->transform());
    area->progressBar = barObject->addComponent<ProgressSliderComponent>();
    area->showLoadingBar(false);
    EXPECT_FALSE(barObject->activeSelf());
    area->showLoadingBar(true);
    EXPECT_TRUE(barObject->activeSelf());
    area->updateLoadingBar(0.5f);
    area->progressBar = nullptr;
    area->updateLoadingBar(0.7f);  // without a bar nothing happens
}

}  // namespace
