#pragma once
// Basketball's puzzle: the word with one or two letters missing, the letter pool of the round's
// other words and the letters of the four rack balls. The gaps are kept as positions, so a digit in
// a word shows as it is.

#include <cstdint>
#include <string>
#include <vector>

namespace BasketballPuzzle {

struct Puzzle {
    std::vector<std::string> letters;  // the puzzle word's characters
    std::vector<size_t> gaps;          // positions of the missing letters: the first, then the second
    std::string missingLetter01;
    std::string missingLetter02;       // empty with one gap
};

inline constexpr int32_t rackSize = 4;

// The upper-cased last part (after the last space) of the target word.
std::string puzzleWord(const std::string& targetWord);
// One gap, or two when the round speed is above 1 and the word has room for two; none for an empty
// word.
Puzzle make(const std::string& word, int32_t roundSpeed);
// The distinct characters of the words, upper-cased and without spaces, in order of appearance.
std::vector<std::string> pool(const std::vector<std::string>& words);
// Whether the pool has a letter that no gap needs: without one the rack has no wrong ball.
bool hasDistractor(const std::vector<std::string>& pool, const Puzzle& puzzle);
// The four rack letters, from the template's: pool letters from the pool's middle, the missing
// letters on two different balls, then redrawn until the first two distractors are no missing
// letter and put in a random order. Needs `hasDistractor`.
std::vector<std::string> rack(std::vector<std::string> balls, const std::vector<std::string>& pool, const Puzzle& puzzle);

}  // namespace BasketballPuzzle
