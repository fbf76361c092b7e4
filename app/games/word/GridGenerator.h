#pragma once
// Lays the answer of a WordSearch round into a small letter grid as one connected path of
// neighbour steps, adds two decoys of its first letter and fills the rest from buffer words.
// Cells are (row, col): row counts from the left edge, col from the top.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "app/data/ColourDataDefs.h"

class GridPosition {
public:
    GridPosition(int32_t size_x, int32_t size_y);
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    std::string ToString() const;

    int32_t x = -1;
    int32_t y = -1;
};

class GridGenerator {
public:
    enum class Direction : int32_t { UP = 1, UP_RIGHT, RIGHT, DOWN_RIGHT, DOWN, DOWN_LEFT, LEFT, UP_LEFT };
    using Cell = std::array<int32_t, 2>;

    GridGenerator(int32_t x, int32_t y);

    // The last space-separated part has more than one character, and the letters without spaces
    // number at least 1 and fewer than the cells.
    static bool isValid(const std::string& word, int32_t size_x, int32_t size_y);

    void init(const std::string& answer, const std::vector<std::string>& buffers, std::function<void()> cancelled,
              std::function<void(const std::vector<Cell>&)> completed);
    // Calls exactly one of the two callbacks before it returns.
    void generate();
    const std::string& getWord(int32_t row, int32_t column) const;
    std::string ToString() const;

    const std::vector<Cell>& getPositions() const { return positions; }
    int32_t sizeX() const { return size_x; }
    int32_t sizeY() const { return size_y; }

    std::u16string word;
    int32_t no_words = 0;
    std::vector<std::string> buffer_words;
    int32_t first_row = -1;
    int32_t first_col = -1;
    std::vector<Cell> positions;
    std::map<Direction, Cell> directions;
    std::vector<std::vector<std::string>> grid;
    int32_t size_x = -1;
    int32_t size_y = -1;
    std::function<void()> onGenerationCancelled;
    std::function<void(const std::vector<Cell>&)> onGenerationComplete;
    std::vector<Direction> available_directions;
    int32_t selected_row = -1;
    int32_t selected_col = -1;
    Direction selected_direction = Direction::UP;

private:
    std::vector<Direction> _options(int32_t row, int32_t col) const;
    bool _chooseStep(bool last);
    void _place(int32_t row, int32_t col, char16_t letter);
    bool _free(int32_t row, int32_t col) const;
    void _decoysAndFill();
};

// A grid tile's identity; tiles at the same cell are equal.
class GridDataModel : public engine::Component {
public:
    bool operator==(const GridDataModel& other) const { return row == other.row && col == other.col; }
    int32_t hashCode() const { return row - col; }

    int32_t row = 0;
    int32_t col = 0;
    std::string value;
    bool highlighted = false;
    bool rehighlighted = false;
};

// Paints a tile: its own image the stroke, "Fill" the fill, "Text" the letter.
class GridTileState : public engine::Component {
public:
    void updateState(Colour32 strokeColour, Colour32 fillColour, Colour32 textColour);

    Colour32 stroke{};
    Colour32 fill{};
    Colour32 text{};
};
