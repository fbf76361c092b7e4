// What the learner hears in the game scene, played with taps: the start sound, the two music loops,
// the answer sounds of a game, the hand of a card that comes up, the pause, the two switches of the
// pause menu (at once and after a restart) and of the settings screen, and the results; nothing once
// the scene has gone.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/games/engine/GameMusicComponent.h"
#include "app/games/engine/PauseComponent.h"
#include "app/flows/social/SocialScenes.h"
#include "app/games/word/WordTapCard.h"
#include "app/games/word/WordTapGameComponent.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

using soundcheck::heardOnce;
using soundcheck::notHeard;
using soundcheck::silent;
using soundcheck::SoundRecording;

// The game sounds as the game scene loads them.
std::shared_ptr<engine::AudioClip> gameClip(const std::string& name) {
    auto clip = engine::Resources::load<engine::AudioClip>("Audio/Games/" + name);
    EXPECT_NE(clip, nullptr) << name;
    return clip;
}

class GameSoundsTest : public gamestest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        start = gameClip("GameStart");
        loop1 = gameClip("GameBG1");
        loop2 = gameClip("GameBG2");
        correct = gameClip("GameCorrect");
        incorrect = gameClip("Incorrect");
        results = gameClip("OnResults");
        pauseSound = gameClip("Pause");
    }

    void tapObject(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        harness->tap(engine::UiSystem::screenBounds(object->rectTransform()).center());
    }

    // WordTap only, started by a tap on play.
    void startWordTap() {
        openScene();
        onlyRotate({0});
        play();
        harness->step(4);
        ASSERT_NE(WordTapGameComponent::Instance(), nullptr);
    }

    // As a new process would start: the learner's file stays, the stores and scene go; she opens the
    // same lesson's games again (a new session has none chosen, and without words no game plays).
    void restart() {
        harness.reset();
        resetStores();
        harness = std::make_unique<engine::testing::Harness>();
        registerGameScenes();
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        makeContent();
        UserDataManager::instance().selectedCategoryID = "C1";
        UserDataManager::instance().selectedLessonID = "L1";
    }

    // Opens the scene with WordTap alone and plays for two seconds; returns when play was pressed.
    double openAndPlayForTwoSeconds(const SoundRecording& recording) {
        openScene();
        onlyRotate({0});
        const double pressed = recording.seconds();
        play();
        harness->stepSeconds(2);
        EXPECT_NE(WordTapGameComponent::Instance(), nullptr) << "the game plays";
        EXPECT_EQ(engine()->getRounds(), 2) << "one game, not a run of skipped ones";
        return pressed;
    }

    void openPauseMenu() {
        tapObject(engine::GameObject::find("PauseButton"));
        harness->step(2);
        ASSERT_NE(engine::GameObject::findObjectOfType<PauseComponent>(), nullptr);
    }

    void tapInPauseMenu(const char* name) {
        auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
        ASSERT_NE(menu, nullptr);
        engine::Transform* row = menu->transform()->find(name);
        if (!row) {
            for (auto* child : menu->gameObject()->getComponentsInChildren<engine::RectTransform>(true)) {
                if (child->gameObject()->name == name) row = child;
            }
        }
        ASSERT_NE(row, nullptr) << name;
        tapObject(row->gameObject());
        harness->step(2);
    }

    // A WordTap card showing the target (or not), tapped where the camera's picture shows it.
    void tapCard(bool target) {
        WordTapGameComponent* game = WordTapGameComponent::Instance();
        ASSERT_NE(game, nullptr);
        CardComponent* found = nullptr;
        for (int frame = 0; frame < 900 && !found; ++frame) {
            for (CardComponent* card : game->game->getComponentsInChildren<CardComponent>(true)) {
                const auto& controller = card->controller;
                if (!controller || !controller->data || card->model->state != 1 || !controller->animation_active) continue;
                if ((controller->data->wordID == game->target->wordID) == target) found = card;
            }
            if (!found) harness->step(1);
        }
        ASSERT_NE(found, nullptr);
        auto* camera = engine::GameObject::findWithTag("3DGameCamera")->getComponent<engine::Camera>();
        const engine::Vector3 onImage = camera->worldToScreenPoint(found->transform()->position());
        const engine::Rect panel =
            engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
        const engine::Vector2 size = camera->targetSize();
        harness->tap({panel.x + onImage.x / size.x * panel.width, panel.y + onImage.y / size.y * panel.height});
    }

    // The music loop playing from `from`: its start time, or a negative time when neither is heard.
    double musicStart(const SoundRecording& recording, double from, double to) {
        const double first = soundcheck::startOf(recording, *loop1, from, to);
        const double second = soundcheck::startOf(recording, *loop2, from, to);
        return first >= 0 ? first : second;
    }

    // How well the output follows either loop, wherever in it the music is, at the speed the music
    // has reached (it speeds up every sixth game).
    float musicMatch(const SoundRecording& recording, double from, double to) {
        const engine::AudioSource* player = engine()->music()->source.get();
        const float pitch = player ? player->pitch() : 1.0f;
        return std::max(engine::testing::matchAnywhere(recording, *loop1, from, to, pitch),
                        engine::testing::matchAnywhere(recording, *loop2, from, to, pitch));
    }

    std::shared_ptr<engine::AudioClip> start, loop1, loop2, correct, incorrect, results, pauseSound;
};

