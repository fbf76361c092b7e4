// A window's frame is drawn only when it would show something new; the loop waits while nothing is due.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestKit.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class IdleFrames : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    Image* tile = nullptr;

    void SetUp() override {
        UiSystem::ensureRegistered();
        GameObject* canvas = uitest::makeCanvas();
        tile = uitest::makeImage("Tile", canvas->transform(), {100, 100, 200, 200}, kRed);
        harness.step();
        Graphics::requestRedraw();
    }

    // Steps one frame and says whether drawing it changed the screen.
    bool stepDraws() {
        harness.step();
        return Graphics::drawIfChanged();
    }

    Color pixelAt(int32_t x, int32_t y) {
        auto frame = Graphics::captureFrame();
        return frame ? frame->getPixel(x, y) : Color::clear();
    }
};

TEST_F(IdleFrames, NothingIsDrawnUntilSomethingChangesAndThenAtOnce) {
    EXPECT_TRUE(stepDraws());
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(stepDraws()) << "quiet frame " << i;

    tile->color = kGreen;
    EXPECT_TRUE(stepDraws());
    EXPECT_EQ(pixelAt(200, 200), kGreen);
    EXPECT_FALSE(stepDraws());

    // New pixels of the same picture are a change too.
    auto picture = std::make_shared<Texture>(2, 2);
    picture->fill(Color::white());
    picture->apply();
    tile->sprite = Sprite::create(picture);
    tile->color = Color::white();
    EXPECT_TRUE(stepDraws());
    EXPECT_FALSE(stepDraws());
    picture->fill({0, 0, 1});
    picture->apply();
    EXPECT_TRUE(stepDraws());
    EXPECT_EQ(pixelAt(200, 200), Color(0, 0, 1));

    // A window that was covered or resized is drawn again whatever it shows.
    Graphics::requestRedraw();
    EXPECT_TRUE(stepDraws());
}

TEST_F(IdleFrames, ATweenKeepsEveryFrameDrawnUntilItEnds) {
    EXPECT_TRUE(stepDraws());
    EXPECT_FALSE(stepDraws());
    Tweens::moveAnchored(tile->rectTransform(), {300, 700}, 0.5);
    harness.step();  // a tween starts advancing on the frame after it is made
    EXPECT_EQ(harness.runtime().secondsUntilWork(), 0);
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(stepDraws()) << "tween frame " << i;
    harness.step(10);
    Graphics::drawIfChanged();
    EXPECT_FALSE(stepDraws());
    EXPECT_EQ(pixelAt(400, 800), kRed);
}

TEST_F(IdleFrames, TheLoopWaitsForTheNextTimerOrForEvents) {
    Runtime& rt = harness.runtime();
    harness.step();
    EXPECT_EQ(rt.secondsUntilWork(), std::numeric_limits<double>::infinity());

    tile->invoke("later", 2.0, [] {});
    EXPECT_NEAR(rt.secondsUntilWork(), 2.0, 1e-6);
    rt.setTimeScale(0.5);
    EXPECT_NEAR(rt.secondsUntilWork(), 4.0, 1e-6);
    rt.setTimeScale(0);
    EXPECT_EQ(rt.secondsUntilWork(), std::numeric_limits<double>::infinity());
    rt.setTimeScale(1);
    tile->cancelInvoke("later");
    harness.step();

    // A step waiting for a frame or a condition needs the next frame.
    tile->startStep([]() -> Step { co_await nextFrame(); }());
    EXPECT_EQ(rt.secondsUntilWork(), 0);
    harness.step(2);
    EXPECT_EQ(rt.secondsUntilWork(), std::numeric_limits<double>::infinity());

    // A press, and anything held, wants the frames that follow it.
    Input::injectPointerButton(0, true, {200, 200});
    EXPECT_EQ(rt.secondsUntilWork(), 0);
    harness.step();
    EXPECT_EQ(rt.secondsUntilWork(), 0);
    Input::injectPointerButton(0, false, {200, 200});
    harness.step(2);
    EXPECT_EQ(rt.secondsUntilWork(), std::numeric_limits<double>::infinity());
}

// Runs every frame; the loop looks at it every so often even when nothing else is due.
class Polling : public Component {
public:
    using Component::Component;
    void Update() override { ++frames; }
    int frames = 0;
};

TEST_F(IdleFrames, ComponentsThatRunEveryFrameAreLookedAtEverySoOften) {
    tile->gameObject()->addComponent<Polling>();
    harness.step(2);
    EXPECT_EQ(harness.runtime().secondsUntilWork(), Runtime::kPollSeconds);
}

}  // namespace
