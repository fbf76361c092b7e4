#pragma once
// Scaling of audio samples.

#include <vector>

struct AudioTools {
    // Multiplies every sample in place by the gain of `volumeMultiplier` (the multiplier itself,
    // through its decibel value) and returns the same array.
    static std::vector<float>& IncreaseVolume(std::vector<float>& samples, float volumeMultiplier);
};
