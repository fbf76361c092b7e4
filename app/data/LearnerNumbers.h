#pragma once
// The learner's counts and scores are 32-bit in the records; sums of them are made in 64 bits and
// brought back into that range, so a large or doctored record cannot overflow them.

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t clampedTo32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// `count` one higher, unless it is at the top of its range.
inline void incrementClamped(int32_t& count) { count = clampedTo32(int64_t{count} + 1); }
