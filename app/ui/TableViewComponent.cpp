/*
 * Builds a table of texts from templates and then fits its columns over several frames. initTable
 * makes a row object for each list, the row adds its own cells, and a step per row works out the
 * cell width once the table's width can be relied on. A last step straightens the row and lays it
 * out again. registerTableViewTemplates must run first, because rows and cells are loaded by the
 * paths it registers.
 */
#include "app/ui/TableViewComponent.h"

#include "app/ui/Style.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace {

// Counted in ends of frames, and waited for up to twice per row: before the width is read, if a
// delay was asked for, and again after the cells are sized.
constexpr int kFramesToSettle = 12;
constexpr double kSettleSeconds = 3;
constexpr float kRowHeight = 64;
constexpr float kCellSpacing = 6;

// Gives a new instance, or null after logging the path, so callers must check the result.
engine::GameObject* instantiateTemplate(const char* path) {
    auto original = engine::Resources::load<engine::GameObject>(path);
    if (!original) {
        engine::Debug::logError(std::string("Missing template ") + path);
        return nullptr;
    }
    return engine::instantiate(original.get());
}

}  // namespace

void TableCellViewComponent::setText(const std::string& text) {
    if (cellText) cellText->setText(text);
}

void TableRowViewComponent::createTableCells(const std::shared_ptr<engine::GameObject>& /*cellTemplate*/,
                                             const std::vector<std::string>& cells) {
    // Counts the texts, not the cells made, so the column width follows the data even if a cell
    // couldn't be created.
    _cellCount = static_cast<int32_t>(cells.size());
    for (const auto& text : cells) {
        auto* cell = instantiateTemplate(TableViewComponent::cellTemplatePath);
        if (!cell) continue;
        if (auto* view = cell->getComponent<TableCellViewComponent>()) view->setText(text);
        // False keeps the cell's local placement instead of preserving its world position, which
        // would bring in a canvas-scale error.
        cell->transform()->setParent(transform(), false);
        startStep(_resetScale());
    }
}

engine::Step TableRowViewComponent::_resetScale() {
    co_await engine::endOfFrame();
    // This is the row's own scale, put back to 1 at the end of the frame in which its cells were
    // added.
    transform()->setLocalScale({1, 1, 1});
}

void TableViewComponent::initTable(const std::vector<std::vector<std::string>>& rows, bool delayTableGeneration) {
    _delayTableGeneration = delayTableGeneration;
    _rowCount = static_cast<int32_t>(rows.size());
    if (!tableView) return;
    for (const auto& cells : rows) {
        auto* rowObject = instantiateTemplate(rowTemplatePath);
        // The remaining rows need the same template, so building stops here.
        if (!rowObject) return;
        rowObject->transform()->setParent(tableView.get(), false);
        engine::Vector3 p = rowObject->transform()->localPosition();
        // Keeps the row in the plane of the table.
        p.z = 0;
        rowObject->transform()->setLocalPosition(p);
        auto* row = rowObject->getComponent<TableRowViewComponent>();
        if (!row) continue;
        row->createTableCells(tableCellTemplate, cells);
        startStep(_sizeRow(row));
    }
}

engine::Step TableViewComponent::_sizeRow(engine::Ref<TableRowViewComponent> row) {
    if (_delayTableGeneration) {
        for (int i = 0; i < kFramesToSettle; ++i) co_await engine::endOfFrame();
        auto* parent = tableView && tableView->parent() ? tableView->parent()->gameObject()->rectTransform() : nullptr;
        // Takes the parent's width after the wait, when layout has had time to give the parent its
        // final size.
        if (parent) tableView->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, parent->rect().width);
    }
    // The row or the table may have been destroyed during the wait. The count check also prevents
    // a division by zero for a row without cells.
    if (!row || !tableView || !row->gridLayout || row->cellCount() <= 0) co_return;
    auto& grid = *row->gridLayout;
    // Each cell gives up one spacing: a table 600 wide with 4 cells and a spacing of 6 gives 150 -
    // 6 = 144. The cells and their three gaps then take 594, so the row fits.
    grid.cellSize.x = tableView->rect().width / static_cast<float>(row->cellCount()) - grid.spacing.x;
    for (int i = 0; i < kFramesToSettle; ++i) co_await engine::endOfFrame();
    startStep(_settleRow(row));
}

engine::Step TableViewComponent::_settleRow(engine::Ref<TableRowViewComponent> row) {
    co_await engine::seconds(kSettleSeconds);
    // Three seconds have passed, so the row is tested again before use.
    if (!row) co_return;
    row->transform()->setLocalRotation(engine::Quaternion::identity());
    // Rebuilds at once instead of waiting for the next layout pass.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(row->rectTransform());
}

void registerTableViewTemplates() {
    engine::Templates::registerTemplate(TableViewComponent::tableTemplatePath, [] {
        auto* table = engine::GameObject::createRect("TableView");
        // As wide as what holds it from the start: a row's cells are sized from this width, maybe
        // before any layout has run.
        auto* rect = table->rectTransform();
        // Anchored along the parent's top edge with the pivot at the top, so the table grows
        // downwards as rows are added.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {0, 0};
        auto* rows = table->addComponent<engine::VerticalLayoutGroup>();
        rows->spacing = kCellSpacing;
        // Rows keep their own height instead of sharing out spare space.
        rows->childForceExpandHeight = false;
        // As tall as its rows, also where the card places it by hand.
        table->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        table->addComponent<TableViewComponent>()->tableView = rect;
        return table;
    });
    engine::Templates::registerTemplate(TableViewComponent::rowTemplatePath, [] {
        auto* row = engine::GameObject::createRect("TableRow");
        row->rectTransform()->sizeDelta = {0, kRowHeight};
        auto* grid = row->addComponent<engine::GridLayoutGroup>();
        // The width of 100 is a placeholder until _sizeRow replaces it.
        grid->cellSize = {100, kRowHeight};
        grid->spacing = {kCellSpacing, 0};
        // A single fixed row keeps the cells side by side; they can't wrap onto a second line.
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        grid->childAlignment = engine::TextAnchor::MiddleCenter;
        auto* element = row->addComponent<engine::LayoutElement>();
        element->preferredHeightValue = kRowHeight;
        // With the minimum equal to the preferred height, the vertical group can't squeeze a row
        // below 64.
        element->minHeightValue = kRowHeight;
        auto* view = row->addComponent<TableRowViewComponent>();
        view->gridLayout = grid;
        return row;
    });
    engine::Templates::registerTemplate(TableViewComponent::cellTemplatePath, [] {
        auto* cell = engine::GameObject::createRect("TableCell");
        auto* background = cell->addComponent<engine::Image>();
        background->sprite = Style::roundedSprite();
        background->type = engine::ImageType::Sliced;
        background->color = Style::colour(&ColourDataDefs::answerTileGrey);
        background->raycastTarget = false;
        auto* label = Style::makeLabel("Text", cell->transform(), "", Style::captionSize,
                                       Style::colour(&ColourDataDefs::appDarkGrey));
        // makeLabel stretches the text right to the edges; this replaces that with an inset of 8,
        // so words stay clear of the rounded corners.
        Style::stretch(label->rectTransform(), Style::gap / 2);
        auto* view = cell->addComponent<TableCellViewComponent>();
        view->cellText = label;
        return cell;
    });
}
