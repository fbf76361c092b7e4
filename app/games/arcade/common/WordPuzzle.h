#pragma once
// The spelling puzzles of the letter games: the part of a word they play and the word with one
// letter taken out.

#include <string>
#include <vector>

namespace WordPuzzle {

// The longest part of `word` split at every space (the later of equally long parts); the parts go
// into `parts` when given.
std::string longestPart(const std::string& word, std::vector<std::string>* parts = nullptr);

struct Blanked {
    std::string shown;   // the word with "_" in place of the missing letter
    std::string letter;  // the missing letter (one character, as UTF-8)
};
// The word with the character at `index` replaced by "_"; characters are code points, not bytes.
Blanked blankAt(const std::string& word, size_t index);
// The same at a uniformly random index; an empty word gives an empty puzzle.
Blanked blankRandom(const std::string& word);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text);
// Upper case, as the puzzles show their words.
std::string upper(const std::string& text);

}  // namespace WordPuzzle
