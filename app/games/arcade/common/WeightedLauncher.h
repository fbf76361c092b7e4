#pragma once
// The weighted draw of the arcade launchers: with W the sum of the weights, a whole number r in
// [0, W) picks the first entry whose running sum exceeds r, so each entry comes up in proportion to
// its weight and a weight of 0 never does.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A launchable piece that carries its own weight.
class IGotWeight {
public:
    virtual ~IGotWeight() = default;
    virtual int32_t Weights() const = 0;
};

namespace WeightedLauncher {

// The entry that `r` falls on; none when the weights sum to 0 or less, or r lies outside [0, W).
std::optional<size_t> pickAt(const std::vector<int32_t>& weights, int32_t r);
// A draw with the shared random generator.
std::optional<size_t> pick(const std::vector<int32_t>& weights);

}  // namespace WeightedLauncher
