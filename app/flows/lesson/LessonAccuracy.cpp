/*
 * Reduces each challenge type's counters to a whole percentage, then averages those into one
 * lesson figure. The compute step writes each accuracy back into the caller's records, and the
 * upload map holds the same shared records, not copies. Both rounding helpers feed it: ratios are
 * first cut to two decimals, and the percentages are then rounded half to even.
 */
#include "app/flows/lesson/LessonAccuracy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/text/Rounding.h"

// Works on decimal digits so that a half is seen as a half. For 0.125 the text is 1.250000e-01:
// mantissa 1250000, exponent -1, shift -5, divisor 100000. That gives 12 with remainder 50000,
// which is exactly half, so the result is 0.13. Infinity and NaN come back unchanged.
float LessonAccuracy::roundToTwoDecimals(float value) {
    if (!std::isfinite(value)) return value;
    // Seven significant digits as an integer mantissa and a power of ten.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(std::fabs(value)));
    const char* exponentMark = std::strchr(text, 'e');
    if (!exponentMark) return value;
    int64_t mantissa = 0;
    for (const char* c = text; c < exponentMark; ++c) {
        if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
    }
    const int exponent = std::atoi(exponentMark + 1);
    // Hundredths = mantissa * 10^(exponent - 4).
    int64_t hundredths = 0;
    const int shift = exponent - 4;
    if (shift >= 0) {
        hundredths = mantissa;
        // The bound stops the loop before another multiplication could overflow 64 bits.
        for (int i = 0; i < shift && hundredths < (INT64_MAX / 10); ++i) hundredths *= 10;
    } else if (-shift <= 18) {
        // The divisor is at most 10^18, which still fits; smaller values skip this branch and stay
        // at 0 hundredths.
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        hundredths = mantissa / divisor;
        if (2 * (mantissa % divisor) >= divisor) ++hundredths;
    }
    char decimal[48];
    std::snprintf(decimal, sizeof decimal, "%s%lld.%02lld", std::signbit(value) ? "-" : "",
                  static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
    return std::strtof(decimal, nullptr);
}

int32_t LessonAccuracy::roundHalfToEven(double value) { return engine::text::roundHalfEvenToInt32(value); }

LessonAccuracyResult LessonAccuracy::compute(ChallengeTrackingMap& tracking) {
    LessonAccuracyResult result;
    std::vector<int32_t> values;
    for (auto& [type, record] : tracking) {
        if (!record) continue;
        record->accuracy = 0;
        if (record->overallAttempts < 1) continue;
        const float overall = static_cast<float>(record->overallAttempts);
        const float ratio = static_cast<float>(record->correctAttempts) / overall;
        float x = ratio;
        const int64_t scoreSum = std::accumulate(record->scores.begin(), record->scores.end(), int64_t{0});
        // Divides by attempts, not by the number of scores, so an attempt without a score counts
        // as 0. Scores 80, 90 and 100 over 3 attempts give 270 / 3 / 100 = 0.9, or 90 percent.
        // Without a positive score sum the share of correct attempts is used.
        if (!record->scores.empty() && scoreSum > 0) x = static_cast<float>(scoreSum) / overall / 100.0f;
        const float percent = roundToTwoDecimals(x) * 100.0f;
        record->accuracy = roundHalfToEven(percent);

        // For these two types the lesson average takes the share of correct attempts, while the
        // record keeps its score-based accuracy.
        if (type == "CHALLENGE_SPEAKING" || type == "CHALLENGE_WRITING") {
            // Two decimals are whole hundredths: round away the float error (0.53 * 100 is 52.99...)
            // before dropping the fraction.
            const double hundredths = std::round(static_cast<double>(roundToTwoDecimals(ratio)) * 100.0);
            values.push_back(static_cast<int32_t>(hundredths));
        } else {
            values.push_back(record->accuracy);
        }
        result.upload.insertOrAssign(type, record);
        // The comparison is strict, so on a tie the type that comes first in the map stays, and an
        // accuracy of 0 never qualifies.
        if (record->accuracy > result.topStrengthAccuracy && record->scores.size() >= 3) {
            result.topStrength = type;
            result.topStrengthAccuracy = record->accuracy;
        }
    }
    if (!values.empty()) {
        // Each type weighs the same however many attempts it had. Values 90 and 83 average 86.5,
        // which rounds to the even 86.
        const double sum = std::accumulate(values.begin(), values.end(), 0.0);
        result.lessonAccuracy = std::clamp(roundHalfToEven(sum / static_cast<double>(values.size())), 0, 100);
    }
    return result;
}
