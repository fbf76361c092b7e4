/*
 * Converts between UTF-8 and UTF-16 with ICU's macros and answers index questions in UTF-16 units.
 * Functions that need positions convert the whole text first, while counting and reversal decode
 * code points directly. Bad input is replaced during decoding or in the shared UTF-8 append, so
 * callers get no error to handle.
 */
#include "engine/text/Utf16.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine::text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Expects a code point that is not negative; fromUtf8 replaces decoding errors before calling.
// U+1F600 becomes the pair D83D DE00.
void appendUtf16(std::u16string& out, UChar32 c) {
    if (c <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

void appendUtf8(std::string& out, UChar32 c) {
    // The unsafe append macro below checks nothing, so bad values must be replaced first. Lone
    // surrogates from U16_NEXT are caught here, as are char32_t values that turn negative in the
    // cast.
    if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c)) {
        c = replacementCharacter;
    }
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, c);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

}  // namespace

std::u16string Utf16::fromUtf8(std::string_view utf8) {
    std::u16string out;
    // The byte count is an upper bound for the units: one to three bytes give one unit, four give
    // two.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // Ill-formed input sets c negative but still moves i forward, so the loop ends.
        U8_NEXT(bytes, i, length, c);
        appendUtf16(out, c < 0 ? replacementCharacter : c);
    }
    return out;
}

std::string Utf16::toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    const char16_t* units = utf16.data();
    const auto length = static_cast<int32_t>(utf16.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        appendUtf8(out, c);
    }
    return out;
}

int32_t Utf16::length(std::string_view utf8) {
    int32_t units = 0;
    forEachCodePoint(utf8, [&](char32_t c) { units += c > 0xFFFF ? 2 : 1; });
    return units;
}

char16_t Utf16::charAt(std::string_view utf8, int32_t index) {
    const std::u16string units = fromUtf8(utf8);
    if (index < 0 || static_cast<size_t>(index) >= units.size()) {
        return 0;
    }
    return units[static_cast<size_t>(index)];
}

std::string Utf16::substring(std::string_view utf8, int32_t start, int32_t count) {
    const std::u16string units = fromUtf8(utf8);
    const auto size = static_cast<int64_t>(units.size());
    // With "hello", start 3 and count 10 give from 3 and taken 2, so "lo". A negative start moves
    // to 0 without shortening count.
    const int64_t from = std::clamp<int64_t>(start, 0, size);
    const int64_t taken = std::clamp<int64_t>(count, 0, size - from);
    // A range that cuts a surrogate pair leaves a lone half, which toUtf8 writes as U+FFFD.
    return toUtf8(std::u16string_view(units).substr(static_cast<size_t>(from), static_cast<size_t>(taken)));
}

std::string Utf16::substring(std::string_view utf8, int32_t start) {
    return substring(utf8, start, INT32_MAX);
}

int32_t Utf16::indexOf(std::string_view utf8, std::string_view needle, int32_t start) {
    const std::u16string units = fromUtf8(utf8);
    // A start equal to the size is allowed, so an empty needle is found at the very end.
    if (start < 0 || static_cast<size_t>(start) > units.size()) {
        return -1;
    }
    const size_t found = units.find(fromUtf8(needle), static_cast<size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int32_t>(found);
}

std::string Utf16::reverse(std::string_view utf8) {
    std::u32string codePoints;
    forEachCodePoint(utf8, [&](char32_t c) { codePoints.push_back(c); });
    std::string reversed;
    reversed.reserve(utf8.size());
    // Going backwards over code points instead of bytes or units is what keeps multi-byte
    // characters intact.
    for (auto it = codePoints.rbegin(); it != codePoints.rend(); ++it) {
        appendUtf8(reversed, static_cast<UChar32>(*it));
    }
    return reversed;
}

void Utf16::forEachCodePoint(std::string_view utf8, const std::function<void(char32_t)>& visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        visit(c < 0 ? replacementCharacter : static_cast<char32_t>(c));
    }
}

void Utf16::appendCodePoint(std::string& utf8, char32_t codePoint) {
    appendUtf8(utf8, static_cast<UChar32>(codePoint));
}

}  // namespace engine::text
