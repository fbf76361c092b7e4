/*
 * Writes integers, floating-point numbers and booleans as text that doesn't depend on the locale.
 * Integers are built from magnitudeDigits, with the sign added by the caller. Floating-point
 * values are split by shortestDecimal into digits and an exponent, from which generalFormat lays
 * out fixed or scientific notation.
 */
#include "engine/text/InvariantFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine::text {

namespace {

std::string magnitudeDigits(int64_t value) {
    // Through unsigned so that the smallest int64 has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

// Shortest round-trip digits (no leading or trailing zeros) and the exponent of the first digit.
struct Decimal {
    // 1500 is held as digits "15" with exponent 3, that is 1.5 times ten to the third.
    std::string digits;
    int32_t exponent = 0;
};

template <typename Floating>
Decimal shortestDecimal(Floating magnitude) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value. The
    // input must be finite and not negative, since a minus sign would be stored as a digit;
    // generalFormat sees to both.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.digits.push_back(c);
        }
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return decimal;
}

template <typename Floating>
std::string generalFormat(Floating value, int32_t roundTripDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    std::string out = std::signbit(value) ? "-" : "";
    // Handled apart from the rest; the sign bit was read above, so negative zero gives "-0".
    if (value == 0) {
        return out + "0";
    }
    const Decimal decimal = shortestDecimal(std::fabs(value));
    const auto digitCount = static_cast<int32_t>(decimal.digits.size());
    const int32_t maxDigits = std::max(digitCount, roundTripDigits);
    // Position of the decimal point after the first `scale` digits.
    const int32_t scale = decimal.exponent + 1;
    // For a double, 1e16 has scale 17 and is written out in full, while 1e17 has scale 18 and
    // becomes "1E+17".
    const bool scientific = scale > maxDigits || scale < -3;
    const int32_t pointAfter = scientific ? 1 : scale;

    if (pointAfter > 0) {
        for (int32_t i = 0; i < pointAfter; ++i) {
            // Pads whole numbers beyond their digits: "15" with scale 4 gives "1500".
            out.push_back(i < digitCount ? decimal.digits[static_cast<size_t>(i)] : '0');
        }
    } else {
        out.push_back('0');
    }
    if (digitCount > pointAfter) {
        out.push_back('.');
        // Zeros between the point and the first digit: 0.00015 has digits "15" and scale -3, so
        // three zeros follow "0.".
        for (int32_t i = pointAfter; i < 0; ++i) {
            out.push_back('0');
        }
        out.append(decimal.digits, static_cast<size_t>(std::max(pointAfter, 0)), std::string::npos);
    }
    if (scientific) {
        const int32_t exponent = decimal.exponent;
        out += exponent < 0 ? "E-" : "E+";
        std::string exponentDigits = magnitudeDigits(exponent);
        // The exponent has at least two digits: 7 becomes "07" and 100 stays as it is.
        if (exponentDigits.size() < 2) {
            exponentDigits.insert(0, "0");
        }
        out += exponentDigits;
    }
    return out;
}

}  // namespace

std::string InvariantFormat::grouped(int64_t value) {
    const std::string digits = magnitudeDigits(value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // Puts a comma wherever a multiple of three digits remains: 1234567 gets one before the 2,
        // with six left, and one before the 5, with three.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string InvariantFormat::zeroPadded(int64_t value, int32_t minDigits) {
    std::string digits = magnitudeDigits(value);
    // The sign check comes before the cast, which would turn a negative minimum into a huge width.
    // The minus isn't counted as a digit.
    if (minDigits > 0 && digits.size() < static_cast<size_t>(minDigits)) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string InvariantFormat::integer(int64_t value) {
    return zeroPadded(value, 1);
}

std::string InvariantFormat::general(double value) {
    // 17 only sets where scientific notation begins; it doesn't add digits.
    return generalFormat(value, 17);
}

std::string InvariantFormat::general(float value) {
    // Kept as a float so that 0.1f gives "0.1"; widened to double it would give
    // "0.10000000149011612".
    return generalFormat(value, 9);
}

std::string InvariantFormat::boolean(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine::text
