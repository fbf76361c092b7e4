#pragma once
// Invariant (root-locale) case mapping for every script. The mapping is one code point to one, as the
// invariant culture's is, so UTF-16 lengths, indexes and carets stay valid across a case change.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

struct CaseMapping {
    static std::string toUpperInvariant(std::string_view text);
    static std::string toLowerInvariant(std::string_view text);
    // Compared code point by code point after simple case folding; <0, 0 or >0.
    static int32_t compareIgnoreCase(std::string_view a, std::string_view b);
    static bool equalsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace engine::text
