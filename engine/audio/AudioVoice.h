#pragma once
// One clip being played at a fractional frame position: what a source plays, and each of its one-shots.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in the clip's frames
    float gain = 1;

    // Adds `frames` stereo frames at `outputRate` into `out`, reading the clip `pitch` times as fast.
    // Returns false once a clip that does not loop has reached its end.
    bool render(float* out, int32_t frames, int32_t outputRate, float pitch, bool loop);
    // Moves on as render would, without output (a muted source keeps its place).
    bool advance(int32_t frames, int32_t outputRate, float pitch, bool loop);
};

}  // namespace engine
