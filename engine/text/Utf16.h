#pragma once
// Text is stored as UTF-8; lengths, indexes and reversal count UTF-16 units, as the app's text rules do.
// Ill-formed UTF-8 and lone surrogates become U+FFFD. Each call walks the text from its start: a loop
// over units converts once with fromUtf8 instead.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::text {

struct Utf16 {
    static std::u16string fromUtf8(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);

    static int32_t length(std::string_view utf8);
    // The unit at `index`, or 0 when `index` is outside the text.
    static char16_t charAt(std::string_view utf8, int32_t index);
    // Start and count are clamped to the text, so a bad range gives a shorter text rather than a fault.
    static std::string substring(std::string_view utf8, int32_t start, int32_t count);
    static std::string substring(std::string_view utf8, int32_t start);
    // Ordinal search; the unit index of the first match at or after `start`, or -1.
    static int32_t indexOf(std::string_view utf8, std::string_view needle, int32_t start = 0);

    // Units in reverse order, each surrogate pair kept whole.
    static std::string reverse(std::string_view utf8);

    static void forEachCodePoint(std::string_view utf8, const std::function<void(char32_t)>& visit);
    // Appends one code point as UTF-8 (a surrogate or an invalid value as U+FFFD).
    static void appendCodePoint(std::string& utf8, char32_t codePoint);
};

}  // namespace engine::text
