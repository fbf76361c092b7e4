/*
 * Accepts a word only if its target text fits the length limits and has no forbidden character;
 * the source text is checked for length alone, and only when `is_target` is false.
 */
#include "app/games/engine/GameWordFilter.h"

#include <algorithm>

#include "engine/text/Utf16.h"

bool GameWordFilter::_filterWord(const WordDataModel& word) const {
    if (!_isWordLengthValid(word.targetWord)) return false;
    const std::u16string target = engine::text::Utf16::fromUtf8(word.targetWord);
    for (char16_t invalid : invalid_char) {
        if (target.find(invalid) != std::u16string::npos) return false;
    }
    return is_target || _isWordLengthValid(word.sourceWord);
}

bool GameWordFilter::_isWordLengthValid(const std::string& text) const {
    const std::u16string units = engine::text::Utf16::fromUtf8(text);
    const auto length = static_cast<int32_t>(units.size());
    // The lower limit is exclusive and the upper inclusive, so empty text fails at a minimum of 0.
    // The default maximum of -1 rejects every text until a game sets it.
    if (length <= min_word_width || length > max_char_length) return false;
    size_t start = 0;
    while (true) {
        const size_t space = units.find(u' ', start);
        const size_t end = space == std::u16string::npos ? units.size() : space;
        // "ice cream" has parts of 3 and 5 units, so it passes with a `max_word_width` of 5 and
        // fails with 4.
        if (static_cast<int32_t>(end - start) > max_word_width) return false;
        if (space == std::u16string::npos) return true;
        start = space + 1;
    }
}
