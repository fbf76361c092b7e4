/*
 * Scales audio samples in place without clamping the results; a multiplier of zero or below
 * silences them.
 */
#include "app/challenges/AudioTools.h"

#include <cmath>

std::vector<float>& AudioTools::IncreaseVolume(std::vector<float>& samples, float volumeMultiplier) {
    const float gain = volumeMultiplier > 0 ? std::pow(10.0f, 20.0f * std::log10(volumeMultiplier) / 20.0f) : 0.0f;
    for (float& sample : samples) sample *= gain;
    return samples;
}
