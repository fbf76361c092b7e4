/*
 * Checks how the screen controllers slide full-width screens in and out, and how the swipe counter
 * colours its dots. The fixture is a template, so both controllers start from the same three
 * screens, found by their swipe index. A shown screen rests at x 0 and one that has left rests a
 * screen width of 750 to either side. Tests ask for a screen, step a fixed frame time and read
 * positions partway and at the end, so they depend on the slide durations.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/SwipeComponent.h"
#include "engine/core/GameObject.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// A fixed frame time makes the position after a given number of steps repeatable.
constexpr double kFrame = 1.0 / 60.0;

// Three full-width screens side by side under one parent, each carrying its swipe index.
template <class Controller>
class Screens : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* holder = engine::GameObject::createRect("Screens", canvas->transform());
        kittest::placeAt(holder, {0, 0}, {1, 1});
        controller = holder->addComponent<Controller>();
        for (int i = 0; i < 3; ++i) {
            auto* screen = engine::GameObject::createRect("Screen" + std::to_string(i), holder->transform());
            auto* rect = kittest::placeAt(screen, {0, 0}, {1, 1});
            // Spreads the screens out to the right at 750, 1500 and 2250, so none starts at the
            // shown position and a screen that was never moved can be recognised.
            rect->setLocalPosition({750.0f * (i + 1), 0, 0});
            screen->addComponent<SwipeComponent>()->screenIndex = static_cast<float>(i);
            // Added in index order, so x(i) and the screen with swipe index i are the same one.
            controller->Screens.emplace_back(rect);
        }
        harness.step();
    }
    float x(int i) const { return controller->Screens[i]->localPosition().x; }
    Controller* controller = nullptr;
};

using SideBySide = Screens<ScreenControllerComponent>;
using Linear = Screens<LinearScreenControllerComponent>;

TEST_F(SideBySide, TheFirstScreenSlidesInWithNothingToSlideOut) {
    // No screen is active until the first request, so there is none to slide out.
    EXPECT_EQ(controller->activeScreen(), -1);
    controller->GoToScreen(1);
    EXPECT_EQ(controller->activeScreen(), 1);
    harness.stepSeconds(0.2, kFrame);
    EXPECT_GT(x(1), 0);
    EXPECT_LT(x(1), 1500);
    // 0.45 s have passed in total, beyond the 0.4 s that an arrival takes.
    harness.stepSeconds(0.25, kFrame);
    EXPECT_FLOAT_EQ(x(1), 0);
    EXPECT_FLOAT_EQ(x(0), 750);  // untouched
}

TEST_F(SideBySide, LowScreensLeaveLeftAndHighOnesRight) {
    controller->GoToScreen(1);
    harness.stepSeconds(0.5, kFrame);
    controller->GoToScreen(2);
    harness.stepSeconds(0.45, kFrame);
    EXPECT_FLOAT_EQ(x(2), 0);      // arrived in 0.4 s
    EXPECT_GT(x(1), -750);         // still leaving: 0.5 s
    harness.stepSeconds(0.1, kFrame);
    EXPECT_FLOAT_EQ(x(1), -750);

    // The way back: screen 2 leaves to the right, whereas screen 1 left to the left before.
    controller->GoToScreen(1);
    harness.stepSeconds(0.6, kFrame);
    EXPECT_FLOAT_EQ(x(2), 750);
    EXPECT_FLOAT_EQ(x(1), 0);
}

TEST_F(SideBySide, AskingForTheShownScreenOnlySwitchesOnItsMatches) {
    controller->GoToScreen(0);
    harness.stepSeconds(0.5, kFrame);
    // Switched off by hand, so the repeated request has something to restore. It must do so
    // without starting a slide, hence the position is still 0 straight after.
    controller->Screens[0]->gameObject()->setActive(false);
    controller->GoToScreen(0);
    EXPECT_TRUE(controller->Screens[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(x(0), 0);
    EXPECT_TRUE(controller->Screens[1]->gameObject()->activeSelf());  // others are not switched off

    controller->toggleScreens(false);
    for (auto& screen : controller->Screens) EXPECT_FALSE(screen->gameObject()->activeSelf());
    // An unknown index must leave the active screen as it was, even with the screens switched off.
    controller->GoToScreen(7);  // no such screen
    EXPECT_EQ(controller->activeScreen(), 0);
}

TEST_F(Linear, TheNewScreenWaitsOffToTheRightThenSlidesInUnderTheOthers) {
    controller->GoToScreen(0);
    harness.stepSeconds(0.5, kFrame);
    ASSERT_FLOAT_EQ(x(0), 0);

    controller->GoToScreen(2);
    EXPECT_EQ(controller->activeScreen(), 2);
    auto* next = controller->Screens[2].get();
    // First among its siblings means drawn first, so the new screen lies under the others while it
    // is being placed.
    EXPECT_EQ(next->siblingIndex(), 0);
    // Moved at once from its starting place at 2250 to 750, just outside the visible width.
    EXPECT_FLOAT_EQ(x(2), 750);
    // Three frames are 0.05 s, enough for the change of sibling order but well inside the wait
    // before the slide.
    harness.step(3, kFrame);
    EXPECT_EQ(next->siblingIndex(), 1);
    EXPECT_FLOAT_EQ(x(2), 750);  // the slide waits 0.15 s
    harness.stepSeconds(0.1, kFrame);
    EXPECT_FLOAT_EQ(x(2), 750);
    harness.stepSeconds(0.3, kFrame);
    EXPECT_FLOAT_EQ(x(2), 0);
    EXPECT_FLOAT_EQ(x(0), -750);  // left in 0.25 s
}

// Screen 1 is left one frame after it was asked for, while its slide is still waiting. That slide
// must not run later, or screen 1 would arrive at 0 together with screen 2.
TEST_F(Linear, AScreenLeftBeforeItsSlideBeganStaysOut) {
    controller->GoToScreen(0);
    harness.stepSeconds(0.5, kFrame);
    // Two changes in quick succession, as a flow that passes through a screen on its way.
    controller->GoToScreen(1);
    harness.step(1, kFrame);
    controller->GoToScreen(2);
    harness.stepSeconds(1, kFrame);
    EXPECT_FLOAT_EQ(x(2), 0);
    // It ends on the left like any screen that was left, not at 750 where it had been waiting.
    EXPECT_FLOAT_EQ(x(1), -750);
    EXPECT_FLOAT_EQ(x(0), -750);
}

TEST_F(WidgetTest, SwipeCounterHighlightsOnlyTheCurrentDot) {
    auto* counter = canvas->addComponent<SwipeScreenCounterComponent>();
    for (int i = 0; i < 3; ++i) {
        auto* dot = engine::GameObject::createRect("Dot" + std::to_string(i), canvas->transform());
        auto* image = dot->addComponent<engine::Image>();
        // Black is neither of the counter's two colours, so a dot that is still black was not
        // touched.
        image->color = engine::Color::black();
        counter->counterDisplays.emplace_back(image);
    }
    // One below and one past the valid range of 0 to 2. These run before the valid call because
    // that one recolours every dot and would hide the difference.
    for (int outside : {-1, 3}) {
        counter->setActiveCounter(outside);
        for (auto& dot : counter->counterDisplays) EXPECT_EQ(dot->color, engine::Color::black());
    }
    counter->setActiveCounter(1);
    EXPECT_EQ(counter->counterDisplays[0]->color, colour(&ColourDataDefs::loginLightBlue));
    EXPECT_EQ(counter->counterDisplays[1]->color, colour(&ColourDataDefs::fullWhite));
    EXPECT_EQ(counter->counterDisplays[2]->color, colour(&ColourDataDefs::loginLightBlue));
}

}  // namespace
