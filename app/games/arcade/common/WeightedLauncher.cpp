/*
 * Maps a number to a weighted index in pickAt, and lets pick supply that number at random.
 */
#include "app/games/arcade/common/WeightedLauncher.h"

#include "app/framework/Shuffle.h"

namespace WeightedLauncher {

namespace {

int64_t total(const std::vector<int32_t>& weights) {
    int64_t sum = 0;
    // Negative weights count as 0, just as in pickAt, so the range and the walk agree.
    for (int32_t weight : weights) sum += weight > 0 ? weight : 0;
    return sum;
}

}  // namespace

std::optional<size_t> pickAt(const std::vector<int32_t>& weights, int32_t r) {
    if (r < 0 || r >= total(weights)) return std::nullopt;
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Weights {2, 0, 3} give index 0 for r = 0 or 1 and index 2 for r = 2 to 4.
        running += weights[i] > 0 ? weights[i] : 0;
        if (r < running) return i;
    }
    return std::nullopt;
}

std::optional<size_t> pick(const std::vector<int32_t>& weights) {
    const int64_t sum = total(weights);
    if (sum <= 0) return std::nullopt;
    return pickAt(weights, Shuffle::random(0, static_cast<int32_t>(sum)));
}

}  // namespace WeightedLauncher
