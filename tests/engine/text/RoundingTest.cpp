/*
 * Checks rounding to the nearest value with ties going to the even neighbour, for integer and
 * decimal results, including input too large for the result type.
 */
#include "engine/text/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::text {
namespace {

TEST(RoundingTest, TiesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},
    };
    // One table serves all three variants. For -0.5 the double result may be negative zero, which
    // compares equal to 0.
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEvenToInt64(c.value), c.expected) << c.value;
        EXPECT_EQ(roundHalfEvenToInt32(c.value), c.expected) << c.value;
        EXPECT_EQ(roundHalfEven(c.value), static_cast<double>(c.expected)) << c.value;
    }
}

TEST(RoundingTest, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(roundHalfEvenToInt32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(roundHalfEvenToInt32(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(roundHalfEvenToInt64(1e300), std::numeric_limits<int64_t>::max());
    // NaN has no nearest integer and gives 0.
    EXPECT_EQ(roundHalfEvenToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(RoundingTest, RoundsToDecimals) {
    // 1.25 becomes 12.5, a tie that goes to 12; 1.35 becomes 13.5 and goes to 14.
    EXPECT_DOUBLE_EQ(roundHalfEven(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(roundHalfEven(1.35, 1), 1.4);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.675, 2), 2.68);  // 267.49999... times 100 is 267.5 in binary
    EXPECT_DOUBLE_EQ(roundHalfEven(12.5, 0), 12.0);
    // Scaled by 100 this is 1e19, beyond int64, so the scaled value cannot pass through an
    // integer.
    EXPECT_DOUBLE_EQ(roundHalfEven(1e17 + 0.0, 2), 1e17);
}

}  // namespace
}  // namespace engine::text
