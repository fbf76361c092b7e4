/*
 * Lays out WordSearch's answer row and turns a drag over the letter grid into a chain of picked
 * tiles. The row gets one tile size worked out from its panel, and keeps handles to its blank
 * slots so they can be looked up by letter index. A drag starts with an empty chain; moves resolve
 * the tile under the pointer and either extend the chain or take back its last tile; the end asks
 * WordSearchGameComponent to check the word. That component also holds the selection and the
 * optional starting cell.
 */
#include "app/games/word/WordSearchViews.h"

#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/WordSearchGameComponent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using engine::text::Utf16;

void GridValueView::bindView(const std::string& value) {
    if (engine::Text* label = txtValue.get()) label->setText(value);
}

engine::Rect AnswerTileView::RectTransformToScreenSpace(const engine::RectTransform* transform) {
    return transform ? engine::UiSystem::screenBounds(transform) : engine::Rect{};
}

void AnswerTileView::_sizeTile(engine::GameObject* tile) const {
    auto* rect = tile->rectTransform();
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {tile_size, tile_size};
    tile->transform()->setLocalScale({1, 1, 1});
    auto* element = tile->getComponent<engine::LayoutElement>();
    if (!element) element = tile->addComponent<engine::LayoutElement>();
    element->minWidthValue = element->preferredWidthValue = tile_size;
    element->minHeightValue = element->preferredHeightValue = tile_size;
}

void AnswerTileView::bindView(const std::u16string& letters, const std::u16string& ready) {
    engine::GameObject* row = panel.get();
    if (!row) return;
    const engine::Rect bounds = row->rectTransform()->rect();
    panel_width = bounds.width;
    word = letters;
    highlight = ready;
    no_words = static_cast<int32_t>(word.size() + highlight.size());
    // From eight letters up the panel's width is shared out, less the padding per tile: 640 wide
    // with 8 letters gives (640 - 16) / 8 = 78. Shorter rows use the panel's height, which also
    // keeps a count of zero away from the division.
    tile_size = no_words >= 8 ? (panel_width - padding * static_cast<float>(no_words)) / static_cast<float>(no_words)
                              : bounds.height;
    words_width = tile_size * static_cast<float>(no_words);
    for (char16_t unit : highlight) {
        engine::GameObject* tile = GameSceneTools::instantiate("Templates/GameEngine/GameUI/AnswerTile", row->transform());
        if (!tile) continue;
        _sizeTile(tile);
        // A space keeps its tile and only turns transparent, so the gap between words stays as
        // wide as a letter.
        if (unit == u' ') {
            if (auto* group = tile->getComponent<engine::CanvasGroup>()) group->alpha = 0;
        } else if (auto* view = tile->getComponent<GridValueView>()) {
            view->bindView(engine::text::CaseMapping::toUpperInvariant(Utf16::toUtf8(std::u16string(1, unit))));
        }
    }
    for (size_t i = 0; i < word.size(); ++i) {
        engine::GameObject* slot = GameSceneTools::instantiate("Templates/GameEngine/GameUI/GridTile", row->transform());
        if (!slot) continue;
        // OnDrag recognises a grid tile by its GridDataModel, so a slot made from the same
        // template must lose it or it could be picked like a letter.
        if (auto* model = slot->getComponent<GridDataModel>()) engine::destroyImmediate(model);
        if (auto* view = slot->getComponent<GridValueView>()) view->bindView("");
        _sizeTile(slot);
        positions.emplace_back(slot);
    }
}

// Counts only the slots for letters to find: index 0 is the first of them, however many ready
// letters stand before it. An index out of range gives null.
engine::GameObject* AnswerTileView::getTilePosition(int32_t i) const {
    if (i < 0 || i >= static_cast<int32_t>(positions.size())) return nullptr;
    return positions[static_cast<size_t>(i)].get();
}

void OnGridDragEnter::OnBeginDrag(engine::PointerEventData& /*data*/) {
    previous = nullptr;
    current = nullptr;
    chain.clear();
}

