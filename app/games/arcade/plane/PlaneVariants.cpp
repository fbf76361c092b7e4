/*
 * Makes the banner spellings by drawing a random change to the word again and again, working on
 * UTF-16 units so that an accented letter is not cut into bytes.
 */
#include "app/games/arcade/plane/PlaneVariants.h"

#include "app/framework/Shuffle.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;

namespace PlaneVariants {

std::string variant(const std::string& word) {
    std::u16string letters = Utf16::fromUtf8(word);
    const auto n = static_cast<int32_t>(letters.size());
    if (n < minimumLetters) return word;
    const char16_t chosen = letters[static_cast<size_t>(Shuffle::random(1, n - 1))];
    switch (Shuffle::random(0, 3)) {
        // The first occurrence goes, not always the drawn position: drawing the second a of
        // "banana" gives "bnana".
        case 0: letters.erase(letters.find(chosen), 1); break;
        case 1: {
            const auto m = static_cast<int32_t>(letters.size());
            letters.insert(letters.begin() + Shuffle::random(1, m - 1), chosen);
            break;
        }
        default: break;
    }
    return Utf16::toUtf8(letters);
}

std::vector<std::string> variants(const std::string& correctWord) {
    // Without this return the loop below would never end, because variant() hands a short word
    // back unchanged.
    if (Utf16::length(correctWord) < minimumLetters) return {};
    std::vector<std::string> muddled;
    // Drawn again until the second banner is misspelt; dropping or doubling always changes the word.
    do {
        muddled.clear();
        for (int32_t i = 0; i < 4; ++i) {
            const std::string drawn = variant(correctWord);
            muddled.push_back(i == 2 ? correctWord : drawn);
        }
    } while (muddled[1] == muddled[2]);
    return muddled;
}

}  // namespace PlaneVariants
