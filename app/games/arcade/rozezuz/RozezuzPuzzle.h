#pragma once
// Rozezuz's word: the round's target word in capitals with one to three letters hidden. The hidden
// positions are kept in their own list, so every other character (a digit, a dash) shows as it is.

#include <cstdint>
#include <string>
#include <vector>

namespace RozezuzPuzzle {

struct Gap {
    size_t position = 0;  // in characters of `shown`
    std::string letter;   // the hidden letter, upper case
};

struct Puzzle {
    std::vector<std::string> shown;  // the whole word's characters, upper case
    std::vector<Gap> gaps;           // in the order they were drawn
};

// How many letters a word hides: one up to round speed 1, two from 2, three from 4, never more
// than its last part has characters, and at least one.
int32_t hiddenCount(int32_t lastPartLength, int32_t roundSpeed);
// Hides that many letters, drawn from anywhere in the word but never a space, at distinct
// positions; no gap at all when the word has no letter to hide.
Puzzle make(const std::string& targetWord, int32_t roundSpeed);

}  // namespace RozezuzPuzzle
