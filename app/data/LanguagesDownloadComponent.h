#pragma once
// The content server's client and the media downloads of the content and the assessment. It parses
// no document for the caller: each success callback receives its own request's reply text, and the
// request stays readable in its slot while that callback runs. Stopping every step of this component
// cancels all it started (requests, chains and their media fetches); no callback follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "engine/core/Component.h"
#include "engine/net/Request.h"

class LanguagesDownloadComponent : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const std::string& replyText)>;
    using AddressCallback = std::function<void(const std::string& address)>;
    using BytesCallback = std::function<void(std::shared_ptr<std::vector<uint8_t>> bytes)>;

    // The most recent request of each kind.
    engine::net::RequestPtr webRequestSourceLanguages;
    engine::net::RequestPtr webRequestAppText;
    engine::net::RequestPtr webRequestLanguages;
    engine::net::RequestPtr webRequestCategories;
    engine::net::RequestPtr webRequestWords;
    engine::net::RequestPtr webRequestCustomLesson;
    engine::net::RequestPtr webRequestSourceLanguagesUpdate;
    engine::net::RequestPtr webRequestAppTextUpdate;
    engine::net::RequestPtr webRequestLanguagesUpdate;
    engine::net::RequestPtr webRequestCategoriesUpdate;

    // --- Documents: a success whose reply is empty or does not read as the document is a failure ---
    // A GET without body when `userID` is empty or absent.
    void startSourceLanguagesDownload(const std::optional<std::string>& userID, ReplyCallback onSuccess,
                                      Callback onFail);
    void startAppTextDownload(const std::string& sourceLanguage, ReplyCallback onSuccess, Callback onFail);
    void startLanguagesDownload(const std::string& sourceLanguage, const std::string& userID, ReplyCallback onSuccess,
                                Callback onFail);
    void startCategoriesDownload(const std::string& languageID, ReplyCallback onSuccess, Callback onFail);

    // --- Lessons: an empty successful reply means offline ---
    void startWordsDownload(const std::string& sourceLanguage, const std::string& targetLanguage,
                            const std::string& categoryID, ReplyCallback onSuccess, Callback onFail,
                            Callback onOffline);
    void startCustomLessonsDownload(const std::string& languageID, ReplyCallback onSuccess, Callback onFail,
                                    Callback onOffline);

    // --- Update checks: the reply is a `LanguageUpdateDataModel`; an empty successful reply fails ---
    void checkForSourceLanguageUpdate(ReplyCallback onSuccess, Callback onFail);
    void checkForAppTextUpdate(const std::string& sourceLanguage, ReplyCallback onSuccess, Callback onFail);
    void checkForLanguageUpdate(const std::string& sourceLanguage, ReplyCallback onSuccess, Callback onFail);
    void checkForCategoriesUpdate(const std::string& sourceLanguage, const std::string& targetLanguage,
                                  ReplyCallback onSuccess, Callback onFail);

    // --- Content media chains: one file at a time per chain; a failed file still reports progress ---
    // Refreshing chains fetch each file anew and replace the cached copy only when the fetch succeeded.
    // `onFail` is accepted and never called.
    void startCategoryPhotosDownload(std::vector<std::string> categoryPhotoURLs, Callback onPhotoDownloaded,
                                     Callback onSuccess, Callback onFail);
    // Per word its `photoURL`, else its `iconURL`; each lesson's tip icons follow as a chain of their own.
    void startWordIconsDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload);
    // Per word its audio (refreshed) and its source-language audio; then sentence and grammar audio.
    void startWordAudioDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload,
                                bool downloadSourceAndTarget);
    void startWordVideoDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload);
    void startConversationAudioDownload(std::vector<std::string> conversationURLs);
    // Per challenge id the file id + ".ogg" under `categoryInstructionURL`; cached files are skipped.
    void startDownloadLessonAudioInstructions(std::string categoryInstructionURL, std::vector<std::string> challengeIDs);
    void startTipIconDownload(std::vector<std::string> items);
    void startInstitutionLogoDownload(std::string institutionLogoURL);
    // One video through the media cache, as a step of this component; the bytes, or nothing on failure.
    void startDownloadVideo(std::string url, std::string subfolder, std::string filename, BytesCallback callback);

    // --- Assessment media: each address fetched anew ---
    // Audio: `onSingleAudioDownload` or `onSingleAudioFail(address)` once per address.
    void startAssessmentAudioDownload(std::vector<std::string> items, Callback onSingleAudioDownload,
                                      AddressCallback onSingleAudioFail, Callback onComplete);
    // Pictures: up to six attempts per address, each failure reported through `onSingleIconFail`;
    // `onSingleIconDownload` once a picture arrived.
    void startAssessmentImageDownload(std::vector<std::string> items, Callback onSingleIconDownload,
                                      AddressCallback onSingleIconFail, Callback onComplete);

    static constexpr int32_t assessmentImageAttempts = 6;

    // "android".
    static std::string _getPlatformString();

private:
    enum class ReplyRule { Document, Lessons, UpdateCheck };
    enum class MediaKind { Picture, Audio, Video };
    using DocumentCheck = std::function<bool(const std::string& replyText)>;

    std::string _endpoint(const char* name) const;
    void _startRequest(engine::net::RequestPtr& slot, engine::net::RequestPtr request, ReplyRule rule,
                       DocumentCheck readable, ReplyCallback onSuccess, Callback onFail, Callback onOffline);

    // Fetches one file through the media cache into `folder`, named after the address (or `fileName`
    // when given); `loaded` tells whether the media arrived.
    engine::Step _fetchMedia(MediaKind kind, std::string url, std::string folder, bool refresh, bool& loaded,
                             std::string fileName = "");

    engine::Step _downloadCategoryPhotos(std::vector<std::string> urls, Callback onPhotoDownloaded, Callback onSuccess);
    engine::Step _downloadWordIcons(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload);
    engine::Step _downloadWordAudio(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload);
    engine::Step _downloadWordVideos(std::shared_ptr<LessonDataMap> words, Callback onSuccess, Callback onWordDownload);
    engine::Step _downloadConversationAudio(std::vector<std::string> urls);
    engine::Step _downloadLessonAudioInstructions(std::string categoryInstructionURL,
                                                  std::vector<std::string> challengeIDs);
    engine::Step _downloadTipIcons(std::vector<std::string> items);
    engine::Step _downloadInstitutionLogo(std::string url);
    engine::Step _downloadAssessmentAudio(std::vector<std::string> items, Callback onItemDownloaded,
                                          AddressCallback onItemFailed, Callback onComplete);
    engine::Step _downloadAssessmentImage(std::vector<std::string> items, Callback onItemDownloaded,
                                          AddressCallback onItemFailed, Callback onComplete);
};
