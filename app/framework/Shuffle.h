#pragma once
// Random functions over the process's one generator, seeded from the clock (tests may seed it).
// Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class Shuffle {
public:
    Shuffle() = default;

    // A whole number in [min, max); 0 when max < 1, and min when the range is empty.
    static int32_t random(int32_t min, int32_t max);
    // One of min, max and min + k * (max - min) / steps for k = 1..steps (max twice as likely).
    static float random(float min, float max, int32_t steps);

    // Shuffles in place and returns the same array.
    template <class T>
    static std::vector<T>& random(std::vector<T>& array) {
        const size_t n = array.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = i + static_cast<size_t>(nextFraction() * static_cast<double>(n - i));
            std::swap(array[i], array[std::min(j, n - 1)]);
        }
        return array;
    }

    // A shuffled copy whose first element is never the input's first; fewer than two elements
    // give a plain copy.
    template <class T>
    static std::vector<T> randomGuaranteed(const std::vector<T>& array) {
        if (array.size() < 2) return array;
        std::vector<T> pool = array;
        std::vector<T> result;
        result.reserve(array.size());
        size_t index = 1 + pickBelow(pool.size() - 1);
        result.push_back(std::move(pool[index]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        while (!pool.empty()) {
            index = pickBelow(pool.size());
            result.push_back(std::move(pool[index]));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }

    // Tests only: makes the sequence reproducible.
    static void seedForTests(uint64_t seed);

private:
    static double nextFraction();
    static int32_t nextBelow(int32_t bound);
    static size_t pickBelow(size_t count) {
        return std::min(count - 1, static_cast<size_t>(nextFraction() * static_cast<double>(count)));
    }
    static std::mt19937_64& _random();
};
