// What the learner hears in a lesson, played with taps against the local server: the word on its
// new-word card, the right and wrong chimes of a tapped answer and the word after a right one, the
// motivation fanfares, the results chime, silence once the lesson has gone, the sound-effects
// switch, which silences the chimes, the word after an answer and the fanfares but not the new-word
// card, and the word of each challenge that speaks it, as its screen opens and from its audio button.

#include <gtest/gtest.h>

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/challenges/ListeningChallengeComponent.h"
#include "app/challenges/ListeningIconComponent.h"
#include "app/challenges/WritingChallengeComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/flows/lesson/MotivationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/PackSounds.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

namespace {

using soundcheck::heardOnce;
using soundcheck::notHeard;
using soundcheck::SoundRecording;

class LessonSoundsTest : public lessontest::LessonFlowTest {
protected:
    // The pack's lessons with their media at the local server's address, as its reply carries them,
    // so the lesson downloads each word's audio.
    void SetUp() override {
        LessonFlowTest::SetUp();
        auto categories = packsounds::categoriesServedBy(server->baseAddress());
        ASSERT_NE(categories, nullptr);
        LanguageDataManager::instance().setCategoriesData(categories);
    }

    // The lesson's words whose audio starts in [from, to), in order of time.
    std::vector<std::string> wordsHeard(const SoundRecording& recording, double from, double to) {
        std::vector<std::pair<double, std::string>> heard;
        const auto lesson = LanguageDataManager::instance().getLessonByID(lessontest::category, lessontest::lessonID, false);
        for (const auto& [id, word] : *lesson->words) {
            auto clip = packsounds::audioAt(word->audioURL);
            if (!clip) continue;
            for (const auto& start : engine::testing::findClip(recording, *clip, from)) {
                if (start.start < to) heard.emplace_back(start.start, id);
            }
        }
        std::sort(heard.begin(), heard.end());
        std::vector<std::string> ids;
        for (const auto& [at, id] : heard) ids.push_back(id);
        return ids;
    }

    bool newWordCardShown() {
        return stepUntil([&] {
            auto& area = model().flashcardAreaComponent;
            return state() == FSMLessonStates::PreChallenge && area && area->newWordHeader &&
                   area->newWordHeader->activeInHierarchy();
        }, 3000);
    }

    void tapRect(engine::RectTransform* rect) {
        ASSERT_NE(rect, nullptr);
        harness->tap(engine::UiSystem::screenBounds(rect).center());
    }

    // Taps Continue on new-word cards until a challenge with answer options is on screen.
    bool reachChoiceChallenge() {
        return stepUntil([&] {
            if (state() == FSMLessonStates::PreChallenge && controller().stateCurrent() == FSMLessonStates::PreChallenge) {
                auto& area = model().flashcardAreaComponent;
                auto* header = area ? area->newWordHeader.get() : nullptr;
                if (header && header->activeInHierarchy() && area->continueButton) {
                    harness->step(30);  // the card's word is heard first
                    tapRect(area->continueButton.get());
                }
            }
            if (state() == FSMLessonStates::InChallenge && challenge() && !challenge()->answered()) {
                if (!options().empty()) return true;
                challenge()->onAnswer(LessonChallengeAnswerEvent({rightAnswer()}, 0, 1));
                challenge()->onChallengeEnd();
            }
            return false;
        }, 6000);
    }

    std::vector<BaseLessonChallengeAnswerOptionComponent*> options() {
        std::vector<BaseLessonChallengeAnswerOptionComponent*> shown;
        if (!challenge()) return shown;
        for (auto* option : challenge()->gameObject()->getComponentsInChildren<BaseLessonChallengeAnswerOptionComponent>()) {
            if (!option->wordID().empty() && option->rectTransform()) shown.push_back(option);
        }
        return shown;
    }

    // Taps the option of the current word (or another one), after the screen has come in.
    void tapOption(bool right) {
        harness->stepSeconds(1.5);
        const std::string word = model().currentWordData->wordID;
        for (auto* option : options()) {
            if ((option->wordID() == word) == right) {
                tapRect(option->rectTransform());
                return;
            }
        }
        FAIL() << "no " << (right ? "right" : "wrong") << " option to tap";
    }

    // The lesson's first new-word card says its word once, when its audio has come from the server.
    void expectTheFirstCardSaysItsWord(const SoundRecording& recording) {
        ASSERT_TRUE(newWordCardShown());
        const double cardShown = recording.seconds();
        ASSERT_TRUE(stepUntil([&] { return model().contentAudioSource && model().contentAudioSource->clip(); }, 1200));
        harness->stepSeconds(1.5);
        EXPECT_EQ(wordsHeard(recording, cardShown - 0.1, recording.seconds()).size(), 1u) << "the card says its word once";
    }

