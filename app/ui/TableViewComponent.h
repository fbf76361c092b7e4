#pragma once
// A small table of texts (a grammar table in a lesson tip): a row object per row of strings, a cell
// per string, and every cell of a row equally wide so that the row fills the table. Sizes settle over
// a few frames because fresh objects only have a layout once they have been drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

class TableCellViewComponent : public engine::Component {
public:
    engine::Ref<engine::Text> cellText;

    void setText(const std::string& text);
};

class TableRowViewComponent : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;

    int32_t cellCount() const { return _cellCount; }
    // Cells always come from the cell template's resource; `cellTemplate` is not read.
    void createTableCells(const std::shared_ptr<engine::GameObject>& cellTemplate, const std::vector<std::string>& cells);

private:
    engine::Step _resetScale();

    int32_t _cellCount = 0;
};

class TableViewComponent : public engine::Component {
public:
    static constexpr const char* tableTemplatePath = "Templates/TableView";
    static constexpr const char* rowTemplatePath = "Templates/UI/TableRow";
    static constexpr const char* cellTemplatePath = "Templates/UI/TableCell";

    // Receives the rows.
    engine::Ref<engine::RectTransform> tableView;
    // The operations load the templates by path; these are not read.
    std::shared_ptr<engine::GameObject> tableRowTemplate;
    std::shared_ptr<engine::GameObject> tableCellTemplate;

    // Each row is a non-empty list of cell texts.
    void initTable(const std::vector<std::vector<std::string>>& rows, bool delayTableGeneration);

    int32_t rowCount() const { return _rowCount; }

private:
    engine::Step _sizeRow(engine::Ref<TableRowViewComponent> row);
    engine::Step _settleRow(engine::Ref<TableRowViewComponent> row);

    int32_t _rowCount = 0;
    bool _delayTableGeneration = false;
};

// "Templates/TableView" (a table that stacks its rows and is as tall as they are),
// "Templates/UI/TableRow" and "Templates/UI/TableCell".
void registerTableViewTemplates();
