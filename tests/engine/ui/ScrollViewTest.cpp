#include <gtest/gtest.h>

#include "Gallery.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// The gallery's list: a 480-unit viewport over 12 rows of 88 with spacing 8 and padding 16 (1176 units).
class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::registerGallery();
        ASSERT_TRUE(harness.loadScene("Scene_Gallery"));
        harness.step(2, kFrame);
        scroll = harness.findComponent<ScrollRect>("Canvas/ScrollView");
        ASSERT_TRUE(scroll);
    }
    static constexpr double kFrame = 1.0 / 60.0;
    engine::testing::Harness harness;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollView, StartsAtTheTopAndMapsNormalisedPositions) {
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 16 * 2 + 12 * 88 + 11 * 8);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 1176 - 480, 0.01f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, (1176 - 480) / 2.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollView, AFlingCoastsWithDecayingVelocityAndStopsInsideTheBounds) {
    std::vector<Vector2> reported;
    scroll->onValueChanged.addListener([&](Vector2 v) { reported.push_back(v); });
    // Drag up by 200 over 10 frames: the content follows the pointer from where the drag began (past
    // the 10-pixel threshold, at the second move), and the release frame already coasts.
    harness.drag({300, 600}, {300, 800}, 10, kFrame);
    const float released = scroll->content->anchoredPosition.y;
    EXPECT_GT(released, 180);
    EXPECT_LT(released, 200);
    const float v0 = scroll->velocity.y;
    EXPECT_GT(v0, 500);
    harness.step(1, kFrame);
    const float v1 = scroll->velocity.y;
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, float(kFrame)), 1.0f);
    EXPECT_GT(scroll->content->anchoredPosition.y, released);
    harness.stepSeconds(5, kFrame);
    EXPECT_EQ(scroll->velocity.y, 0);
    const float rest = scroll->content->anchoredPosition.y;
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, 696 + 0.5f);
    EXPECT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, scroll->verticalNormalizedPosition(), 1e-4f);
}

TEST_F(ScrollView, ElasticEdgesPullBackAfterAnOverscroll) {
    harness.drag({300, 900}, {300, 700}, 5, kFrame);  // pulls the top down past the edge
    EXPECT_LT(scroll->content->anchoredPosition.y, 0);
    EXPECT_GT(scroll->content->anchoredPosition.y, -200);  // rubber-banded
    harness.stepSeconds(2, kFrame);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollView, ClampedMovementNeverLeavesTheBounds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    harness.drag({300, 900}, {300, 700}, 5, kFrame);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 0.01f);
    scroll->setVerticalNormalizedPosition(0);
    harness.drag({300, 500}, {300, 900}, 5, kFrame);
    harness.stepSeconds(1, kFrame);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 696, 0.01f);
}

TEST_F(ScrollView, AWheelNotchMovesTheListByAStepAndStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    engine::Input::injectPointerMove({300, 700});
    auto notch = [&](float y) {
        engine::Input::injectWheel({0, y});
        harness.step(1, kFrame);
    };
    // A notch towards the user shows what is below.
    notch(-1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 80, 0.01f);
    notch(-1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 160, 0.01f);
    notch(1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 80, 0.01f);
    for (int i = 0; i < 20; ++i) notch(-1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 696, 0.01f);
    for (int i = 0; i < 20; ++i) notch(1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 0.01f);
}

TEST_F(ScrollView, TheScrollbarFollowsAndDrivesThePosition) {
    auto* bar = scroll->verticalScrollbar.get();
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->size(), 480.0f / 1176.0f, 1e-3f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
    bar->setValue(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);
}

}  // namespace
