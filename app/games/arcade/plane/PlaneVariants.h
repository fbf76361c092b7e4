#pragma once
// The banners of Plane: four spellings of the round's word, most of them with one inner letter
// dropped or doubled. Position 2 always holds the right spelling and position 1 a wrong one.

#include <string>
#include <vector>

namespace PlaneVariants {

// Fewer letters than this and no wrong spelling can be made.
inline constexpr int32_t minimumLetters = 3;
// One draw: the letter at an inner position dropped (its first occurrence), doubled somewhere
// inside, or left alone.
std::string variant(const std::string& word);
// The four banners of the round; empty when the word is too short.
std::vector<std::string> variants(const std::string& correctWord);

}  // namespace PlaneVariants
