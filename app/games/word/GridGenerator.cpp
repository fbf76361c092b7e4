/*
 * Hides an answer in a letter grid as a path of neighbouring cells, then fills the rest with other
 * letters. init() stores the answer, the filler letters and the two callbacks and empties the
 * grid; generate() walks the path and reports through one of the callbacks. Because generate()
 * uses up both the empty grid and the letter counter, each run needs its own init(). Throughout,
 * "row" is the x index and "col" the y index, so cells are read as grid[col][row].
 */
#include "app/games/word/GridGenerator.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

// The upper bounds are exclusive, so both coordinates can be used as indexes directly.
GridPosition::GridPosition(int32_t size_x, int32_t size_y)
    : x(Shuffle::random(0, size_x)), y(Shuffle::random(0, size_y)) {}

std::string GridPosition::ToString() const {
    return "position - x: " + std::to_string(x) + " y: " + std::to_string(y);
}

// Each step is {x, y} with y growing downwards, which is why UP is {0, -1}. Negative sizes are
// clamped to 0 because converting them to size_t would ask for a huge grid.
GridGenerator::GridGenerator(int32_t x, int32_t y)
    : directions{{Direction::UP, {0, -1}},    {Direction::UP_RIGHT, {1, -1}}, {Direction::RIGHT, {1, 0}},
                 {Direction::DOWN_RIGHT, {1, 1}}, {Direction::DOWN, {0, 1}},   {Direction::DOWN_LEFT, {-1, 1}},
                 {Direction::LEFT, {-1, 0}},  {Direction::UP_LEFT, {-1, -1}}},
      grid(static_cast<size_t>(std::max(y, 0)), std::vector<std::string>(static_cast<size_t>(std::max(x, 0)))),
      size_x(x),
      size_y(y) {}

// Requires more than one character after the last space and fewer letters than cells, spaces not
// counted. On a 4 by 4 grid "ice cream" passes with a last part of 5 and 8 letters; "plan b" fails
// with a last part of 1, and so do an empty answer and one ending in a space.
bool GridGenerator::isValid(const std::string& answer, int32_t size_x, int32_t size_y) {
    const std::u16string units = Utf16::fromUtf8(answer);
    const size_t lastSpace = units.rfind(u' ');
    const size_t lastPart = lastSpace == std::u16string::npos ? units.size() : units.size() - lastSpace - 1;
    const auto letters = static_cast<int32_t>(units.size() - static_cast<size_t>(std::count(units.begin(), units.end(), u' ')));
    return lastPart > 1 && letters >= 1 && letters < size_x * size_y;
}

void GridGenerator::init(const std::string& answer, const std::vector<std::string>& buffers, std::function<void()> cancelled,
                         std::function<void(const std::vector<Cell>&)> completed) {
    onGenerationCancelled = std::move(cancelled);
    onGenerationComplete = std::move(completed);
    const std::u16string units = Utf16::fromUtf8(answer);
    word.clear();
    for (char16_t unit : units) {
        if (unit != u' ') word.push_back(unit);
    }
    no_words = static_cast<int32_t>(units.size());
    // Splits the buffer words into single letters, the pool from which _decoysAndFill() fills the
    // unused cells.
    for (const std::string& buffer : buffers) {
        for (char16_t unit : Utf16::fromUtf8(buffer)) {
            if (unit != u' ') buffer_words.push_back(Utf16::toUtf8(std::u16string(1, unit)));
        }
    }
    // An empty string marks a free cell, the rule that _free() and the final fill depend on.
    for (auto& line : grid) std::fill(line.begin(), line.end(), "");
}

// Tests the bounds before indexing, so callers may pass neighbours that lie off the grid.
bool GridGenerator::_free(int32_t row, int32_t col) const {
    return row >= 0 && col >= 0 && row < size_x && col < size_y && grid[static_cast<size_t>(col)][static_cast<size_t>(row)].empty();
}

// Does no bounds check, so the cell must be the start position or one that _options() offered. The
// counter it lowers is the one _chooseStep() compares against.
void GridGenerator::_place(int32_t row, int32_t col, char16_t letter) {
    grid[static_cast<size_t>(col)][static_cast<size_t>(row)] = Utf16::toUtf8(std::u16string(1, letter));
    no_words -= 1;
}

// Lists which of the eight neighbours are free. The cell itself is not examined, so this also
// works for a cell the path has not entered yet.
std::vector<GridGenerator::Direction> GridGenerator::_options(int32_t row, int32_t col) const {
    std::vector<Direction> options;
    for (const auto& [direction, step] : directions) {
        if (_free(row + step[0], col + step[1])) options.push_back(direction);
    }
    return options;
}

