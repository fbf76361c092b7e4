// The download of a category whose lessons are not on the device: the question, the words request,
// the four media downloads under the loading panel, cancel and the offline notice.

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/FSMLearningJourneyStateCategorySelect.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"

using journey::setShown;
using TovikLibs::Generic::EventsDispatcher;
using State = FSMLearningJourneyStateCategorySelect;

namespace {
// Carries a category download from the learner's answer to its end. An OK starts the words
// request; its success handler counts the items, sets the progress bar's maximum and starts icons,
// audio, photos and videos side by side. Each finished item advances one shared counter, and each
// finished group sets its own flag. A failed request and a lost connection lead to the same
// offline notice, and dismissing it runs the same clean-up as cancelling. Replies that reach this
// state go through the alive flag, since they may arrive after it has gone.
LoadingPanelComponent* loadingPanelOf(FSMLearningJourneyModel& model) {
    auto& panel = model.loadingPanel();
    return panel ? panel->getComponentInChildren<LoadingPanelComponent>(true) : nullptr;
}

// Returns a reference, so the empty fallback is static and outlives the call. Otherwise the
// reference points into the selected category; copy it if it has to survive a change of selection.
const std::string& categoryIDOf(FSMLearningJourneyModel& model) {
    static const std::string none;
    return model.selectedCategory() ? model.selectedCategory()->categoryID : none;
}

// Null when the user data, the profile or the selected language is missing, and also when the
// language has no journey part, so callers must test the result.
std::shared_ptr<UserLearningJourneyLanguageDataModel> journeyLanguage() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile || !data->userProfile->selectedLanguage) return nullptr;
    return data->userProfile->selectedLanguage->learningJourneyLanguage;
}

template <class T>
size_t sizeOf(const std::vector<T>& list) {
    return list.size();
}
}  // namespace

// Any button other than OK only closes the question. In both cases the answer is reported to
// analytics and this handler is taken off the dialog.
void State::onCategoryDownloadOK(const PopUpDialogControllerOption::PressEvent& eventData) {
    auto& m = _controller->model();
    const bool ok = eventData.buttonID == PopUpOptionButtons::OK;
    if (ok) _downloadWords();
    _togglePopUp(false);
    if (auto* analytics = m.analyticsComponent().get()) {
        analytics->onLJCategoryDonwloadPrompt(UserDataManager::instance().journeyLanguageID(), categoryIDOf(m), ok);
    }
    if (auto& popUp = m.categoryOptionPopUp()) {
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerOption>(true)) {
            journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerOption::PressEvent>(
                this, &State::onCategoryDownloadOK, "onCategoryDownloadOK"));
        }
    }
}

// The panel is shown before the request is made, so the learner can already cancel while the words
// are loading. Without a download client it goes straight to the offline notice.
void State::_downloadWords() {
    auto& m = _controller->model();
    setShown(m.loadingPanel(), true);
    if (auto* loading = loadingPanelOf(m)) {
        loading->setText(journey::text("LChallenge46LoadingHeader"));
        // The panel is reused between downloads and the listener is never removed here, so the
        // flag keeps a second download from registering it again.
        if (!_loadingCancelListenerAdded) {
            loading->addListenerOnCancel(LoadingPanelComponent::CancelListener(this, &State::_onDownloadCancel, "_onDownloadCancel"));
            _loadingCancelListenerAdded = true;
        }
    }
    auto* client = m.languagesDownloadComponent().get();
    auto language = journeyLanguage();
    if (!client) {
        _onOfflineDownload();
        return;
    }
    // A missing language is sent as empty names. The success callback receives a string, which
    // _guard cannot wrap, so it makes the alive check by hand; the flag is captured by value and
    // stays readable after the state has gone.
    client->startWordsDownload(
        language ? journey::orEmpty(language->sourceLanguage) : "", language ? journey::orEmpty(language->targetLanguage) : "",
        categoryIDOf(m), [this, alive = _alive](const std::string&) {
            if (*alive) _onWordsComplete();
        }, _guard([this] { _setWordsError(); }),
        _guard([this] { _onOfflineDownload(); }));
}

