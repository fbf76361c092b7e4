#include <gtest/gtest.h>

#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

class TurnChangeTest : public arcadetest::ArcadeGameTest, public ::testing::WithParamInterface<int32_t> {};

// A game's 3D scene shows through a view that gets its picture at the game's set-up, a frame or two
// after the engine makes the screens: in between, the view shows what lies under it, never a white
// sheet over the whole play area.
TEST_P(TurnChangeTest, NoFrameBetweenTurnsIsAWhiteSheet) {
    const int32_t game = GetParam();
    startGame(game);
    harness->stepSeconds(1);
    const int32_t begun = turns;
    engine()->score();
    for (int32_t frame = 0; frame < 600 && turns == begun; ++frame) harness->step(1);
    ASSERT_GT(turns, begun) << "the next turn begins";
    for (int32_t frame = 0; frame < 12; ++frame) {
        auto picture = engine::Graphics::captureFrame();
        ASSERT_NE(picture, nullptr);
        int32_t white = 0, points = 0;
        for (int32_t i = 1; i < 5; ++i) {
            for (int32_t j = 1; j < 4; ++j) {
                const engine::Color pixel = picture->getPixel(picture->width() * j / 4, picture->height() * i / 8);
                white += pixel.r > 0.99f && pixel.g > 0.99f && pixel.b > 0.99f;
                points += 1;
            }
        }
        EXPECT_LT(white, points) << "frame " << frame << " of the new turn";
        harness->step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TurnChangeTest, ::testing::Values(19, 9, 5, 18),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return "Game" + std::to_string(info.param); });

}  // namespace
