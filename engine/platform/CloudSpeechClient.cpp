/*
 * Holds the shared speech client and passes its answers to listeners. Both kinds of listener live
 * in maps keyed by id, so they are called in the order they were added. Nothing here takes a lock,
 * so adding, removing and raising belong on one thread.
 */
#include "engine/platform/CloudSpeechClient.h"

namespace engine::platform {

namespace {
std::shared_ptr<CloudSpeechClient>& shared() {
    static std::shared_ptr<CloudSpeechClient> client = std::make_shared<UnconfiguredCloudSpeechClient>();
    return client;
}
}  // namespace

std::shared_ptr<CloudSpeechClient> CloudSpeechClient::current() { return shared(); }

void CloudSpeechClient::setCurrent(std::shared_ptr<CloudSpeechClient> client) {
    // Null becomes a fresh unconfigured client, which is what keeps current() from returning none.
    shared() = client ? std::move(client) : std::make_shared<UnconfiguredCloudSpeechClient>();
}

int64_t CloudSpeechClient::addRecognitionSuccessListener(SuccessListener listener) {
    // Ids start at 1 and both maps draw on the same counter, so a success id never equals a
    // failure id of the same client.
    _success.emplace(++_nextId, std::move(listener));
    return _nextId;
}

void CloudSpeechClient::removeRecognitionSuccessListener(int64_t id) { _success.erase(id); }

int64_t CloudSpeechClient::addRequestFailedListener(FailureListener listener) {
    _failure.emplace(++_nextId, std::move(listener));
    return _nextId;
}

void CloudSpeechClient::removeRequestFailedListener(int64_t id) { _failure.erase(id); }

void CloudSpeechClient::raiseRecognitionSuccess(const std::shared_ptr<SpeechRecognitionResponse>& response,
                                                int64_t requestIndex) {
    // A listener may remove itself (its screen closes) while the event is raised.
    const auto listeners = _success;
    for (const auto& [id, listener] : listeners) {
        // The live map is asked again because an earlier listener may have removed this one.
        // Listeners added during the loop are not in the copy and first hear the next event.
        if (_success.count(id)) listener(response, requestIndex);
    }
}

void CloudSpeechClient::raiseRequestFailed(const std::string& message, int64_t requestIndex) {
    const auto listeners = _failure;
    for (const auto& [id, listener] : listeners) {
        if (_failure.count(id)) listener(message, requestIndex);
    }
}

void UnconfiguredCloudSpeechClient::stopRecord() {
    // A stop without a start raises nothing.
    if (!_recording) return;
    // Cleared before the event, so a listener sees the recording as ended and may start another at
    // once.
    _recording = false;
    raiseRequestFailed(kMessage, 0);
}

void FakeCloudSpeechClient::startRecord(bool voiceDetection) {
    ++starts;
    lastVoiceDetection = voiceDetection;
    _recording = true;
}

void FakeCloudSpeechClient::stopRecord() {
    ++stops;
    _recording = false;
}

}  // namespace engine::platform
