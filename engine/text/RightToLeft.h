#pragma once
// Preparation of right-to-left text for a renderer that draws code points in the order given.

#include <string>
#include <string_view>

namespace engine::text {

struct RightToLeft {
    // Reverses each line's units (surrogate pairs kept whole); lines keep their order, "\r\n" stays.
    static std::string reverseEachLine(std::string_view text);
    // One line from logical to visual order by the bidirectional algorithm with a right-to-left
    // paragraph: right-to-left runs reversed, embedded numbers and Latin runs kept readable, brackets
    // mirrored.
    static std::string visualLine(std::string_view line);
    // visualLine of every line; lines keep their order.
    static std::string visualEachLine(std::string_view text);
};

}  // namespace engine::text
