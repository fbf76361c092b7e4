/*
 * Builds the object-scan requests and runs each as a step of the component. The public methods
 * differ in the form they fill and the request field they use; nearly all end in _send, which
 * reports completion without the outcome. Audio takes its own path, because its callback receives
 * the decoded clip rather than reading a field. Timers run as steps too, and the controller at the
 * end creates the component on a given object.
 */
#include "app/flows/scan/ScanObjectComponent.h"

#include <chrono>

#include "app/data/ServerRequestSupport.h"
#include "app/data/SessionHeaders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioReplyDecoder.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/SystemInfo.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using engine::net::RequestPtr;

namespace {

// The form posts that need a session carry it as two fields. The version check sends none, and the
// audio download, which has no form, puts it in headers instead.
void addSession(Form& form) {
    const auto learner = server_requests::currentLearner();
    form.add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
}

std::string deviceId() {
    return server_requests::fileNameSafeId(engine::platform::SystemInfo::deviceUniqueIdentifier());
}

}  // namespace

// Holds nothing that varies between photos, so one device sends the same name for each analysis;
// the share name below adds the time.
std::string ScanObjectComponent::analysisFileName() { return "pindletsObjectScan-" + deviceId() + ".jpg"; }

// The parts are joined without separators: id "ab" and 1000 seconds give "shareUploadab1000.jpg".
std::string ScanObjectComponent::shareFileName(int64_t secondsSinceEpoch) {
    return "shareUpload" + deviceId() + server_requests::decimalText(secondsSinceEpoch) + ".jpg";
}

std::string ScanObjectComponent::translationAudioAddress(const std::string& base, const std::string& text,
                                                         const std::string& code) {
    // Only the text is encoded, so "a&b" travels as "a%26b" and cannot split the query. The code
    // is inserted as it is and must already fit a query, and the base must not contain a "?" of
    // its own.
    return base + "?" + "pindletsTranslatedText=" + engine::net::urlEncode(text) +
           "&pindletsTranslatedLanguageCode=" + code;
}

// The outcome is dropped here, so done also runs after a failure, and a caller has to check the
// request in the slot before using its reply. An empty done is allowed.
void ScanObjectComponent::_send(RequestPtr* slot, RequestPtr request, Callback done) {
    startStep(server_requests::sendAndReport(*this, slot, std::move(request),
                                             [done = std::move(done)](Outcome, const std::string&) {
                                                 if (done) done();
                                             }));
}

void ScanObjectComponent::startDetermine(const std::string& URL, Callback responseReceived) {
    Form form;
    form.add("bundleVersion", server_requests::bundleVersion());
    _send(&webRequestDetermine, Request::post(URL, std::move(form)), std::move(responseReceived));
}

// Shared by the version-2 and version-3 analysis, whose requests differ only in the URL passed in.
// Both use webRequestAnalysis, which has room for one request, so overlapping analyses cannot both
// be read from it.
void ScanObjectComponent::_sendPhoto(const std::string& URL, const std::vector<uint8_t>& postData,
                                     const std::string& sourceLanguageCode, const std::string& targetLanguageCode,
                                     Callback done) {
    Form form;
    form.addFile("pindletsObjectScan", postData, analysisFileName(), "image/jpeg");
    form.add("sourceLanguageCode", sourceLanguageCode).add("targetLanguageCode", targetLanguageCode);
    addSession(form);
    _send(&webRequestAnalysis, Request::upload(URL, std::move(form)), std::move(done));
}

void ScanObjectComponent::getV3PhotoAnalysis(const std::string& URL, const std::vector<uint8_t>& postData,
                                             const std::string& sourceLanguageCode,
                                             const std::string& targetLanguageCode, Callback photoAnalyzed) {
    _sendPhoto(URL, postData, sourceLanguageCode, targetLanguageCode, std::move(photoAnalyzed));
}

void ScanObjectComponent::getV2PhotoAnalysis(const std::string& URL, const std::vector<uint8_t>& postData,
                                             const std::string& sourceLanguageCode,
                                             const std::string& targetLanguageCode, Callback photoAnalyzed) {
    _sendPhoto(URL, postData, sourceLanguageCode, targetLanguageCode, std::move(photoAnalyzed));
}

void ScanObjectComponent::getTranslationOnlyRequest(const std::string& URL, const std::string& text,
                                                    const std::string& sourceLanguageCode,
                                                    const std::string& targetLanguageCode,
                                                    Callback translationReceived) {
    Form form;
    form.add("pindletsTranslationText", text);
    form.add("sourceLanguageCode", sourceLanguageCode).add("targetLanguageCode", targetLanguageCode);
    addSession(form);
    _send(&webRequestTranslationText, Request::post(URL, std::move(form)), std::move(translationReceived));
}

void ScanObjectComponent::getV2TranslationOnlyRequest(const std::string& URL,
                                                      const std::vector<PhotoTranslationV1DataModel>& text,
                                                      const std::string& sourceLanguageCode,
                                                      const std::string& targetLanguageCode,
                                                      Callback translationReceived) {
    Form form;
    // The same field name carries plain text in the single-text request and a JSON array here, so
    // the URL has to belong to a service that expects the list.
    form.add("pindletsTranslationText", engine::json::toJson(text));
    form.add("sourceLanguageCode", sourceLanguageCode).add("targetLanguageCode", targetLanguageCode);
    addSession(form);
    _send(&webRequestTranslationText, Request::post(URL, std::move(form)), std::move(translationReceived));
}

void ScanObjectComponent::getTranslationAudio(const std::string& URL, AudioCallback audioReceived) {
    RequestPtr request = Request::getMedia(URL);
    server_requests::addSessionHeaders(*request);
    request->decodeAs<engine::AudioClip>();
    // No slot is passed, so webRequestTranslationAudio is not filled by this call. The callback
    // captures the request itself, which is how it reaches the clip.
    startStep(server_requests::sendAndReport(
        *this, nullptr, request,
        [request, audioReceived = std::move(audioReceived)](Outcome outcome, const std::string&) {
            // A failure is only logged and audioReceived never runs, so a caller showing a waiting
            // state gets no signal from here to end it.
            if (outcome != Outcome::Success) {
                engine::Debug::log(" Error getting Audio: " + std::string(engine::net::outcomeName(outcome)));
                return;
            }
            if (audioReceived) audioReceived(request->audioClip());
        }));
}

void ScanObjectComponent::startSharePhotoUpload(const std::string& URL, const std::vector<uint8_t>& postData,
                                                Callback photoUploaded) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    Form form;
    form.addFile("pindletsObjectScanShare", postData, shareFileName(now), "image/jpeg");
    addSession(form);
    _send(&webRequestShareUpload, Request::upload(URL, std::move(form)), std::move(photoUploaded));
}

void ScanObjectComponent::startAnalyzingTimer(float timeToWait, Callback timeUp) {
    // The wait and the callback are parameters, not captures. A coroutine keeps its by-value
    // parameters in its own frame, whereas captures would live in this temporary lambda, which is
    // destroyed while the step is still waiting.
    startStep([](double wait, Callback done) -> engine::Step {
        co_await engine::seconds(wait);
        if (done) done();
    }(timeToWait, std::move(timeUp)));
}

void ScanObjectComponent::analysisDelay(Callback callback) { startAnalyzingTimer(2.5f, std::move(callback)); }

// The parent is used at once and must not be null. Each controller built adds another request
// component to it.
ScanObjectController::ScanObjectController(engine::GameObject* parent) : parentObject(parent) {
    scanObjectComponent = parent->addComponent<ScanObjectComponent>();
}