namespace {
// True for the eight surrounding cells and for the cell itself, so a pointer resting on the
// current tile stays valid. From (2, 3), cell (3, 4) passes and (2, 5) does not.
bool neighbours(const GridDataModel& a, int32_t row, int32_t col) {
    return std::abs(a.row - row) <= 1 && std::abs(a.col - col) <= 1;
}
}  // namespace

void OnGridDragEnter::OnDrag(engine::PointerEventData& data) {
    engine::GameObject* hit = data.pointerCurrentRaycast.get();
    engine::Transform* parent = hit ? hit->transform()->parent() : nullptr;
    GridDataModel* tile = parent ? parent->gameObject()->getComponent<GridDataModel>() : nullptr;
    WordSearchGameComponent* game = WordSearchGameComponent::Instance();
    if (!tile || !game) {
        valid = false;
        return;
    }
    // The last picked tile decides what may follow. Before a first pick, a highlighted starting
    // cell limits the choice to its surroundings; without one the chain may start anywhere.
    if (GridDataModel* last = current.get()) {
        valid = neighbours(*tile, last->row, last->col);
    } else if (game->is_highlighted) {
        valid = neighbours(*tile, game->first_row, game->first_col);
    } else {
        valid = true;
    }
    if (!valid) return;
    game->is_highlighted = false;
    _handle(tile, data.position);
}

void OnGridDragEnter::_handle(GridDataModel* tile, engine::Vector2 pointer) {
    const engine::Rect zone = AnswerTileView::RectTransformToScreenSpace(tile->rectTransform());
    const engine::Vector2 centre{zone.x + zone.width / 2, zone.y + zone.height / 2};
    // Only the middle two thirds of the tile count on both axes, 30 pixels either side of the
    // centre for a 90 pixel tile. A diagonal drag can then cut across a neighbour's corner without
    // picking it.
    if (std::fabs(pointer.x - centre.x) > zone.width / 3 || std::fabs(pointer.y - centre.y) > zone.height / 3) return;
    WordSearchGameComponent* game = WordSearchGameComponent::Instance();
    using C = ColourDataDefs;
    // Returning to the tile before the last one undoes the last pick. With A, B, C picked, moving
    // back to B frees C, makes B current and reads A from the chain as the new previous, so the
    // drag can go on unwinding. The rehighlighted mark on B stays until another tile follows it.
    if (tile->highlighted && !tile->rehighlighted && previous && *tile == *previous) {
        if (GridDataModel* last = current.get()) {
            last->highlighted = false;
            WordSearchGameComponent::paint(last, &C::gameTileSnowBlue, &C::gameTileSnowBlue, &C::fullWhite);
            chain.erase(last);
        }
        if (game) game->updateSelection(1, nullptr);
        current = previous;
        auto before = chain.find(previous.get());
        previous = before != chain.end() ? before->second : engine::Ref<GridDataModel>();
        tile->rehighlighted = true;
        return;
    }
    if (tile->highlighted) return;
    tile->highlighted = true;
    if (GridDataModel* last = current.get()) {
        previous = last;
        last->rehighlighted = false;
    }
    // Must follow the update of previous above, since the entry is what a later step back reads.
    // The first tile stores an empty reference, which ends the unwinding.
    chain[tile] = previous;
    current = tile;
    auto* rect = tile->rectTransform();
    rect->setLocalScale({1.25f, 1.25f, 1});
    engine::Tweens::scale(rect, {1, 1, 1}, 0.25).setEase("easeOutExpo");
    WordSearchGameComponent::paint(tile, &C::gameTileBlueBorder, &C::gameTileBlue, &C::fullWhite);
    if (game) game->updateSelection(0, tile);
}

void OnGridDragEnter::OnEndDrag(engine::PointerEventData& /*data*/) {
    if (WordSearchGameComponent* game = WordSearchGameComponent::Instance()) game->checkWord();
}