    void turnSoundEffectsOff() {
        auto& users = UserDataManager::instance();
        ASSERT_TRUE(run([&](auto done) { users.onToggleSFX(false, done); }));
    }
};

TEST_F(LessonSoundsTest, TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict) {
    SoundRecording recording;
    loadLesson();
    expectTheFirstCardSaysItsWord(recording);

    ASSERT_TRUE(reachChoiceChallenge());
    const std::string word = model().currentWordData->wordID;
    tapOption(true);
    const double rightAt = recording.seconds();
    harness->stepSeconds(2);
    EXPECT_TRUE(heardOnce(recording, *model().correctAudioClip, rightAt - 0.1, rightAt + 0.3));
    EXPECT_TRUE(notHeard(recording, *model().incorrectAudioClip, rightAt - 0.1));
    // After a right answer the word is said.
    EXPECT_EQ(wordsHeard(recording, rightAt - 0.1, recording.seconds()), std::vector<std::string>{word})
        << "the word is said after the right answer";
}

TEST_F(LessonSoundsTest, AWrongTapSoundsTheIncorrectChimeAndNotTheWord) {
    SoundRecording recording;
    loadLesson();
    ASSERT_TRUE(reachChoiceChallenge());
    tapOption(false);
    const double wrongAt = recording.seconds();
    harness->stepSeconds(1);
    EXPECT_TRUE(heardOnce(recording, *model().incorrectAudioClip, wrongAt - 0.1, recording.seconds()));
    EXPECT_TRUE(notHeard(recording, *model().correctAudioClip, wrongAt - 0.1));
    EXPECT_TRUE(wordsHeard(recording, wrongAt - 0.1, recording.seconds()).empty());
}

TEST_F(LessonSoundsTest, WithSoundEffectsOffAnAnswerIsSilentButTheNewWordCardStillSpeaks) {
    turnSoundEffectsOff();
    SoundRecording recording;
    loadLesson();
    expectTheFirstCardSaysItsWord(recording);  // the card's word is content, not an effect

    ASSERT_TRUE(reachChoiceChallenge());
    tapOption(false);
    const double answered = recording.seconds();
    harness->stepSeconds(1);
    tapOption(true);
    harness->stepSeconds(2);
    EXPECT_TRUE(notHeard(recording, *model().incorrectAudioClip));
    EXPECT_TRUE(notHeard(recording, *model().correctAudioClip));
    EXPECT_TRUE(wordsHeard(recording, answered - 0.1, recording.seconds()).empty())
        << "no word after the answer with effects off";
}

TEST_F(LessonSoundsTest, TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound) {
    SoundRecording recording;
    loadLesson();
    // Each motivation pop-up sounds its own fanfare as it shows.
    std::vector<double> shownAt;
    bool shown = false;
    playLesson([&] {
        const bool visible = model().motivationContainer && model().motivationContainer->activeSelf();
        if (visible && !shown) shownAt.push_back(recording.seconds());
        shown = visible;
        return false;
    });
    ASSERT_EQ(state(), FSMLessonStates::Results);
    const double results = recording.seconds();
    harness->stepSeconds(2);
    ASSERT_FALSE(shownAt.empty()) << "no motivation pop-up in a lesson answered right";
    int fanfares = 0;
    for (int entry = 0; entry < 4; ++entry) {
        auto clip = soundcheck::resourceClip("Audio/Lesson/Motivation" + std::to_string(entry));
        ASSERT_NE(clip, nullptr);
        fanfares += static_cast<int>(engine::testing::findClip(recording, *clip).size());
    }
    EXPECT_EQ(fanfares, static_cast<int>(shownAt.size())) << "one fanfare for each pop-up";
    EXPECT_TRUE(heardOnce(recording, *model().resultsAudioClip, results - 0.5, recording.seconds()));

    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

// The challenges that speak their word: it is heard once, a moment after the screen is set up, and
// once more for a tap on the screen's audio button.
engine::RectTransform* audioButtonOf(BaseLessonChallengeComponent* shown) {
    engine::GameObject* button = nullptr;
    if (auto* icons = dynamic_cast<ListeningIconComponent*>(shown)) button = icons->audioButton.get();
    if (auto* listening = dynamic_cast<ListeningChallengeComponent*>(shown)) button = listening->audioButtonObj.get();
    if (auto* writing = dynamic_cast<WritingChallengeComponent*>(shown)) button = writing->audioButton.get();
    return button ? button->rectTransform() : nullptr;
}

class LessonChallengeAudioTest : public LessonSoundsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LessonChallengeAudioTest, TheWordIsHeardAsTheScreenOpensAndAgainForATapOnItsAudioButton) {
    auto lesson = LanguageDataManager::instance().getLessonByID(lessontest::category, lessontest::lessonID, false);
    ASSERT_NE(lesson, nullptr);
    lesson->challengeData = std::vector<std::string>{GetParam()};
    lesson->levelledChallengeCount = {4, 4};
    SoundRecording recording;
    loadLesson();
    double opened = 0;
    ASSERT_TRUE(stepUntil([&] {
        if (state() == FSMLessonStates::PreChallenge && controller().stateCurrent() == FSMLessonStates::PreChallenge) {
            auto& area = model().flashcardAreaComponent;
            auto* header = area ? area->newWordHeader.get() : nullptr;
            if (header && header->activeInHierarchy() && area->continueButton) tapRect(area->continueButton.get());
        }
        opened = recording.seconds();
        return state() == FSMLessonStates::InChallenge && challenge() != nullptr;
    }, 6000));
    ASSERT_EQ(model().selectedChallengeID, GetParam());
    const std::string word = model().currentWordData->wordID;
    const auto said = packsounds::audioAt(model().currentWordData->audioURL);
    ASSERT_NE(said, nullptr);
    harness->stepSeconds(0.5 + said->length());
    EXPECT_EQ(wordsHeard(recording, opened, recording.seconds()), std::vector<std::string>{word}) << "the opening audio";
    EXPECT_NEAR(soundcheck::startOf(recording, *said, opened, recording.seconds()), opened + 0.2, 0.1);

    harness->stepSeconds(1.5);  // the screen has come in
    const double tapped = recording.seconds();
    tapRect(audioButtonOf(challenge()));
    harness->stepSeconds(0.5 + said->length());
    EXPECT_EQ(wordsHeard(recording, tapped, recording.seconds()), std::vector<std::string>{word}) << "the audio button";
}

INSTANTIATE_TEST_SUITE_P(Challenges, LessonChallengeAudioTest,
                         ::testing::Values("CHALLENGE_5", "CHALLENGE_14", "CHALLENGE_16", "CHALLENGE_18"));

}  // namespace
