#pragma once
// Listens to what a person would hear: the mixer's output, frame by frame, kept as mono samples with
// the point where each frame's sound began. Clips are found in it by cross-correlation against
// their own samples, played the way a source plays them.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

class SoundRecording {
public:
    // Starts listening; the recording ends with the object.
    SoundRecording();
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    int32_t rate() const { return _rate; }
    // Seconds of sound heard so far.
    double seconds() const { return _rate > 0 ? static_cast<double>(_mono.size()) / _rate : 0.0; }
    // (left + right) / 2 of every frame heard.
    const std::vector<float>& mono() const { return _mono; }
    // Where each engine frame's sound begins, in samples: a clip that starts playing starts there.
    const std::vector<int64_t>& frameStarts() const { return _frameStarts; }

    // Takes a sound that was found out of what was heard (the clip at its start and gain, read
    // `pitch` times as fast), so that a quieter sound under it can be found in what is left.
    void takeOut(const AudioClip& clip, double start, float gain, float pitch = 1.0f);

private:
    std::vector<float> _mono;
    std::vector<int64_t> _frameStarts;
    int32_t _rate = 0;
};

struct ClipHeard {
    double start = 0;  // seconds into the recording
    float gain = 0;    // the clip's loudness there: 1 is the clip as it is
    float match = 0;   // normalised cross-correlation over the part heard, 1 for the clip alone
};

// Every start of `clip` in the recording at or after `from` seconds, in order of time: a frame start
// where the output follows the clip (read `pitch` times as fast) with a match of at least
// `minimumMatch`, louder than `minimumGain`. The default match asks that the clip make up at least a
// quarter of what is heard over its length (0.5 squared), so it is found under music as loud as
// itself, while tones that share a note with it match by chance at about 0.3. A start is not counted again within the
// clip's length. A clip that the recording cuts short counts when a tenth of a second of it was heard.
std::vector<ClipHeard> findClip(const SoundRecording& recording, const AudioClip& clip, double from = 0,
                                float pitch = 1.0f, float minimumMatch = 0.5f, float minimumGain = 0.02f);

// How well the output over [from, to) follows `clip` from anywhere in it, as a loop that has been
// playing for a while does: for five stretches of 100 ms spread over the span, the best normalised
// cross-correlation against every position of the clip (both read at a quarter of the rate), and of
// those the middle one. Near 1 where the clip sounds alone, near 0 where it is silent.
float matchAnywhere(const SoundRecording& recording, const AudioClip& clip, double from, double to,
                    float pitch = 1.0f);

// How well the output over [from, to) follows `clip` played as a loop from one of the frame starts
// before `to`: the best normalised cross-correlation over the whole span against the clip repeated
// end to end. A loop comes round again wherever in a frame its length ends, so its repeats are not
// starts that findClip sees; and a loop with silences in it is judged over them too, where silence
// is heard. Near 1 where the loop sounds alone, near 0 where it is silent.
float loopMatch(const SoundRecording& recording, const AudioClip& clip, double from, double to, float pitch = 1.0f);

// The root mean square of the output over [from, to) seconds; 0 for silence.
float loudness(const SoundRecording& recording, double from, double to);

// The clip as a source plays it at `outputRate`, mono, at gain 1.
std::vector<float> renderedClip(const AudioClip& clip, int32_t outputRate, float pitch = 1.0f);

}  // namespace engine::testing