TEST_F(GameSoundsTest, PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther) {
    openScene();
    onlyRotate({0});
    SoundRecording recording;
    harness->step(2);
    const double pressed = recording.seconds();
    play();
    harness->stepSeconds(9);

    EXPECT_TRUE(heardOnce(recording, *start, pressed, pressed + 0.2));
    // The learner learns another language than her own: the music at full volume.
    const double first = musicStart(recording, pressed, pressed + 1);
    ASSERT_GE(first, 0) << "no music loop began after play";
    const bool firstIsOne = soundcheck::startOf(recording, *loop1, pressed, pressed + 1) >= 0;
    EXPECT_TRUE(heardOnce(recording, firstIsOne ? *loop1 : *loop2, pressed, pressed + 1, 1.0f));
    // When one loop ends, a loop (either) follows at once: the music does not stop between them.
    const double length = (firstIsOne ? loop1 : loop2)->length();
    const double next = musicStart(recording, first + length - 0.05, first + length + 0.1);
    EXPECT_NEAR(next, first + length, 0.05) << "the next loop does not follow the first";
}

TEST_F(GameSoundsTest, ARightAndAWrongTapSoundTheirOwnEffects) {
    startWordTap();
    SoundRecording recording;
    tapCard(false);
    const double wrongAt = recording.seconds();
    harness->stepSeconds(0.6);
    tapCard(true);
    const double rightAt = recording.seconds();
    harness->stepSeconds(0.6);

    EXPECT_TRUE(heardOnce(recording, *incorrect, wrongAt - 0.1, rightAt - 0.1));
    EXPECT_TRUE(notHeard(recording, *correct, 0, rightAt - 0.1)) << "only the right tap sounds right";
    EXPECT_TRUE(heardOnce(recording, *correct, rightAt - 0.1, recording.seconds()));
}

TEST_F(GameSoundsTest, EachCardThatComesUpSoundsTheHand) {
    UserDataManager::instance().userData()->userProfile->audioMusic = false;  // the hand alone
    startWordTap();
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    const auto hand = gameClip("WordTap/WordTapHand");
    std::map<CardComponent*, int32_t> states;
    const auto cards = game->game->getComponentsInChildren<CardComponent>(true);
    for (CardComponent* card : cards) states[card] = card->model->state;
    SoundRecording recording;
    std::vector<double> ups;  // where the sound of a frame in which a card began to come up begins
    for (int frame = 0; frame < 300; ++frame) {
        const double at = recording.seconds();
        harness->step(1);
        bool up = false;
        for (CardComponent* card : cards) {
            up = up || (card->model->state != 0 && states[card] == 0);
            states[card] = card->model->state;
        }
        if (up) ups.push_back(at);
    }
    ASSERT_GE(ups.size(), 2u) << "cards came up";
    // The effects source plays one sound at a time: a card that comes up within the hand's length of
    // another cuts its sound short, so each card is heard where it comes up alone.
    int alone = 0;
    for (size_t i = 0; i < ups.size(); ++i) {
        const bool before = i == 0 || ups[i] - ups[i - 1] > hand->length();
        const bool after = i + 1 == ups.size() || ups[i + 1] - ups[i] > hand->length();
        if (!before || !after || ups[i] + hand->length() > recording.seconds()) continue;
        alone += 1;
        EXPECT_TRUE(heardOnce(recording, *hand, ups[i] - 0.01, ups[i] + 0.02)) << "the card that came up at " << ups[i] << " s";
    }
    EXPECT_GE(alone, 1);
    EXPECT_LE(engine::testing::findClip(recording, *hand).size(), ups.size()) << "no hand without a card";
}

TEST_F(GameSoundsTest, PauseSilencesEffectsAndMusicAndResumeBringsTheMusicBack) {
    startWordTap();
    harness->stepSeconds(1);
    SoundRecording recording;
    openPauseMenu();
    const double paused = recording.seconds();
    harness->stepSeconds(1.5);
    // The pause sound is played on the effects source that the pause has just silenced: nothing is heard.
    EXPECT_TRUE(silent(recording, paused, recording.seconds()));
    EXPECT_TRUE(notHeard(recording, *pauseSound));

    tapInPauseMenu("ResumeButton");
    const double resumed = recording.seconds();
    harness->stepSeconds(1);
    EXPECT_GT(musicMatch(recording, resumed, recording.seconds()), 0.9f) << "the music plays on";
}

