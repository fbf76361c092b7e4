/*
 * Cuts phrases into parts and words into characters, then hides one character for the player to
 * find. blankRandom only chooses the index and leaves the replacing to blankAt, and both count
 * with characters(), so a letter of several bytes is never cut in half.
 */
#include "app/games/arcade/common/WordPuzzle.h"

#include "app/framework/Shuffle.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"

namespace WordPuzzle {

std::string longestPart(const std::string& word, std::vector<std::string>* parts) {
    std::vector<std::string> split;
    size_t from = 0;
    while (true) {
        // Two spaces in a row give an empty part between them: "a", "" and "b" from an a and a b
        // set two spaces apart.
        const size_t space = word.find(' ', from);
        split.push_back(word.substr(from, space == std::string::npos ? std::string::npos : space - from));
        if (space == std::string::npos) break;
        from = space + 1;
    }
    std::string longest;
    int32_t longestLength = -1;
    for (const std::string& part : split) {
        const int32_t length = engine::text::Utf16::length(part);
        if (length >= longestLength) {
            longest = part;
            longestLength = length;
        }
    }
    if (parts) *parts = std::move(split);
    return longest;
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    engine::text::Utf16::forEachCodePoint(text, [&](char32_t c) {
        std::string one;
        engine::text::Utf16::appendCodePoint(one, c);
        result.push_back(std::move(one));
    });
    return result;
}

std::string upper(const std::string& text) { return engine::text::CaseMapping::toUpperInvariant(text); }

Blanked blankAt(const std::string& word, size_t index) {
    std::vector<std::string> letters = characters(word);
    Blanked result;
    // An index past the end returns the word whole with an empty letter, which tells the caller
    // that nothing was hidden.
    if (index >= letters.size()) return {word, ""};
    result.letter = letters[index];
    letters[index] = "_";
    for (const std::string& letter : letters) result.shown += letter;
    return result;
}

Blanked blankRandom(const std::string& word) {
    const auto count = static_cast<int32_t>(characters(word).size());
    // There is no index to draw from an empty word, so the random call is skipped.
    if (count == 0) return {};
    return blankAt(word, static_cast<size_t>(Shuffle::random(0, count)));
}

}  // namespace WordPuzzle
