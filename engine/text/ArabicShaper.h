#pragma once
// Arabic letters to their contextual presentation forms (lam + alef to one ligature), for a renderer
// without shaping of its own.

#include <string>
#include <string_view>

namespace engine::text {

struct ArabicShaper {
    // Logical order in, logical order out. Western digits stay as they are. Without `keepDiacritics`
    // the vowel marks are dropped, since unshaped marks would stand apart from their letters.
    static std::string shape(std::string_view text, bool keepDiacritics = false);
    // shape, then every line in visual order (RightToLeft::visualEachLine): ready to draw as given.
    static std::string fix(std::string_view text, bool keepDiacritics = false);
    // Whether some UTF-16 unit lies in the Arabic block (U+0600..U+06FF).
    static bool containsArabic(std::string_view text);
};

}  // namespace engine::text