// Works in a fixed order: fetch the lessons, count every item, set up the bar, then start the
// media. The counter returns to zero first so that a repeated download does not continue from the
// previous one. No lessons for the category is treated as an error.
void State::_onWordsComplete() {
    auto& m = _controller->model();
    auto& content = LanguageDataManager::instance();
    const std::string categoryID = categoryIDOf(m);
    _wordsDownloaded = 0;
    _downloadedWords = _controller->onCategorySelect();
    if (!_downloadedWords) {
        _setWordsError();
        return;
    }

    bool videos = content.downloadVideos(categoryID);
    const bool phonics = content.isPhonicsCategory(categoryID);
    const bool professional = _professional();
    // Starting at 1 keeps the bar's maximum above zero even for a category without lessons. One
    // ordinary lesson with 10 words, 4 sentence challenges and no other media gives 1 + 20 + 4 =
    // 25.
    int32_t total = 1;
    std::vector<std::string> photos;
    auto tempLesson = std::make_shared<LessonDataModel>();
    auto tempLessons = std::make_shared<LessonDataMap>();
    for (const auto& [lessonID, lesson] : *_downloadedWords) {
        if (!lesson) continue;
        const int32_t wordCount = lesson->words ? static_cast<int32_t>(lesson->words->size()) : 0;
        // Each word counts twice, or three times in a phonics category, so 10 words add 20 or 30.
        // The audio request is given the same phonics flag.
        total += wordCount * (phonics ? 3 : 2);
        if (const auto& super = lesson->superChallengeData) {
            total += static_cast<int32_t>(sizeOf(super->sentenceChallenges) + sizeOf(super->sentenceAudioChallenges) +
                                          sizeOf(super->sentenceGapFillChallenges) + sizeOf(super->writingChallenges) +
                                          sizeOf(super->listeningComprehensionChallenges));
        }
        if (videos) total += wordCount;
        const auto& grammar = lesson->grammarLessonData;
        if (lesson->isGrammarLesson && grammar) {
            // Either part of the grammar data may be absent, so each is tested before its lists
            // are counted.
            for (const auto& part : {grammar->nonExceptionData, grammar->exceptionData}) {
                if (!part) continue;
                total += static_cast<int32_t>(sizeOf(part->lettersSentenceChallenges) +
                                              sizeOf(part->wordsSentenceChallenges) +
                                              sizeOf(part->regularSentenceChallenges));
            }
        }
        // Photos are gathered only for professional content. For other learners the list stays
        // empty, and the photo step then counts as finished at once.
        if (professional && !lesson->lessonPhoto.empty()) {
            photos.push_back(lesson->lessonPhoto);
            total += 1;
        }
        if (grammar && !grammar->videoURL.empty()) {
            total += 1;
            if (auto* client = m.languagesDownloadComponent().get()) {
                client->startDownloadVideo(grammar->videoURL, DataDefsManager::instance().cacheDefs.wordVideoCache,
                                           CacheManager::getFileNamefromURL(grammar->videoURL), [](auto) {});
            }
        }
        for (const auto& tip : lesson->tips) {
            if (tip && !tip->iconURL.empty()) total += 1;
        }
        if (lesson->words) {
            for (const auto& [wordID, word] : *lesson->words) {
                // Words with a video flash card are collected from all lessons into one temporary
                // lesson, because the video request takes a lesson map. They are keyed by word ID,
                // so a word found in two lessons is stored once.
                if (!word || !word->videoFlashCard) continue;
                total += 1;
                (*tempLesson->words)[word->wordID] = word;
                videos = true;
            }
        }
    }
    (*tempLessons)["TEMP"] = tempLesson;
    _downloadTotal = total;
    // Done before the media requests start, so that the first progress report is already measured
    // against the new total.
    if (auto* loading = loadingPanelOf(m)) {
        loading->setMax(static_cast<float>(total));
        loading->resetFills();
    }
    _donwloadWordsIcons();
    _downloadWordsAudio();
    _downloadLessonPhotos(photos);
    // With no videos to fetch no completion callback would ever come, so the flag is set here
    // directly.
    if (videos) {
        _downloadWordsVideo(tempLessons);
    } else {
        _wordVideoDownloaded = true;
    }
    _isDownloadingCategory = true;
}

// The first callback marks the whole group as finished, the second runs per item and moves the
// progress bar.
void State::_donwloadWordsIcons() {
    if (auto* client = _controller->model().languagesDownloadComponent().get()) {
        client->startWordIconsDownload(_downloadedWords, _guard([this] { _onWordIconsComplete(); }), _guard([this] { _onWordIconDownloaded(); }));
    }
}

