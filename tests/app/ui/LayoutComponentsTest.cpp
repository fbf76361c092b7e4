/*
 * Checks three layout helpers by building them under the fixture's canvas and reading back
 * parents, sizes and names. Columns and cells are made by Load from fields set beforehand, so a
 * test changes columns, padding or dimensions first and loads after. Items start as children of
 * the canvas and are moved by AddItem, which makes the parent's name proof of where each one went.
 * Removed objects are checked only after a harness step, since destruction takes effect with the
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/MatchRectDimensions.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "app/ui/RoundedGridLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// Holds a layout that is not loaded yet, so each test can choose columns, padding and spacing
// before calling Load.
class MasonryLayout : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* go = engine::GameObject::createRect("Tiles", canvas->transform());
        go->addComponent<engine::HorizontalLayoutGroup>();
        layout = go->addComponent<MultiColumnVerticalLayout>();
    }
    // The height set here is what the layout adds up per column; the tile has no column until
    // AddItem moves it.
    engine::RectTransform* tile(const std::string& name, float height) {
        auto* rect = engine::GameObject::createRect(name, canvas->transform())->rectTransform();
        rect->sizeDelta = {200, height};
        return rect;
    }
    // Column number (from 1) of each tile, read from its parent's name.
    std::vector<std::string> columnsOf(const std::vector<engine::RectTransform*>& tiles) const {
        std::vector<std::string> out;
        for (auto* t : tiles) out.push_back(t->parent()->gameObject()->name);
        return out;
    }
    MultiColumnVerticalLayout* layout = nullptr;
};

// Both columns start at 0, so a (100) goes left. Then b (50) goes to column 2, and c (50) follows
// it because 50 < 100. At 100 against 100, d (80) takes the left column, giving 180 and 100.
TEST_F(MasonryLayout, DealsEachTileIntoTheShortestColumnLeftmostOnATie) {
    layout->columns = 2;
    layout->Load();
    std::vector<engine::RectTransform*> tiles{tile("a", 100), tile("b", 50), tile("c", 50), tile("d", 80)};
    for (auto* t : tiles) layout->AddItem(t);
    const std::string c1 = "MultiColumnVerticalLayoutColumn 1", c2 = "MultiColumnVerticalLayoutColumn 2";
    EXPECT_EQ(columnsOf(tiles), (std::vector<std::string>{c1, c2, c2, c1}));
    EXPECT_EQ(layout->verticalSizes, (std::vector<float>{180, 100}));
    EXPECT_EQ(layout->contents.size(), 4u);
}

// With three columns the same tiles are dealt from scratch: a to 1, b to 2, c to 3, which gives
// 100, 50 and 50. The tie between columns 2 and 3 then sends d to column 2.
TEST_F(MasonryLayout, ChangingTheColumnCountReDealsInOrderOfAdditionAndRemovesOldColumns) {
    layout->columns = 2;
    layout->Load();
    std::vector<engine::RectTransform*> tiles{tile("a", 100), tile("b", 50), tile("c", 50), tile("d", 80)};
    for (auto* t : tiles) layout->AddItem(t);
    // A Ref rather than a raw pointer, because it turns false once the object is destroyed and can
    // still be tested then.
    engine::Ref<engine::GameObject> oldColumn = layout->layoutGroups[0]->gameObject();

    layout->setColumns(3);
    EXPECT_EQ(layout->Columns(), 3);
    const std::string c = "MultiColumnVerticalLayoutColumn ";
    EXPECT_EQ(columnsOf(tiles), (std::vector<std::string>{c + "1", c + "2", c + "3", c + "2"}));
    EXPECT_EQ(layout->contents.size(), 4u);  // nothing added twice
    harness.step();
    EXPECT_FALSE(oldColumn);
    EXPECT_EQ(layout->transform()->childCount(), 3);
}

// Only the first column's left edge and the last column's right edge keep the full padding. Edges
// between columns get half of the same side's value: 20 / 2 = 10 on the left and 30 / 2 = 15 on
// the right. Top and bottom pass through unchanged.
TEST_F(MasonryLayout, InnerColumnsGetHalfTheOuterPadding) {
    layout->columns = 3;
    layout->padding = {20, 30, 8, 12};
    layout->spacing = 16;
    layout->Load();
    std::vector<int32_t> lefts, rights;
    for (auto& group : layout->layoutGroups) {
        lefts.push_back(group->padding.left);
        rights.push_back(group->padding.right);
        EXPECT_EQ(group->padding.top, 8);
        EXPECT_EQ(group->padding.bottom, 12);
        EXPECT_EQ(group->spacing, 16);
        EXPECT_TRUE(group->childControlWidth);
        // Tiles are stretched to the column's width but keep their own height, the one
        // verticalSizes is summed from.
        EXPECT_FALSE(group->childControlHeight);
        EXPECT_FALSE(group->childForceExpandHeight);
    }
    EXPECT_EQ(lefts, (std::vector<int32_t>{20, 10, 10}));
    EXPECT_EQ(rights, (std::vector<int32_t>{15, 15, 30}));
}

// Clear empties contents and layoutGroups but leaves verticalSizes at 100 and 0. The next AddItem
// has to bring back the columns and start the heights from zero: against the old sizes, tile b
// would land in column 2 instead of column 1.
TEST_F(MasonryLayout, ClearRemovesColumnsAndTilesAndATileAddedAfterItIsKept) {
    layout->columns = 2;
    layout->Load();
    engine::Ref<engine::RectTransform> t = tile("a", 100);
    layout->AddItem(t.get());
    layout->Clear();
    EXPECT_TRUE(layout->contents.empty());
    EXPECT_TRUE(layout->layoutGroups.empty());
    EXPECT_EQ(layout->verticalSizes, (std::vector<float>{100, 0}));

    engine::Ref<engine::RectTransform> added = tile("b", 10);
    layout->AddItem(added.get());
    harness.step();
    // The first tile goes with its column, while the one added in the same frame as Clear must
    // survive the step.
    EXPECT_FALSE(t);
    ASSERT_TRUE(added);
    EXPECT_EQ(columnsOf({added.get()}), (std::vector<std::string>{"MultiColumnVerticalLayoutColumn 1"}));
    EXPECT_EQ(layout->transform()->childCount(), 2);
    EXPECT_EQ(layout->verticalSizes, (std::vector<float>{10, 0}));
}

// Builds grids whose pieces cannot be found, so the log's complaints reveal which sprite each cell
// asked for.
class RoundedGrid : public WidgetTest {
protected:
    RoundedGridLayout* makeGrid(int32_t columns, int32_t rows) {
        auto* go = engine::GameObject::createRect("Grid", canvas->transform());
        go->rectTransform()->sizeDelta = {400, 200};
        go->addComponent<engine::HorizontalLayoutGroup>();
        auto* grid = go->addComponent<RoundedGridLayout>();
        grid->dimensions = {columns, rows};
        grid->Load();
        return grid;
    }
    // The prefix is 20 characters long, so substr(20) leaves just the sprite's path. Lines keep
    // the log's order, which is the order the cells were built in.
    std::vector<std::string> missingPieces() const {
        std::vector<std::string> out;
        for (const auto& line : harness.log()) {
            if (line.text.starts_with("No sprite found for ")) out.push_back(line.text.substr(20));
        }
        return out;
    }
};

// The four digits stand for left, right, top and bottom, 1 where the cell touches that edge of the
// grid. A single cell touches all of them, hence 1111; in a 2 x 2 grid the top left cell gives
// 1010 and the bottom right one 0101.
TEST_F(RoundedGrid, EachCellAsksForThePieceOfTheEdgesItTouches) {
    makeGrid(1, 1);
    EXPECT_EQ(missingPieces(), (std::vector<std::string>{"UIOverhaul/Rounded Table/1111"}));
    // Without this the 1111 line of the first grid would lead the second list.
    harness.clearLog();
    auto* grid = makeGrid(2, 2);
    const std::string p = "UIOverhaul/Rounded Table/";
    // Column by column, top row first.
    EXPECT_EQ(missingPieces(), (std::vector<std::string>{p + "1010", p + "1001", p + "0110", p + "0101"}));
    ASSERT_EQ(grid->gridBorders.size(), 2u);
    // Indexed by column, then row: [1][0] is the top cell of the second column.
    auto* cell = grid->gridBorders[1][0].get();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameObject()->name, "RoundedGridLayoutElement");
    EXPECT_EQ(cell->parent()->gameObject()->name, "RoundedGridLayoutColumn 2");
    auto* image = cell->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(image->type, engine::ImageType::Sliced);
    EXPECT_EQ(image->pixelsPerUnitMultiplier, 3);
    EXPECT_FALSE(image->sprite);
}

// Shrinking from two columns to one keeps the item at column 0, row 1, and lets go of the one at
// column 1, which no longer has a cell.
TEST_F(RoundedGrid, ReloadingKeepsItemsInsideTheNewShape) {
    auto* grid = makeGrid(2, 2);
    auto* kept = engine::GameObject::createRect("kept", canvas->transform())->rectTransform();
    auto* dropped = engine::GameObject::createRect("dropped", canvas->transform())->rectTransform();
    grid->AddItem(kept, 0, 1, false);
    grid->AddItem(dropped, 1, 1, false);
    grid->AddItem(dropped, 5, 5, true);  // outside the grid: ignored
    EXPECT_EQ(grid->gridElements[1][1].get(), dropped);

    grid->dimensions = {1, 2};
    grid->Load();
    ASSERT_EQ(grid->gridElements.size(), 1u);
    EXPECT_EQ(grid->gridElements[0][1].get(), kept);
    EXPECT_EQ(kept->parent(), grid->gridBorders[0][1].get());
    EXPECT_EQ(kept->sizeDelta, grid->gridBorders[0][1]->sizeDelta);  // re-placed stretched to the cell
    harness.step();
    EXPECT_EQ(grid->transform()->childCount(), 1);
}

// Starting from 10 x 20 with a 300 x 120 target, both flags give 300 x 20. With width off, the
// height is copied and the 300 from before stays, because nothing restores the old width.
TEST_F(WidgetTest, MatchRectDimensionsCopiesWidthOnlyWhenBothAreAsked) {
    auto* target = engine::GameObject::createRect("Target", canvas->transform())->rectTransform();
    target->sizeDelta = {300, 120};
    auto* follower = engine::GameObject::createRect("Follower", canvas->transform());
    follower->rectTransform()->sizeDelta = {10, 20};
    auto* match = follower->addComponent<MatchRectDimensions>();
    match->targetTransform = target;
    match->matchWidth = match->matchHeight = true;
    harness.step();
    EXPECT_EQ(follower->rectTransform()->sizeDelta, (engine::Vector2{300, 20}));
    match->matchWidth = false;
    harness.step();
    EXPECT_EQ(follower->rectTransform()->sizeDelta, (engine::Vector2{300, 120}));
}

}  // namespace
