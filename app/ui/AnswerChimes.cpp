/*
 * Computes the chimes as mono clips at 22050 samples a second, with the notes laid end to end in
 * one buffer. Each call builds a new clip, so a caller should keep the one it gets.
 */
#include "app/ui/AnswerChimes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each note fades out over its own length.
std::shared_ptr<engine::AudioClip> chime(const std::string& name, const std::vector<float>& notes, float noteSeconds) {
    constexpr int32_t rate = 22050;
    // At 0.12 seconds this is about 2646 samples a note, so the two-note chime has about 5292.
    const int32_t perNote = static_cast<int32_t>(noteSeconds * rate);
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(perNote) * notes.size());
    for (float frequency : notes) {
        for (int32_t i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / rate;
            // Falls from 1 to almost 0 over the note. As each sine also starts from zero, the
            // notes join without a click.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(perNote);
            samples.push_back(0.25f * fade * std::sin(2.0f * 3.14159265f * frequency * t));
        }
    }
    return std::make_shared<engine::AudioClip>(name, 1, rate, std::move(samples));
}

}  // namespace

namespace AnswerChimes {

std::shared_ptr<engine::AudioClip> correct() { return chime("Correct", {660, 880}, 0.12f); }
std::shared_ptr<engine::AudioClip> incorrect() { return chime("Incorrect", {300, 220}, 0.15f); }
std::shared_ptr<engine::AudioClip> results() { return chime("Results", {523, 659, 784, 1047}, 0.14f); }

}  // namespace AnswerChimes
