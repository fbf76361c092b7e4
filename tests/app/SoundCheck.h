#pragma once
// The sound check's assertions over a SoundRecording: a clip heard where and as loud as it should
// be, a clip not heard, and silence. Each says what it heard when it fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/SoundCheck.h"

namespace soundcheck {

using engine::testing::ClipHeard;
using engine::testing::SoundRecording;

inline std::string describe(const std::vector<ClipHeard>& heard) {
    std::ostringstream out;
    out << heard.size() << " start(s)";
    for (const auto& h : heard) out << " [" << h.start << " s, gain " << h.gain << ", match " << h.match << "]";
    return out.str();
}

// `clip` starts exactly once in [from, to) seconds, at `gain` (within 10%).
inline ::testing::AssertionResult heardOnce(const SoundRecording& recording, const engine::AudioClip& clip,
                                            double from, double to, float gain = 1.0f, float pitch = 1.0f) {
    std::vector<ClipHeard> heard = engine::testing::findClip(recording, clip, from, pitch);
    std::erase_if(heard, [&](const ClipHeard& h) { return h.start >= to; });
    if (heard.size() != 1) {
        return ::testing::AssertionFailure() << "\"" << clip.name() << "\" between " << from << " and " << to
                                             << " s: " << describe(heard) << ", one wanted";
    }
    if (std::fabs(heard[0].gain - gain) > 0.1f * gain) {
        return ::testing::AssertionFailure() << "\"" << clip.name() << "\" heard at gain " << heard[0].gain
                                             << ", " << gain << " wanted";
    }
    return ::testing::AssertionSuccess() << "\"" << clip.name() << "\" at " << heard[0].start << " s";
}

// The clip's start time when heard once in [from, to); a negative time otherwise.
inline double startOf(const SoundRecording& recording, const engine::AudioClip& clip, double from, double to) {
    std::vector<ClipHeard> heard = engine::testing::findClip(recording, clip, from);
    std::erase_if(heard, [&](const ClipHeard& h) { return h.start >= to; });
    return heard.size() == 1 ? heard[0].start : -1.0;
}

// `clip` does not start anywhere in [from, to) seconds.
inline ::testing::AssertionResult notHeard(const SoundRecording& recording, const engine::AudioClip& clip,
                                           double from = 0, double to = 1e9) {
    std::vector<ClipHeard> heard = engine::testing::findClip(recording, clip, from);
    std::erase_if(heard, [&](const ClipHeard& h) { return h.start >= to; });
    if (!heard.empty()) {
        return ::testing::AssertionFailure() << "\"" << clip.name() << "\" from " << from << " s: " << describe(heard);
    }
    return ::testing::AssertionSuccess();
}

// Finds `clip` once in [from, to) and takes it out of the recording, so that a quieter sound under it
// can be heard in what is left.
inline ::testing::AssertionResult takenOut(SoundRecording& recording, const engine::AudioClip& clip, double from,
                                           double to) {
    std::vector<ClipHeard> heard = engine::testing::findClip(recording, clip, from);
    std::erase_if(heard, [&](const ClipHeard& h) { return h.start >= to; });
    if (heard.size() != 1) {
        return ::testing::AssertionFailure() << "\"" << clip.name() << "\" between " << from << " and " << to
                                             << " s: " << describe(heard) << ", one to take out";
    }
    recording.takeOut(clip, heard[0].start, heard[0].gain);
    return ::testing::AssertionSuccess();
}

// Takes every start of `clip` in [from, to) out of the recording, the best heard first, so that starts
// within the clip's length of each other are all found; returns how many there were.
inline size_t takenOutEach(SoundRecording& recording, const engine::AudioClip& clip, double from, double to) {
    size_t taken = 0;
    for (;;) {
        std::vector<ClipHeard> heard = engine::testing::findClip(recording, clip, from);
        std::erase_if(heard, [&](const ClipHeard& h) { return h.start >= to; });
        if (heard.empty()) return taken;
        const auto best = std::max_element(heard.begin(), heard.end(),
                                           [](const ClipHeard& a, const ClipHeard& b) { return a.match < b.match; });
        recording.takeOut(clip, best->start, best->gain);
        taken += 1;
    }
}

// Nothing is heard over [from, to) seconds (and the recording reaches `to`).
inline ::testing::AssertionResult silent(const SoundRecording& recording, double from, double to) {
    if (recording.seconds() + 1e-6 < to) {
        return ::testing::AssertionFailure() << "the recording ends at " << recording.seconds() << " s, before " << to;
    }
    const float level = engine::testing::loudness(recording, from, to);
    if (level > 1e-4f) {
        return ::testing::AssertionFailure() << "sound of loudness " << level << " between " << from << " and " << to
                                             << " s";
    }
    return ::testing::AssertionSuccess();
}

// Leaves for an empty scene and listens for a second: nothing of the screen that went may still sound.
inline ::testing::AssertionResult silentOnceTheSceneHasGone(engine::testing::Harness& harness,
                                                            const SoundRecording& recording) {
    if (!engine::SceneManager::hasScene("Scene_Quiet")) engine::SceneManager::registerScene("Scene_Quiet", [] {});
    if (!harness.loadScene("Scene_Quiet")) return ::testing::AssertionFailure() << "the empty scene did not load";
    const double gone = recording.seconds();
    harness.stepSeconds(1);
    return silent(recording, gone, recording.seconds());
}

// A clip of the app's resources, as a source would load it.
inline std::shared_ptr<engine::AudioClip> resourceClip(const std::string& path) {
    return engine::Resources::load<engine::AudioClip>(path);
}

}  // namespace soundcheck
