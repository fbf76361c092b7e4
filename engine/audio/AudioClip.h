#pragma once
// An audio clip: interleaved float samples with their channel count and frequency, decoded from
// Ogg Vorbis or WAV bytes, or made from samples.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> samples);

    // A silent clip of `lengthSamples` frames, to be filled with setData (recordings, tones).
    static std::shared_ptr<AudioClip> create(const std::string& name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency);
    // Ogg Vorbis or WAV, told apart by their first bytes; nothing (with a reason) when neither decodes.
    static std::shared_ptr<AudioClip> decode(const std::vector<uint8_t>& bytes, std::string& error,
                                             const std::string& name = "");

    const std::string& name() const { return _name; }
    int32_t channels() const { return _channels; }
    int32_t frequency() const { return _frequency; }
    // Length in frames (one sample per channel).
    int32_t samples() const { return _channels > 0 ? static_cast<int32_t>(_data.size() / _channels) : 0; }
    float length() const { return _frequency > 0 ? static_cast<float>(samples()) / _frequency : 0.0f; }
    const std::vector<float>& data() const { return _data; }
    // Copies interleaved samples in at a frame offset; returns false when they do not fit.
    bool setData(const std::vector<float>& samples, int32_t offsetFrames);
    // Copies interleaved samples out from a frame offset into `out` (its size says how many).
    bool getData(std::vector<float>& out, int32_t offsetFrames) const;

private:
    std::string _name;
    int32_t _channels;
    int32_t _frequency;
    std::vector<float> _data;
};

template <> struct ResourceLoader<AudioClip> {
    static std::shared_ptr<AudioClip> load(const std::string& path);
};

}  // namespace engine
