#pragma once
// The WordSearch screen's views: the answer row, a tile's letter, and the drag over the grid.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/games/word/GridGenerator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class GridValueView : public engine::Component {
public:
    engine::Ref<engine::Text> txtValue;
    void bindView(const std::string& value);
};

// The answer row: ready-made letters of a leading part first, then one empty slot per letter to find.
class AnswerTileView : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    float tile_size = 0;
    int32_t no_words = 0;
    float words_width = 0;
    float panel_width = 0;
    std::u16string highlight;
    std::u16string word;
    std::vector<engine::Ref<engine::GameObject>> positions;
    float padding = 2;

    void bindView(const std::u16string& letters, const std::u16string& ready);
    engine::GameObject* getTilePosition(int32_t i) const;
    // Screen pixels, y up.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform* transform);

private:
    void _sizeTile(engine::GameObject* tile) const;
};

// On the grid container: drag begin, move and end over its tiles.
class OnGridDragEnter : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    bool _checkValidTile(const GridDataModel* obj) const { return obj && previous && *obj == *previous; }

    engine::Ref<GridDataModel> previous;
    engine::Ref<GridDataModel> current;
    std::map<const GridDataModel*, engine::Ref<GridDataModel>> chain;
    bool valid = true;

private:
    void _handle(GridDataModel* tile, engine::Vector2 pointer);
};

class OnGridTileEnter : public engine::Component {};
