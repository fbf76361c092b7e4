/*
 * Drives the speaking screen along its two paths without real speech. In a lesson the record and
 * stop buttons work a fake recogniser, and the test then supplies the recognition that leads to an
 * answer and a score. In an assessment the test hands a clip to the capture component's success
 * callback, presses save and plays the part of the upload's reply. The recogniser, the permissions
 * and the microphone's test source are shared beyond a single test, so they are put back
 * afterwards. A separate test at the end covers scaling of the sample volume.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>

#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/services/AndroidPermissionGranter.h"
#include "app/ui/AudioPlayerComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/platform/CloudSpeechClient.h"
#include "engine/platform/Permissions.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;
using engine::platform::FakeCloudSpeechClient;
using engine::platform::SpeechRecognitionResponse;

namespace {

constexpr const char* kSpeaking = "Speaking/SpeakingChallenge";
constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

// Puts all alternatives into one result, in the order given, which is the order in which the
// transcripts reach the host. Since it adds a result even for an empty list, tests that need a
// response without results create one directly.
std::shared_ptr<SpeechRecognitionResponse> response(std::vector<std::pair<std::string, double>> alternatives) {
    auto r = std::make_shared<SpeechRecognitionResponse>();
    r->results.emplace_back();
    for (auto& [text, confidence] : alternatives) r->results[0].alternatives.push_back({text, confidence});
    return r;
}

// One channel at 44100 samples a second, so a clip of 44100 samples lasts one second and the short
// ones used in most tests are over almost at once.
std::shared_ptr<engine::AudioClip> clipOf(std::vector<float> samples) {
    return std::make_shared<engine::AudioClip>("Recording", 1, 44100, std::move(samples));
}

// Starts each test with the microphone permission granted and a new fake recogniser installed, so
// its counts of starts and stops begin at zero.
class Speaking : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        registerPopUpDialogTemplates();
        recogniser = std::make_shared<FakeCloudSpeechClient>();
        engine::platform::CloudSpeechClient::setCurrent(recogniser);
        auto& permissions = engine::platform::Permissions::current();
        permissions.resetForTests();
        // The request is only queued until deliverPending runs. Settling it here lets a press on
        // record start the recogniser at once in the tests below.
        permissions.request(kMicrophone, nullptr);
        permissions.deliverPending();
    }
    // Permissions and the current speech client outlive the fixture, so both are cleared here to
    // keep a refusal or this fake from reaching a later test.
    void TearDown() override {
        engine::platform::Permissions::current().resetForTests();
        engine::platform::CloudSpeechClient::setCurrent(nullptr);
        ChallengeTest::TearDown();
    }

    SpeakingChallengeComponent* lesson() {
        auto* challenge = openLesson<SpeakingChallengeComponent>(kSpeaking, {word("w1", "dog", "Hund")},
                                                                 OptionTypes::TARGET, "Say:", "Hund");
        // The host compares transcripts with the spoken word itself, so this is the target text
        // "Hund" and not the word's ID "w1".
        host.correctWordID = "Hund";
        harness.step(1);
        return challenge;
    }
    // Leaves the screen analysing. Nothing further happens until the test calls recognise or fail
    // on the fake.
    void recordAndStop(SpeakingChallengeComponent* challenge) {
        press(challenge->recordButton->gameObject());
        press(challenge->stopButton->gameObject());
    }

    // The same object that is installed as the current client, kept here so that tests can read
    // its counters and feed it results.
    std::shared_ptr<FakeCloudSpeechClient> recogniser;
};

TEST_F(Speaking, ConfidenceBandsGiveTheShownFractionAndItsLine) {
    struct Case {
        float confidence;
        float low, high;
        const char* line;
    };
    // The values probe the edges of the bands: 0.985 is already perfect while 0.98 still belongs
    // to the band below, which reaches down to 0.90. Zero and negative confidences come back
    // unchanged.
    for (const Case& c : {Case{0.985f, 1.0f, 1.0f, "LSpeakingPerfectWord"}, Case{0.98f, 0.95f, 0.99f, "LSpeakingCorrectWord5"},
                          Case{0.90f, 0.95f, 0.99f, "LSpeakingCorrectWord5"}, Case{0.85f, 0.90f, 0.94f, "LSpeakingCorrectWord4"},
                          Case{0.70f, 0.80f, 0.89f, "LSpeakingCorrectWord3"}, Case{0.65f, 0.70f, 0.79f, "LSpeakingCorrectWord2"},
                          Case{0.30f, 0.40f, 0.69f, "LSpeakingCorrectWord1"}, Case{0.0f, 0.0f, 0.0f, ""},
                          Case{-0.25f, -0.25f, -0.25f, ""}}) {
        // Within a band the shown value is drawn at random, for example 0.90 to 0.94 for a
        // confidence of 0.85, so each case is repeated to try the range.
        for (int draw = 0; draw < 20; ++draw) {
            std::string line;
            const float shown = SpeakingChallengeComponent::normaliseConfidence(c.confidence, line);
            EXPECT_GE(shown, c.low - 1e-6f) << c.confidence;
            EXPECT_LE(shown, c.high + 1e-6f) << c.confidence;
            // Rounding again must change nothing, which proves that the value already has two
            // decimals.
            EXPECT_FLOAT_EQ(shown, SpeakingChallengeComponent::roundDecimalTo2DP(shown));
            EXPECT_EQ(line, c.line);
        }
    }
}

TEST_F(Speaking, LinesAreOnePieceAndTheClockHasLeadingZeros) {
    for (int draw = 0; draw < 20; ++draw) {
        // The slash separates the alternatives, and the result must be one whole piece without it.
        // A text without a slash has a single piece and comes back as it is.
        const std::string line = SpeakingChallengeComponent::pickLine("Wow!/Spot on!/High Five!");
        EXPECT_TRUE(line == "Wow!" || line == "Spot on!" || line == "High Five!") << line;
    }
    EXPECT_EQ(SpeakingChallengeComponent::pickLine("Perfect!"), "Perfect!");
    EXPECT_EQ(SpeakingChallengeComponent::clockText(0, 59), "00:59");
    EXPECT_EQ(SpeakingChallengeComponent::clockText(1, 0), "01:00");
    EXPECT_EQ(SpeakingChallengeComponent::clockText(12, 5), "12:05");
}

TEST_F(Speaking, LessonSendsEveryTranscriptOnceAndReportsThePercentage) {
    auto* challenge = lesson();
    press(challenge->recordButton->gameObject());
    EXPECT_EQ(recogniser->starts, 1);
    // With voice detection off, a pause in speech does not end the recording, which fits the
    // bubble asking the learner to tap.
    EXPECT_FALSE(recogniser->lastVoiceDetection);
    EXPECT_TRUE(challenge->stopButton->gameObject()->activeSelf());
    EXPECT_EQ(challenge->promptBubbleText->text(), "Tap to stop");
    press(challenge->stopButton->gameObject());
    EXPECT_EQ(recogniser->stops, 1);
    EXPECT_TRUE(challenge->analyzingIcon->activeSelf());
    // A confidence of 0.985 falls in the perfect band, the one positive band with a fixed result,
    // so exactly 100 can be expected for the score and the display.
    recogniser->recognise(response({{"Hund", 0.985}, {"Hunt", 0.4}}));
    ASSERT_EQ(host.answers.size(), 1u);
    // All alternatives travel in a single answer, so the host can match any of them against the
    // correct word.
    EXPECT_EQ(host.answers[0].answerWordIDs, (std::vector<std::string>{"Hund", "Hunt"}));
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0], 100);
    EXPECT_EQ(challenge->resultsIcon->percentDisplay->text(), "100%");
    EXPECT_EQ(challenge->promptText->text(), "Accuracy for");
    EXPECT_EQ(challenge->questionText->text(), "Hund");
    EXPECT_TRUE(challenge->continueButton->interactable);
    EXPECT_FALSE(challenge->retryButton->gameObject()->activeSelf());
    // A late second recognition sends nothing more.
    recogniser->recognise(response({{"Hund", 0.9}}));
    EXPECT_EQ(host.answers.size(), 1u);
}

TEST_F(Speaking, ZeroConfidenceShowsZeroOnRed) {
    auto* challenge = lesson();
    recordAndStop(challenge);
    recogniser->recognise(response({{"Hund", 0.0}}));
    // The word was right, so a score of 0 is still reported. This differs from a wrong word, which
    // also shows 0% but reports no score at all.
    EXPECT_EQ(host.scores.at(0), 0);
    EXPECT_EQ(challenge->resultsIcon->percentDisplay->text(), "0%");
    EXPECT_EQ(challenge->resultsIcon->resultsBackgrounds[0]->color, colour(&ColourDataDefs::newAppRed));
}

TEST_F(Speaking, WrongVerdictOffersRetryWhichReopensTheAnswer) {
    auto* challenge = lesson();
    recordAndStop(challenge);
    // The high confidence is deliberate: it belongs to the wrong word, so it must not appear in
    // the percentage.
    recogniser->recognise(response({{"Katze", 0.9}}));
    EXPECT_EQ(host.verdicts, std::vector<bool>{false});
    EXPECT_TRUE(host.scores.empty());
    EXPECT_TRUE(challenge->retryButton->gameObject()->activeSelf());
    EXPECT_EQ(challenge->resultsIcon->percentDisplay->text(), "0%");
    EXPECT_EQ(challenge->resultText->text(), "That didn't sound right") << "localised learners read the line too";
    EXPECT_TRUE(challenge->resultText->transform()->parent()->gameObject()->activeSelf());
    press(challenge->retryButton->gameObject());
    ASSERT_EQ(host.analytics.size(), 1u);
    EXPECT_EQ(host.analytics[0].analyticsID, "lessonSpeakingChallengeRetry");
    EXPECT_TRUE(challenge->recordButton->gameObject()->activeSelf());
    recordAndStop(challenge);
    // A confidence of 0.75 lies in the band shown as 0.80 to 0.89, hence the range for the score.
    // Both attempts count as answers, but only the right one is scored.
    recogniser->recognise(response({{"Hund", 0.75}}));
    EXPECT_EQ(host.answers.size(), 2u);
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_GE(host.scores[0], 80);
    EXPECT_LE(host.scores[0], 89);
}

TEST_F(Speaking, FailuresReturnToReadyWithoutAnAnswer) {
    auto* challenge = lesson();
    recordAndStop(challenge);
    // A response without results and a failure of the service are handled alike: no answer is sent
    // and the learner can record again.
    recogniser->recognise(std::make_shared<SpeechRecognitionResponse>());
    EXPECT_TRUE(host.answers.empty());
    EXPECT_TRUE(challenge->recordButton->gameObject()->activeSelf());
    EXPECT_TRUE(challenge->retryButton->gameObject()->activeSelf());
    // Recording again straight after the first failure also proves that the screen really was
    // ready, not just showing the button.
    recordAndStop(challenge);
    recogniser->fail("network down");
    EXPECT_TRUE(host.answers.empty());
    EXPECT_FALSE(challenge->analyzingIcon->activeSelf());
}

TEST_F(Speaking, RefusedMicrophoneShowsTheDialogAndDoesNotRecord) {
    auto& permissions = engine::platform::Permissions::current();
    // The fixture has already granted the microphone, so that grant is cleared before a policy
    // that refuses goes in.
    permissions.resetForTests();
    permissions.setGrantPolicyForTests([](const std::string&) { return false; });
    auto* challenge = lesson();
    press(challenge->recordButton->gameObject());
    auto* granter = engine::GameObject::findObjectOfType<AndroidPermissionGranter>();
    ASSERT_NE(granter, nullptr);
    // The refusal is still pending at this point. It is delivered first and the app regains focus
    // afterwards, as after a system dialog closes, and only then is the challenge's own dialog
    // expected.
    permissions.deliverPending();
    granter->OnApplicationFocus(true);
    EXPECT_EQ(recogniser->starts, 0);
    ASSERT_TRUE(challenge->androidPermissionDialog->gameObject()->activeSelf());
    EXPECT_EQ(challenge->androidPermissionDialog->uiHeaderText->text(), "Microphone access");
    EXPECT_EQ(challenge->androidPermissionDialog->uiBodyText->text(), "Please allow microphone access to practise speaking.");
    challenge->androidPermissionDialog->onOK();
    EXPECT_FALSE(challenge->androidPermissionDialog->gameObject()->activeSelf());
}

TEST_F(Speaking, AdapterReportsEmptyResultsAsNoWordsAndLeavesTheRecogniserWhenDestroyed) {
    auto* object = engine::GameObject::create("Adapter");
    auto* adapter = object->addComponent<SpeechRecognitionComponent>();
    std::vector<std::string> failures;
    int successes = 0;
    adapter->initSpeech([&](const auto&) { ++successes; }, [&](const std::string& m) { failures.push_back(m); }, "de_DE");
    harness.step(1);
    adapter->startRecord();
    EXPECT_EQ(recogniser->language, "de_DE");
    // A null response and one without results must both end as "No words detected". The third
    // response has an alternative and is the only success.
    recogniser->recognise(nullptr);
    recogniser->recognise(std::make_shared<SpeechRecognitionResponse>());
    recogniser->recognise(response({{"x", 0.5}}));
    EXPECT_EQ(failures, (std::vector<std::string>{"No words detected", "No words detected"}));
    EXPECT_EQ(successes, 1);
    engine::destroyImmediate(object);
    EXPECT_EQ(recogniser->listenerCount(), 0);
    // The callbacks refer to local variables of this test, so a destroyed adapter must no longer
    // be reached by the recogniser. A late failure therefore leaves the list at two entries.
    recogniser->fail("late");
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(Speaking, SilenceIsTrimmedFromBothEnds) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        std::vector<float> kept;  // empty: none
    };
    // Only the ends are cut. In the lead-in case the two zeros in front and the two behind go,
    // while the zero between -0.2 and 0.1 stays, and a negative sample counts as sound just as a
    // positive one does.
    for (const Case& c : {Case{"all silent", {0, 0, 0, 0}, {}}, Case{"empty", {}, {}},
                          Case{"lead-in and tail", {0, 0, 0.5f, -0.2f, 0, 0.1f, 0, 0}, {0.5f, -0.2f, 0, 0.1f}},
                          Case{"one loud sample at the start", {0.3f, 0, 0}, {0.3f}},
                          Case{"loud throughout", {0.1f, 0.2f}, {0.1f, 0.2f}}}) {
        SCOPED_TRACE(c.name);
        auto trimmed = NonSpeechRecognitionComponent::TrimSilence(c.samples, 0, 1, 44100);
        // When no sound remains the result is null, not a clip of length zero, so there is nothing
        // further to compare.
        if (c.kept.empty()) {
            EXPECT_EQ(trimmed, nullptr);
            continue;
        }
        ASSERT_NE(trimmed, nullptr);
        EXPECT_EQ(trimmed->name(), "TempClip");
        EXPECT_EQ(trimmed->data(), c.kept);
        EXPECT_EQ(trimmed->frequency(), 44100);
    }
}

TEST_F(Speaking, CaptureStopWithoutStartReportsNothing) {
    auto* object = engine::GameObject::create("Capture");
    auto* capture = object->addComponent<NonSpeechRecognitionComponent>();
    int reports = 0;
    capture->initSpeech([&](std::shared_ptr<engine::AudioClip>) { ++reports; }, nullptr);
    capture->stopRecord();
    // Two frames pass before the count is read, so that a report made later than the stop itself
    // would be noticed too.
    harness.step(2);
    EXPECT_EQ(reports, 0);
}

TEST_F(Speaking, AssessmentSavesTheRecordingAsWavAndAnswersWithTheUploadedAddress) {
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    harness.step(1);
    EXPECT_FALSE(challenge->skipButton->activeSelf());
    // Calls the callback that the capture component would use for a finished recording, which
    // spares the test a real device.
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.1f, -0.2f, 0.3f}));
    EXPECT_TRUE(challenge->saveButton->gameObject()->activeSelf());
    EXPECT_TRUE(challenge->retryButton->gameObject()->activeSelf());
    press(challenge->saveButton->gameObject());
    ASSERT_EQ(host.uploads.size(), 1u);
    // A RIFF file opens with 12 bytes: the letters "RIFF", a size and a form type. The length is
    // asserted first because the next line reads the first four bytes.
    ASSERT_GE(host.uploads[0].size(), 12u);
    EXPECT_EQ(std::string(host.uploads[0].begin(), host.uploads[0].begin() + 4), "RIFF");
    // Saving only starts the upload. The item ends when the reply arrives, because the answer is
    // the address that the reply contains.
    EXPECT_EQ(host.ends, 0);
    challenge->onAudioUploadComplete(R"({"success":true,"URL":"http://127.0.0.1/a1_q0.wav"})");
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "http://127.0.0.1/a1_q0.wav");
    EXPECT_EQ(host.ends, 1);
    EXPECT_EQ(challenge->resultsIcon->percentDisplay->text(), "Saved");
    // A repeated reply must not answer a second time or replace the address already sent.
    challenge->onAudioUploadComplete(R"({"success":true,"URL":"http://127.0.0.1/again.wav"})");
    EXPECT_EQ(host.answers.size(), 1u);
    // The assessment's closing verdict finds no recognition: the saved screen stays as it is.
    challenge->onResult("", "", false);
    EXPECT_TRUE(challenge->resultsIcon->gameObject()->activeSelf());
    EXPECT_EQ(challenge->resultsIcon->percentDisplay->text(), "Saved") << "not reset to record";
}

TEST_F(Speaking, AnUploadReplyWithoutAStoredRecordingIsNoAnswerAndOffersARetry) {
    // The first reply has an address but reports no success, and the last is not JSON at all.
    // Neither may pass for a stored recording, and both have to leave the clip available.
    for (const char* reply : {R"({"success":false,"URL":"http://127.0.0.1/a.wav"})", R"({"success":true,"URL":""})",
                              "<html>gateway error</html>"}) {
        SCOPED_TRACE(reply);
        host.reset();
        auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
        challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.5f}));
        press(challenge->saveButton->gameObject());
        ASSERT_EQ(host.uploads.size(), 1u);
        challenge->onAudioUploadComplete(reply);
        EXPECT_TRUE(host.answers.empty());
        EXPECT_EQ(host.ends, 0);
        EXPECT_NE(challenge->recordedClip(), nullptr) << "the recording is kept";
        EXPECT_TRUE(challenge->recordButton->gameObject()->activeSelf());
        EXPECT_TRUE(challenge->retryButton->gameObject()->activeSelf());
        EXPECT_TRUE(challenge->saveButton->gameObject()->activeSelf()) << "it can be sent again";
        EXPECT_FALSE(challenge->answered());
        // The host lets go before the screen is destroyed, as the next reply gets a screen of its
        // own.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(Speaking, WithoutAMicrophoneTheAssessmentSaysSoAndLetsTheLearnerGoOn) {
    // The test depends on there being no capture device, so it stops here on a machine that has
    // one.
    ASSERT_TRUE(engine::Microphone::devices().empty()) << "headless, no capture device";
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    harness.step(1);
    press(challenge->recordButton->gameObject());
    harness.step(1);
    ASSERT_TRUE(challenge->androidPermissionDialog->gameObject()->activeSelf());
    EXPECT_EQ(challenge->androidPermissionDialog->uiHeaderText->text(), "Microphone access");
    EXPECT_EQ(challenge->androidPermissionDialog->uiBodyText->text(),
              "No microphone was found. Save to go on without a recording.");
    challenge->androidPermissionDialog->onOK();
    // Closing the dialog is what brings the save button. With no recording behind it, saving
    // uploads nothing, sends no answer and simply ends the item.
    ASSERT_TRUE(challenge->saveButton->gameObject()->activeSelf());
    press(challenge->saveButton->gameObject());
    EXPECT_TRUE(host.uploads.empty());
    EXPECT_TRUE(host.answers.empty());
    EXPECT_EQ(host.ends, 1) << "the item goes on as a skipped one";
}

TEST_F(Speaking, AssessmentEndsWithoutAnswerOnSkipOrSilence) {
    struct Case {
        const char* name;
        // 0 skips through the challenge itself, and 1 delivers a silent recording and saves it.
        int action;
    };
    for (const Case& c : {Case{"skip", 0}, Case{"silent recording", 1}}) {
        SCOPED_TRACE(c.name);
        host.reset();
        AssessmentChallengeInitModel model = assessmentModel({});
        model.canSkip = true;
        auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, model, "Say:", "apple");
        if (c.action == 0) challenge->onSkipChallenge();
        if (c.action == 1) {
            // Silence arrives as a null clip, the same value that TrimSilence returns when nothing
            // but silence was recorded.
            challenge->nonSpeechRecognitionComponent->_onSuccess(nullptr);
            press(challenge->saveButton->gameObject());
        }
        EXPECT_TRUE(host.answers.empty());
        EXPECT_EQ(host.ends, 1);
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(Speaking, FailedUploadReturnsToReadyAndTheKeptRecordingCanBeSentAgain) {
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    const float y = challenge->retryButton->transform()->localPosition().y;
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.5f}));
    // A second recording must not push the retry button down again: from its first height y it
    // ends at y - 80, not y - 160.
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.5f}));
    EXPECT_FLOAT_EQ(challenge->retryButton->transform()->localPosition().y, y - 80);
    press(challenge->saveButton->gameObject());
    ASSERT_EQ(host.uploads.size(), 1u);
    challenge->onAudioUploadFailed("");
    EXPECT_TRUE(challenge->recordButton->gameObject()->activeSelf());
    EXPECT_EQ(host.ends, 0);
    ASSERT_TRUE(challenge->saveButton->gameObject()->activeSelf()) << "the kept recording is not lost";
    press(challenge->saveButton->gameObject());
    ASSERT_EQ(host.uploads.size(), 2u);
    // Byte for byte the same upload, which shows that the clip kept after the failure is the one
    // sent again.
    EXPECT_EQ(host.uploads[1], host.uploads[0]);
    challenge->onAudioUploadComplete(R"({"success":true,"URL":"http://127.0.0.1/a1_q0.wav"})");
    EXPECT_EQ(host.lastAnswer(), "http://127.0.0.1/a1_q0.wav");
    EXPECT_EQ(host.ends, 1);
}

TEST_F(Speaking, ThePlaybackBarSlidesOutOfItsPlayButtonAndARetryPutsItAway) {
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    harness.step(1);
    engine::Transform* player = challenge->playbackSource->transform();
    // Looks parts up by their path below the player, so renaming or moving a child in the prefab
    // breaks these tests.
    const auto part = [&](const std::string& path) { return player->find(path)->gameObject()->rectTransform(); };
    engine::RectTransform* bar = challenge->playbackSource->getComponent<AudioPlayerComponent>()->bar.get();
    engine::RectTransform* handle = challenge->playbackSource->getComponent<AudioPlayerComponent>()->handle.get();
    // Pairs a moving part with the position it must return to.
    struct Rest {
        engine::RectTransform* part;
        engine::Vector2 home;
    };
    // The resting positions have to be noted before a recording arrives, because the slide begins
    // by moving these parts away from them.
    const std::vector<Rest> sliding = {{part("Background"), part("Background")->anchoredPosition},
                                       {bar, bar->anchoredPosition}, {handle, handle->anchoredPosition}};
    engine::RectTransform* mask = part("Mask");
    const engine::Vector2 maskHome = mask->anchoredPosition;
    engine::Transform* button = challenge->playbackButton->transform();

    // One second of a constant 0.25, followed by readings at set moments: the button shrinks
    // during the first second, the bar then slides for about one second and its mask for about
    // two.
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf(std::vector<float>(44100, 0.25f)));
    EXPECT_TRUE(challenge->playbackButton->gameObject()->activeSelf());
    harness.stepSeconds(0.5);
    // The button shrinks towards a fifth of its size in a second; the bar waits.
    EXPECT_LT(button->localScale().x, 0.9f);
    EXPECT_GT(button->localScale().x, 0.2f);
    EXPECT_FALSE(player->parent()->gameObject()->activeSelf());

    // Now 1.05 seconds in, just past the shrinking, so the bar is visible and its parts are still
    // close to the play button.
    harness.stepSeconds(0.55);
    ASSERT_TRUE(player->parent()->gameObject()->activeSelf());
    EXPECT_NEAR(button->localScale().x, 0.2f, 0.01f);
    // The bar's parts start from the play button and the mask from where the handle rests.
    const float playX = part("PlayButton")->position().x;
    for (const auto& rest : sliding) {
        EXPECT_NEAR(rest.part->position().x, playX, 60.0f) << rest.part->gameObject()->name;
    }
    EXPECT_LT(mask->anchoredPosition.x, maskHome.x - 100);

    // At 2.15 seconds the parts are home and the button sits on the marker below the play button,
    // while the mask is still on its way until the last reading at 3.15.
    harness.stepSeconds(1.1);
    for (const auto& rest : sliding) {
        EXPECT_NEAR(rest.part->anchoredPosition.x, rest.home.x, 0.5f) << rest.part->gameObject()->name;
    }
    EXPECT_NEAR(button->position().x, part("PlayButton/Position")->position().x, 0.5f);
    EXPECT_NEAR(button->position().y, part("PlayButton/Position")->position().y, 0.5f);
    // The mask takes twice as long to uncover the track.
    EXPECT_LT(mask->anchoredPosition.x, maskHome.x - 1);
    harness.stepSeconds(1.0);
    EXPECT_NEAR(mask->anchoredPosition.x, maskHome.x, 0.5f);

    // A retry puts the button back, whole, where the stop button is, and hides the bar.
    press(challenge->retryButton->gameObject());
    EXPECT_FALSE(player->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(challenge->playbackButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
    EXPECT_NEAR(button->position().x, challenge->stopButton->transform()->position().x, 0.5f);
    EXPECT_NEAR(button->position().y, challenge->stopButton->transform()->position().y, 0.5f);
}

TEST_F(Speaking, ARetryDuringTheSlideLeavesNoPartOutOfPlace) {
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    harness.step(1);
    engine::RectTransform* mask = challenge->playbackSource->transform()->find("Mask")->gameObject()->rectTransform();
    const engine::Vector2 home = mask->anchoredPosition;
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.5f}));
    harness.stepSeconds(1.5);
    // Confirms that the slide is really under way, since a retry before or after it would prove
    // nothing about an interruption.
    ASSERT_LT(mask->anchoredPosition.x, home.x - 1);
    press(challenge->retryButton->gameObject());
    // Longer than the mask's whole slide, so a movement left running by the retry would have ended
    // or shown itself by now.
    harness.stepSeconds(2.5);
    EXPECT_NEAR(mask->anchoredPosition.x, home.x, 0.5f);
}

TEST_F(Speaking, PracticeArrivesByNameAndItsSaveNeverUploads) {
    auto* challenge = open<SpeakingChallengeComponent>(kSpeaking);
    // Practice is started by a message with the method's name and the model inside std::any, not
    // through the helper for assessments. The host is therefore attached by hand on the next line.
    challenge->gameObject()->sendMessage("initTest", std::any(assessmentModel({})));
    host.listen(challenge, false);
    EXPECT_TRUE(challenge->isPractice());
    EXPECT_EQ(challenge->questionText->text(), "Bread");
    challenge->nonSpeechRecognitionComponent->_onSuccess(clipOf({0.5f}));
    press(challenge->saveButton->gameObject());
    EXPECT_TRUE(host.uploads.empty());
    EXPECT_EQ(host.ends, 1);
}

TEST_F(Speaking, AssessmentClockRunsInRealSeconds) {
    // Stands in for a capture device, so pressing record really starts a recording and with it the
    // clock.
    engine::Microphone::setTestSource(clipOf({0.5f, 0.25f}));
    auto* challenge = openAssessment<SpeakingChallengeComponent>(kSpeaking, assessmentModel({}), "Say:", "apple");
    press(challenge->recordButton->gameObject());
    EXPECT_EQ(challenge->timer->text(), "00:00");
    // The clock shows whole seconds that have passed, so 2.1 seconds read as "00:02". The extra
    // tenth keeps the reading away from the change of second.
    harness.stepSeconds(2.1);
    EXPECT_EQ(challenge->timer->text(), "00:02");
    // The test source is not tied to the fixture. Left in place, it would give later tests a
    // microphone that they expect to be absent.
    engine::Microphone::clearTestSource();
}

TEST_F(Speaking, Screenshots) {
    auto* challenge = lesson();
    // The continue button's entrance is over.
    harness.stepSeconds(1);
    auto shot = screenshot("Speaking");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Say:");
    expectShown(*shot, challenge->questionText.get(), "Hund");
    // Ready: the bubble that asks to record, in the ready orange, above Skip and Continue.
    EXPECT_TRUE(challenge->recordButton->gameObject()->activeInHierarchy());
    expectInPlace(challenge->promptBubble->rectTransform());
    EXPECT_TRUE(challenge->promptBubbleText->isActiveAndEnabled());
    EXPECT_FALSE(challenge->promptBubbleText->text().empty());
    EXPECT_EQ(challenge->promptBubbleText->color, colour(&ColourDataDefs::newAppOrange));
    EXPECT_TRUE(testsupport::showsInk(*shot, challenge->promptBubbleText->rectTransform()));
    expectInPlace(challenge->skipBtn.get());
    EXPECT_TRUE(testsupport::showsInk(*shot, challenge->skipBtn->rectTransform(), 0.005f));
    // Screen y grows upwards, so the smaller y means that skip starts lower than the bubble.
    EXPECT_LT(testsupport::regionOf(challenge->skipBtn->rectTransform()).y + 1,
              testsupport::regionOf(challenge->promptBubble->rectTransform()).y);
    // Continue waits, greyed, for a recording.
    EXPECT_FALSE(challenge->continueButton->interactable);
    expectInPlace(challenge->continueButton.get());
    EXPECT_FALSE(testsupport::showsFill(*shot, challenge->continueButton->rectTransform(), colour(&ColourDataDefs::appBlue), 0.2f));

    recordAndStop(challenge);
    recogniser->recognise(response({{"Hund", 0.95}}));
    harness.stepSeconds(1);
    shot = screenshot("Speaking_result");
    ASSERT_TRUE(shot);
    // A right answer: its share in the result, on white, and continue offered.
    auto* percent = challenge->resultsIcon->percentDisplay.get();
    ASSERT_TRUE(percent->isActiveAndEnabled());
    // A confidence of 0.95 is shown as a random value from 95 to 99, so the test looks for the
    // percent sign and not for a number.
    EXPECT_EQ(percent->text().back(), '%');
    EXPECT_TRUE(testsupport::showsInk(*shot, percent->rectTransform()));
    expectInPlace(challenge->resultsIcon.get());
    for (const auto& background : challenge->resultsIcon->resultsBackgrounds) {
        EXPECT_EQ(background->color, colour(&ColourDataDefs::fullWhite));
    }
    EXPECT_FALSE(challenge->retryButton->gameObject()->activeInHierarchy());
    expectContinue(*shot, challenge, &ColourDataDefs::appBlue);
}

}  // namespace

#include "app/challenges/AudioTools.h"

namespace {

TEST(AudioTools, IncreaseVolumeScalesEverySampleInPlace) {
    std::vector<float> samples{0.1f, -0.2f, 0.0f};
    auto& same = AudioTools::IncreaseVolume(samples, 2);
    // The function returns a reference to the vector it was given, so the caller's samples are
    // changed and no copy is made. Doubling turns 0.1 into 0.2 and -0.2 into -0.4, and a silent
    // sample stays exactly 0.
    EXPECT_EQ(&same, &samples);
    EXPECT_NEAR(samples[0], 0.2f, 1e-5);
    EXPECT_NEAR(samples[1], -0.4f, 1e-5);
    EXPECT_EQ(samples[2], 0.0f);
}

}  // namespace
