#pragma once
// Sums the playing audio sources into float stereo once a frame, for as many frames of sound as the
// frame lasted in real time. With a window and not headless the sound is queued on the SDL audio
// device; otherwise the device is silent, and sources still move on as if they were heard.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer {
public:
    static constexpr int32_t kDefaultRate = 44100;
    static constexpr int32_t kChannels = 2;

    static AudioMixer& instance();

    int32_t outputRate() const { return _rate; }
    bool hasDevice() const { return _device != 0; }

    // Mixes `frames` stereo frames, moving every source on; the result stays in output().
    const std::vector<float>& mix(int32_t frames);
    // Interleaved left, right; each sample within [-1, 1].
    const std::vector<float>& output() const { return _output; }

    // Receives each frame's mixed output as it goes to the device (or would, headless): the sound a
    // person hears, for checks that listen. One listener at a time; an empty function removes it.
    using OutputTap = std::function<void(const float* samples, int32_t frames, int32_t rate)>;
    void setOutputTap(OutputTap tap);

    // Sources join when they start to play and leave when they are destroyed.
    void add(AudioSource* source);
    void remove(AudioSource* source);
    // True while a source plays: its sound is mixed frame by frame.
    bool playing() const;

private:
    AudioMixer() = default;
    void ensureFrameHook();
    void onFrame();
    void openDevice();

    std::vector<AudioSource*> _sources;
    std::vector<float> _output;
    OutputTap _tap;
    int32_t _rate = kDefaultRate;
    uint32_t _device = 0;
    bool _deviceTried = false;
    double _owedFrames = 0;  // the fraction of a frame of sound not yet mixed
};

}  // namespace engine
