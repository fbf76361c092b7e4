/*
 * Records speech, posts it for recognition and turns the outcome into one success or failure event
 * per finished recording. startRecord fills a microphone buffer, stopRecord cuts it to the part
 * really recorded, and recognise encodes that part, uploads it and hands the reply to parseReply.
 * Each attempt takes a new number from _requestIndex, and its event carries that number. The reply
 * arrives later through the request's callback, so results are reported only by events and never
 * as return values.
 */
#include "app/challenges/CloudSpeechRestClient.h"

#include <cstdlib>

#include "app/services/MP3Encoder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/json/Json.h"
#include "engine/net/Form.h"

namespace {

struct SpeechAlternativeRecord {
    std::string transcript = "";
    double confidence = 0;
    QUORVIA_JSON_FIELDS(SpeechAlternativeRecord, transcript, confidence)
};

struct SpeechResultRecord {
    std::vector<SpeechAlternativeRecord> alternatives;
    QUORVIA_JSON_FIELDS(SpeechResultRecord, alternatives)
};

struct SpeechReplyRecord {
    std::vector<SpeechResultRecord> results;
    QUORVIA_JSON_FIELDS(SpeechReplyRecord, results)
};

// getenv returns null for an unset variable, and building a std::string from null is undefined, so
// unset becomes empty. Callers therefore can't tell an unset variable from an empty one.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string{};
}

}  // namespace

std::shared_ptr<CloudSpeechRestClient> CloudSpeechRestClient::fromEnvironment() {
    std::string url = environment("QUORVIA_SPEECH_URL");
    // Only the address is required, so the caller must test for null. A missing key still gives a
    // client, one that sends its requests without the key header.
    if (url.empty()) return nullptr;
    return std::make_shared<CloudSpeechRestClient>(std::move(url), environment("QUORVIA_SPEECH_KEY"));
}

CloudSpeechRestClient::CloudSpeechRestClient(std::string url, std::string key)
    : _url(std::move(url)), _key(std::move(key)) {}

void CloudSpeechRestClient::startRecord(bool /*voiceDetection*/) {
    if (_recording) return;
    _recording = true;
    _buffer = engine::Microphone::start("", false, kMaxSeconds, kFrequency);
}

void CloudSpeechRestClient::stopRecord() {
    if (!_recording) return;
    _recording = false;
    // The position is read before the microphone is ended, while it still refers to this
    // recording. It counts frames, not single samples.
    const int32_t recorded = engine::Microphone::getPosition("");
    engine::Microphone::end("");
    if (!_buffer || recorded <= 0) {
        // recognise takes its own number, so only this early exit has to raise the index itself.
        raiseRequestFailed("No words detected", ++_requestIndex);
        return;
    }
    // The buffer has room for kMaxSeconds, but only the recorded part is copied. Two seconds at
    // 16000 Hz on one channel give 32000 * 1 = 32000 floats.
    std::vector<float> samples(static_cast<size_t>(recorded) * static_cast<size_t>(_buffer->channels()));
    _buffer->getData(samples, 0);
    recognise(std::make_shared<engine::AudioClip>("Recording", _buffer->channels(), _buffer->frequency(), std::move(samples)));
}

void CloudSpeechRestClient::recognise(const std::shared_ptr<engine::AudioClip>& recording) {
    // The callback captures this number by value, so a late reply still reports its own attempt
    // after a newer one has raised _requestIndex.
    const int64_t index = ++_requestIndex;
    if (_url.empty()) {
        raiseRequestFailed(kNotConfigured, index);
        return;
    }
    const std::vector<uint8_t> wav = recording ? MP3Encoder().convert(*recording, 0) : std::vector<uint8_t>{};
    engine::net::Form form;
    form.add("languageCode", _language);
    form.add("sampleRateHertz", std::to_string(recording ? recording->frequency() : kFrequency));
    form.addFile("audio", wav, "speech.wav", "audio/wav");
    _pending = engine::net::Request::upload(_url, std::move(form));
    if (!_key.empty()) _pending->setHeader("X-Api-Key", _key);
    _pending->onFinished([this, index](engine::net::Request& request) {
        const auto outcome = request.outcome();
        const std::string body = request.text();
        const std::string error = request.error();
        if (outcome != engine::net::Outcome::Success) {
            raiseRequestFailed(error.empty() ? "The speech service could not be reached." : error, index);
            return;
        }
        // Null means only that the reply did not parse. A reply that parses with no results is
        // raised as a success with an empty list.
        auto response = parseReply(body);
        if (!response) {
            raiseRequestFailed(kUnreadableReply, index);
            return;
        }
        raiseRecognitionSuccess(response, index);
    });
    _pending->send();
}

std::shared_ptr<engine::platform::SpeechRecognitionResponse> CloudSpeechRestClient::parseReply(const std::string& reply) {
    auto record = engine::json::fromJson<SpeechReplyRecord>(reply);
    if (!record) return nullptr;
    auto response = std::make_shared<engine::platform::SpeechRecognitionResponse>();
    for (const auto& result : record.value().results) {
        engine::platform::SpeechRecognitionResult out;
        for (const auto& alternative : result.alternatives) out.alternatives.push_back({alternative.transcript, alternative.confidence});
        response->results.push_back(std::move(out));
    }
    return response;
}
