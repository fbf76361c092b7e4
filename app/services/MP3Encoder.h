#pragma once
// Turns a recorded clip into the bytes of a 16-bit PCM WAV file (the name is historical: no MP3
// is made). The speaking challenge uploads these bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

class MP3Encoder {
public:
    static constexpr size_t kHeaderSize = 44;

    MP3Encoder() = default;

    // The whole WAV file. `bitRate` is not used.
    std::vector<uint8_t> convert(const engine::AudioClip& clip, int32_t bitRate) const;

    // The file with room for its header, then every sample as 16 bits, little-endian.
    std::vector<uint8_t> ConvertAndWrite(const engine::AudioClip& clip, int32_t bitRate) const;
    // Writes the header into the first 44 bytes of `wavFile`.
    std::vector<uint8_t>& ConvertWavToMp3(std::vector<uint8_t>& wavFile, int32_t bitRate,
                                          const engine::AudioClip& clip) const;

    // A sample in [-1, 1] (louder values are held at the limits) as a 16-bit value.
    static int16_t toPcm16(float value);
};
