#include <gtest/gtest.h>

#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

// Games whose overlay is opaque white: their 2D screen and the background colour under it.
struct WhiteOverlayGame {
    int32_t id;
    const char* screen;
    int r, g, b;
};

class TurnStartTest : public arcadetest::ArcadeGameTest, public ::testing::WithParamInterface<WhiteOverlayGame> {};

// Until the game hands its view the camera's picture, the play area shows the game's background
// colour through the overlay, not a white sheet.
TEST_P(TurnStartTest, TheFirstFramesOfATurnShowTheGamesBackgroundColour) {
    const WhiteOverlayGame game = GetParam();
    const engine::Color expected{game.r / 255.0f, game.g / 255.0f, game.b / 255.0f, 1};
    openScene();
    ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
    // Set once the session's set-up has taken the phone's exclusions out of the rotation.
    ASSERT_TRUE(stepUntil([this] { return flowState() == FSMGameEngineStates::Initialise; }, 1));
    onlyRotate({game.id});

    const std::string screen = std::string(game.screen) + "(Clone)";
    auto view = [&]() -> engine::RawImage* {
        engine::GameObject* object = engine::GameObject::find(screen);
        return object ? object->getComponentInChildren<engine::RawImage>(true) : nullptr;
    };
    auto showsTheCamera = [&] { return dynamic_cast<engine::RenderTexture*>(view()->texture.get()) != nullptr; };
    ASSERT_TRUE(stepUntil([&] { return view() != nullptr; }, 2)) << "the game's screen is made";
    int32_t framesBeforeThePicture = 0;
    for (int32_t frame = 0; frame < 60 && view() && !showsTheCamera(); ++frame, ++framesBeforeThePicture) {
        auto picture = engine::Graphics::captureFrame();
        ASSERT_NE(picture, nullptr);
        // A quarter of the way up the middle: below the help panel and clear of the light at the top.
        const engine::Color pixel = picture->getPixel(picture->width() / 2, picture->height() / 4);
        EXPECT_NEAR(pixel.r, expected.r, 2.5f / 255) << "frame " << frame;
        EXPECT_NEAR(pixel.g, expected.g, 2.5f / 255) << "frame " << frame;
        EXPECT_NEAR(pixel.b, expected.b, 2.5f / 255) << "frame " << frame;
        harness->step(1);
    }
    EXPECT_GT(framesBeforeThePicture, 0) << "the turn's start was seen";
}

INSTANTIATE_TEST_SUITE_P(Games, TurnStartTest,
                         ::testing::Values(WhiteOverlayGame{8, "VevadGame2D_Mobile", 135, 66, 178},
                                           WhiteOverlayGame{11, "PlaneGame2D_Mobile", 0, 173, 248},
                                           WhiteOverlayGame{12, "DivezGame2D_Mobile", 29, 187, 170},
                                           WhiteOverlayGame{13, "DevozuGame2D_Mobile", 255, 98, 96},
                                           WhiteOverlayGame{14, "VururaziGame2D_Mobile", 228, 209, 61}),
                         [](const ::testing::TestParamInfo<WhiteOverlayGame>& info) {
                             return "Game" + std::to_string(info.param.id);
                         });

}  // namespace