// Picks random directions until one leads to a cell with enough ways onward: more than 3, or at
// least no_words. For a five-letter word, the second letter has no_words = 4 and needs 4 free
// neighbours beyond it; the third needs 3. This looks one step ahead, so a path can still get
// stuck later.
bool GridGenerator::_chooseStep(bool last) {
    while (!available_directions.empty()) {
        const int32_t pick = Shuffle::random(0, static_cast<int32_t>(available_directions.size()));
        selected_direction = available_directions[static_cast<size_t>(pick)];
        const Cell& step = directions.at(selected_direction);
        const auto onward = static_cast<int32_t>(_options(selected_row + step[0], selected_col + step[1]).size());
        if (onward > 3 || onward >= no_words) return true;
        // A rejected direction is removed so that it is not drawn again, which makes the loop end
        // once the options run out.
        available_directions.erase(available_directions.begin() + pick);
        // Nothing follows the last letter, so a cell with no way onward is accepted.
        if (last) return true;
    }
    return false;
}

void GridGenerator::generate() {
    positions.clear();
    const GridPosition start(size_x, size_y);
    first_row = selected_row = start.getX();
    first_col = selected_col = start.getY();
    positions.push_back({first_row, first_col});
    // Checked before word[0] is read below.
    if (word.empty()) {
        if (onGenerationCancelled) onGenerationCancelled();
        return;
    }
    _place(selected_row, selected_col, word[0]);
    for (size_t k = 1; k < word.size(); ++k) {
        // Worked out afresh for each letter, since the letter just placed has taken a cell and
        // _chooseStep() erases from the list.
        available_directions = _options(selected_row, selected_col);
        if (!_chooseStep(k == word.size() - 1)) {
            // A stuck path leaves its letters in the grid; there is no backtracking, so trying
            // again means calling init() first.
            if (onGenerationCancelled) onGenerationCancelled();
            return;
        }
        const Cell& step = directions.at(selected_direction);
        selected_row += step[0];
        selected_col += step[1];
        positions.push_back({selected_row, selected_col});
        _place(selected_row, selected_col, word[k]);
    }
    // Fills the grid before the completion callback, which therefore sees no empty cells and gets
    // the positions in the order of the answer's letters.
    _decoysAndFill();
    if (onGenerationComplete) onGenerationComplete(positions);
}

void GridGenerator::_decoysAndFill() {
    const std::string first = Utf16::toUtf8(std::u16string(1, word[0]));
    int32_t freeCells = 0;
    for (const auto& line : grid) freeCells += static_cast<int32_t>(std::count(line.begin(), line.end(), ""));
    // Two decoys where there is room for them; a full grid simply gets none.
    for (int32_t placed = 0; placed < std::min(2, freeCells);) {
        // Draws again when the cell is taken. The loop ends because it asks for no more decoys
        // than there were free cells: one free cell means one decoy.
        const int32_t col = Shuffle::random(0, size_y);
        const int32_t row = Shuffle::random(0, size_x);
        if (!_free(row, col)) continue;
        grid[static_cast<size_t>(col)][static_cast<size_t>(row)] = first;
        placed += 1;
    }
    std::vector<std::string> letters = buffer_words;
    Shuffle::random(letters);
    // With no buffer letters the answer's first letter is used instead, so the random index below
    // always has something to pick from.
    if (letters.empty()) letters.push_back(first);
    for (auto& line : grid) {
        for (auto& cell : line) {
            // Letters are drawn with repetition, so one may fill several cells and another none.
            if (cell.empty()) cell = letters[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(letters.size())))];
        }
    }
}

const std::string& GridGenerator::getWord(int32_t row, int32_t column) const {
    // Static, so the reference returned for an out-of-range cell stays valid after the call.
    static const std::string none;
    if (row < 0 || column < 0 || row >= size_x || column >= size_y) return none;
    return grid[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

std::string GridGenerator::ToString() const {
    std::string out = "\n";
    // Prints one line per y value, so the text has the same layout as the grid.
    for (const auto& line : grid) {
        for (const auto& cell : line) out += "[ " + cell + " ]";
        out += "\n";
    }
    return out;
}

// Stores the three colours first, then applies them to this object's Image and to the children
// named "Fill" and "Text". A part that is not found is skipped, while the stored colours still
// change.
void GridTileState::updateState(Colour32 strokeColour, Colour32 fillColour, Colour32 textColour) {
    stroke = strokeColour;
    fill = fillColour;
    text = textColour;
    if (auto* image = getComponent<engine::Image>()) image->color = stroke.toColor();
    if (engine::Transform* fillObject = transform()->find("Fill")) {
        if (auto* image = fillObject->gameObject()->getComponent<engine::Image>()) image->color = fill.toColor();
    }
    if (engine::Transform* textObject = transform()->find("Text")) {
        if (auto* label = textObject->gameObject()->getComponent<engine::Text>()) label->color = text.toColor();
    }
}
