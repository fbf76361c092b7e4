#include <gtest/gtest.h>

#include "Gallery.h"
#include "UiTestKit.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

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
    // Drag up by 200 over 10 frames: the content follows the pointer from where it went down, and the
    // release frame already coasts.
    harness.drag({300, 600}, {300, 800}, 10, kFrame);
    const float released = scroll->content->anchoredPosition.y;
    EXPECT_GT(released, 200);
    EXPECT_LT(released, 240);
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

TEST_F(ScrollView, TheContentFollowsAMouseOrAFingerTheWholeWayFromThePress) {
    // A slow drag, and one whose first move already goes far past the drag threshold (a mouse can
    // cover it between two frames).
    struct Case {
        bool mouse;
        int moves;
    };
    for (const Case c : {Case{true, 10}, Case{true, 1}, Case{false, 10}, Case{false, 1}}) {
        scroll->setVerticalNormalizedPosition(1);
        scroll->stopMovement();
        harness.step(1, kFrame);
        const Vector2 from{300, 600}, to{300, 850};
        if (c.mouse) {
            Input::injectPointerMove(from);
            Input::injectPointerButton(0, true, from);
        } else {
            Input::injectTouch(0, TouchPhase::Began, from);
        }
        harness.step(1, kFrame);
        for (int i = 1; i <= c.moves; ++i) {
            const Vector2 at = Vector2::lerp(from, to, float(i) / float(c.moves));
            if (c.mouse) {
                Input::injectPointerMove(at);
            } else {
                Input::injectTouch(0, TouchPhase::Moved, at);
            }
            harness.step(1, kFrame);
        }
        // Held at the end of the way, the list stands 250 units further down its rows.
        EXPECT_NEAR(scroll->content->anchoredPosition.y, 250, 0.5f) << (c.mouse ? "mouse" : "touch") << " " << c.moves;
        if (c.mouse) {
            Input::injectPointerButton(0, false, to);
        } else {
            Input::injectTouch(0, TouchPhase::Ended, to);
        }
        harness.stepSeconds(3, kFrame);
        EXPECT_GT(scroll->content->anchoredPosition.y, 250) << (c.mouse ? "mouse" : "touch") << " " << c.moves;
    }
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

// A list that scrolls one way, its content (a picture, so the pointer finds it) starting at the
// view's top-left corner.
ScrollRect* makeList(const std::string& name, Transform* parent, Rect at, bool sideways, Vector2 contentSize) {
    auto* view = uitest::makeImage(name, parent, at, {1, 1, 1});
    auto* content = uitest::makeImage("Content", view->transform(), {0, 0, contentSize.x, contentSize.y}, {0.8f, 0.86f, 0.98f})
                        ->rectTransform();
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->anchoredPosition = {};
    auto* scroll = view->gameObject()->addComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = sideways;
    scroll->vertical = !sideways;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    return scroll;
}

// A page that scrolls down by 300 units, holding a row that scrolls sideways by 760, a list with
// nothing hidden and a list that scrolls down by 200.
class NestedLists : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = uitest::makeCanvas();
        page = makeList("Page", canvas->transform(), {32, 200, 640, 900}, false, {640, 1200});
        row = makeList("Row", page->content.get(), {0, 1000, 640, 200}, true, {1400, 200});
        fitting = makeList("Fitting", page->content.get(), {0, 780, 640, 200}, false, {640, 100});
        deep = makeList("Deep", page->content.get(), {0, 560, 640, 200}, false, {640, 400});
        harness.step(2, kFrame);
    }
    // One wheel notch (1 turns it away from the user) with the pointer at the centre of `list`.
    void notch(ScrollRect* list, float y) {
        Input::injectPointerMove(UiSystem::screenBounds(list->rectTransform()).center());
        Input::injectWheel({0, y});
        harness.step(1, kFrame);
    }
    // A mouse drag held at its end.
    void hold(Vector2 from, Vector2 by) {
        Input::injectPointerMove(from);
        Input::injectPointerButton(0, true, from);
        harness.step(1, kFrame);
        for (int i = 1; i <= 5; ++i) {
            Input::injectPointerMove(from + by * (float(i) / 5));
            harness.step(1, kFrame);
        }
    }
    void release() {
        Input::injectPointerButton(0, false, Input::mousePosition().xy());
        harness.stepSeconds(2, kFrame);
    }
    static constexpr double kFrame = 1.0 / 60.0;
    engine::testing::Harness harness;
    ScrollRect *page = nullptr, *row = nullptr, *fitting = nullptr, *deep = nullptr;
};

