/*
 * Drives tweens through a test harness in fixed 0.1 s frames and checks the values they write,
 * when they end and whether they call back. A tween is started by a static call, configured by
 * chained setters, and then moves only when frames are stepped. Progress is therefore counted in
 * frames: a 1 s tween is halfway after five. The fixture holds the harness, one rect to move and a
 * completion counter; a derived fixture records which frame a completion fell in, for the tests
 * about order and exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;

class Tweening : public ::testing::Test {
protected:
    // Members initialise in declaration order: the harness comes first so that it exists when the
    // object is created, and the object comes before the rect read from it.
    engine::testing::Harness harness;
    GameObject* object = GameObject::createRect("Moving");
    RectTransform* rect = object->rectTransform();
    int32_t completions = 0;
    // Captures the fixture, so several tweens in one test add to the same counter.
    std::function<void()> countCompletion = [this] { ++completions; };

    // Frames of 0.1 s: `n` frames make n / 10 seconds.
    void frames(int n) { harness.step(n, kFrame); }
};

TEST_F(Tweening, AMoveReachesItsTargetAtItsDurationAndCompletesOnce) {
    rect->anchoredPosition = {0, 100};
    Tweens::moveAnchored(rect, {200, 300}, 1.0).setOnComplete(countCompletion);
    frames(5);
    // Without an ease set, progress is linear: halfway, x is 0 + 200 * 0.5 = 100 and y is 100 +
    // 200 * 0.5 = 200.
    EXPECT_NEAR(rect->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, 200, 1e-3);
    EXPECT_EQ(completions, 0);
    frames(5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300);
    EXPECT_EQ(completions, 1);
    // Steps on past the end to show that a finished tween does not call back again.
    frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, OneAxisMovesLeaveTheOtherAxisFree) {
    rect->anchoredPosition = {10, 20};
    Tweens::moveAnchoredY(rect, 120, 1.0);
    frames(5);
    // Written in the middle of the tween. It survives because a one-axis move writes its own axis
    // alone; a tween that wrote the whole vector would put 10 back.
    rect->anchoredPosition.x = 99;
    frames(5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 99);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 120);

    GameObject* plain = GameObject::create("Plain");
    plain->transform()->setLocalPosition({1, 2, 3});
    Tweens::moveLocalX(plain->transform(), 11, 0.5);
    frames(5);
    EXPECT_EQ(plain->transform()->localPosition(), (Vector3{11, 2, 3}));
}

TEST_F(Tweening, TheStartIsReadAfterTheDelay) {
    rect->anchoredPosition = {0, 0};
    Tweens::moveAnchoredX(rect, 100, 1.0).setDelay(0.5);
    frames(3);
    rect->anchoredPosition.x = 50;  // moved by someone else while the tween waits
    frames(2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50);
    // The delay used up the first five frames, and the start was then read as 50. Half of the 1 s
    // move gives 50 + (100 - 50) * 0.5 = 75; a start read at creation would give 50 here.
    frames(5);
    EXPECT_NEAR(rect->anchoredPosition.x, 75, 1e-3);
}

TEST_F(Tweening, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float scaled = 0, unscaled = 0;
    // A null owner is allowed for a value tween: it runs without being tied to an object's life.
    Tweens::value(nullptr, 0, 1, 1.0, [&](float v) { scaled = v; });
    Tweens::value(nullptr, 0, 1, 1.0, [&](float v) { unscaled = v; }).setIgnoreTimeScale();
    harness.runtime().setTimeScale(0);
    frames(5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
    // Five frames at half speed add 0.25 s of scaled time to the zero gathered so far, while the
    // unscaled tween reaches its full second.
    harness.runtime().setTimeScale(0.5);
    frames(5);
    EXPECT_NEAR(scaled, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(Tweening, EasingShapesTheValue) {
    float v = 0;
    Tweens::value(nullptr, 0, 10, 1.0, [&](float x) { v = x; }).setEase("easeInOutQuad");
    frames(2);
    EXPECT_NEAR(v, 0.8f, 1e-4);  // 2 * 0.2^2 of 10
}

TEST_F(Tweening, LoopsRestartOrRunBackAndCompleteAfterTheLastPlay) {
    std::vector<float> restart, pingPong;
    Tweens::value(nullptr, 0, 1, 0.4, [&](float v) { restart.push_back(v); })
        .setLoops(2, LoopType::Restart)
        .setOnComplete(countCompletion);
    Tweens::value(nullptr, 0, 1, 0.4, [&](float v) { pingPong.push_back(v); }).setLoops(2, LoopType::PingPong);
    frames(8);
    // A play of 0.4 s is four frames, so progress grows by 0.25 a frame. On the fourth frame the
    // restarting tween already reports 0, the start of its second play, and it reports 1 only when
    // the last play ends. The ping-pong tween reports 1 there, then runs back to 0.
    const std::vector<float> expectedRestart{0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1};
    const std::vector<float> expectedPingPong{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
    ASSERT_EQ(restart.size(), expectedRestart.size());
    ASSERT_EQ(pingPong.size(), expectedPingPong.size());
    for (size_t i = 0; i < restart.size(); ++i) {
        EXPECT_NEAR(restart[i], expectedRestart[i], 1e-4) << i;
        EXPECT_NEAR(pingPong[i], expectedPingPong[i], 1e-4) << i;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, EndlessLoopsNeverComplete) {
    // A loop count of -1 means no end. The 50 frames are 5 s, or 25 plays of 0.2 s, and none of
    // them may count as a completion.
    auto tween = Tweens::value(nullptr, 0, 1, 0.2, [](float) {}).setLoops(-1, LoopType::PingPong).setOnComplete(countCompletion);
    frames(50);
    EXPECT_TRUE(tween.isActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, CancelledTweensStopWhereTheyAreWithoutCallback) {
    GameObject* other = GameObject::createRect("Other");
    auto byId = Tweens::moveAnchoredX(rect, 100, 1.0).setOnComplete(countCompletion);
    Tweens::scale(other->transform(), {2, 2, 2}, 1.0).setOnComplete(countCompletion);
    float owned = 0;
    auto* ownerComponent = other->addComponent<CanvasGroup>();
    Tweens::value(ownerComponent, 0, 1, 1.0, [&](float v) { owned = v; }).setOnComplete(countCompletion);
    frames(5);
    // Cancelling by id ends that one tween, while cancelling by object reaches tweens on its
    // transform and its components.
    Tweens::cancel(byId.id());
    Tweens::cancel(other);  // its transform's scale, and the value owned by its component
    EXPECT_FALSE(byId.isActive());
    EXPECT_FALSE(Tweens::isTweening(other));
    frames(10);
    // Ten more frames would have finished the tweens, so halfway values show that cancelling
    // neither jumps to the end nor goes back: 50 of 100, scale 1 + (2 - 1) * 0.5, and 0.5 of 1.
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 1e-3);
    EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(owned, 0.5f, 1e-3);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, TweensOfADestroyedObjectEndWithoutCallback) {
    auto* image = object->addComponent<Image>();
    Tweens::alpha(image, 0, 1.0).setOnComplete(countCompletion);
    GameObject* owner = GameObject::create("Owner");
    int32_t valueCalls = 0;
    Tweens::value(owner, 0, 1, 1.0, [&](float) { ++valueCalls; }).setOnComplete(countCompletion);
    frames(2);
    destroy(object);
    destroy(owner);
    const int32_t callsBefore = valueCalls;
    frames(1);  // the destroys take effect at the end of this frame
    frames(20);
    EXPECT_EQ(completions, 0);
    // One more call is allowed because the destroy is deferred: the tween may still advance in the
    // frame at whose end its owner goes.
    EXPECT_LE(valueCalls, callsBefore + 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, AnExtraOwnerEndsTheTweenWhenItGoes) {
    GameObject* screen = GameObject::create("Screen");
    // The tween moves the fixture's rect, which stays alive, but its life is also tied to the
    // screen. It counts as a tween of the screen too, and destroying the screen ends it short of
    // 100.
    Tweens::moveAnchoredX(rect, 100, 1.0).setOwner(screen).setOnComplete(countCompletion);
    EXPECT_TRUE(Tweens::isTweening(screen));
    frames(2);
    destroy(screen);
    frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(rect->anchoredPosition.x, 100);
}

TEST_F(Tweening, InactiveObjectsKeepTweening) {
    // Switched off before the tween starts, so neither starting nor advancing may depend on the
    // object being active.
    object->setActive(false);
    Tweens::moveAnchoredX(rect, 100, 0.5).setOnComplete(countCompletion);
    frames(5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ColoursAlphasScalesAndTurns) {
    auto* image = object->addComponent<Image>();
    image->color = Color::black();
    GameObject* groupObject = GameObject::createRect("Group");
    auto* group = groupObject->addComponent<CanvasGroup>();
    GameObject* text = GameObject::createRect("Label");
    auto* label = text->addComponent<Image>();
    label->color = {1, 1, 1, 1};
    Tweens::colour(image, {1, 0.5f, 0, 0.5f}, 1.0);
    Tweens::alpha(group, 0, 1.0);
    Tweens::alpha(label, 0, 1.0);
    Tweens::scale(groupObject->transform(), {3, 3, 1}, 1.0);
    Tweens::rotateZ(text->transform(), -90, 1.0);
    frames(10);
    // Compared exactly, not within a tolerance: at its end a tween must land on the target value
    // itself.
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Fading alpha leaves the red, green and blue of the colour as they were.
    EXPECT_EQ(label->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(groupObject->transform()->localScale(), (Vector3{3, 3, 1}));
    const float z = text->transform()->localEulerAngles().z;
    // A turn of -90 degrees may be read back as -90 or as 270. Adding 360 and taking the remainder
    // turns both into 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 1e-2);
}

TEST_F(Tweening, ZeroDurationsEndOnTheNextAdvance) {
    Tweens::moveAnchoredX(rect, 40, 0).setOnComplete(countCompletion);
    // A negative duration is treated like zero: one frame takes the value to its target and
    // completes the tween.
    Tweens::moveAnchoredY(rect, 60, -3).setOnComplete(countCompletion);
    frames(1);
    EXPECT_EQ(rect->anchoredPosition, (Vector2{40, 60}));
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, AMissingTargetMakesATweenThatEndsQuietly) {
    // A null target still returns a handle that accepts chained setters. The tween ends by itself
    // and does not report a completion, as nothing was moved.
    auto tween = Tweens::moveAnchored(nullptr, {1, 1}, 1.0).setOnComplete(countCompletion);
    frames(20);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, CallbacksMayStartAndCancelTweens) {
    auto* image = object->addComponent<Image>();
    // Declared before the assignment so that the callback can capture it by reference; by the time
    // a frame runs the callback, it holds the handle. Progress is 1/3 and then 2/3, so the cancel
    // comes in the second frame.
    Tween first;
    first = Tweens::value(nullptr, 0, 1, 0.3, [&](float v) {
        if (v > 0.5f) first.cancel();  // cancelled from its own update
    });
    // The completion starts a new tween while the frame's tweens are being handled. The new one
    // must outlive that frame and then needs two frames of its own, which makes four in total.
    Tweens::moveAnchoredX(rect, 100, 0.2).setOnComplete([&] {
        Tweens::alpha(image, 0, 0.2).setOnComplete(countCompletion);
    });
    frames(2);
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(Tweens::isTweening(image));
    frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(Tweening, AResetRuntimeStartsWithNoTweensAndStillAdvancesNewOnes) {
    Tweens::value(nullptr, 0, 1, 10.0, [](float) {});
    EXPECT_EQ(Tweens::activeCount(), 1);
    Runtime::reset();
    EXPECT_EQ(Tweens::activeCount(), 0);
    // The reset empties the runtime, so the test makes a new object instead of using the
    // fixture's. Its completion shows that tweens are still hooked into the frame loop after the
    // reset.
    GameObject* fresh = GameObject::createRect("Fresh");
    Tweens::moveAnchoredX(fresh->rectTransform(), 10, 0.2).setOnComplete(countCompletion);
    frames(2);
    EXPECT_FLOAT_EQ(fresh->rectTransform()->anchoredPosition.x, 10);
    EXPECT_EQ(completions, 1);
}

}  // namespace

// A trace of callbacks, each with the frame it fell in.
class TweenTrace : public Tweening {
protected:
    std::vector<std::string> trace;
    // Puts the frame number before the text, so an entry fixes both the order and the time of a
    // completion.
    void note(const std::string& what) { trace.push_back(std::to_string(harness.runtime().frameCount()) + " " + what); }
};

TEST_F(TweenTrace, AThrowingValueCallbackEndsOnlyItsOwnTween) {
    // Throws on its first update, in frame 1 of 2. That ends the tween without its completion,
    // while the other two finish on time in frames 1 and 3.
    Tweens::value(nullptr, 0, 1, 0.2, [](float) { throw std::runtime_error("value failed"); })
        .setOnComplete([this] { note("thrower complete"); });
    Tweens::value(nullptr, 0, 1, 0.1, [](float) {}).setOnComplete([this] { note("short complete"); });
    Tweens::value(nullptr, 0, 1, 0.3, [](float) {}).setOnComplete([this] { note("long complete"); });
    frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 short complete", "3 long complete"}));
    EXPECT_EQ(Tweens::activeCount(), 0);
    int errors = 0;
    // Adds 1 for a matching line. A total of exactly one also shows that the failed callback was
    // not called again in its second frame.
    for (const auto& line : harness.log()) errors += line.level == LogLevel::Error && line.text == "value failed";
    EXPECT_EQ(errors, 1);
}

TEST_F(TweenTrace, AThrowingCompletionDoesNotStopTheOtherCompletions) {
    // Due in the same frame as the next tween and created before it, so an exception that escaped
    // would cost that one its completion.
    Tweens::value(nullptr, 0, 1, 0.1, [](float) {}).setOnComplete([] { throw std::runtime_error("completion failed"); });
    Tweens::value(nullptr, 0, 1, 0.1, [](float) {}).setOnComplete([this] { note("second complete"); });
    Tweens::value(nullptr, 0, 1, 0.2, [](float) {}).setOnComplete([this] { note("later complete"); });
    frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 second complete", "2 later complete"}));
    EXPECT_TRUE(harness.logContains("completion failed"));
}

TEST_F(TweenTrace, ACompletionThatCancelsOrDestroysStopsTheCompletionsStillDue) {
    GameObject* other = GameObject::createRect("Other");
    GameObject* doomed = GameObject::createRect("Doomed");
    // The four tweens fall due in the same frame and complete in creation order. The first
    // completion cancels the second tween and destroys the third one's target, so those two must
    // be checked again just before their callbacks would run. The immediate destroy matters: a
    // deferred one would leave the target alive until the end of the frame.
    Tweens::value(nullptr, 0, 1, 0.1, [](float) {}).setOnComplete([&] {
        note("first complete");
        Tweens::cancel(other);
        destroyImmediate(doomed);
    });
    Tweens::moveAnchoredX(other->rectTransform(), 10, 0.1).setOnComplete([this] { note("cancelled complete"); });
    Tweens::moveAnchoredX(doomed->rectTransform(), 10, 0.1).setOnComplete([this] { note("destroyed complete"); });
    Tweens::value(nullptr, 0, 1, 0.1, [](float) {}).setOnComplete([this] { note("last complete"); });
    // The second frame would show a suppressed completion that was merely late.
    frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 first complete", "1 last complete"}));
}
