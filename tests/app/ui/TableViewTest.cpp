/*
 * Builds small tables of strings and checks their cell widths and how their rows settle. Each test
 * passes rows of cell texts to initTable and, where layout or movement matters, steps the harness
 * before reading the row and cell components, because those results arrive as frames pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/TableViewComponent.h"
#include "engine/core/GameObject.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

class TableView : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        registerTableViewTemplates();
        auto* holder = engine::GameObject::createRect("Tip", canvas->transform());
        holder->rectTransform()->sizeDelta = {300, 400};
        auto* tableObject = engine::GameObject::createRect("Table", holder->transform());
        tableObject->rectTransform()->sizeDelta = {300, 200};
        tableObject->addComponent<engine::VerticalLayoutGroup>()->childForceExpandHeight = false;
        table = tableObject->addComponent<TableViewComponent>();
        table->tableView = tableObject->rectTransform();
    }
    TableRowViewComponent* row(int index) const {
        return table->tableView->getChild(index)->gameObject()->getComponent<TableRowViewComponent>();
    }
    TableViewComponent* table = nullptr;
};

TEST_F(TableView, CellsShareTheRowWidthLessTheSpacing) {
    table->initTable({{"yo", "tú", "él"}, {"hablo", "hablas"}}, false);
    EXPECT_EQ(table->rowCount(), 2);
    // The checks below index these children, so a wrong count ends the test here.
    ASSERT_EQ(table->tableView->childCount(), 2);
    EXPECT_EQ(row(0)->cellCount(), 3);
    std::vector<std::string> texts;
    for (auto* cell : row(0)->transform()->children()) {
        texts.push_back(cell->gameObject()->getComponent<TableCellViewComponent>()->cellText->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"yo", "tú", "él"}));
    harness.step();
    // The rows differ in length but fill the same width: 300 / 3 - 6 gives 94 and 300 / 2 - 6
    // gives 144.
    EXPECT_FLOAT_EQ(row(0)->gridLayout->cellSize.x, 300.0f / 3 - 6);
    EXPECT_FLOAT_EQ(row(1)->gridLayout->cellSize.x, 300.0f / 2 - 6);
}

TEST_F(TableView, ADelayedTableFirstTakesItsParentsWidth) {
    // The parent becomes twice as wide as the table, so 300 or 600 tells whose width is in use.
    table->tableView->parent()->gameObject()->rectTransform()->sizeDelta = {600, 400};
    table->initTable({{"a", "b", "c"}}, true);
    harness.step(5);
    EXPECT_FLOAT_EQ(table->tableView->rect().width, 300);
    harness.step(10);
    EXPECT_FLOAT_EQ(table->tableView->rect().width, 600);
    // The cells follow the new width: 600 / 3 - 6 is 194.
    EXPECT_FLOAT_EQ(row(0)->gridLayout->cellSize.x, 600.0f / 3 - 6);
}

TEST_F(TableView, RowsSettleUnrotatedAfterAFewSeconds) {
    table->initTable({{"a"}}, false);
    // The row is tilted and shrunk by hand after initTable, so there is something to correct. The
    // scale is back after one frame, the tilt within 3.5 seconds more.
    row(0)->transform()->setLocalEulerAngles({0, 0, 10});
    row(0)->transform()->setLocalScale({0, 0, 0});
    harness.step();
    EXPECT_EQ(row(0)->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    harness.stepSeconds(3.5);
    EXPECT_EQ(row(0)->transform()->localRotation(), engine::Quaternion::identity());
}

TEST_F(TableView, NoRowsMakeNothing) {
    table->initTable({}, false);
    harness.step();
    EXPECT_EQ(table->tableView->childCount(), 0);
    EXPECT_EQ(table->rowCount(), 0);
}

}  // namespace
