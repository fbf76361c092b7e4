/*
 * Checks rectangle and layout arithmetic against positions worked out by hand, with y running
 * upwards. The fixture puts a 400 by 300 parent on a canvas that matches the 750 by 1334 screen at
 * scale 1, so world units and screen pixels agree. Tests add components and children, then run the
 * layout through UiSystem::layoutNow or by stepping frames with the harness. The last two let the
 * layout settle first, then change one input at a time and expect fresh sizes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestKit.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class Layout : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    GameObject* canvas = uitest::makeCanvas();
    GameObject* parent = uitest::makeRect("Parent", canvas->transform(), {100, 200, 400, 300});
};

// Corner 0 is the lower left and corner 2 the upper right, so their difference is the size. This
// holds for unrotated rectangles only.
void expectRect(const RectTransform* rect, Rect expectedWorld) {
    const auto corners = rect->worldCorners();
    EXPECT_NEAR(corners[0].x, expectedWorld.x, 0.01f);
    EXPECT_NEAR(corners[0].y, expectedWorld.y, 0.01f);
    EXPECT_NEAR(corners[2].x - corners[0].x, expectedWorld.width, 0.01f);
    EXPECT_NEAR(corners[2].y - corners[0].y, expectedWorld.height, 0.01f);
}

TEST_F(Layout, CanvasCoversTheScreenAtTheReferenceWidth) {
    auto* rect = canvas->rectTransform();
    EXPECT_FLOAT_EQ(canvas->getComponent<Canvas>()->scaleFactor(), 1.0f);
    expectRect(rect, {0, 0, 750, 1334});
    // A match of 0 uses the width ratio alone: 375 / 750 = 0.5 and 1500 / 750 = 2, whatever the
    // height.
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFor({375, 667}, {750, 1334}, ScreenMatchMode::MatchWidthOrHeight, 0), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFor({1500, 1000}, {750, 1334}, ScreenMatchMode::MatchWidthOrHeight, 0), 2.0f);
    // Halfway, the width ratio 1 and the height ratio 2 combine as a geometric mean, the square
    // root of 2, not as the average 1.5.
    EXPECT_NEAR(CanvasScaler::scaleFor({750, 2668}, {750, 1334}, ScreenMatchMode::MatchWidthOrHeight, 0.5f), std::sqrt(2.0f), 1e-5f);
}

TEST_F(Layout, AnchorsPivotsAndOffsetsGiveTheExpectedRectangles) {
    // Size is the anchor span times the parent's size plus sizeDelta, and the pivot sits at
    // anchoredPosition from the matching point between the anchors. In the fifth case the width is
    // 400 - 20 = 380 and the pivot is at x 300 + 5 = 305, so the left edge is 305 - 190 = 115.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect world;
    };
    // The parent spans x 100..500, y 200..500.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 220, 30, 40}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {30, 40}, {460, 440, 30, 40}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 220, 380, 260}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 88}, {100, 412, 400, 88}},
        {{0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {200, 200, 200, 150}},
    };
    for (const Case& c : cases) {
        auto* child = GameObject::createRect("Child", parent->transform())->rectTransform();
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        SCOPED_TRACE(::testing::Message() << "case at " << c.world.x << "," << c.world.y);
        expectRect(child, c.world);
        destroyImmediate(child->gameObject());
    }
}

TEST_F(Layout, ScreenPointToLocalPointFollowsRotationAndScale) {
    auto* child = GameObject::createRect("Child", parent->transform())->rectTransform();
    child->sizeDelta = {100, 50};
    child->setLocalEulerAngles({0, 0, 90});
    child->setLocalScale({2, 2, 1});
    Vector2 local;
    // Centre of the parent is (300, 350); the child's local +x points up the screen, doubled.
    ASSERT_TRUE(screenPointToLocalPointInRectangle(child, {300, 370}, local));
    // 20 pixels above the centre, turned back by 90 degrees and divided by the scale of 2, is 10
    // along local x.
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(rectangleContainsScreenPoint(child, {300, 440}));   // 45 local units along x
    EXPECT_FALSE(rectangleContainsScreenPoint(child, {300, 460}));  // 55: outside
}

// Makes a child whose preferred size comes from a LayoutElement. No minimum is set, which the
// content fitter test relies on for its zero width.
RectTransform* fixedChild(Transform* parent, const char* name, Vector2 preferred, float flexible = -1) {
    auto* go = GameObject::createRect(name, parent);
    auto* element = go->addComponent<LayoutElement>();
    element->preferredWidthValue = preferred.x;
    element->preferredHeightValue = preferred.y;
    element->flexibleWidthValue = flexible;
    element->flexibleHeightValue = flexible;
    return go->rectTransform();
}

TEST_F(Layout, VerticalGroupWithPaddingSpacingAndChildControl) {
    auto* group = parent->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected edges below show.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    auto* a = fixedChild(parent->transform(), "A", {50, 60});
    auto* b = fixedChild(parent->transform(), "B", {80, 40});
    UiSystem::layoutNow();
    // Top edge 500, padding top 30: A from 470 down to 410, B from 405 to 365; width 400 - 30.
    expectRect(a, {110, 410, 370, 60});
    expectRect(b, {110, 365, 370, 40});
    // Along the column the children, the gap and both paddings add up to 175; the other 125 of the
    // parent's 300 stays empty because height expansion is off.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 60 + 5 + 40 + 40);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 80 + 20);
}

TEST_F(Layout, HorizontalGroupForceExpandSharesTheSurplus) {
    auto* group = parent->addComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    auto* a = fixedChild(parent->transform(), "A", {100, 20});
    auto* b = fixedChild(parent->transform(), "B", {50, 20});
    UiSystem::layoutNow();
    // Surplus 400 - 160 = 240, shared 120 each.
    expectRect(a, {100, 200, 220, 300});
    // B starts at 100 + 220 + 10 = 330 and is 50 + 120 = 170 wide. Height expansion fills the
    // parent, so both children outgrow their preferred 20.
    expectRect(b, {330, 200, 170, 300});
}

TEST_F(Layout, HorizontalGroupWithoutChildControlAlignsFixedSizes) {
    auto* group = parent->addComponent<HorizontalLayoutGroup>();
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    auto* a = GameObject::createRect("A", parent->transform())->rectTransform();
    a->sizeDelta = {100, 50};
    auto* b = GameObject::createRect("B", parent->transform())->rectTransform();
    b->sizeDelta = {100, 100};
    auto* ignored = GameObject::createRect("Ignored", parent->transform());
    // An ignored child takes no space in the row, so the centring counts A and B alone.
    ignored->addComponent<LayoutElement>()->ignoreLayout = true;
    UiSystem::layoutNow();
    // 200 of 400 used, centred: x from 200; heights centred in 300.
    expectRect(a, {200, 325, 100, 50});
    expectRect(b, {300, 300, 100, 100});
}

TEST_F(Layout, GridPlacesCellsRowByRow) {
    auto* grid = parent->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {5, 0, 10, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::createRect("Cell" + std::to_string(i), parent->transform())->rectTransform());
    UiSystem::layoutNow();
    // (400 - 5 + 10) / 110 = 3 columns.
    expectRect(cells[0], {105, 440, 100, 50});
    // Columns are 100 + 10 apart, so the third starts at 105 + 220 = 325. The next cell wraps to a
    // row 55 lower, from y 440 to 385.
    expectRect(cells[2], {325, 440, 100, 50});
    expectRect(cells[3], {105, 385, 100, 50});
    // Five cells in three columns need two rows; the spacing after the last row is taken off
    // again, giving 115.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 10 + 55 * 2 - 5);
}

TEST_F(Layout, ContentSizeFitterTakesTheGroupsPreferredSize) {
    auto* content = uitest::makeRect("Content", parent->transform(), {0, 0, 10, 10});
    content->rectTransform()->pivot = {0, 1};
    auto* group = content->addComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandHeight = false;
    auto* fitter = content->addComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    for (int i = 0; i < 3; ++i) fixedChild(content->transform(), "Row", {120, 30});
    UiSystem::layoutNow();
    EXPECT_FLOAT_EQ(content->rectTransform()->rect().height, 3 * 30 + 2 * 10);
    EXPECT_FLOAT_EQ(content->rectTransform()->rect().width, 0);  // no minimum width was asked for
}

TEST_F(Layout, AspectRatioFitterModes) {
    auto* child = GameObject::createRect("Child", parent->transform());
    auto* fitter = child->addComponent<AspectRatioFitter>();
    fitter->aspectRatio = 2;
    fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    UiSystem::layoutNow();
    // In a parent of 400 by 300 with ratio 2, the full width gives a height of 200, which fits.
    // Enveloping takes the full height instead, so 300 gives a width of 600 that covers the 400.
    EXPECT_FLOAT_EQ(child->rectTransform()->rect().width, 400);
    EXPECT_FLOAT_EQ(child->rectTransform()->rect().height, 200);
    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    UiSystem::layoutNow();
    EXPECT_FLOAT_EQ(child->rectTransform()->rect().width, 600);
    EXPECT_FLOAT_EQ(child->rectTransform()->rect().height, 300);
    fitter->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    // With both anchors at one point, sizeDelta is the size itself. The width of 90 then gives 90
    // / 2 = 45 in place of the height 10.
    child->rectTransform()->anchorMin = child->rectTransform()->anchorMax = {0.5f, 0.5f};
    child->rectTransform()->sizeDelta = {90, 10};
    UiSystem::layoutNow();
    EXPECT_FLOAT_EQ(child->rectTransform()->rect().height, 45);
}

TEST_F(Layout, ASettledTreeIsLaidOutAgainWhenSomethingItReadsChanges) {
    auto* content = uitest::makeRect("Content", parent->transform(), {0, 0, 10, 10});
    content->rectTransform()->pivot = {0, 1};
    auto* group = content->addComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* first = fixedChild(content->transform(), "First", {120, 30});
    auto* second = fixedChild(content->transform(), "Second", {120, 30});
    // Stays null until the change that adds the picture has run; the three changes after that use
    // it, so their order in the table matters.
    Image* picture = nullptr;
    auto height = [&] {
        harness.step();
        return content->rectTransform()->rect().height;
    };
    harness.step(3);
    ASSERT_FLOAT_EQ(height(), 60);
    struct Change {
        const char* what;
        std::function<void()> apply;
        float height;
    };
    // The changes pile up, so each height builds on the state before it. From 30 + 30 the first
    // child grows to 50, giving 80; a third child of 20 gives 100, and two gaps of 5 give 110.
    // Once the first child is gone, 30 + 5 + 20 = 55 remains. A picture without a sprite adds only
    // its gap of 5; the sprite then adds 40, half that at multiplier 2, and nothing once sliced
    // without a border.
    const Change changes[] = {
        {"a child's preferred size", [&] { first->getComponent<LayoutElement>()->preferredHeightValue = 50; }, 80},
        {"a child deactivated", [&] { second->gameObject()->setActive(false); }, 50},
        {"a child activated", [&] { second->gameObject()->setActive(true); }, 80},
        {"a child added", [&] { fixedChild(content->transform(), "Third", {120, 20}); }, 100},
        {"the group's spacing", [&] { group->spacing = 5; }, 110},
        {"the fitted size set by hand", [&] { content->rectTransform()->sizeDelta.y = 7; }, 110},
        {"a child destroyed", [&] { destroyImmediate(first->gameObject()); }, 55},
        {"the group's top padding alone", [&] { group->padding.top = 10; }, 65},
        {"a child left out of the layout", [&] { content->transform()->find("Third")->gameObject()->getComponent<LayoutElement>()->ignoreLayout = true; }, 40},
        {"a picture added", [&] { picture = uitest::makeImage("Picture", content->transform(), {0, 0, 10, 10}, Color::white()); }, 45},
        {"the picture's sprite", [&] { picture->sprite = uitest::discSprite(40); }, 85},
        {"the picture's pixels per unit", [&] { picture->pixelsPerUnitMultiplier = 2; }, 65},
        {"the picture sliced without a border", [&] { picture->type = ImageType::Sliced; }, 45},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_FLOAT_EQ(height(), change.height) << change.what;
        // The second reading steps another frame and catches a size that reverts or keeps
        // drifting.
        EXPECT_FLOAT_EQ(height(), change.height) << change.what << ", a frame later";
    }
}

TEST_F(Layout, ASettledLabelIsMeasuredAgainWhenItsWordsOrLettersChange) {
    auto* label = GameObject::createRect("Label", parent->transform())->addComponent<Text>();
    label->font = Resources::load<Font>("Fonts/ProximaNova-Bold");
    label->fontSize = 20;
    label->setText("One line");
    auto* fitter = label->gameObject()->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto size = [&] {
        harness.step();
        return label->rectTransform()->rect().size();
    };
    harness.step(3);
    const Vector2 oneLine = size();
    // With a zero height the ratio checks below would prove nothing.
    ASSERT_GT(oneLine.y, 0);
    label->setText("One line\nand a longer second line");
    const Vector2 twoLines = size();
    // Exact sizes depend on the font, so ratios are compared: a second line, a doubled font size
    // and doubled line spacing must each add more than half the height again.
    EXPECT_GT(twoLines.y, 1.5f * oneLine.y);
    EXPECT_GT(twoLines.x, oneLine.x);
    label->fontSize = 40;
    const Vector2 larger = size();
    EXPECT_GT(larger.y, 1.5f * twoLines.y);
    label->lineSpacing = 2;
    EXPECT_GT(size().y, 1.5f * larger.y);
}

}  // namespace
