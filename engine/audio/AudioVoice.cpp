/*
 * Plays a clip at any rate by stepping a fractional position through it and adding linearly
 * interpolated stereo to the output. render makes sound, while advance covers the same distance in
 * one step for muted sources. Both return false when there is nothing more to play, and leave it
 * to the owner to rewind or drop the voice.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace engine {

namespace {
float sampleAt(const AudioClip& clip, int32_t frame, int32_t channel) {
    return clip.data()[static_cast<size_t>(frame) * clip.channels() + channel];
}
}  // namespace

bool AudioVoice::render(float* out, int32_t frames, int32_t outputRate, float pitch, bool loop) {
    if (!clip || clip->samples() == 0 || clip->frequency() <= 0 || outputRate <= 0) return false;
    const AudioClip& source = *clip;
    const int32_t length = source.samples();
    // A mono clip feeds both output channels from channel 0; channels past the second are not
    // read.
    const int32_t right = source.channels() > 1 ? 1 : 0;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by 0.5.
    // Pitch 0 holds the position.
    const double step = static_cast<double>(source.frequency()) * pitch / outputRate;
    for (int32_t i = 0; i < frames; ++i) {
        // Tested before reading, since a step can jump past the end. fmod keeps the overshoot so a
        // loop stays in time: 1000.5 in a 1000-frame clip becomes 0.5.
        if (position >= length) {
            if (!loop) return false;
            position = std::fmod(position, length);
        }
        const int32_t index = static_cast<int32_t>(position);
        // The frame after the last is the first when looping, silence otherwise.
        const int32_t next = index + 1 < length ? index + 1 : (loop ? 0 : -1);
        const float t = static_cast<float>(position - index);
        for (int32_t channel = 0; channel < 2; ++channel) {
            const int32_t c = channel == 0 ? 0 : right;
            const float a = sampleAt(source, index, c);
            const float b = next >= 0 ? sampleAt(source, next, c) : 0.0f;
            // Adds rather than assigns, because other voices share the buffer. With a = 0.2, b =
            // 0.6 and t = 0.25 the value is 0.3 before gain.
            out[i * 2 + channel] += (a + (b - a) * t) * gain;
        }
        position += step;
    }
    // The last step may cross the end just as the buffer fills; reporting it now ends the voice in
    // this mix instead of the next.
    if (position >= length && !loop) return false;
    return true;
}

bool AudioVoice::advance(int32_t frames, int32_t outputRate, float pitch, bool loop) {
    if (!clip || clip->samples() == 0 || clip->frequency() <= 0 || outputRate <= 0) return false;
    const int32_t length = clip->samples();
    position += static_cast<double>(clip->frequency()) * pitch / outputRate * frames;
    if (position < length) return true;
    if (!loop) return false;
    position = std::fmod(position, length);
    return true;
}

}  // namespace engine
