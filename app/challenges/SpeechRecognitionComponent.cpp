/*
 * Routes results from the shared speech client to the callbacks stored by initSpeech. One pair of
 * listeners is added by Start, or by the first startRecord if that comes sooner, and stays until
 * OnDestroy. Call initSpeech before startRecord, which passes the stored language to the client
 * just before recording.
 */
#include "app/challenges/SpeechRecognitionComponent.h"

void SpeechRecognitionComponent::Start() { subscribe(); }

void SpeechRecognitionComponent::subscribe() {
    // Start and startRecord both come here; a second pair of listeners would report each result
    // twice and overwrite the ids that OnDestroy needs for removal.
    if (_speechRecognition) return;
    _speechRecognition = engine::platform::CloudSpeechClient::current();
    // The recogniser outlives the screen: its listeners hold only a handle to this component.
    engine::Ref<SpeechRecognitionComponent> self(this);
    _successListener = _speechRecognition->addRecognitionSuccessListener(
        [self](const std::shared_ptr<Response>& response, int64_t index) {
            if (self) self->SpeechRecognizedSuccessEventHandler(response, index);
        });
    _failListener = _speechRecognition->addRequestFailedListener([self](const std::string& message, int64_t index) {
        if (self) self->SpeechRecognizedFailedEventHandler(message, index);
    });
}

void SpeechRecognitionComponent::OnDestroy() {
    if (!_speechRecognition) return;
    _speechRecognition->removeRecognitionSuccessListener(_successListener);
    _speechRecognition->removeRequestFailedListener(_failListener);
    _speechRecognition.reset();
}

void SpeechRecognitionComponent::initSpeech(SuccessCallback onSuccess, FailCallback onFail, std::string languageID) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _languageID = std::move(languageID);
}

void SpeechRecognitionComponent::startRecord() {
    subscribe();
    // The client is shared, so the language is set again before each recording.
    _speechRecognition->setLanguage(_languageID);
    _speechRecognition->startRecord(false);
}

void SpeechRecognitionComponent::stopRecord() {
    if (_speechRecognition) _speechRecognition->stopRecord();
}

void SpeechRecognitionComponent::SpeechRecognizedSuccessEventHandler(const std::shared_ptr<Response>& response,
                                                                     int64_t /*requestIndex*/) {
    // A null response or one without results counts as a failure, so the success callback can rely
    // on at least one result.
    if (response && !response->results.empty()) {
        if (_onSuccess) _onSuccess(response);
    } else if (_onFail) {
        _onFail(kNoWordsDetected);
    }
}

void SpeechRecognitionComponent::SpeechRecognizedFailedEventHandler(const std::string& message,
                                                                    int64_t /*requestIndex*/) {
    if (_onFail) _onFail(message);
}
