/*
 * Supplies the text comparison and number parsing behind enumParse.
 */
#include "app/framework/EnumNames.h"

#include <charconv>

namespace TovikLibs::Generic::detail {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, independent of locale; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<int64_t> parseWholeNumber(std::string_view text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits: "12" gives 12 and "-3" gives -3, while "12a",
    // "+3" and an overflow give none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace TovikLibs::Generic::detail
