// Each of the twenty games with the Spanish app text of the sample pack: the labels of its intro,
// its tutorial and its first seconds of play hold their texts within their boxes.

#include <gtest/gtest.h>

#include <string>

#include "app/games/engine/GameList.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

class GameTextsInSpanish : public arcadetest::ArcadeGameTest, public ::testing::WithParamInterface<int32_t> {};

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
