/*
 * Turns a target word into the capitals to show and a random choice of characters to hide. make
 * collects the positions that are not spaces, asks hiddenCount how many to take and draws that
 * many distinct ones.
 */
#include "app/games/arcade/rozezuz/RozezuzPuzzle.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/WordPuzzle.h"

namespace RozezuzPuzzle {

int32_t hiddenCount(int32_t lastPartLength, int32_t roundSpeed) {
    const int32_t wanted = roundSpeed >= 4 ? 3 : roundSpeed >= 2 ? 2 : 1;
    // A last part of 2 characters at round speed 5 gives min(3, 2) = 2; an empty one still gives
    // 1.
    return std::max(1, std::min(wanted, lastPartLength));
}

Puzzle make(const std::string& targetWord, int32_t roundSpeed) {
    Puzzle puzzle;
    puzzle.shown = WordPuzzle::characters(WordPuzzle::upper(targetWord));
    const size_t space = targetWord.rfind(' ');
    const std::string lastPart = space == std::string::npos ? targetWord : targetWord.substr(space + 1);
    std::vector<size_t> letters;
    for (size_t i = 0; i < puzzle.shown.size(); ++i) {
        if (puzzle.shown[i] != " ") letters.push_back(i);
    }
    const auto lastLength = static_cast<int32_t>(WordPuzzle::characters(lastPart).size());
    // The second cap lets the drawing loop end: with no position to draw from, count is 0.
    const size_t count = std::min(static_cast<size_t>(hiddenCount(lastLength, roundSpeed)), letters.size());
    std::vector<size_t> drawn;
    while (drawn.size() < count) {
        const size_t position = letters[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(letters.size())))];
        if (std::find(drawn.begin(), drawn.end(), position) == drawn.end()) drawn.push_back(position);
    }
    for (size_t position : drawn) puzzle.gaps.push_back({position, puzzle.shown[position]});
    return puzzle;
}

}  // namespace RozezuzPuzzle