void State::_downloadWordsAudio() {
    auto& m = _controller->model();
    if (auto* client = m.languagesDownloadComponent().get()) {
        client->startWordAudioDownload(_downloadedWords, _guard([this] { _onWordAudioComplete(); }),
                                       _guard([this] { _onWordIconDownloaded(); }),
                                       LanguageDataManager::instance().isPhonicsCategory(categoryIDOf(m)));
    }
}

void State::_downloadLessonPhotos(const std::vector<std::string>& lessonPhotoURLs) {
    // An empty list is complete by definition; the flag is set without a request, as nothing would
    // report back.
    if (lessonPhotoURLs.empty()) {
        _lessonPhotosDownloaded = true;
        return;
    }
    if (auto* client = _controller->model().languagesDownloadComponent().get()) {
        // The order of callbacks differs from the other three requests: here the per-item callback
        // comes first and the completion second. Both have the same type, so the compiler would
        // not notice a swap.
        client->startCategoryPhotosDownload(lessonPhotoURLs, _guard([this] { _onWordIconDownloaded(); }),
                                            _guard([this] { _onLessonPhotosComplete(); }), [] {});
    }
}

// Takes the temporary map of flash card words, not _downloadedWords, which the icon and audio
// requests use.
void State::_downloadWordsVideo(const std::shared_ptr<LessonDataMap>& tempLessons) {
    if (auto* client = _controller->model().languagesDownloadComponent().get()) {
        client->startWordVideoDownload(tempLessons, _guard([this] { _onWordVideoComplete(); }), _guard([this] { _onWordIconDownloaded(); }));
    }
}

// Serves icons, audio, photos and videos alike, despite its name, so the counter covers all four
// groups together. With a total of 25, the fifth finished item of any kind sets the bar to 5.
void State::_onWordIconDownloaded() {
    _wordsDownloaded += 1;
    if (auto* loading = loadingPanelOf(_controller->model())) loading->updateProgress(static_cast<float>(_wordsDownloaded));
}

// Only the analytics report sets an error apart from being offline; the learner sees the same
// notice for both.
void State::_setWordsError() {
    auto& m = _controller->model();
    if (auto* analytics = m.analyticsComponent().get()) {
        analytics->onLJCategoryDownloadError(UserDataManager::instance().journeyLanguageID(), categoryIDOf(m));
    }
    _onOfflineDownload();
}

void State::_onOfflineDownload() {
    auto& popUp = _controller->model().categoryOfflinePopUp;
    if (!popUp) return;
    popUp->setActive(true);
    popUp->transform()->setAsLastSibling();
    if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
        dialog->setText(journey::text("offlineHeader"), journey::text("offlineErrorContent"));
        // Registered each time the notice opens and removed again in _onOfflinePopUpResponse; the
        // two must stay paired, or a later press would be handled more than once.
        journey::listen(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
            this, &State::_onOfflinePopUpResponse, "_onOfflinePopUpResponse"));
    }
}

// Whichever button was pressed, the download ends here. The pressed button is not looked at, and
// the clean-up runs even if the pop-up itself is missing.
void State::_onOfflinePopUpResponse(const PopUpDialogControllerStandard::PressEvent&) {
    auto& popUp = _controller->model().categoryOfflinePopUp;
    if (popUp) {
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
            journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
                this, &State::_onOfflinePopUpResponse, "_onOfflinePopUpResponse"));
        }
        popUp->setActive(false);
    }
    _onDownloadCancel(LoadingCancelEvent());
}

// Common end for the cancel button and the offline notice. The client is stopped first, then the
// four group flags are cleared so that the next download starts with none of them set. The
// listener flag is left alone, because the listener stays on the panel.
void State::_onDownloadCancel(const LoadingCancelEvent&) {
    auto& m = _controller->model();
    if (auto* client = m.languagesDownloadComponent().get()) client->stopAllSteps();
    _isDownloadingCategory = false;
    _wordIconsDownloaded = _wordAudioDownloaded = _wordVideoDownloaded = _lessonPhotosDownloaded = false;
    setShown(m.loadingPanel(), false);
    _togglePopUp(false);
}
