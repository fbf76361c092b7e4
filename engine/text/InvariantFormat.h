#pragma once
// Locale-free number and boolean texts in the forms the app's formats give under the invariant culture.
// The process locale is never consulted or changed.

#include <cstdint>
#include <string>

namespace engine::text {

struct InvariantFormat {
    // "{0:#,###,###}": digits grouped by three with ","; zero gives "0".
    static std::string grouped(int64_t value);
    // "D<minDigits>": zero-padded to at least minDigits digits, the minus sign in front ("-03").
    static std::string zeroPadded(int64_t value, int32_t minDigits);
    static std::string integer(int64_t value);
    // The general format of ToString(): the shortest text that reads back as the same value, in fixed
    // notation unless the decimal exponent is below -4 or at least max(significant digits, 17 for
    // double / 9 for float), then as "1.5E-07" / "1E+20".
    static std::string general(double value);
    // Float follows the round-trip behaviour (shortest digits), not the older 7-digit "G" rounding, so a
    // float written and read back keeps its value.
    static std::string general(float value);
    static std::string boolean(bool value);
};

}  // namespace engine::text
