/*
 * Pins the exact text produced for integers, floating-point numbers and booleans, whatever locale
 * the process runs in. Most tests compare values with literal strings; the last one switches the C
 * locale and expects unchanged output.
 */
#include "engine/text/InvariantFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

namespace engine::text {
namespace {

struct GroupedCase {
    int64_t value;
    const char* expected;
};

TEST(InvariantFormatTest, GroupsThousands) {
    const GroupedCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {1234567890, "1,234,567,890"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    // The smallest int64 has no positive counterpart, so negating it in the same type would
    // overflow; the table includes it for that reason.
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantFormat::grouped(c.value), c.expected) << c.value;
    }
}

TEST(InvariantFormatTest, ZeroPadsLikeD2) {
    EXPECT_EQ(InvariantFormat::zeroPadded(5, 2), "05");
    EXPECT_EQ(InvariantFormat::zeroPadded(12, 2), "12");
    EXPECT_EQ(InvariantFormat::zeroPadded(123, 2), "123");
    // The width counts digits and not the sign, so -3 takes three characters. Longer numbers are
    // not cut.
    EXPECT_EQ(InvariantFormat::zeroPadded(-3, 2), "-03");
    EXPECT_EQ(InvariantFormat::zeroPadded(0, 2), "00");
    EXPECT_EQ(InvariantFormat::integer(-42), "-42");
    EXPECT_EQ(InvariantFormat::integer(0), "0");
}

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(InvariantFormatTest, GeneralDoubleIsShortestRoundTrip) {
    const DoubleCase cases[] = {
        {3.0, "3"},
        {0.1, "0.1"},
        {-60.0, "-60"},
        {123.456, "123.456"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e20, "1E+20"},
        {1e17, "1E+17"},
        {1e16, "10000000000000000"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    // The boundaries matter most: 0.0001 and 1e16 stay plain, while 0.00001 and 1e17 switch to an
    // exponent of at least two digits. Negative zero keeps its sign.
    for (const auto& c : cases) {
        // Labelled with the expected text because a stream prints six digits by default and would
        // show 0.1 + 0.2 as 0.3.
        EXPECT_EQ(InvariantFormat::general(c.value), c.expected) << c.expected;
    }
}

// Digits are chosen at float precision; widened to double first, 0.1f would print as
// 0.10000000149011612.
TEST(InvariantFormatTest, GeneralFloatUsesFloatDigits) {
    EXPECT_EQ(InvariantFormat::general(0.1f), "0.1");
    EXPECT_EQ(InvariantFormat::general(2.5f), "2.5");
    EXPECT_EQ(InvariantFormat::general(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(InvariantFormat::general(1e10f), "1E+10");
    // The nearest float is 123456792. Eight digits, 12345679, already identify it, and a zero
    // fills the last place.
    EXPECT_EQ(InvariantFormat::general(123456789.0f), "123456790");
}

TEST(InvariantFormatTest, BooleansAreCapitalised) {
    EXPECT_EQ(InvariantFormat::boolean(true), "True");
    EXPECT_EQ(InvariantFormat::boolean(false), "False");
}

TEST(InvariantFormatTest, IgnoresTheProcessLocale) {
    // A locale with "," as decimal point must not leak into the output.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string restore = previous ? previous : "C";
    // A failed call leaves the locale as it was, so skipping here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    // German conventions would give "0,5" and "1.234".
    EXPECT_EQ(InvariantFormat::general(0.5), "0.5");
    EXPECT_EQ(InvariantFormat::grouped(1234), "1,234");
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, restore.c_str());
}

}  // namespace
}  // namespace engine::text
