/*
 * Records from the first listed microphone and hands the trimmed clip to a callback. The calls go
 * in order: initSpeech stores the callback and clears old state, startRecord opens the microphone,
 * and stopRecord closes it and starts the step that delivers the clip. The trimming functions are
 * static and need no recording.
 */
#include "app/challenges/NonSpeechRecognitionComponent.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"

void NonSpeechRecognitionComponent::initSpeech(SuccessCallback onSuccess, FailCallback /*onFail*/) {
    _devices.clear();
    _clip.reset();
    _isRecording = false;
    _onSuccess = std::move(onSuccess);
}

void NonSpeechRecognitionComponent::startRecord() {
    _devices = engine::Microphone::devices();
    engine::Debug::log("Microphone devices: " + std::to_string(_devices.size()));
    if (_isRecording) return;
    _isRecording = true;
    _clip = engine::Microphone::start(device(), true, kBufferSeconds, kFrequency);
}

void NonSpeechRecognitionComponent::stopRecord() {
    if (!_isRecording) return;
    _isRecording = false;
    engine::Microphone::end(device());
    // The step is started only while the object is active in the scene; otherwise the recording
    // ends without a callback.
    if (gameObject()->activeInHierarchy()) startStep(_returnClip());
}

engine::Step NonSpeechRecognitionComponent::_returnClip() {
    co_await engine::endOfFrame();
    // Checked after the wait, since Destroy or a new initSpeech may have dropped the clip in the
    // meantime.
    if (!_clip || !_onSuccess) co_return;
    if (_clip->length() > 0) {
        // A threshold of 0 trims only samples that are exactly zero. A fully silent clip comes
        // back as null, so the callback must accept null.
        _onSuccess(TrimSilence(*_clip, 0));
    } else {
        _onSuccess(_clip);
    }
}

std::shared_ptr<engine::AudioClip> NonSpeechRecognitionComponent::TrimSilence(const engine::AudioClip& clip,
                                                                               float min) {
    // Every channel's samples, so that a clip of several channels keeps all of them.
    return TrimSilence(clip.data(), min, clip.channels(), clip.frequency());
}

// Trims the ends only. With min 0, the samples 0, 0, 0.5, 0, -0.3, 0 give first = 2 and last = 4,
// keeping 0.5, 0, -0.3 with the silence inside.
std::shared_ptr<engine::AudioClip> NonSpeechRecognitionComponent::TrimSilence(const std::vector<float>& samples,
                                                                               float min, int32_t channels,
                                                                               int32_t hz) {
    if (samples.empty()) return nullptr;
    size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) <= min) ++first;
    size_t last = 0;
    // Stops before index 0 because an unsigned index cannot go below it. The starting value last =
    // 0 covers a clip in which only the first sample is loud.
    for (size_t i = samples.size() - 1; i > 0; --i) {
        if (std::fabs(samples[i]) > min) {
            last = i;
            break;
        }
    }
    // In an all-silent clip first runs to the end, and there is nothing to keep.
    if (first > last || first >= samples.size()) return nullptr;
    std::vector<float> kept(samples.begin() + static_cast<std::ptrdiff_t>(first),
                            samples.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    // Also keeps the remainder below from dividing by zero. With 2 channels, 7 kept samples become
    // 6.
    if (channels < 1) channels = 1;
    // The clip holds whole frames.
    kept.resize(kept.size() - kept.size() % static_cast<size_t>(channels));
    // Reached when less than one frame was left, such as a single sample of a two-channel clip.
    if (kept.empty()) return nullptr;
    return std::make_shared<engine::AudioClip>("TempClip", channels, hz, std::move(kept));
}
