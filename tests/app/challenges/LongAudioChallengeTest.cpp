/*
 * Checks how challenges with a long audio passage show and feed their audio player. The audio
 * source reaches the player in two ways: an assessment item carries it in its init model, while a
 * lesson passage takes it from the object named "FSMController". The clip can arrive after the
 * screen has opened, and playback then starts without a press. Where a lesson has no source or no
 * clip, the player stays visible and shows a notice instead. The last test covers the speaker
 * button's bounce and the animator on a continue button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/challenges/ListeningChallengeComponent.h"
#include "app/challenges/ListeningIconComponent.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/challenges/ReorderingChallengeComponent.h"
#include "app/challenges/SentenceChallengeComponent.h"
#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/challenges/WritingChallengeComponent.h"
#include "app/ui/AudioPlayerComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kPassage = "https://content.example/audio/passage.ogg";

class LongAudio : public ChallengeTest {
protected:
    // Makes a new source for each test, after the base fixture is set up. playOnAwake is off, so
    // any playback a test sees was started by the challenge. It gets no clip here: tests add one
    // when they want the download to have arrived.
    void SetUp() override {
        ChallengeTest::SetUp();
        source = engine::GameObject::create("ContentAudio")->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    // 8000 * 6 samples in one channel at 8000 per second make 6 seconds. The Screenshot test
    // divides by that 6, so a change of length must be made there too.
    static std::shared_ptr<engine::AudioClip> passage() {
        return engine::AudioClip::create("Passage", 8000 * 6, 1, 8000);
    }
    // Builds an item with all that the player needs: the flag, the address and the source to play
    // from. The source still has no clip at this point.
    AssessmentChallengeInitModel longAudioItem(std::vector<std::string> options) {
        AssessmentChallengeInitModel model = assessmentModel(std::move(options));
        model.longAudio = true;
        model.questionAudio = kPassage;
        model.contentAudioSource = source;
        return model;
    }
    // A null holder gives null, so callers can assert on the result alone.
    static AudioPlayerComponent* playerIn(engine::GameObject* holder) {
        return holder ? holder->getComponentInChildren<AudioPlayerComponent>(true) : nullptr;
    }
    // A player without a Notice object counts as showing none, and so does a notice that is active
    // itself but sits under an inactive parent.
    static bool noticeShown(AudioPlayerComponent* player) {
        auto* notice = player->transform()->find("Slider/Notice");
        return notice && notice->gameObject()->activeInHierarchy();
    }

    // A plain pointer to the component made in SetUp; the fixture does not delete it.
    engine::AudioSource* source = nullptr;
};

TEST_F(LongAudio, EveryLongAudioScreenBindsItsPlayerToTheItemsAudio) {
    // The screens name their containers and speaker buttons differently, so each case brings its
    // own getters. A getter casts the base pointer without a check, so its class must be the one
    // that the location opens.
    struct Case {
        const char* location;
        std::function<engine::GameObject*(BaseLessonChallengeComponent*)> holder;
        std::function<engine::GameObject*(BaseLessonChallengeComponent*)> audioButton;
    } cases[] = {
        {"ListeningIcon/ListeningIconChallenge",
         [](auto* c) { return static_cast<ListeningIconComponent*>(c)->longAudioPlayerContainer.get(); },
         [](auto* c) { return static_cast<ListeningIconComponent*>(c)->audioButton.get(); }},
        {"Listening/ListeningChallenge",
         [](auto* c) { return static_cast<ListeningChallengeComponent*>(c)->longAudioPlayerContainer.get(); },
         [](auto* c) { return static_cast<ListeningChallengeComponent*>(c)->audioButtonObj.get(); }},
        {"Sentence/SentenceChallenge",
         [](auto* c) { return static_cast<SentenceChallengeComponent*>(c)->longAudioBtnContainer.get(); },
         [](auto* c) { return static_cast<SentenceChallengeComponent*>(c)->audioButtonContainer.get(); }},
        {"Reordering/ReorderingChallenge",
         [](auto* c) { return static_cast<ReorderingChallengeComponent*>(c)->longAudioPlayerContainer.get(); },
         [](auto* c) { return static_cast<ReorderingChallengeComponent*>(c)->audioButtonObj.get(); }},
        {"Writing/WritingChallenge",
         [](auto* c) { return static_cast<WritingChallengeComponent*>(c)->longAudioPlayerContainer.get(); },
         [](auto* c) { return static_cast<WritingChallengeComponent*>(c)->audioButton.get(); }},
        {"Speaking/SpeakingChallenge",
         [](auto* c) { return static_cast<SpeakingChallengeComponent*>(c)->longAudioPlayerContainer.get(); },
         [](auto* c) { return static_cast<SpeakingChallengeComponent*>(c)->audioButton.get(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto* challenge = openAssessment<BaseLessonChallengeComponent>(c.location, longAudioItem({"one", "two", "three"}),
                                                                       "Listen", "What is said?");
        ASSERT_NE(challenge, nullptr);
        harness.step(3);
        engine::GameObject* holder = c.holder(challenge);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->activeInHierarchy());
        // A screen may lack a speaker button; where there is one, the long player takes its place
        // and it must be hidden.
        if (auto* button = c.audioButton(challenge)) {
            EXPECT_FALSE(button->activeSelf());
        }
        auto* player = playerIn(holder);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->_audioSource.get(), source);
        EXPECT_EQ(player->_audioURL, kPassage);
        // No clip has been set yet, but a source is bound, so the player waits quietly instead of
        // reporting missing audio.
        EXPECT_FALSE(noticeShown(player));
        EXPECT_NE(holder->getComponent<engine::AspectRatioFitter>(), nullptr) << "re-fitted on the overlay canvas";

        // The clip arrives as the assessment's download delivers it; the passage starts by itself.
        source->setClip(passage());
        // 1.5 of 6 seconds is a quarter of the passage, so a fill above 0.1 leaves room for a late
        // start.
        harness.stepSeconds(1.5);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(player->fill->fillAmount, 0.1f);
        // The cases share one source. Stopping it and taking the clip away lets the next screen
        // also open with nothing loaded.
        source->stop();
        source->setClip(nullptr);
        engine::destroyImmediate(challenge->gameObject());
        harness.step();
    }
}

TEST_F(LongAudio, TheListeningPassagePlaysFromTheLessonControllersSource) {
    // The challenge is not handed this source; the player has to find it through the controller
    // object, which therefore exists before the challenge opens.
    auto* controller = engine::GameObject::create("FSMController");
    auto* lessonSource = controller->addComponent<engine::AudioSource>();
    lessonSource->playOnAwake = false;
    lessonSource->setClip(passage());
    auto* challenge = open<ListeningChallengeComponent>("Listening/ListeningChallenge");
    challenge->setPromptText("Listen to the passage");
    challenge->initSuperChallenge({"yes", "no", "maybe"}, {kPassage}, {}, {}, 2, false);
    auto* player = playerIn(challenge->longAudioPlayerContainer.get());
    ASSERT_NE(player, nullptr);
    // The same component, not merely an equal clip: playback must run on the lesson's own source.
    EXPECT_EQ(player->_audioSource.get(), lessonSource);
    harness.stepSeconds(0.5);
    EXPECT_TRUE(lessonSource->isPlaying()) << "the passage starts by itself";
    EXPECT_FALSE(noticeShown(player));
}

TEST_F(LongAudio, APassageWithoutAudioOrControllerShowsItsPlayerAndSaysSo) {
    // Two ways to have nothing to play: an address but no controller to play it, and a controller
    // whose source has no clip, with an empty clip list.
    struct Case {
        const char* name;
        bool controller;
        std::vector<std::string> clips;
    } cases[] = {{"no controller", false, {kPassage}}, {"no clip", true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays null in the case without a controller, which is why the clean-up below tests it.
        engine::GameObject* controller = nullptr;
        if (c.controller) {
            controller = engine::GameObject::create("FSMController");
            controller->addComponent<engine::AudioSource>()->playOnAwake = false;
        }
        auto* challenge = open<ListeningChallengeComponent>("Listening/ListeningChallenge");
        challenge->initSuperChallenge({"yes", "no"}, c.clips, {}, {}, 1, false);
        harness.stepSeconds(1);
        EXPECT_TRUE(challenge->longAudioPlayerContainer->activeInHierarchy());
        auto* player = playerIn(challenge->longAudioPlayerContainer.get());
        ASSERT_NE(player, nullptr);
        // Asserted rather than expected, since the next line reads the notice's text through the
        // same path.
        ASSERT_TRUE(noticeShown(player));
        const auto* notice = player->transform()->find("Slider/Notice")->gameObject()->getComponent<engine::Text>();
        EXPECT_EQ(notice->text(), "No audio");
        // With nothing to play there is no position to show, so the handle is hidden while the
        // rest of the player stays.
        EXPECT_FALSE(player->transform()->find("Slider/Handle")->gameObject()->activeSelf());
        // The options still answer.
        EXPECT_EQ(optionsUnder<MatchSourceTargetAnswerOptionComponent>(challenge->optionPanel->transform()).size(), 2u);
        engine::destroyImmediate(challenge->gameObject());
        // Removed with its case, so no controller or source is left for a later one to find.
        if (controller) engine::destroyImmediate(controller);
        harness.step();
    }
}

TEST_F(LongAudio, Screenshot) {
    auto* challenge = openAssessment<ListeningChallengeComponent>("Listening/ListeningChallenge",
                                                                  longAudioItem({"a cat", "a dog", "a bird"}),
                                                                  "Listen and select", "Which animal is it?");
    source->setClip(passage());
    // Half of the 6 second passage, which should put the handle near the middle.
    harness.stepSeconds(3);
    screenshot("LongAudioListening");
    auto* player = playerIn(challenge->longAudioPlayerContainer.get());
    // The handle sits about half way along a track that the fill has covered as far.
    const engine::Rect track = engine::UiSystem::screenBounds(player->bar.get());
    const engine::Rect handle = engine::UiSystem::screenBounds(player->handle.get());
    // The handle's centre as a fraction of the track. With a track at 100 of width 200 and a
    // handle at 190 of width 20, this is (190 + 10 - 100) / 200 = 0.5.
    const float along = (handle.x + handle.width / 2 - track.x) / track.width;
    // Compared with the source's actual time instead of a fixed 0.5, so a small delay before
    // playback does not fail the test.
    EXPECT_NEAR(along, source->time() / 6, 0.06f);
    // On a collapsed track the fraction above and the samples below would say little.
    EXPECT_GT(track.width, 60);
    auto frame = engine::Graphics::captureFrame();
    // Reads the pixel on the track's middle line at a fraction of its width. With playback about
    // halfway, 0.1 lies well inside the played part and 0.95 well beyond it.
    const auto at = [&](float fraction) {
        return frame->getPixel(static_cast<int32_t>(track.x + fraction * track.width), static_cast<int32_t>(track.y + track.height / 2));
    };
    EXPECT_EQ(at(0.1f), colour(&ColourDataDefs::appBlue)) << "the played part is filled";
    EXPECT_NE(at(0.95f), colour(&ColourDataDefs::appBlue)) << "the rest is not";
}

TEST_F(LongAudio, TheSpeakerBouncesOnItsTriggerAndThePictureScreensContinueButtonPops) {
    AssessmentChallengeInitModel item = assessmentModel({"the", "dog", "runs"});
    item.questionAudio = kPassage;
    // Without the long audio flag the sentence screen keeps its ordinary speaker button, the one
    // that bounces.
    item.longAudio = false;
    auto* sentence = openAssessment<SentenceChallengeComponent>("Sentence/SentenceChallenge", item);
    ASSERT_NE(sentence, nullptr);
    auto* speaker = sentence->audioButtonContainer.get();
    harness.step(2);
    EXPECT_FLOAT_EQ(speaker->transform()->localScale().x, 1);
    sentence->PlayAnim();
    // Caught in mid-bounce, while the button is still enlarged; 0.6 seconds later it must be back
    // at its normal size.
    harness.stepSeconds(0.2);
    EXPECT_GT(speaker->transform()->localScale().x, 1.1f);
    harness.stepSeconds(0.6);
    EXPECT_NEAR(speaker->transform()->localScale().x, 1, 0.01f);
    engine::destroyImmediate(sentence->gameObject());

    // Only the wiring is checked for this screen: the button has an animator with the expected
    // controller. The animation itself is not run.
    auto* picture = openAssessment<ListeningIconComponent>("ListeningIcon/ListeningIconChallenge", longAudioItem({"a", "b"}));
    auto* animator = picture->transform()->find("ContinueButton")->gameObject()->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    EXPECT_EQ(animator->controller()->name, "continueButton_");
}

}  // namespace
