/*
 * Prepares Arabic text for drawing: UTF-8 is widened to UTF-16, marks are removed unless wanted,
 * ICU picks the joined letter forms, and the result goes back to UTF-8. fix adds the visual
 * reordering after that.
 */
#include "engine/text/ArabicShaper.h"

#include "engine/text/RightToLeft.h"
#include "engine/text/Utf16.h"

#include <unicode/ushape.h>

namespace engine::text {

namespace {

// All these ranges lie outside the surrogates, so testing single UTF-16 units can't split a pair.
bool isDiacritic(char16_t unit) {
    return (unit >= 0x064B && unit <= 0x065F) || unit == 0x0670 || (unit >= 0x06D6 && unit <= 0x06ED);
}

}  // namespace

std::string ArabicShaper::shape(std::string_view text, bool keepDiacritics) {
    std::u16string logical = Utf16::fromUtf8(text);
    if (!keepDiacritics) {
        std::erase_if(logical, isDiacritic);
    }
    // Text made only of marks is empty by now and skips the ICU call.
    if (logical.empty()) {
        return Utf16::toUtf8(logical);
    }
    // Letter shaping; a lam-alef pair shrinks to one ligature, so the result may be shorter.
    const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL;
    const auto length = static_cast<int32_t>(logical.size());
    std::u16string shaped(logical.size() * 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = u_shapeArabic(logical.data(), length, shaped.data(), static_cast<int32_t>(shaped.size()),
                                          options, &status);
    if (U_FAILURE(status)) {
        // A failed shaping falls back to the unshaped letters, with any marks already removed.
        return Utf16::toUtf8(logical);
    }
    // Cuts the oversized buffer to what ICU wrote; the rest is still NUL units.
    shaped.resize(static_cast<size_t>(written));
    return Utf16::toUtf8(shaped);
}

std::string ArabicShaper::fix(std::string_view text, bool keepDiacritics) {
    // Shaping comes first because it is told the text is in logical order and joins letters by
    // their neighbours there.
    return RightToLeft::visualEachLine(shape(text, keepDiacritics));
}

bool ArabicShaper::containsArabic(std::string_view text) {
    bool found = false;
    // Presentation forms lie outside this block, so text that has already been shaped can give
    // false.
    Utf16::forEachCodePoint(text, [&](char32_t c) { found = found || (c >= 0x0600 && c <= 0x06FF); });
    return found;
}

}  // namespace engine::text
