#pragma once
// Rounding to nearest with ties to even (banker's rounding), the rule wherever the app rounds.

#include <cstdint>

namespace engine::text {

double roundHalfEven(double value);
// NaN gives 0; values beyond the type's range saturate at its limits.
int32_t roundHalfEvenToInt32(double value);
int64_t roundHalfEvenToInt64(double value);
// To `decimals` places (0..15); larger magnitudes, which have no fraction at that scale, stay as they are.
double roundHalfEven(double value, int32_t decimals);

}  // namespace engine::text
