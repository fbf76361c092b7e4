/*
 * Changes or compares case one code point at a time with ICU's simple mappings, which take no
 * locale. Both conversions run through mapEach, and both comparisons through folded.
 */
#include "engine/text/CaseMapping.h"

#include "engine/text/Utf16.h"

#include <unicode/uchar.h>

namespace engine::text {

namespace {

template <typename Map>
std::string mapEach(std::string_view text, Map map) {
    std::string out;
    // Only a first guess: a mapped letter may need more bytes, as U+023A (two) does for its lower
    // case U+2C65 (three).
    out.reserve(text.size());
    Utf16::forEachCodePoint(text, [&](char32_t c) {
        Utf16::appendCodePoint(out, static_cast<char32_t>(map(static_cast<UChar32>(c))));
    });
    return out;
}

std::u32string folded(std::string_view text) {
    std::u32string out;
    Utf16::forEachCodePoint(text, [&](char32_t c) {
        out.push_back(static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)));
    });
    return out;
}

}  // namespace

std::string CaseMapping::toUpperInvariant(std::string_view text) {
    // The simple mapping can't expand a letter, so "ß" stays "ß" and doesn't become "SS".
    return mapEach(text, [](UChar32 c) { return u_toupper(c); });
}

std::string CaseMapping::toLowerInvariant(std::string_view text) {
    return mapEach(text, [](UChar32 c) { return u_tolower(c); });
}

int32_t CaseMapping::compareIgnoreCase(std::string_view a, std::string_view b) {
    // Full code points give the order, not UTF-8 bytes or UTF-16 units. A prefix sorts first, so
    // "ab" against "ABC" gives -1, and "Straße" doesn't equal "STRASSE".
    const int result = folded(a).compare(folded(b));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool CaseMapping::equalsIgnoreCase(std::string_view a, std::string_view b) {
    return compareIgnoreCase(a, b) == 0;
}

}  // namespace engine::text
