/*
 * Checks how injected pointer, touch, key and text events turn into the state that is polled each
 * frame. Injection only queues an event; a harness step takes from the queue, and the tests read
 * buttons, touches and text after it. A press and a release queued together are spread over two
 * frames, so events can stay queued for several steps. The mouse is also reported as a touch while
 * no finger is down, and the first finger in turn drives the mouse position and button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class InputState : public ::testing::Test {
protected:
    // Runs before the first injection, so the input system is in place for the first step.
    void SetUp() override { Input::ensureRegistered(); }
    engine::testing::Harness harness;
};

TEST_F(InputState, ButtonsGoDownAndUpForOneFrameEach) {
    Input::injectPointerButton(0, true, {10, 20});
    harness.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    harness.step();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    // The button stays down while held; only the down and up flags last a single frame.
    EXPECT_TRUE(Input::getMouseButton(0));
    Input::injectPointerMove({15, 30});
    Input::injectPointerButton(0, false, {15, 30});
    harness.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mouseDelta(), Vector2(5, 10));
    EXPECT_FALSE(Input::getMouseButtonDown(5));  // unknown buttons are never down
}

TEST_F(InputState, ADownAndUpQueuedTogetherSpanTwoFrames) {
    Input::injectPointerButton(0, true, {1, 1});
    Input::injectPointerButton(0, false, {1, 1});
    harness.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    // The release is held back a frame; taken together, the two would leave no frame in which the
    // button is seen down.
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    harness.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
}

TEST_F(InputState, TheFirstTouchIsThePrimaryPointer) {
    Input::injectTouch(7, TouchPhase::Began, {100, 200});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 1);
    // getTouch takes a position in the list, not a finger id: finger 7 is at index 0.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::touchActive());
    Input::injectTouch(8, TouchPhase::Began, {300, 300});
    Input::injectTouch(7, TouchPhase::Moved, {110, 190});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 190, 0));  // the second finger does not move the pointer
    Input::injectTouch(7, TouchPhase::Ended, {110, 190});
    harness.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // Finger 8 had no event this frame, so it is reported as stationary.
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);
    harness.step();
    // An ended touch stays in the list for one frame and is then dropped, which leaves finger 8.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputState, WithoutATouchscreenTheMouseIsOneTouch) {
    struct Frame {
        std::function<void()> events;
        TouchPhase phase;
        Vector2 position;
    };
    // The entries are consecutive frames of one press, not separate cases. The release arrives at
    // a new position, and the touch ends there.
    const Frame frames[] = {
        {[] { Input::injectPointerButton(0, true, {10, 20}); }, TouchPhase::Began, {10, 20}},
        {[] { Input::injectPointerMove({30, 50}); }, TouchPhase::Moved, {30, 50}},
        {[] {}, TouchPhase::Stationary, {30, 50}},
        {[] { Input::injectPointerButton(0, false, {35, 55}); }, TouchPhase::Ended, {35, 55}},
    };
    for (const Frame& f : frames) {
        f.events();
        harness.step();
        // ASSERT rather than EXPECT, as reading touch 0 needs one to exist; the frame number tells
        // which entry failed.
        ASSERT_EQ(Input::touchCount(), 1) << harness.runtime().frameCount();
        EXPECT_EQ(Input::getTouch(0).phase, f.phase) << harness.runtime().frameCount();
        EXPECT_EQ(Input::getTouch(0).position, f.position) << harness.runtime().frameCount();
    }
    harness.step();
    EXPECT_EQ(Input::touchCount(), 0);
    // Moving without the button, and the other buttons, make no touch.
    Input::injectPointerMove({60, 60});
    Input::injectPointerButton(1, true, {60, 60});
    harness.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A window click comes as a press and a release in one batch of events: the touch still begins in
// one frame and ends in a later one, so readers of either phase see it, and a second click right
// after it is a touch of its own.
TEST_F(InputState, AClickWithinOneFrameIsATouchThatBeginsAndThenEnds) {
    struct Frame {
        std::function<void()> events;
        int32_t touches;
        TouchPhase phase;
        bool buttonDown, buttonUp;
    };
    const auto click = [](Vector2 at) {
        Input::injectPointerMove(at);
        Input::injectPointerButton(0, true, at);
        Input::injectPointerButton(0, false, at);
    };
    // The second click is queued while the first one's release is still waiting, so its press
    // comes up in the third frame and its release in the fourth, with no new events.
    const Frame frames[] = {
        {[&] { click({40, 60}); }, 1, TouchPhase::Began, true, false},
        {[&] { click({80, 90}); }, 1, TouchPhase::Ended, false, true},
        {[] {}, 1, TouchPhase::Began, true, false},
        {[] {}, 1, TouchPhase::Ended, false, true},
        {[] {}, 0, TouchPhase::Began, false, false},
    };
    // The move to {80, 90} is queued in the second frame but waits behind the first release, so
    // that touch still ends at {40, 60}.
    const Vector2 positions[] = {{40, 60}, {40, 60}, {80, 90}, {80, 90}, {80, 90}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        const Frame& f = frames[i];
        f.events();
        harness.step();
        ASSERT_EQ(Input::touchCount(), f.touches) << "frame " << i;
        EXPECT_EQ(Input::getMouseButtonDown(0), f.buttonDown) << "frame " << i;
        EXPECT_EQ(Input::getMouseButtonUp(0), f.buttonUp) << "frame " << i;
        if (f.touches == 0) continue;
        EXPECT_EQ(Input::getTouch(0).fingerId, Input::kMouseFingerId) << "frame " << i;
        EXPECT_EQ(Input::getTouch(0).phase, f.phase) << "frame " << i;
        EXPECT_EQ(Input::getTouch(0).position, positions[i]) << "frame " << i;
    }
}

TEST_F(InputState, WhileAFingerIsDownTheMouseMakesNoTouch) {
    Input::injectPointerButton(0, true, {10, 20});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 1);
    // A finger: the mouse's touch goes and the finger's is the only one.
    Input::injectTouch(4, TouchPhase::Began, {100, 100});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 4);
    // The mouse button held through the finger's touch does not come back as a touch.
    Input::injectPointerMove({15, 25});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 4);
    Input::injectTouch(4, TouchPhase::Ended, {100, 100});
    // One frame reports the end of the finger's touch and the next removes it, so the mouse
    // release that follows finds no touch at all.
    harness.step(2);
    Input::injectPointerButton(0, false, {10, 20});
    harness.step();
    EXPECT_EQ(Input::touchCount(), 0);
    // Once the fingers have lifted, a click is a touch again (a laptop with a touchscreen, a test
    // that taps and then clicks).
    Input::injectPointerButton(0, true, {30, 40});
    harness.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    Input::injectPointerButton(0, false, {30, 40});
    harness.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputState, KeysCharactersAndTheBackKey) {
    Input::injectKey(KeyCode::A, true);
    Input::injectText("a\xC3\xA9");
    Input::injectKey(KeyCode::Backspace, true);
    harness.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    // The typed text and the backspace share one string, in the order they were injected.
    EXPECT_EQ(Input::inputString(), "a\xC3\xA9\b");
    harness.step();
    // Text lasts for one frame, while a held key stays down.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Input::getKey(KeyCode::A));
    Input::injectKey(KeyCode::Escape, true);
    harness.step();
    // Escape doubles as the back key.
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::anyKey());
}

TEST(KeyCodes, NamesRoundTripIgnoringCase) {
    EXPECT_STREQ(keyCodeName(KeyCode::Escape), "Escape");
    EXPECT_EQ(parseKeyCode("return"), KeyCode::Return);
    EXPECT_EQ(parseKeyCode("F12"), KeyCode::F12);
    // An unknown name gives an empty optional instead of a default key.
    EXPECT_FALSE(parseKeyCode("Hyper").has_value());
}

}  // namespace
