#include <gtest/gtest.h>

#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/PauseComponent.h"
#include "app/games/engine/ResultStatComponent.h"
#include "app/services/SourceTextConverter.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

using gamestest::GameSceneTest;

engine::Text* label(engine::testing::Harness& harness, const std::string& path) {
    return harness.findComponent<engine::Text>(path);
}

TEST_F(GameSceneTest, IntroShowsTheCategoryHighScoreAndTarget) {
    openScene();
    EXPECT_EQ(flowState(), FSMGameEngineStates::Intro);
    auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->highscore->text(), "1,200");
    EXPECT_EQ(intro->targetscore->text(), "50,000");
    EXPECT_EQ(intro->txt_category->text(), "Animals");
    EXPECT_EQ(intro->txt_start->text(), "Play");
    harness->screenshot("/tmp/quorvia-games-intro.png");
}

TEST_F(GameSceneTest, PlayStartsTheSessionOnceWithTrimmedWordsAndTheMobileRotation) {
    openScene();
    auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
    ASSERT_NE(intro, nullptr);
    intro->onClickPlay();
    intro->onClickPlay();
    harness->step(10);
    FSMGameEngineModel& model = FSMGameEngineComponent::find()->controller().model();
    EXPECT_EQ(model.words.size(), 8u);
    EXPECT_EQ(LanguageDataManager::instance().getWordByID("C1", "W1")->targetWord, "gato")
        << "the trim stays in the content store";
    EXPECT_EQ(model.games->size(), 17u);
    ASSERT_NE(engine(), nullptr);
    EXPECT_EQ(engine()->stats.getHighScore(), 1200);
    EXPECT_EQ(engine()->stats.getPlayCount(), 2);
    EXPECT_TRUE(engine()->current_game.has_value());
    EXPECT_GE(engine()->getRounds(), 2) << "begin() ran for the first game";
}

TEST_F(GameSceneTest, TheCountdownEndingBetweenGamesReachesResultsAndSavesTheSession) {
    openScene();
    onlyRotate({13});  // a game without a screen in this build: nothing ends its turn
    play();
    EXPECT_EQ(flowState(), FSMGameEngineStates::In_Game);
    engine()->enableTimer();
    engine()->current_max_score = 700;
    engine()->updateScore();
    engine()->removeTime(95);
    // A game's turn end and the countdown's end in the same frame.
    engine()->complete();
    engine()->timer()->tick(0.01f);
    EXPECT_EQ(flowState(), FSMGameEngineStates::End_Game);
    harness->step(4);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Results);
    auto* results = engine::GameObject::findObjectOfType<ResultStatComponent>();
    ASSERT_NE(results, nullptr);
    harness->step(2);
    EXPECT_EQ(results->view->userScore->text(), "Score 700");
    EXPECT_EQ(results->view->txt_xp->text(), "You earned 20 XP") << "the last passing threshold wins";
    EXPECT_EQ(results->view->txt_highscore->text(), "Time's up!");
    EXPECT_EQ(gameRecord->playCount, 3);
    EXPECT_EQ(gameRecord->highScore, 1200);
    harness->screenshot("/tmp/quorvia-games-results.png");
}

TEST_F(GameSceneTest, NoLabelListensForTheSourceSwitchOnceItsScreenIsGone) {
    openScene();
    onlyRotate({2});
    auto dispatcher = FSMGameEngineComponent::find()->controller().model().eventsDispatcher;
    ASSERT_GT(dispatcher->eventListenersCount<SourceTextEvent>(), 0);
    play();
    engine()->removeTime(200);
    engine()->enableTimer();
    harness->step(3);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Results);
    EXPECT_EQ(dispatcher->eventsCount(), 0) << "intro and game labels have all let go";
    FSMGameEngineComponent::find()->controller().onSourceTranslateMain();
}

TEST_F(GameSceneTest, ARotationWithNothingToPlayStillEndsInResults) {
    openScene();
    onlyRotate({});
    play();
    EXPECT_FALSE(engine()->current_game.has_value());
    harness->stepSeconds(91, 0.1);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Results);
}

TEST_F(GameSceneTest, RetryOnTheResultsScreenStartsAFreshSession) {
    openScene();
    onlyRotate({13});
    play();
    engine()->current_max_score = 300;
    engine()->updateScore();
    engine()->removeTime(100);
    engine()->enableTimer();
    harness->step(4);
    ASSERT_EQ(flowState(), FSMGameEngineStates::Results);
    auto* results = engine::GameObject::findObjectOfType<ResultStatComponent>();
    ASSERT_NE(results, nullptr);
    results->view->btn_play->getComponent<engine::Button>()->press();
    harness->step(3);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Intro);
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_EQ(engine()->timer()->total_time, 0);
    EXPECT_EQ(gameRecord->playCount, 3) << "the finished session was saved once";
}

TEST_F(GameSceneTest, PauseFreezesTheGameAndResumeRestoresSwitches) {
    openScene();
    onlyRotate({13});
    play();
    std::vector<bool> pauses;
    engine()->event_dispatcher->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent>(
        [&](const GamePauseEvent& e) { pauses.push_back(e.pause); }));
    engine()->enableTimer();
    engine::GameObject* pauseHost = engine::GameObject::create("PauseHost");
    pauseHost->addComponent<PauseActionBinder>()->onPause();
    harness->step(2);
    auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_FALSE(engine()->timer()->is_active);
    EXPECT_TRUE(engine()->audio->mute);
    EXPECT_EQ(menu->txt_pause->text(), "Paused");
    harness->screenshot("/tmp/quorvia-games-pause.png");

    const float before = engine()->timer()->total_time;
    harness->stepSeconds(1);
    EXPECT_FLOAT_EQ(engine()->timer()->total_time, before) << "the countdown stands still while paused";

    menu->onAudio();
    EXPECT_FALSE(UserDataManager::instance().userData()->userProfile->audioSFX);
    menu->_restoreMusic();
    menu->onResume();
    harness->step(2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine()->timer()->is_active);
    EXPECT_TRUE(engine()->audio->mute) << "effects switched off stay off";
    EXPECT_EQ(engine::GameObject::findObjectOfType<PauseComponent>(), nullptr);
}

TEST_F(GameSceneTest, QuitInThePauseMenuLeavesThroughExit) {
    openScene();
    onlyRotate({13});
    play();
    engine::GameObject::create("PauseHost")->addComponent<PauseActionBinder>()->onPause();
    harness->step(2);
    auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
    ASSERT_NE(menu, nullptr);
    menu->onQuit();
    harness->step(3);
    EXPECT_EQ(flowState(), FSMGameEngineStates::Exit);
    EXPECT_EQ(engine()->event_dispatcher, nullptr);
    EXPECT_EQ(engine()->currentGameName(), "None");
}

}  // namespace
