/*
 * Drives the game scene headless through intro, games, score count-up, pause, results and exit.
 * Each test opens the scene, may narrow the rotation before pressing play, then steps frames and
 * reads the state from the flow component. To avoid real play, tests call the engine directly:
 * `complete` ends a turn, `score` starts the count-up and `removeTime` uses up the countdown. The
 * expected figures build on the fixture's learner, who has a best score of 1,200 and two plays.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/GameMusicComponent.h"
#include "app/games/engine/PauseComponent.h"
#include "app/games/engine/ResultStatComponent.h"
#include "app/services/SourceTextConverter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

using gamestest::GameSceneTest;

TEST_F(GameSceneTest, IntroShowsTheCategoryHighScoreAndTarget) {
    openScene();
    EXPECT_EQ(flowState(), FSMGameEngineStates::Intro);
    auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
    ASSERT_NE(intro, nullptr);
    // The learner's stored best of 1200, shown with a thousands separator.
    EXPECT_EQ(intro->highscore->text(), "1,200");
    EXPECT_EQ(intro->targetscore->text(), "50,000");
    EXPECT_EQ(intro->txt_category->text(), "Animals");
    EXPECT_EQ(intro->txt_start->text(), "Play");
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-intro.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-intro.png"));
}

TEST_F(GameSceneTest, PlayStartsTheSessionOnceWithTrimmedWordsAndTheMobileRotation) {
    openScene();
    auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
    ASSERT_NE(intro, nullptr);
    // Two presses in a row, with no frame between them, stand for a double tap. The second must
    // not start another session or disturb the words and rotation of the first.
    intro->onClickPlay();
    intro->onClickPlay();
    harness->step(10);
    FSMGameEngineModel& model = FSMGameEngineComponent::find()->controller().model();
    EXPECT_EQ(model.words.size(), 8u);
    // The fixture stores this word as " gato ", with a space on either side, so reading it back
    // without them shows that starting the session changed the stored word itself.
    EXPECT_EQ(LanguageDataManager::instance().getWordByID("C1", "W1")->targetWord, "gato")
        << "the trim stays in the content store";
    EXPECT_EQ(model.games->size(), 17u);
    ASSERT_NE(engine(), nullptr);
    EXPECT_EQ(engine()->stats.getHighScore(), 1200);
    // Starting a session does not count as a play; the count rises from 2 to 3 when a session is
    // finished and saved.
    EXPECT_EQ(engine()->stats.getPlayCount(), 2);
    EXPECT_TRUE(engine()->current_game.has_value());
}

TEST_F(GameSceneTest, TheCountdownEndingBetweenGamesReachesResultsAndSavesTheSession) {
    openScene();
    onlyRotate({0});
    play();
    EXPECT_EQ(flowState(), FSMGameEngineStates::In_Game);
    EXPECT_TRUE(engine()->timer()->is_active) << "WordTap starts the countdown";
    // Sets a score of 700 without playing, then takes 95 seconds off a 90-second countdown. The
    // time is now used up, but the flow has yet to learn of it.
    engine()->current_max_score = 700;
    engine()->updateScore();
    engine()->removeTime(95);
    // A game's turn end and the countdown's end in the same frame.
    engine()->complete();
    // This small tick lets the timer notice that its time is up while the completed turn is still
    // being handled. The flow must pass through End_Game once and then reach the results, not
    // start another game.
    engine()->timer()->tick(0.01f);
    EXPECT_EQ(flowState(), FSMGameEngineStates::End_Game);
    harness->step(4);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Results);
    auto* results = engine::GameObject::findObjectOfType<ResultStatComponent>();
    ASSERT_NE(results, nullptr);
    harness->step(2);
    EXPECT_EQ(results->view->userScore->text(), "Score 700");
    // The fixture gives 5 XP from 100 points and 20 XP from 500. A score of 700 passes both, and
    // the result is 20, not 5 or 25.
    EXPECT_EQ(results->view->txt_xp->text(), "You earned 20 XP") << "the last passing threshold wins";
    EXPECT_EQ(results->view->txt_highscore->text(), "Time's up!");
    EXPECT_EQ(gameRecord->playCount, 3);
    // 700 is below the stored 1200, so the save raises the play count and leaves the best score
    // alone.
    EXPECT_EQ(gameRecord->highScore, 1200);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-results.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-results.png"));
}

TEST_F(GameSceneTest, NoLabelListensForTheSourceSwitchOnceItsScreenIsGone) {
    openScene();
    onlyRotate({2});
    auto dispatcher = FSMGameEngineComponent::find()->controller().model().eventsDispatcher;
    // Without listeners at this point, the zero expected after the results would prove nothing.
    ASSERT_GT(dispatcher->eventListenersCount<SourceTextEvent>(), 0);
    play();
    // Takes off more than the whole countdown and makes sure the timer is running, so the next
    // frames end the session without any play.
    engine()->removeTime(200);
    engine()->enableTimer();
    harness->step(3);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Results);
    EXPECT_EQ(dispatcher->eventsCount(), 0) << "intro and game labels have all let go";
    // Switches the source text once more with the results showing. Nothing is checked afterwards:
    // the call only has to return, which a callback into a destroyed label could prevent.
    FSMGameEngineComponent::find()->controller().onSourceTranslateMain();
}

TEST_F(GameSceneTest, ASessionWithNothingToPlayReachesResultsWithoutWaitingOutTheClock) {
    // Empty, and only games whose screens this build does not have.
    for (const std::vector<int32_t>& rotation : {std::vector<int32_t>{}, std::vector<int32_t>{13, 17}}) {
        openScene();
        onlyRotate(rotation);
        play();
        EXPECT_EQ(flowState(), FSMGameEngineStates::Results) << rotation.size() << " games";
        // `total_time` is the time already counted. Staying under a second shows that the results
        // came from running out of games, not from the countdown.
        EXPECT_LT(engine()->timer()->total_time, 1.0f);
        EXPECT_NE(engine::GameObject::findObjectOfType<ResultStatComponent>(), nullptr);
    }
}

// The seeds of the shuffle that the game tests use, each over the real rotation: every id handed
// out either shows its screen at once or is skipped at once, and no game waits on an empty screen.
TEST_F(GameSceneTest, EveryGameTheRealRotationHandsOutShowsItsScreenOrIsSkipped) {
    // Seventeen entries but sixteen different ids, since 10 is listed twice. That is why the loop
    // below waits for 16 ids, and why the comparison is made on sets.
    const std::vector<int32_t> rotation = {10, 0, 12, 4, 3, 14, 15, 19, 11, 16, 18, 6, 10, 5, 8, 2, 9};
    // The games of the rotation that have screens in this build.
    const std::set<int32_t> built = {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19};
    for (uint64_t seed : {3u, 5u, 7u, 11u, 21u}) {
        Shuffle::seedForTests(seed);
        openScene();
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        std::map<int32_t, int> handedOut;
        std::set<int32_t> shown;
        FSMGameEngineStates previous = flowState();
        int framesInGame = 0;
        // Runs until each id has been both handed out and shown. The frame limit keeps a missing
        // game from looping forever; the set comparisons after the loop then fail and name the
        // seed.
        for (int frame = 0; frame < 2000 && (handedOut.size() < 16 || shown.size() < built.size()); ++frame) {
            harness->step(1);
            const FSMGameEngineStates state = flowState();
            ASSERT_NE(state, FSMGameEngineStates::Results) << "seed " << seed;
            // Counts a game only on the frame where the flow enters In_Game, so a game that stays
            // up for several frames is counted once.
            if (state == FSMGameEngineStates::In_Game && previous != FSMGameEngineStates::In_Game) {
                ASSERT_TRUE(engine()->current_game.has_value());
                handedOut[static_cast<int32_t>(*engine()->current_game)] += 1;
                framesInGame = 0;
            }
            // The counter restarts on entry and is raised in that same frame, so 3 means the third
            // frame of the game. Testing for equality rather than "at least" makes the check and
            // the `complete` call happen once per game.
            if (state == FSMGameEngineStates::In_Game && ++framesInGame == 3) {
                // By now the game has either put its screen up or been skipped.
                ASSERT_GT(engine()->ui_content->transform()->childCount(), 0u)
                    << "seed " << seed << ": game " << static_cast<int32_t>(*engine()->current_game)
                    << " left the screen empty";
                shown.insert(static_cast<int32_t>(*engine()->current_game));
                engine()->complete();
            }
            previous = state;
        }
        std::set<int32_t> expected(rotation.begin(), rotation.end());
        std::set<int32_t> got;
        for (const auto& [id, count] : handedOut) got.insert(id);
        EXPECT_EQ(got, expected) << "seed " << seed;
        EXPECT_EQ(shown, built) << "seed " << seed;
    }
}

TEST_F(GameSceneTest, ASessionLeftAloneOnTheRealRotationEndsInResults) {
    // One-time tutorials wait for a tap with the countdown stopped: this learner has seen them.
    UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("WordSpaceIntroTutorial");
    // Both tutorials have to be marked as seen before the first scene opens. If either still
    // waited for its tap, the countdown would stand still and the session would not end by itself.
    UserDataManager::instance().onTutorialComplete("StarWordIntroTutorial", [] {}, false, false);
    for (uint64_t seed : {3u, 7u, 21u}) {
        Shuffle::seedForTests(seed);
        openScene();
        play();
        // 90 s of countdown, plus Rocky's start panel (up to 10 s) and the score count-ups of the games
        // that end on their own (a crash).
        harness->stepSeconds(160, 0.1);
        EXPECT_EQ(flowState(), FSMGameEngineStates::Results) << "seed " << seed;
    }
}

TEST_F(GameSceneTest, RoundSpeedRisesEverySixthPlayedGameAndSkippedGamesDoNotCount) {
    openScene();
    play();
    std::vector<int32_t> speeds;
    FSMGameEngineStates previous = flowState();
    for (int frame = 0; frame < 3000 && speeds.size() < 12; ++frame) {
        const FSMGameEngineStates state = flowState();
        // A game counts as played only once its screen holds something, which leaves out skipped
        // ones. The first frame after Pre_Game is passed over too, so the game is read one frame
        // after it was entered.
        if (state == FSMGameEngineStates::In_Game && engine()->ui_content->transform()->childCount() > 0 &&
            previous != FSMGameEngineStates::Pre_Game) {
            speeds.push_back(engine()->getSpeed());
            // The round counter runs one ahead of the games recorded: it reads 2 during the first
            // and 13 during the twelfth.
            EXPECT_EQ(engine()->getRounds(), static_cast<int32_t>(speeds.size()) + 1);
            engine()->complete();
        }
        previous = state;
        harness->step(1);
    }
    ASSERT_EQ(speeds.size(), 12u);
    // The speed is the number of the game divided by six, rounded down: games 1 to 5 run at 0,
    // games 6 to 11 at 1, and game 12 at 2.
    EXPECT_EQ(speeds, (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_FLOAT_EQ(engine()->music()->source->pitch(), 1.1f);
    // The penalty is 0 at speed 0, otherwise the speed plus one, with a ceiling of 10: speed 8
    // gives 9, speed 9 gives 10, and speed 15 still gives 10.
    for (auto [speed, penalty] : {std::pair{0, 0}, {1, 2}, {2, 3}, {8, 9}, {9, 10}, {15, 10}}) {
        engine()->round_speed = speed;
        EXPECT_EQ(engine()->getTimeIncreasePenalty(), penalty) << "speed " << speed;
    }
}

TEST_F(GameSceneTest, RetryOnTheResultsScreenStartsAFreshSession) {
    openScene();
    onlyRotate({0});
    play();
    engine()->current_max_score = 300;
    engine()->updateScore();
    // More than the 90 seconds of the countdown, so the session ends within the next few frames.
    engine()->removeTime(100);
    harness->step(4);
    ASSERT_EQ(flowState(), FSMGameEngineStates::Results);
    auto* results = engine::GameObject::findObjectOfType<ResultStatComponent>();
    ASSERT_NE(results, nullptr);
    results->view->btn_play->getComponent<engine::Button>()->press();
    harness->step(3);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Intro);
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_EQ(engine()->timer()->total_time, 0);
    // Two stored plays plus the finished session make 3. Going back to the intro must not save
    // that session again.
    EXPECT_EQ(gameRecord->playCount, 3) << "the finished session was saved once";
}

TEST_F(GameSceneTest, PauseFreezesTheGameAndResumeRestoresSwitches) {
    openScene();
    onlyRotate({0});
    play();
    std::vector<bool> pauses;
    // Added before the pause, so the list records each pause event in order: first true, later
    // false.
    engine()->event_dispatcher->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent>(
        [&](const GamePauseEvent& e) { pauses.push_back(e.pause); }));
    ASSERT_TRUE(engine()->timer()->is_active);
    engine::GameObject* pauseHost = engine::GameObject::create("PauseHost");
    pauseHost->addComponent<PauseActionBinder>()->onPause();
    harness->step(2);
    auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_FALSE(engine()->timer()->is_active);
    EXPECT_TRUE(engine()->audio->mute);
    EXPECT_EQ(menu->txt_pause->text(), "Paused");
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-pause.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-pause.png"));

    const float before = engine()->timer()->total_time;
    harness->stepSeconds(1);
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, before) << "the countdown stands still while paused";

    // Switches the effects off while the menu is open. Resuming then has to tell the mute set by
    // the pause from the learner's own choice: the countdown runs again, but the sound stays
    // muted.
    menu->onAudio();
    EXPECT_FALSE(UserDataManager::instance().userData()->userProfile->audioSFX);
    menu->_restoreMusic();
    menu->onResume();
    harness->step(2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine()->timer()->is_active);
    EXPECT_TRUE(engine()->audio->mute) << "effects switched off stay off";
    // The menu may no longer exist from here on, so `menu` must not be used after the resume.
    EXPECT_EQ(engine::GameObject::findObjectOfType<PauseComponent>(), nullptr);
}

TEST_F(GameSceneTest, ResumingDuringTheScoreCountUpLeavesTheCountdownStopped) {
    openScene();
    onlyRotate({0});
    play();
    // Starts the score count-up, during which the countdown is already stopped. Pausing now checks
    // that resuming brings back the earlier state instead of simply starting the timer.
    engine()->score();
    harness->step(2);
    ASSERT_EQ(flowState(), FSMGameEngineStates::Score);
    ASSERT_FALSE(engine()->timer()->is_active);
    engine::GameObject::create("PauseHost")->addComponent<PauseActionBinder>()->onPause();
    harness->step(2);
    auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
    ASSERT_NE(menu, nullptr);
    menu->onResume();
    harness->step(1);
    const float elapsed = engine()->timer()->total_time;
    EXPECT_FALSE(engine()->timer()->is_active) << "nothing is being played";
    harness->stepSeconds(0.5);
    // The count-up may finish within this half second and a new game may start the countdown
    // again, so the time is compared only while the flow is still in Score.
    if (flowState() == FSMGameEngineStates::Score) {
        EXPECT_FLOAT_EQ(engine()->timer()->total_time, elapsed);
    }
}

TEST_F(GameSceneTest, EverySoundTheGamesPlayIsAResourceAndTheMusicPlaysDuringAGame) {
    // Names are relative to Audio/Games/. "Incorrect" and "InCorrect" are separate entries, so
    // both spellings must load.
    for (const char* name : {"GameCorrect", "Incorrect", "InCorrect", "Balloon/BalloonPop", "WordTap/WordTapHand",
                             "WordSearch/TileReveal", "WordSearch/TileMove", "WordSearch/Reveal", "Racer/BlowUp",
                             "Rozezuz/Ricochet", "Rozezuz/TinHit", "Basketball/basketball_01", "Basketball/basketball_02",
                             "GameStart", "ScoreIncrease", "OnResults", "Pause"}) {
        auto clip = engine::Resources::load<engine::AudioClip>(std::string("Audio/Games/") + name);
        ASSERT_NE(clip, nullptr) << name;
        // A clip can load and still hold no sound, which the null check alone would let through.
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
    openScene();
    onlyRotate({0});
    play();
    auto* music = engine()->music();
    ASSERT_NE(music->source.get(), nullptr);
    EXPECT_EQ(music->music_count, 2);
    EXPECT_TRUE(music->source->isPlaying());
    ASSERT_NE(music->source->clip(), nullptr);
    const std::string track = music->source->clip()->name();
    // Either track is accepted, so the test does not depend on which one was picked.
    EXPECT_TRUE(track == "GameBG1" || track == "GameBG2") << track;

    engine()->score();
    harness->step(2);
    ASSERT_EQ(flowState(), FSMGameEngineStates::Score);
    ASSERT_NE(engine()->audio->clip(), nullptr);
    EXPECT_EQ(engine()->audio->clip()->name(), "ScoreIncrease");
    EXPECT_TRUE(engine()->audio->isPlaying());
}

TEST_F(GameSceneTest, QuitInThePauseMenuLeavesThroughExit) {
    openScene();
    onlyRotate({0});
    play();
    engine::GameObject::create("PauseHost")->addComponent<PauseActionBinder>()->onPause();
    harness->step(2);
    auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
    ASSERT_NE(menu, nullptr);
    menu->onQuit();
    // Exit leaves for the journey, which replaces this scene wherever that scene is registered (as it
    // is once another test of this process has registered it).
    bool exited = false;
    for (int frame = 0; frame < 3; ++frame) {
        harness->step();
        auto* flow = FSMGameEngineComponent::find();
        // Leaving may already have replaced the scene, and the flow component with it. While the
        // component exists its state is checked, otherwise the name of the active scene. The value
        // is overwritten on each frame, so the third one decides.
        exited = flow ? flow->currentState() == FSMGameEngineStates::Exit
                      : engine::SceneManager::activeScene()->name() == "Scene_LearningJourney";
    }
    EXPECT_TRUE(exited);
    // The engine may be gone along with its scene. If it is still there, it must have dropped its
    // dispatcher and its current game.
    if (GameEngine* game = engine()) {
        EXPECT_EQ(game->event_dispatcher, nullptr);
        EXPECT_EQ(game->currentGameName(), "None");
    }
}

}  // namespace
