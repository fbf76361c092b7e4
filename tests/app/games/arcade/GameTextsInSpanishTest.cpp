// The game scene with the Spanish app text of the sample pack: the labels of the intro, the pause
// menu, the results and, for each of the twenty games, its own intro, tutorial and first seconds of
// play hold their texts within their boxes.

#include <gtest/gtest.h>

#include <string>

#include "app/games/engine/GameList.h"
#include "app/games/engine/PauseComponent.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

class GameTextsInSpanish : public arcadetest::ArcadeGameTest, public ::testing::WithParamInterface<int32_t> {};

class GameSceneInSpanish : public arcadetest::ArcadeGameTest {
protected:
    void expectCanvasHoldsItsTexts(const char* name) {
        harness->step(10);
        SCOPED_TRACE(name);
        testsupport::expectEveryLabelFits(harness->find("UI Canvas"));
    }
};

TEST_F(GameSceneInSpanish, IntroPauseAndResultsHoldTheirTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    openScene();
    expectCanvasHoldsItsTexts("intro");
    onlyRotate({0});
    play();
    engine::GameObject::create("PauseHost")->addComponent<PauseActionBinder>()->onPause();
    ASSERT_NE(engine::GameObject::findObjectOfType<PauseComponent>(), nullptr);
    expectCanvasHoldsItsTexts("pause");
    resume();
    // The countdown runs out.
    engine()->removeTime(200);
    ASSERT_TRUE(stepUntil([this] { return flowState() == FSMGameEngineStates::Results; }, 10));
    expectCanvasHoldsItsTexts("results");
}

TEST_P(GameTextsInSpanish, IntroTutorialAndPlayHoldTheirTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    startGame(GetParam());
    for (const double seconds : {0.5, 1.5, 3.0}) {
        harness->stepSeconds(seconds);
        SCOPED_TRACE(std::to_string(seconds) + " s into the game");
        testsupport::expectEveryLabelFits(harness->find("UI Canvas"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameTextsInSpanish, ::testing::Range(0, GameList::gameCount),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return GameList::gameName(static_cast<GameList::Game>(info.param));
                         });

}  // namespace
