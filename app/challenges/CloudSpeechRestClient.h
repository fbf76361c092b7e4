#pragma once
// The cloud speech recogniser over the web-request module: it records from the microphone, posts
// the recording (16-bit WAV) with the language code to the recognition service and raises the
// client's events with the reply. The service's address and key come from the environment
// (QUORVIA_SPEECH_URL, QUORVIA_SPEECH_KEY); without them every recording fails with a clear
// message. The key is sent as a header only and never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Request.h"
#include "engine/platform/CloudSpeechClient.h"

namespace engine {
class AudioClip;
}  // namespace engine

class CloudSpeechRestClient : public engine::platform::CloudSpeechClient {
public:
    static constexpr const char* kNotConfigured = "Speech recognition is not configured.";
    static constexpr const char* kUnreadableReply = "The speech service's reply could not be read.";
    static constexpr int32_t kFrequency = 16000;
    static constexpr int32_t kMaxSeconds = 30;

    // From the environment; none when the address is missing.
    static std::shared_ptr<CloudSpeechRestClient> fromEnvironment();
    CloudSpeechRestClient(std::string url, std::string key);

    void setLanguage(const std::string& languageCode) override { _language = languageCode; }
    void startRecord(bool voiceDetection) override;
    void stopRecord() override;
    bool isRecording() const override { return _recording; }

    // The service's reply as a response; none when it does not parse.
    static std::shared_ptr<engine::platform::SpeechRecognitionResponse> parseReply(const std::string& reply);
    // Sends recorded samples (mono) for recognition.
    void recognise(const std::shared_ptr<engine::AudioClip>& recording);
    // The last recording's request; none before the first.
    const engine::net::RequestPtr& pendingRequest() const { return _pending; }

private:
    std::string _url;
    std::string _key;
    std::string _language;
    bool _recording = false;
    std::shared_ptr<engine::AudioClip> _buffer;
    engine::net::RequestPtr _pending;
    int64_t _requestIndex = 0;
};
