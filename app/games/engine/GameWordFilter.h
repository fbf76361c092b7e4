#pragma once
// Which words a game can show: lengths in UTF-16 units, the widest space-separated part, and
// characters the game cannot draw.

#include <cstdint>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"

class GameWordFilter {
public:
    bool _filterWord(const WordDataModel& word) const;
    bool _isWordLengthValid(const std::string& text) const;

    bool is_target = true;
    int32_t num_words = -1;
    int32_t max_word_width = 1;
    int32_t min_word_width = 0;
    int32_t max_char_length = -1;
    std::vector<char16_t> invalid_char;
};
