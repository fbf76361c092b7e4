#pragma once
// The cloud speech recogniser as the app sees it: one shared client with a language chosen by its
// code, start and stop of a recording, and two events raised on the main thread when the service
// answers: a recognition (candidate transcripts with confidences) or a failed request. The shared
// client is unconfigured until the app installs one; tests install the fake.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

struct SpeechAlternative {
    std::string transcript;
    double confidence = 0;
};

struct SpeechRecognitionResult {
    std::vector<SpeechAlternative> alternatives;
};

struct SpeechRecognitionResponse {
    std::vector<SpeechRecognitionResult> results;
};

class CloudSpeechClient {
public:
    using SuccessListener = std::function<void(const std::shared_ptr<SpeechRecognitionResponse>&, int64_t requestIndex)>;
    using FailureListener = std::function<void(const std::string& message, int64_t requestIndex)>;

    virtual ~CloudSpeechClient() = default;

    // The shared client; never none.
    static std::shared_ptr<CloudSpeechClient> current();
    // None puts the unconfigured client back.
    static void setCurrent(std::shared_ptr<CloudSpeechClient> client);

    // A language code such as "en_GB".
    virtual void setLanguage(const std::string& languageCode) = 0;
    virtual void startRecord(bool voiceDetection) = 0;
    // Ends the recording; the answer comes later as one of the two events.
    virtual void stopRecord() = 0;
    virtual bool isRecording() const = 0;

    int64_t addRecognitionSuccessListener(SuccessListener listener);
    void removeRecognitionSuccessListener(int64_t id);
    int64_t addRequestFailedListener(FailureListener listener);
    void removeRequestFailedListener(int64_t id);
    int32_t listenerCount() const { return static_cast<int32_t>(_success.size() + _failure.size()); }

protected:
    void raiseRecognitionSuccess(const std::shared_ptr<SpeechRecognitionResponse>& response, int64_t requestIndex);
    void raiseRequestFailed(const std::string& message, int64_t requestIndex);

private:
    int64_t _nextId = 0;
    std::map<int64_t, SuccessListener> _success;
    std::map<int64_t, FailureListener> _failure;
};

// Reports every recording as a failed request: no service is configured.
class UnconfiguredCloudSpeechClient : public CloudSpeechClient {
public:
    static constexpr const char* kMessage = "Speech recognition is not configured.";
    void setLanguage(const std::string& languageCode) override { _language = languageCode; }
    void startRecord(bool /*voiceDetection*/) override { _recording = true; }
    void stopRecord() override;
    bool isRecording() const override { return _recording; }

private:
    std::string _language;
    bool _recording = false;
};

// Tests: records what was asked and raises the events on demand.
class FakeCloudSpeechClient : public CloudSpeechClient {
public:
    std::string language;
    int32_t starts = 0;
    int32_t stops = 0;
    bool lastVoiceDetection = true;

    void setLanguage(const std::string& languageCode) override { language = languageCode; }
    void startRecord(bool voiceDetection) override;
    void stopRecord() override;
    bool isRecording() const override { return _recording; }

    void recognise(const std::shared_ptr<SpeechRecognitionResponse>& response, int64_t requestIndex = 0) {
        raiseRecognitionSuccess(response, requestIndex);
    }
    void fail(const std::string& message, int64_t requestIndex = 0) { raiseRequestFailed(message, requestIndex); }

private:
    bool _recording = false;
};

}  // namespace engine::platform
