/*
 * Records the mixer's output as mono and measures how well known clips explain it. SoundRecording
 * collects the samples and frame starts through the mixer's output tap; the free functions then
 * read them without changing them. The matchers first render the clip through an AudioVoice at the
 * recording's rate and then correlate it with what was heard. findClip finds separate starts,
 * matchAnywhere and loopMatch judge loops, and takeOut subtracts a sound already found so that a
 * further findClip can hear what lay under it.
 */
#include "engine/testing/SoundCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace engine::testing {

SoundRecording::SoundRecording() {
    // Gives rate() a value before the first block arrives; the tap then keeps it current.
    _rate = AudioMixer::instance().outputRate();
    AudioMixer::instance().setOutputTap([this](const float* samples, int32_t frames, int32_t rate) {
        _rate = rate;
        // Noted before the block's samples are added, so it is the index of the first of them. The
        // list therefore never decreases, and findClip and loopMatch rely on that order.
        _frameStarts.push_back(static_cast<int64_t>(_mono.size()));
        for (int32_t i = 0; i < frames; ++i) _mono.push_back((samples[2 * i] + samples[2 * i + 1]) * 0.5f);
    });
}

// The tap's lambda holds `this`, so it must be gone before the buffers are.
SoundRecording::~SoundRecording() { AudioMixer::instance().setOutputTap(nullptr); }

// Changes the recording itself, so later searches see the remainder. Start, gain and pitch should
// be those of the match that findClip reported; a wrong gain leaves a residue of the clip behind.
void SoundRecording::takeOut(const AudioClip& clip, double start, float gain, float pitch) {
    const std::vector<float> reference = renderedClip(clip, _rate, pitch);
    const auto first = static_cast<int64_t>(std::llround(start * _rate));
    const auto total = static_cast<int64_t>(_mono.size());
    // Clips the subtraction to the recording at both ends: a start 4800 samples before it skips
    // the clip's first 4800 samples, and a tail beyond the end is dropped.
    for (int64_t i = std::max<int64_t>(0, -first); i < static_cast<int64_t>(reference.size()) && first + i < total; ++i) {
        _mono[static_cast<size_t>(first + i)] -= gain * reference[static_cast<size_t>(i)];
    }
}

std::vector<float> renderedClip(const AudioClip& clip, int32_t outputRate, float pitch) {
    if (clip.frequency() <= 0 || outputRate <= 0 || pitch <= 0) return {};
    // A clip of 22050 samples at 22050 Hz, read at pitch 2 for a 48000 Hz output, takes 22050 *
    // 48000 / 44100 = 24000 frames. Rounding up keeps a last partial frame.
    const auto frames =
        static_cast<int32_t>(std::ceil(static_cast<double>(clip.samples()) * outputRate / (clip.frequency() * pitch)));
    std::vector<float> stereo(static_cast<size_t>(frames) * 2, 0.0f);
    AudioVoice voice;
    voice.clip = std::make_shared<AudioClip>(clip);
    voice.render(stereo.data(), frames, outputRate, pitch, false);
    std::vector<float> mono(static_cast<size_t>(frames));
    // The same half sum as in the recording, so a clip played unchanged comes out at gain 1.
    for (int32_t i = 0; i < frames; ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f;
    return mono;
}

std::vector<ClipHeard> findClip(const SoundRecording& recording, const AudioClip& clip, double from, float pitch,
                                float minimumMatch, float minimumGain) {
    const std::vector<float> reference = renderedClip(clip, recording.rate(), pitch);
    const auto& heard = recording.mono();
    const auto length = static_cast<int64_t>(reference.size());
    const auto total = static_cast<int64_t>(heard.size());
    // A clip cut off by the end of the recording needs a tenth of a second heard; a clip shorter
    // than that must be heard whole.
    const int64_t shortest = std::min<int64_t>(length, recording.rate() / 10);
    const auto first = static_cast<int64_t>(std::max(0.0, from) * recording.rate());

    std::vector<ClipHeard> candidates;
    std::vector<int64_t> candidateStarts;
    for (int64_t start : recording.frameStarts()) {
        const int64_t span = std::min(length, total - start);
        // Only frame starts are tried, not every sample, which keeps the search cheap.
        if (start < first || span <= 0 || span < shortest) continue;
        double cross = 0, own = 0, output = 0;
        for (int64_t i = 0; i < span; ++i) {
            const double r = reference[i], x = heard[start + i];
            cross += r * x;
            own += r * r;
            output += x * x;
        }
        if (own <= 0 || output <= 0) continue;
        // The least-squares gain: if the output is exactly half the clip, cross is half of own and
        // the gain is 0.5. The match ignores scale and is 1 there; an unrelated sound of equal
        // energy on top doubles output and brings it to about 0.71.
        const auto gain = static_cast<float>(cross / own);
        const auto match = static_cast<float>(cross / std::sqrt(own * output));
        if (match < minimumMatch || gain < minimumGain) continue;
        candidates.push_back({static_cast<double>(start) / recording.rate(), gain, match});
        candidateStarts.push_back(start);
    }

    // The best match of each stretch the clip covers; its neighbours are the same sound shifted.
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return candidates[a].match > candidates[b].match; });
    std::vector<size_t> kept;
    // Best first, so a weaker candidate can't displace a stronger neighbour. With a length of
    // 48000 and a kept start at 10000, one at 10800 is dropped and one at 58000 stays.
    for (size_t i : order) {
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](size_t k) {
            return std::llabs(candidateStarts[k] - candidateStarts[i]) < length;
        });
        if (!overlaps) kept.push_back(i);
    }
    // Candidates were gathered in order of time, so sorting their indexes restores that order.
    std::sort(kept.begin(), kept.end());
    std::vector<ClipHeard> found;
    for (size_t i : kept) found.push_back(candidates[i]);
    return found;
}

