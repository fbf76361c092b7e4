/*
 * Rounds doubles to the nearest whole number or decimal place with ties going to the even
 * neighbour, and narrows the result to integers without the undefined behaviour of an out-of-range
 * cast.
 */
#include "engine/text/Rounding.h"

#include <cmath>
#include <limits>

namespace engine::text {

namespace {

template <typename Integer>
Integer saturate(double rounded) {
    if (std::isnan(rounded)) {
        return 0;
    }
    // The limits as doubles: max() is not exact, so compare with the first value past it.
    constexpr double upperBound = -static_cast<double>(std::numeric_limits<Integer>::min());
    // For int64_t the bound is 2^63, which max() would also round up to as a double; casting that
    // value would overflow, hence >=.
    if (rounded >= upperBound) {
        return std::numeric_limits<Integer>::max();
    }
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min())) {
        return std::numeric_limits<Integer>::min();
    }
    return static_cast<Integer>(rounded);
}

}  // namespace

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) {
        return floor;
    }
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    // Ties only: 2.5 has floor 2, which is even, and stays 2; -2.5 has floor -3, which is odd, and
    // gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int32_t roundHalfEvenToInt32(double value) {
    return saturate<int32_t>(roundHalfEven(value));
}

int64_t roundHalfEvenToInt64(double value) {
    return saturate<int64_t>(roundHalfEven(value));
}

double roundHalfEven(double value, int32_t decimals) {
    if (decimals <= 0) {
        return roundHalfEven(value);
    }
    if (decimals > 15 || !std::isfinite(value) || std::fabs(value) >= 1e16) {
        return value;
    }
    const double power = std::pow(10.0, decimals);
    // With two decimals 0.125 scales to 12.5, rounds to 12 and returns 0.12.
    return roundHalfEven(value * power) / power;
}

}  // namespace engine::text
