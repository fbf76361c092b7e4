#pragma once
// The object-scan service's requests. Each request is a step of this component that keeps its
// request in the public field of its kind while it runs and calls the caller back once when it
// has finished; the caller reads the outcome and the reply from that field inside the callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/scan/PhotoUploadDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/Request.h"

namespace engine {
class AudioClip;
}

class ScanObjectComponent : public engine::Component {
public:
    using Callback = std::function<void()>;
    using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    engine::net::RequestPtr webRequestDetermine;
    engine::net::RequestPtr webRequestUpload;
    engine::net::RequestPtr webRequestShareUpload;
    engine::net::RequestPtr webRequestAnalysis;
    engine::net::RequestPtr webRequestTranslationText;
    engine::net::RequestPtr webRequestTranslationAudio;

    void startDetermine(const std::string& URL, Callback responseReceived);
    void getV3PhotoAnalysis(const std::string& URL, const std::vector<uint8_t>& postData,
                            const std::string& sourceLanguageCode, const std::string& targetLanguageCode,
                            Callback photoAnalyzed);
    void getV2PhotoAnalysis(const std::string& URL, const std::vector<uint8_t>& postData,
                            const std::string& sourceLanguageCode, const std::string& targetLanguageCode,
                            Callback photoAnalyzed);
    void getTranslationOnlyRequest(const std::string& URL, const std::string& text,
                                   const std::string& sourceLanguageCode, const std::string& targetLanguageCode,
                                   Callback translationReceived);
    void getV2TranslationOnlyRequest(const std::string& URL, const std::vector<PhotoTranslationV1DataModel>& text,
                                     const std::string& sourceLanguageCode, const std::string& targetLanguageCode,
                                     Callback translationReceived);
    // Hands over the clip only when the download succeeded.
    void getTranslationAudio(const std::string& URL, AudioCallback audioReceived);
    void startSharePhotoUpload(const std::string& URL, const std::vector<uint8_t>& postData, Callback photoUploaded);
    void startAnalyzingTimer(float timeToWait, Callback timeUp);
    void analysisDelay(Callback callback);

    // The file names the service sees.
    static std::string analysisFileName();
    static std::string shareFileName(int64_t secondsSinceEpoch);
    // The address of the spoken translation of `text` in the language of `code`.
    static std::string translationAudioAddress(const std::string& base, const std::string& text,
                                               const std::string& code);

private:
    void _sendPhoto(const std::string& URL, const std::vector<uint8_t>& postData,
                    const std::string& sourceLanguageCode, const std::string& targetLanguageCode, Callback done);
    void _send(engine::net::RequestPtr* slot, engine::net::RequestPtr request, Callback done);
};

// The flow's handle on the request component, which it hangs on the flow's own object.
class ScanObjectController {
public:
    explicit ScanObjectController(engine::GameObject* parentObject);

    engine::Ref<ScanObjectComponent> scanObjectComponent;
    engine::Ref<engine::GameObject> parentObject;
};

// Kept for the scenes that carry it; it has nothing to do.
class PhotoTranslationV2ResponseDataModel : public engine::Component {};
