#pragma once
// The app's own microphone capture for spoken assessment answers: records into a 100-second
// looping buffer and hands back the recording trimmed of its silent ends, one frame end after stop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}  // namespace engine

class NonSpeechRecognitionComponent : public engine::Component {
public:
    using SuccessCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    using FailCallback = std::function<void(const std::string&)>;
    static constexpr int32_t kBufferSeconds = 100;
    static constexpr int32_t kFrequency = 44100;

    std::vector<std::string> _devices;
    std::shared_ptr<engine::AudioClip> _clip;
    bool _isRecording = false;
    SuccessCallback _onSuccess;

    void initSpeech(SuccessCallback onSuccess, FailCallback onFail);
    void startRecord();
    void stopRecord();
    void Destroy() { _clip.reset(); }

    static std::shared_ptr<engine::AudioClip> TrimSilence(const engine::AudioClip& clip, float min);
    static std::shared_ptr<engine::AudioClip> TrimSilence(const std::vector<float>& samples, float min,
                                                          int32_t channels, int32_t hz);

private:
    engine::Step _returnClip();
    std::string device() const { return _devices.empty() ? std::string{} : _devices.front(); }
};
