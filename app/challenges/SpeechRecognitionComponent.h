#pragma once
// The speaking challenge's adapter to the cloud speech recogniser: records in the learner's target
// language and hands back the recognition (or a failure message) through the two callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/CloudSpeechClient.h"

class SpeechRecognitionComponent : public engine::Component {
public:
    using Response = engine::platform::SpeechRecognitionResponse;
    using SuccessCallback = std::function<void(const std::shared_ptr<Response>&)>;
    using FailCallback = std::function<void(const std::string&)>;
    static constexpr const char* kNoWordsDetected = "No words detected";

    std::shared_ptr<engine::platform::CloudSpeechClient> _speechRecognition;
    SuccessCallback _onSuccess;
    FailCallback _onFail;
    // The speech language code, for example "en_GB".
    std::string _languageID;

    void Start() override;
    void OnDestroy() override;

    void initSpeech(SuccessCallback onSuccess, FailCallback onFail, std::string languageID);
    void startRecord();
    void stopRecord();

    void SpeechRecognizedSuccessEventHandler(const std::shared_ptr<Response>& response, int64_t requestIndex);
    void SpeechRecognizedFailedEventHandler(const std::string& message, int64_t requestIndex);

private:
    void subscribe();
    int64_t _successListener = 0;
    int64_t _failListener = 0;
};