namespace {
// Averages of `factor` samples: enough for the notes of speech and music, a sixteenth of the work.
std::vector<float> decimated(const float* samples, size_t count, size_t factor) {
    // A remainder shorter than `factor` is dropped: 10 samples by 4 give 2 averages.
    std::vector<float> out(count / factor);
    for (size_t i = 0; i < out.size(); ++i) {
        float sum = 0;
        for (size_t k = 0; k < factor; ++k) sum += samples[i * factor + k];
        out[i] = sum / static_cast<float>(factor);
    }
    return out;
}
}  // namespace

float matchAnywhere(const SoundRecording& recording, const AudioClip& clip, double from, double to, float pitch) {
    constexpr size_t factor = 4;
    constexpr int stretches = 5;
    const std::vector<float> rendered = renderedClip(clip, recording.rate(), pitch);
    const std::vector<float> reference = decimated(rendered.data(), rendered.size(), factor);
    // Counted in averaged samples: at 48000 Hz, 4800 / 4 = 1200.
    const auto window = static_cast<size_t>(recording.rate() / 10) / factor;  // 100 ms
    const auto& heard = recording.mono();
    const auto begin = static_cast<size_t>(std::max(0.0, from) * recording.rate());
    const auto end = std::min(heard.size(), static_cast<size_t>(std::max(0.0, to) * recording.rate()));
    // Also guards the unsigned subtraction for `room`, which would wrap if the span were shorter
    // than one window.
    if (reference.size() < window || end <= begin || (end - begin) / factor < window) return 0.0f;
    std::vector<float> bests;
    const size_t room = (end - begin) / factor - window;
    for (int k = 0; k < stretches; ++k) {
        // Spreads the stretches evenly from the first to the last that fits. For one second at
        // 48000 Hz, room is 10800 and the stretches begin 0, 10800, 21600, 32400 and 43200 samples
        // in, the last ending at 48000.
        const size_t at = begin + (room * k / std::max(1, stretches - 1)) * factor;
        const std::vector<float> stretch = decimated(heard.data() + at, window * factor, factor);
        double output = 0;
        for (float x : stretch) output += static_cast<double>(x) * x;
        float best = 0;
        if (output <= 1e-12) {
            // Silence counts as a match of 0 instead of being left out, so there are still five
            // values to take the middle of.
            bests.push_back(best);
            continue;
        }
        for (size_t offset = 0; offset + window <= reference.size(); ++offset) {
            double cross = 0, own = 0;
            for (size_t i = 0; i < window; ++i) {
                cross += static_cast<double>(reference[offset + i]) * stretch[i];
                own += static_cast<double>(reference[offset + i]) * reference[offset + i];
            }
            if (own > 0) best = std::max(best, static_cast<float>(cross / std::sqrt(own * output)));
        }
        bests.push_back(best);
    }
    // The middle stretch's match: a tone of another sound may match one stretch by chance, and an
    // effect over the loop may spoil one, but not most of them.
    std::nth_element(bests.begin(), bests.begin() + stretches / 2, bests.end());
    // Matches of 0.95, 0.9, 0.1, 0.92 and 0.97 give 0.92: the one bad stretch has no say.
    return bests[stretches / 2];
}

float loopMatch(const SoundRecording& recording, const AudioClip& clip, double from, double to, float pitch) {
    const std::vector<float> reference = renderedClip(clip, recording.rate(), pitch);
    const auto& heard = recording.mono();
    const auto period = static_cast<int64_t>(reference.size());
    const auto begin = static_cast<int64_t>(std::max(0.0, from) * recording.rate());
    const auto end = std::min(static_cast<int64_t>(heard.size()), static_cast<int64_t>(std::max(0.0, to) * recording.rate()));
    if (period == 0 || end <= begin) return 0.0f;
    double output = 0;
    // Energy of the whole span, shared by all the starts tried. A start inside the span is
    // therefore marked down for other sound heard before it.
    for (int64_t i = begin; i < end; ++i) output += static_cast<double>(heard[i]) * heard[i];
    if (output <= 1e-12) return 0.0f;
    std::vector<bool> tried(static_cast<size_t>(period), false);
    float best = 0;
    for (int64_t start : recording.frameStarts()) {
        if (start >= end) break;
        const int64_t phase = start % period;
        // Starts a whole number of periods apart predict the same samples, as 300 and 2300 do for
        // a period of 1000. The earlier one covers at least as much of the span, so the later adds
        // nothing.
        if (tried[static_cast<size_t>(phase)]) continue;
        tried[static_cast<size_t>(phase)] = true;
        double cross = 0, own = 0;
        // Beginning no earlier than `start` keeps the index into the clip from going negative.
        for (int64_t i = std::max(begin, start); i < end; ++i) {
            const double r = reference[static_cast<size_t>((i - start) % period)];
            cross += r * heard[i];
            own += r * r;
        }
        if (own > 0) best = std::max(best, static_cast<float>(cross / std::sqrt(own * output)));
    }
    return best;
}

float loudness(const SoundRecording& recording, double from, double to) {
    const auto& heard = recording.mono();
    // Clamping to the recorded length keeps the indexes inside the buffer; a span wholly outside
    // it comes out empty and gives 0.
    const auto begin = static_cast<size_t>(std::clamp(from, 0.0, recording.seconds()) * recording.rate());
    const auto end = static_cast<size_t>(std::clamp(to, 0.0, recording.seconds()) * recording.rate());
    if (end <= begin) return 0.0f;
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(heard[i]) * heard[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

}  // namespace engine::testing
