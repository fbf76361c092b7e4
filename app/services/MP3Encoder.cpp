/*
 * Builds a WAV file in memory in two passes over one buffer: ConvertAndWrite leaves room for the
 * header and fills in the samples, then ConvertWavToMp3 writes the header into that room. Both
 * derive the length from the clip, so they must be given the same one.
 */
#include "app/services/MP3Encoder.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative count becomes 0 here, since casting it straight to size_t would give a huge length.
size_t frameCount(const engine::AudioClip& clip) { return static_cast<size_t>(std::max(clip.samples(), 0)); }

// Lowest byte first whatever the machine's own order: 44100 (0xAC44) is stored as 44 AC 00 00.
void putU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void putU16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The array type admits only four-character literals; their terminating zero is not copied.
void putTag(std::vector<uint8_t>& out, size_t at, const char (&tag)[5]) {
    std::copy(tag, tag + 4, out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int16_t MP3Encoder::toPcm16(float value) {
    // Loud input would otherwise wrap around to the opposite sign.
    if (std::isnan(value)) return 0;
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    // The cast drops the fraction: 0.5 gives 16383 and -1 gives -32767, so -32768 is not produced.
    return static_cast<int16_t>(clamped * 32767.0f);
}

std::vector<uint8_t> MP3Encoder::convert(const engine::AudioClip& clip, int32_t bitRate) const {
    std::vector<uint8_t> wavFile = ConvertAndWrite(clip, bitRate);
    ConvertWavToMp3(wavFile, bitRate, clip);
    return wavFile;
}

std::vector<uint8_t> MP3Encoder::ConvertAndWrite(const engine::AudioClip& clip, int32_t /*bitRate*/) const {
    // Whole frames only, interleaved as the clip holds them.
    const size_t values = frameCount(clip) * static_cast<size_t>(std::max(clip.channels(), 0));
    const std::vector<float>& samples = clip.data();
    std::vector<uint8_t> wavFile(kHeaderSize + values * 2, 0);
    for (size_t i = 0; i < values; ++i) {
        putU16(wavFile, kHeaderSize + i * 2, static_cast<uint16_t>(toPcm16(samples[i])));
    }
    return wavFile;
}

std::vector<uint8_t>& MP3Encoder::ConvertWavToMp3(std::vector<uint8_t>& wavFile, int32_t /*bitRate*/,
                                                  const engine::AudioClip& clip) const {
    // Lets the header be written even into an empty buffer; one from ConvertAndWrite is already
    // long enough.
    if (wavFile.size() < kHeaderSize) wavFile.resize(kHeaderSize, 0);
    const uint16_t channels = static_cast<uint16_t>(std::max(clip.channels(), 0));
    const uint32_t sampleRate = static_cast<uint32_t>(std::max(clip.frequency(), 0));
    const uint32_t dataLength = static_cast<uint32_t>(frameCount(clip) * channels * 2);
    putTag(wavFile, 0, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples.
    putU32(wavFile, 4, 36 + dataLength);
    putTag(wavFile, 8, "WAVE");
    putTag(wavFile, 12, "fmt ");
    putU32(wavFile, 16, 16);
    putU16(wavFile, 20, 1);
    putU16(wavFile, 22, channels);
    putU32(wavFile, 24, sampleRate);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400, with 4 bytes per frame in
    // the next field.
    putU32(wavFile, 28, sampleRate * channels * 2);
    putU16(wavFile, 32, static_cast<uint16_t>(channels * 2));
    putU16(wavFile, 34, 16);
    putTag(wavFile, 36, "data");
    putU32(wavFile, 40, dataLength);
    return wavFile;
}
