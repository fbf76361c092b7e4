/*
 * Tests the helpers that work on a scroll view: page snapping, fading, scroll speed, reset to the
 * top and a frame that grows with its items. The snapping tests set a normalized position, start
 * the update and step frames until the strip has settled, counting the change reports on the way.
 * The growing panel tests add or remove items and compare the frame's size after stepping. Both
 * fixtures step once they are built, so each test starts from a settled state.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ui/ScrollViewAutoSetContentSize.h"
#include "app/ui/ScrollViewComponent.h"
#include "app/ui/ScrollViewSnapping.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 100-unit viewport over a strip of five 100-unit pages.
class BannerStrip : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* view = kittest::placeAt(engine::GameObject::createRect("Banner", canvas->transform()), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {100, 100});
        scroll = view->gameObject()->addComponent<engine::ScrollRect>();
        auto* viewport = engine::GameObject::createRect("Viewport", view);
        kittest::placeAt(viewport, {0, 0}, {1, 1});
        viewport->addComponent<engine::RectMask2D>();
        content = engine::GameObject::createRect("Content", viewport->transform())->rectTransform();
        // Anchor and pivot at the left edge make the strip extend to the right, so position 0
        // shows page 0. Of its 500 units 400 can be scrolled, which puts page i at i / 4.
        content->anchorMin = content->anchorMax = {0, 0.5f};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {500, 100};
        for (int i = 0; i < 5; ++i) {
            auto* page = engine::GameObject::createRect("Page" + std::to_string(i), content);
            kittest::placeAt(page, {0, 0}, {0, 1}, {100, 0}, {50.0f + 100 * i, 0});
        }
        scroll->content = content;
        scroll->viewport = viewport->rectTransform();
        scroll->vertical = false;
        snapping = view->gameObject()->addComponent<ScrollViewSnapping>();
        // Counts reports through this, which is safe to capture as the fixture outlives the test
        // body.
        snapping->OnBannerChanged.addListener([this] { ++changes; });
        harness.stepSeconds(1, kFrame);  // settles on the first page
        // Drops whatever was reported while settling for the first time, so that tests count their
        // own changes.
        changes = 0;
    }
    // Imitates the end of a drag: the position is set first, then snapping is switched on to
    // choose a page from it.
    void releaseAt(float position) {
        scroll->setHorizontalNormalizedPosition(position);
        snapping->SetUpdating(true);
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    ScrollViewSnapping* snapping = nullptr;
    int changes = 0;
};

// With five pages there are four gaps: 0.3 * 4 = 1.2, nearest page 1, which lies at 1 / 4 = 0.25.
TEST_F(BannerStrip, SettlesOnTheNearestPageAndReportsItOnce) {
    releaseAt(0.3f);
    harness.stepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(snapping->CurrentElement(), 1);
    // Snapping switches itself off on arrival, which leaves the strip free for the next drag and
    // keeps it from reporting again.
    EXPECT_FALSE(snapping->update);
    EXPECT_EQ(changes, 1);
}

TEST_F(BannerStrip, AHalfwayReleaseGoesToTheEvenPage) {
    releaseAt(0.375f);
    harness.stepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    releaseAt(0.125f);
    harness.stepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(BannerStrip, AFastFlingIsLeftToRunUntilItSlows) {
    releaseAt(0.3f);
    // Set after the release so that snapping meets a strip still in motion; pulling it to a page
    // at once would cut the fling short.
    scroll->velocity = {30, 0};
    harness.step(1, kFrame);
    EXPECT_GT(scroll->velocity.x, 25);  // left to coast
    EXPECT_TRUE(snapping->update);
    harness.stepSeconds(2, kFrame);
    EXPECT_EQ(changes, 1);
    // The leftover speed has to be cleared on arrival, or the strip would drift off the page.
    EXPECT_EQ(scroll->velocity, (engine::Vector2{0, 0}));
}

TEST_F(BannerStrip, NudgingPastTheLastPageStaysThereAndStillReports) {
    releaseAt(1);
    harness.stepSeconds(2, kFrame);
    // Settling on the last page has made its own report, which must not be counted with the nudge.
    changes = 0;
    snapping->NudgeTarget(1);
    // One page further would be 1.25, so the target is held at 1. The nudge still runs its course
    // and reports although nothing moves.
    EXPECT_EQ(snapping->normalizedTarget, 1);
    EXPECT_TRUE(snapping->nudged);
    harness.stepSeconds(2, kFrame);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(snapping->nudged);
}

// Two page counts are in use. Dragging divides by the gaps between shown pages, three here, while
// nudging and CurrentElement divide by the gaps between all children, four. Changing one of them
// to match the other changes where the strip stops.
TEST_F(BannerStrip, HiddenPagesAreSkippedByDragsButCountedByNudges) {
    content->getChild(4)->gameObject()->setActive(false);
    // Four shown pages: 0.3 of three gaps is nearest page 1, at 1/3.
    releaseAt(0.3f);
    harness.stepSeconds(2, kFrame);
    EXPECT_NEAR(snapping->normalizedTarget, 1.0f / 3, 1e-6f);
    // Nudges and the element count all five children.
    snapping->NudgeTarget(1);
    // The nudge adds 1 / 4 to 1 / 3, which gives 7 / 12, and so the target no longer lies on a
    // shown page.
    EXPECT_NEAR(snapping->normalizedTarget, 1.0f / 3 + 0.25f, 1e-6f);
    // The element is the target times four gaps, 7 / 12 * 4 = 7 / 3, so it can be a fraction.
    EXPECT_NEAR(snapping->CurrentElement(), 4.0f / 3 + 1, 1e-5f);
}

TEST_F(BannerStrip, OnePageSnapsToTheStartInsteadOfDividingByZero) {
    // One shown page leaves no gaps to divide by, and the target has to fall back to 0.
    for (int i = 1; i < 5; ++i) content->getChild(i)->gameObject()->setActive(false);
    releaseAt(0.6f);
    harness.stepSeconds(3, kFrame);
    EXPECT_EQ(snapping->normalizedTarget, 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(BannerStrip, FadeGroupFollowsTheScrolledDistance) {
    auto* fading = engine::GameObject::createRect("Fading", canvas->transform());
    auto* group = fading->addComponent<engine::CanvasGroup>();
    auto* fade = fading->addComponent<ScrollViewFadeOutGroup>();
    content->sizeDelta = {500, 400};
    scroll->vertical = true;
    scroll->setVerticalNormalizedPosition(0.75f);  // 100 of 400 scrolled from the top
    const float position = scroll->verticalNormalizedPosition();
    // Measured against the full content height and not the 300 units that can be scrolled: (1 -
    // 0.75) * 400 = 100. The position is read back from the view in case it differs from the one
    // set.
    const float scrolled = (1 - position) * 400;
    struct Case {
        engine::Vector2 range;
        float alpha;
    };
    // With 100 scrolled: an empty range switches fading off and gives 1, 50 to 150 is half done
    // and gives 0.5, 0 to 50 is already passed and gives 0, and 101 to 110 has not begun and gives
    // 1.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{scrolled - 50, scrolled + 50}, 0.5f}, Case{{0, scrolled / 2}, 0},
                          Case{{scrolled + 1, scrolled + 10}, 1}}) {
        fade->fadeRange = c.range;
        fade->UpdateFade(scroll);
        EXPECT_NEAR(group->alpha, c.alpha, 1e-4f) << c.range.x << ".." << c.range.y;
    }
}

TEST_F(BannerStrip, SensitivityIsSetOnceFromTheMobileValue) {
    auto* speed = scroll->gameObject()->addComponent<ScrollViewComponent>();
    harness.step();
    EXPECT_EQ(scroll->scrollSensitivity, 10);
    // The component remembers the speed it has set, so both values must agree.
    EXPECT_EQ(speed->previousSpeed, 10);
    engine::Input::injectWheel({0, 3});
    harness.step();
    EXPECT_EQ(scroll->scrollSensitivity, 10);  // no wheel boost on phones
}

TEST_F(BannerStrip, ResetScrollViewGoesToTheTopAfterTwoFramesAndLeaves) {
    content->sizeDelta = {500, 400};
    // The fixture's strip moves sideways only; vertical scrolling has to be switched on for a
    // vertical position to mean anything.
    scroll->vertical = true;
    scroll->setVerticalNormalizedPosition(0);
    scroll->gameObject()->addComponent<ResetScrollView>();
    // The first frame must change nothing: the view is still at the bottom, 0, and the component
    // is still there. The second moves it to the top, 1, and removes the component.
    harness.step(1, kFrame);
    EXPECT_TRUE(scroll->gameObject()->getComponent<ResetScrollView>());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    harness.step(1, kFrame);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_FALSE(scroll->gameObject()->getComponent<ResetScrollView>());
}

// A frame around a panel and a content object whose items each carry a second child of height 40.
class GrowingPanel : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frame = engine::GameObject::createRect("Frame", canvas->transform());
        frame->rectTransform()->sizeDelta = {300, 150};
        panel = engine::GameObject::createRect("Panel", frame->transform());
        panel->rectTransform()->sizeDelta = {280, 100};
        auto* content = engine::GameObject::createRect("Content", panel->transform());
        left = kittest::placeAt(engine::GameObject::createRect("Left", frame->transform()), {0, 0.5f}, {0, 0.5f},
                                {40, 40}, {20, 5});
        right = kittest::placeAt(engine::GameObject::createRect("Right", frame->transform()), {1, 0.5f}, {1, 0.5f},
                                 {40, 40}, {-20, 5});
        auto_ = content->addComponent<ScrollViewAutoSetContentSize>();
        // The component's fields are filled after it is added but before the first step, so its
        // per-frame work finds them set.
        auto_->_ScrollPanel = panel;
        auto_->_scrollLeftButton = left;
        auto_->_scrollRightButton = right;
        harness.step();
    }
    // Adds the body as second child on purpose: that child's height is what counts towards the
    // frame, so swapping the two would change the sizes expected below.
    void addItem() {
        auto* item = engine::GameObject::createRect("Item", auto_->transform());
        engine::GameObject::createRect("Title", item->transform());
        engine::GameObject::createRect("Body", item->transform())->rectTransform()->sizeDelta = {0, 40};
    }
    engine::GameObject* frame = nullptr;
    engine::GameObject* panel = nullptr;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    ScrollViewAutoSetContentSize* auto_ = nullptr;
};

// A single item is not enough to make the frame grow; it keeps the size it had in the first frame.
TEST_F(GrowingPanel, OneItemKeepsTheFirstFrameSize) {
    addItem();
    harness.step();
    EXPECT_EQ(auto_->_contentItems.size(), 1u);
    EXPECT_EQ(frame->rectTransform()->sizeDelta, (engine::Vector2{300, 150}));
}

TEST_F(GrowingPanel, MoreItemsGrowTheFrameAndItShrinksBackWhenTheyGo) {
    for (int i = 0; i < 3; ++i) addItem();
    harness.step(3);
    EXPECT_EQ(auto_->_contentItems.size(), 3u);
    // Twice the panel plus each item's second child.
    EXPECT_EQ(frame->rectTransform()->sizeDelta, (engine::Vector2{280, 100 + 3 * 40 + 100}));

    // Displaces the button in height so that its return can be seen once the items are gone.
    left->setLocalPosition({left->localPosition().x, 90, 0});
    const float leftX = left->anchoredPosition.x;
    // Loops over a copy, since destroying a child at once changes the list of children being
    // walked.
    for (auto* child : std::vector(auto_->transform()->children())) engine::destroyImmediate(child->gameObject());
    harness.step();
    EXPECT_TRUE(auto_->_contentItems.empty());
    EXPECT_EQ(frame->rectTransform()->sizeDelta, (engine::Vector2{300, 150}));
    // The x of yScrollPos holds the left button's height, not a horizontal position.
    EXPECT_FLOAT_EQ(left->localPosition().y, auto_->yScrollPos.x);
    EXPECT_FLOAT_EQ(left->anchoredPosition.x, leftX);  // only the height moved
}

// The frame's own fitting stays on with one item and goes off with the second, which is also where
// the frame is no longer held at its first size.
TEST_F(GrowingPanel, DisablingTheLayoutSwitchesTheFramesFittingWithTwoItems) {
    auto* fitter = frame->addComponent<engine::ContentSizeFitter>();
    auto* group = frame->addComponent<engine::VerticalLayoutGroup>();
    auto_->_disableLayout = true;
    addItem();
    harness.step();
    EXPECT_TRUE(fitter->enabled());
    addItem();
    harness.step();
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(group->enabled());
}

}  // namespace