TEST_F(NestedLists, TheWheelOverAListThatCannotMoveByItScrollsTheListAround) {
    // Nothing hidden: the page takes the notch.
    notch(fitting, -1);
    EXPECT_NEAR(page->content->anchoredPosition.y, 80, 0.01f);
    EXPECT_NEAR(fitting->content->anchoredPosition.y, 0, 0.01f);

    // A list scrolls itself to its end, then the page takes the notches.
    page->setVerticalNormalizedPosition(1);
    notch(deep, -1);
    notch(deep, -1);
    EXPECT_NEAR(deep->content->anchoredPosition.y, 160, 0.01f);
    EXPECT_NEAR(page->content->anchoredPosition.y, 0, 0.01f);
    notch(deep, -1);
    EXPECT_NEAR(deep->content->anchoredPosition.y, 200, 0.01f);
    notch(deep, -1);
    EXPECT_NEAR(deep->content->anchoredPosition.y, 200, 0.01f);
    EXPECT_NEAR(page->content->anchoredPosition.y, 80, 0.01f);
    // Turned back, the list under the pointer moves first again.
    notch(deep, 1);
    EXPECT_NEAR(deep->content->anchoredPosition.y, 120, 0.01f);
    EXPECT_NEAR(page->content->anchoredPosition.y, 80, 0.01f);
}

TEST_F(NestedLists, AnUpDownWheelOverASidewaysRowScrollsThePageWhileThePageCanMove) {
    notch(row, -1);
    EXPECT_NEAR(page->content->anchoredPosition.y, 80, 0.01f);
    EXPECT_NEAR(row->content->anchoredPosition.x, 0, 0.01f);
    notch(row, 1);
    EXPECT_NEAR(page->content->anchoredPosition.y, 0, 0.01f);
    EXPECT_NEAR(row->content->anchoredPosition.x, 0, 0.01f);

    // At the page's top a notch away from the user turns the row back towards its start, and at
    // the row's start nothing moves.
    row->setHorizontalNormalizedPosition(1);
    ASSERT_NEAR(row->content->anchoredPosition.x, -760, 0.01f);
    notch(row, 1);
    EXPECT_NEAR(row->content->anchoredPosition.x, -680, 0.01f);
    EXPECT_NEAR(page->content->anchoredPosition.y, 0, 0.01f);
    row->setHorizontalNormalizedPosition(0);
    notch(row, 1);
    EXPECT_NEAR(row->content->anchoredPosition.x, 0, 0.01f);
    EXPECT_NEAR(page->content->anchoredPosition.y, 0, 0.01f);
}

TEST_F(NestedLists, ADragAlongAWayAListDoesNotScrollMovesTheListAround) {
    struct Case {
        const char* list;
        Vector2 by;
        float page, inner;  // where the page's and the list's content stand while the drag is held
    };
    const Case cases[] = {
        {"Row", {0, 150}, 150, 0},       // up and down over a sideways row
        {"Row", {-150, 0}, 0, -150},     // sideways over the row: the row's own way
        {"Fitting", {0, 150}, 150, 0},   // a list with nothing hidden
        {"Deep", {0, 150}, 0, 150},      // a list with rows hidden below keeps its drag
    };
    for (const Case& c : cases) {
        page->setVerticalNormalizedPosition(1);
        for (ScrollRect* list : {row, fitting, deep}) list->setNormalizedPosition({0, 1});
        harness.step(1, kFrame);
        ScrollRect* inner = c.list == std::string("Row") ? row : c.list == std::string("Fitting") ? fitting : deep;
        hold(UiSystem::screenBounds(inner->rectTransform()).center(), c.by);
        EXPECT_NEAR(page->content->anchoredPosition.y, c.page, 0.5f) << c.list << " " << c.by.x;
        const Vector2 moved = inner->content->anchoredPosition;
        EXPECT_NEAR(c.by.x != 0 ? moved.x : moved.y, c.inner, 0.5f) << c.list << " " << c.by.x;
        release();
        EXPECT_FALSE(page->dragging() || inner->dragging()) << c.list;
    }
}

}  // namespace