TEST_F(GameSoundsTest, TheMusicSwitchMutesOnlyTheMusicAtOnceAndAfterARestart) {
    startWordTap();
    openPauseMenu();
    tapInPauseMenu("MusicSwitch");
    tapInPauseMenu("ResumeButton");
    EXPECT_FALSE(UserDataManager::instance().userData()->userProfile->audioMusic);

    {
        SoundRecording recording;
        harness->stepSeconds(1);
        EXPECT_LT(musicMatch(recording, 0, recording.seconds()), 0.5f) << "the music is off at once";
        tapCard(true);
        const double tapped = recording.seconds();
        harness->stepSeconds(0.6);
        EXPECT_TRUE(heardOnce(recording, *correct, tapped - 0.1, recording.seconds())) << "effects stay on";
    }

    // A restart reads the switch back from the learner's file.
    restart();
    ASSERT_FALSE(UserDataManager::instance().userData()->userProfile->audioMusic);
    SoundRecording recording;
    const double pressed = openAndPlayForTwoSeconds(recording);
    EXPECT_TRUE(heardOnce(recording, *start, pressed, pressed + 0.2)) << "effects are on";
    EXPECT_LT(musicMatch(recording, pressed, recording.seconds()), 0.5f) << "no music after the restart";
}

TEST_F(GameSoundsTest, TheEffectsSwitchMutesOnlyTheEffectsAtOnceAndAfterARestart) {
    startWordTap();
    openPauseMenu();
    tapInPauseMenu("AudioSwitch");
    tapInPauseMenu("ResumeButton");
    EXPECT_FALSE(UserDataManager::instance().userData()->userProfile->audioSFX);

    {
        SoundRecording recording;
        tapCard(true);
        harness->stepSeconds(0.6);
        EXPECT_TRUE(notHeard(recording, *correct)) << "a right tap is silent with effects off";
        EXPECT_GT(musicMatch(recording, 0, recording.seconds()), 0.9f) << "the music plays on";
    }

    restart();
    ASSERT_FALSE(UserDataManager::instance().userData()->userProfile->audioSFX);
    SoundRecording recording;
    const double pressed = openAndPlayForTwoSeconds(recording);
    EXPECT_TRUE(notHeard(recording, *start)) << "no start sound after the restart";
    EXPECT_GT(musicMatch(recording, pressed + 0.3, recording.seconds()), 0.9f) << "the music is on";
}

// The two switches of the settings screen, tapped where they are drawn: each silences in the game
// what it names and nothing else, in the next game and after a restart.
struct SettingsSwitch {
    const char* slider;
    bool music;  // the music switch, else the sound-effects switch
};

class GameSoundsSettingsTest : public GameSoundsTest, public ::testing::WithParamInterface<SettingsSwitch> {};

TEST_P(GameSoundsSettingsTest, TheSwitchMutesOnlyWhatItNamesInTheGameAndAfterARestart) {
    const SettingsSwitch turnedOff = GetParam();
    registerSocialScenes();
    ASSERT_TRUE(harness->loadScene("Scene_Settings"));
    harness->step(3);
    tapObject(engine::GameObject::find(turnedOff.slider));
    harness->step(2);
    const auto& profile = UserDataManager::instance().userData()->userProfile;
    ASSERT_EQ(profile->audioMusic, !turnedOff.music);
    ASSERT_EQ(profile->audioSFX, turnedOff.music);

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the next game");
        if (restarted) restart();
        SoundRecording recording;
        const double pressed = openAndPlayForTwoSeconds(recording);
        if (turnedOff.music) {
            EXPECT_TRUE(heardOnce(recording, *start, pressed, pressed + 0.2)) << "effects are on";
            EXPECT_LT(musicMatch(recording, pressed, recording.seconds()), 0.5f) << "no music";
        } else {
            EXPECT_TRUE(notHeard(recording, *start)) << "no start sound";
            EXPECT_GT(musicMatch(recording, pressed + 0.3, recording.seconds()), 0.9f) << "the music is on";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, GameSoundsSettingsTest,
                         ::testing::Values(SettingsSwitch{"MusicSlider", true}, SettingsSwitch{"SFXSlider", false}));

TEST_F(GameSoundsTest, TheResultsSoundPlaysAndNothingIsHeardOnceTheSceneHasGone) {
    startWordTap();
    SoundRecording recording;
    engine()->removeTime(100);  // the session's time runs out
    harness->stepSeconds(3);
    ASSERT_EQ(flowState(), FSMGameEngineStates::Results);
    EXPECT_TRUE(heardOnce(recording, *results, 0, recording.seconds()));

    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

}  // namespace
