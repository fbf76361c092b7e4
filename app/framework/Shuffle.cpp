#include "app/framework/Shuffle.h"

#include <chrono>

std::mt19937_64& Shuffle::_random() {
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void Shuffle::seedForTests(uint64_t seed) { _random().seed(seed); }

double Shuffle::nextFraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(_random()); }

int32_t Shuffle::nextBelow(int32_t bound) {
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(_random());
}

int32_t Shuffle::random(int32_t min, int32_t max) {
    if (max < 1) return 0;
    // An empty or reversed range has no member to pick.
    if (min >= max) return min;
    const int64_t length = static_cast<int64_t>(max) - min;
    return static_cast<int32_t>(min + std::uniform_int_distribution<int64_t>(0, length - 1)(_random()));
}

float Shuffle::random(float min, float max, int32_t steps) {
    if (steps < 0) steps = 0;
    std::vector<float> candidates;
    candidates.reserve(static_cast<size_t>(steps) + 2);
    candidates.push_back(min);
    candidates.push_back(max);
    const float d = steps > 0 ? (max - min) / static_cast<float>(steps) : 0.0f;
    float value = min;
    for (int32_t k = 0; k < steps; ++k) {
        value += d;
        candidates.push_back(value);
    }
    random(candidates);
    return candidates[static_cast<size_t>(nextBelow(static_cast<int32_t>(candidates.size())))];
}
