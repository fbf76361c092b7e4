// The journey controller's word-card services: card audio and video, the virtual tutor, the canvas
// mode, and the sentence and grammar-tip panels beside the carousel with their filters.

#include <filesystem>

#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/flows/journey/FSMLearningJourneyController.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonTipScrollRectAutoAdjust.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using journey::setShown;
using TovikLibs::Generic::EventsDispatcher;
using Language = WordCarouselItemComponent::LanguageOptions;

namespace {
// Looks the lesson up afresh from the ids in the user data at each call, so a panel build or a
// tip's audio follows the selection of that moment. Callers test the result for null before using
// it.
std::shared_ptr<LessonDataModel> selectedLesson() {
    auto& user = UserDataManager::instance();
    return LanguageDataManager::instance().getLessonByID(journey::orEmpty(user.selectedCategoryID),
                                                         journey::orEmpty(user.selectedLessonID),
                                                         user.selectedLessonIsCustom);
}

const CacheDataDefs& caches() { return DataDefsManager::instance().cacheDefs; }

// Joins the three parts without adding a separator, so the location and the folder must bring
// their own: "/c/" with "v/" and the name "a.mp4" gives "/c/v/a.mp4".
std::string cachedPath(const std::string& folder, const std::string& address) {
    return CacheManager::instance().cacheLocation + folder + CacheManager::getFileNamefromURL(address);
}

// The error_code overload reports a file system error as false instead of throwing, which matters
// because this runs inside download callbacks.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The downloader is expected on the same scene object as the model's audio source. Null means that
// either of them is absent, and callers then give up without playing.
AudioDownloadComponent* audioDownloaderOf(FSMLearningJourneyModel& model) {
    auto* source = model.audioSource().get();
    return source ? source->gameObject()->getComponent<AudioDownloadComponent>() : nullptr;
}

// Maps the device's numeric video type to a control mode. Value 2 and any number not listed fall
// to CancelOnInput, so the learner can still leave the video by touching the screen.
engine::FullScreenMovieControlMode controlMode(bool sillyIOSFix) {
    switch (CacheManager::instance().getHandheldVideoType(sillyIOSFix)) {
        case 0: return engine::FullScreenMovieControlMode::Full;
        case 1: return engine::FullScreenMovieControlMode::Minimal;
        case 3: return engine::FullScreenMovieControlMode::Hidden;
        default: return engine::FullScreenMovieControlMode::CancelOnInput;
    }
}

void playFullScreen(FSMLearningJourneyModel& model, const std::string& path) {
    const Colour32 background = UserDataManager::instance().getVideoBGColour();
    engine::FullScreenMovie::play("file://" + path, background.toColor(), controlMode(false));
    if (auto* player = model.videoPlayer().get()) player->onVideo();
}

// Desktop builds also play the video in the journey's own panel.
void showInPanel(FSMLearningJourneyModel& model, const std::string& path) {
    if (auto* panel = model.standaloneVideoPlayer.get()) panel->showVideo("file://" + path, false);
}
}  // namespace

// True only if a word is selected in the carousel, that word has a source-language recording, and
// the user is a student. The null test has to come first, because the address is read through the
// word.
bool FSMLearningJourneyController::canPlaySourceAudio() const {
    const auto& word = model().selectedCarouselItemWordData();
    return word && !word->sourceAudioURL.empty() && UserDataManager::instance().userIsStudent();
}

// Same three conditions as for audio, applied to the video address, so a word may offer one medium
// in the source language and not the other.
bool FSMLearningJourneyController::canPlaySourceVideo() const {
    const auto& word = model().selectedCarouselItemWordData();
    return word && !word->sourceVideoURL.empty() && UserDataManager::instance().userIsStudent();
}

// Without an analytics component the event is dropped silently, so callers need no check of their
// own. With no category selected, an empty category id is sent.
void FSMLearningJourneyController::_sendMixPanelButtonPressEvent(const std::string& buttonID, const std::string& wordID) {
    auto& user = UserDataManager::instance();
    if (auto* analytics = model().analyticsComponent().get()) {
        analytics->onLJLearnWordsButtonPress(user.journeyLanguageID(),
                                             model().selectedCategory() ? model().selectedCategory()->categoryID : "",
                                             user.selectedLessonID, wordID, buttonID);
    }
}

// Reports the press, picks the address, locks the button and hands the rest to the downloader. The
// clip plays in the callback, on the journey's shared audio source.
void FSMLearningJourneyController::playCarouselAudio(engine::Button* optionButton, int32_t languageOption,
                                                     const std::shared_ptr<WordDataModel>& wordData) {
    if (!wordData) return;
    _sendMixPanelButtonPressEvent("PlayAudio", wordData->wordID);
    std::string address = wordData->audioURL;
    // The target-language recording is the default and remains the choice whenever the source one
    // is unavailable: a SOURCE request from a user who is not a student still gets audioURL.
    if (languageOption == static_cast<int32_t>(Language::SOURCE) && canPlaySourceAudio()) address = wordData->sourceAudioURL;
    engine::Ref<engine::Button> button(optionButton);
    // Locked so that further taps cannot start more downloads while this one is pending. Each way
    // out from here has to unlock it again.
    if (button) button->interactable = false;
    auto* downloader = audioDownloaderOf(model());
    if (!downloader) {
        if (button) button->interactable = true;
        return;
    }
    // The callback captures this reference and the button's, not the controller, so it does not
    // depend on the controller when the download finishes.
    engine::Ref<engine::AudioSource> source = model().audioSource();
    downloader->downloadAudio(address, caches().wordAudioCache, [button, source](std::shared_ptr<engine::AudioClip> clip) {
        // Unlocked before the clip is tested, so a failed download also gives the button back.
        if (button) button->interactable = true;
        if (!source || !clip) return;
        source->setClip(clip);
        // The source is shared by the cards, so whatever it was still playing is ended before the
        // new clip starts.
        source->stop();
        source->play();
    });
}

// Works like playCarouselAudio, but goes by way of a file: the video is downloaded into the cache
// and then played from there. A radial fill on the button, if it has one, runs during the wait.
void FSMLearningJourneyController::playCarouselVideo(engine::Button* optionButton, int32_t languageOption,
                                                     const std::shared_ptr<WordDataModel>& wordData) {
    if (!wordData) return;
    _sendMixPanelButtonPressEvent("PlayVideo", wordData->wordID);
    std::string address = wordData->videoURL;
    if (languageOption == static_cast<int32_t>(Language::SOURCE) && canPlaySourceVideo()) address = wordData->sourceVideoURL;
    // Built from the same folder and file name that startDownloadVideo receives below. If the two
    // drifted apart, the callback would look for a file that was saved elsewhere.
    const std::string path = cachedPath(caches().wordVideoCache, address);
    engine::Ref<engine::Button> button(optionButton);
    TimedRadialFillComponent* fill = button ? button->gameObject()->getComponentInChildren<TimedRadialFillComponent>(true) : nullptr;
    // The raw pointer is used only before the download starts; the delayed code goes through this
    // reference and tests it, as the button may be gone by then.
    engine::Ref<TimedRadialFillComponent> fillRef(fill);
    if (fill) fill->startFill();
    if (button) button->interactable = false;
    auto* client = model().languagesDownloadComponent().get();
    // Undoes the lock and the fill. It is shared by the path without a download client and by the
    // callback, so both leave the button in the same state.
    auto restore = [button, fillRef] {
        if (button) button->interactable = true;
        if (fillRef) {
            fillRef->stopFill();
            fillRef->reset(true);
        }
    };
    if (!client) {
        restore();
        return;
    }
    auto owner = model().parentObject();
    client->startDownloadVideo(address, caches().wordVideoCache, CacheManager::getFileNamefromURL(address),
                               [this, owner, path, restore](auto) {
                                   // The callback's argument is ignored; success is judged by the
                                   // file being on disk. The owner is tested first because model()
                                   // is reached through the controller, which must not be touched
                                   // once the journey's object is gone.
                                   if (owner && fileExists(path)) {
                                       playFullScreen(model(), path);
                                       if (GameSettingsManager::instance().isStandalone()) showInPanel(model(), path);
                                   }
                                   // Outside the condition on purpose of the failure case: a
                                   // missing file or a vanished owner must not leave the button
                                   // locked.
                                   restore();
                               });
}

// The address and path are copied from the word selected at the time of the tap, so swiping to
// another card during the download does not change which video opens. Unlike playCarouselVideo, it
// locks no button and never uses the desktop panel.
void FSMLearningJourneyController::onVirtualTutor() {
    const auto& word = model().selectedCarouselItemWordData();
    auto* client = model().languagesDownloadComponent().get();
    if (!word || !client) return;
    const std::string address = word->virtualTutorURL;
    const std::string path = cachedPath(caches().wordVTVideoCache, address);
    auto owner = model().parentObject();
    client->startDownloadVideo(address, caches().wordVTVideoCache, CacheManager::getFileNamefromURL(address),
                               [this, owner, path](auto) {
                                   if (owner && fileExists(path)) playFullScreen(model(), path);
                               });
}

// Acts only when the mode really changes. A camera request on desktop turns the camera on; the
// same request on a handheld passes the first branch and ends in overlay mode, so callers may ask
// for the camera without checking the platform.
void FSMLearningJourneyController::toggleCanvasType(bool useCamera) {
    auto* canvas = model().uiCanvas.get();
    if (!canvas) return;
    const bool desktop = GameSettingsManager::instance().isStandalone();
    if (useCamera && desktop) {
        if (canvas->renderMode != engine::RenderMode::ScreenSpaceCamera) {
            // The camera is enabled before the canvas switches to it, and below it is disabled
            // only after the canvas has left it. The canvas therefore never depends on a camera
            // that is off.
            setShown(model().uiCanvasCamera, true);
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        }
        return;
    }
    if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        setShown(model().uiCanvasCamera, false);
    }
}

// Hides both panels but leaves their content and the row lists in place, in contrast to
// toggleInfoPanel(false), which also destroys the content.
void FSMLearningJourneyController::hideAllDataPanels() {
    if (auto* panel = model().carouselDataPanel().get()) {
        if (panel->infoPanel) panel->infoPanel->hidePanel();
        if (panel->grammarPanel) panel->grammarPanel->hidePanel();
    }
}

// Showing displays the surrounding data panel first and then the requested view in it. Hiding
// destroys the content as well, so the sentences have to be built again before the panel can be
// reopened with them.
void FSMLearningJourneyController::toggleInfoPanel(bool show, int32_t option) {
    auto* panel = model().carouselDataPanel().get();
    if (!panel || !panel->infoPanel) return;
    if (show) {
        panel->display();
        panel->infoPanel->showPanel(static_cast<InfoPanelComponent::InfoPanelOptions>(option));
        return;
    }
    panel->infoPanel->destroyContent();
    panel->infoPanel->hidePanel();
}

namespace {
// Adding and removing both build the listener here, from the same object, method and name, so that
// a removal describes exactly what was registered. Change it in this one place only.
LessonTipAreaComponent::AudioListener tipAudioListener(FSMLearningJourneyController* controller) {
    return {controller, &FSMLearningJourneyController::_onTipAudio, "_onTipAudio"};
}
LessonTipAreaComponent::ContinueListener tipContinueListener(FSMLearningJourneyController* controller) {
    return {controller, &FSMLearningJourneyController::_onTipContinue, "_onTipContinue"};
}
}  // namespace

// A call with true changes nothing. A call with false deals with listeners only: it neither hides
// the panel nor destroys the cards, which is left to onGrammarTipsCleanup.
void FSMLearningJourneyController::toggleGrammarPanel(bool show) {
    if (show) return;
    auto* panel = model().carouselDataPanel().get();
    if (!panel || !panel->grammarPanel || !panel->grammarPanel->contentArea) return;
    for (engine::Transform* child : panel->grammarPanel->contentArea->children()) {
        if (auto* tip = child->gameObject()->getComponent<LessonTipAreaComponent>()) {
            tip->removeListenerOnAudio(tipAudioListener(this));
            tip->removeListenerOnContinue(tipContinueListener(this));
        }
    }
}

void FSMLearningJourneyController::onCloseInfoPanel() {
    // None merely fills the parameter, since the option is not read when hiding.
    toggleInfoPanel(false, static_cast<int32_t>(InfoPanelComponent::InfoPanelOptions::None));
    toggleGrammarPanel(false);
}

// Returns from a study panel to the cards: swiping is allowed again and both panels are hidden,
// while their built content is kept.
void FSMLearningJourneyController::onWords() {
    toggleCanvasType(true);
    if (auto* carousel = model().carouselItemsController().get()) carousel->setCanSwipe(true);
    hideAllDataPanels();
}

// ---- Sentence panel ----

void FSMLearningJourneyController::onUsefulSentences() {
    // Cleared ahead of the early returns, so that if the panel or the lesson is missing, a later
    // filter call does not work on rows of an earlier build.
    _allSentences.clear();
    auto* panel = model().carouselDataPanel().get();
    InfoPanelComponent* info = panel ? panel->infoPanel.get() : nullptr;
    auto lesson = selectedLesson();
    if (!info || !lesson) return;
    info->setHeaderText(journey::text("LJLearnWordsUsefulSentences"), false);
    _setSourceTextComponent(info->headerText.get(), "LJLearnWordsUsefulSentences");
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> sentences;
    // Super challenge data is optional. The order of these inserts is the order of the rows on
    // screen: written challenges, audio challenges, then the lesson's own useful sentences.
    if (const auto& super = lesson->superChallengeData) {
        sentences.insert(sentences.end(), super->sentenceChallenges.begin(), super->sentenceChallenges.end());
        sentences.insert(sentences.end(), super->sentenceAudioChallenges.begin(), super->sentenceAudioChallenges.end());
    }
    sentences.insert(sentences.end(), lesson->usefulSentencesData.begin(), lesson->usefulSentencesData.end());
    auto rowTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/LearnWords/UsefulSentencesOption");
    auto lineTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/LearnWords/UsefulSentenceLine");
    engine::Transform* parent = info->contentArea.get();
    for (size_t i = 0; i < sentences.size(); ++i) {
        const auto& sentence = sentences[i];
        // A skipped entry gets neither a row nor a line, which keeps the two lists in step. For A,
        // null, C, the rows are A and C, and the one line belongs to A.
        if (!sentence || !parent || !rowTemplate) continue;
        engine::GameObject* row = engine::instantiate(rowTemplate.get(), parent, false);
        if (auto* target = row->transform()->find("TargetText")) {
            if (auto* label = target->gameObject()->getComponent<engine::Text>()) label->setText(journey::orEmpty(sentence->target));
        }
        if (auto* source = row->transform()->find("SourceText")) {
            const std::string sourceText = journey::orEmpty(sentence->source);
            // The translation is hidden when it is empty or would just repeat the target, as with
            // "Taxi" and "Taxi".
            const bool show = !sourceText.empty() && sourceText != journey::orEmpty(sentence->target);
            source->gameObject()->setActive(show);
            if (auto* label = source->gameObject()->getComponent<engine::Text>()) label->setText(sourceText);
        }
        if (auto* button = row->getComponentInChildren<engine::Button>(true)) {
            engine::Ref<engine::GameObject> area(parent->gameObject());
            // The strings are copied for the click listener, because the sentences vector they
            // come from is local and is gone by the time a button is pressed.
            const std::string target = journey::orEmpty(sentence->target);
            const std::string audio = sentence->audioURL;
            auto owner = model().parentObject();
            button->onClick.addListener([this, owner, area, target, audio] {
                if (owner && area) playSentenceAudio(area.get(), target, nullptr, audio);
            });
        }
        // A line goes between rows, never after the last entry: with three sentences, i = 0 and i
        // = 1 get one and i = 2 does not. Written as i + 1 < size, the test also avoids the
        // unsigned wrap of size - 1.
        if (i + 1 < sentences.size() && lineTemplate) {
            _linesList.emplace_back(engine::instantiate(lineTemplate.get(), parent, false));
            // Lines start hidden, and filterSentences turns on those that belong to visible rows.
            for (auto& line : _linesList) setShown(line, false);
        }
        // The linked words are stored beside the row, as filterSentences has no access to the
        // sentence data itself.
        _allSentences.emplace_back(row, sentence->linkedWord);
    }
    // Opened last, when the header and all rows are in place.
    toggleInfoPanel(true, static_cast<int32_t>(InfoPanelComponent::InfoPanelOptions::UsefulSentences));
}

// Hides all lines first and then switches on the line of each visible row, so nothing remains from
// the previous word. It may be called repeatedly, since rows are only shown or hidden, not
// removed.
void FSMLearningJourneyController::filterSentences(const std::string& currentWord) {
    for (auto& line : _linesList) setShown(line, false);
    size_t i = 0;
    for (auto& [row, words] : _allSentences) {
        // A sentence linked to no word is general and stays visible for every card; otherwise the
        // current word has to be in its list.
        const bool show = words.empty() || std::find(words.begin(), words.end(), currentWord) != words.end();
        setShown(row, show);
        // The bound matters for the last row, which has no line: with three rows and two lines, i
        // = 2 must not index the list.
        if (show && i < _linesList.size()) setShown(_linesList[i], true);
        ++i;
    }
    if (auto* component = model().parentObject() ? model().parentObject()->getComponent<FSMLearningJourneyComponent>() : nullptr) {
        component->delayFilterSentence();
    }
}

// Plays a sentence on the content area's own source, separate from the one used for card audio.
// All rows pass the same area, so only one sentence can sound at a time.
void FSMLearningJourneyController::playSentenceAudio(engine::GameObject* contentAreaObject, const std::string& /*text*/,
                                                     const std::shared_ptr<engine::AudioClip>& /*sentenceAudio*/,
                                                     const std::string& audioURL) {
    auto& user = UserDataManager::instance();
    // Tested before anything else, so a user with offline data gets the pop-up on each press, even
    // if a clip is already playing or the sentence has no recording.
    if (user.containsOfflineData()) {
        auto& popUp = model().categoryOfflinePopUp;
        if (!popUp) return;
        popUp->setActive(true);
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
            dialog->setText(journey::text("offlineHeader"), journey::text("offlineErrorAudio"));
            journey::listen(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
                this, &FSMLearningJourneyController::_onOfflineOK, "_onOfflineOK"));
        }
        return;
    }
    if (!contentAreaObject) return;
    auto* source = contentAreaObject->getComponent<engine::AudioSource>();
    // A press during playback is ignored rather than queued: the learner hears the first sentence
    // to its end before another can start.
    if (source && source->isPlaying()) return;
    if (audioURL.empty()) return;
    auto* downloader = audioDownloaderOf(model());
    if (!downloader) return;
    engine::Ref<engine::AudioSource> target(source);
    // Only the reference to the source is captured, and it is tested again because the panel may
    // have been closed during the download.
    downloader->downloadAudio(audioURL, caches().wordAudioCache, [target](std::shared_ptr<engine::AudioClip> clip) {
        if (!target || !clip) return;
        target->setClip(clip);
        target->play();
    });
}

// Empties rows and lines together, since they are paired by index and clearing only one would
// shift the pairing. The lists are dropped before the objects they refer to are destroyed.
void FSMLearningJourneyController::onUsefulSentencesCleanup() {
    _allSentences.clear();
    _linesList.clear();
    if (auto* panel = model().carouselDataPanel().get(); panel && panel->infoPanel) panel->infoPanel->destroyContent();
}

// ---- Grammar-tip panel ----

namespace {
// Grammar leaves the switch and shares the final return, which also covers a value outside the
// enum, so there is always a label id.
std::string tipLabelID(LessonTipAreaComponent::TipTypes type) {
    using T = LessonTipAreaComponent::TipTypes;
    switch (type) {
        case T::Culture: return "LTipCulture";
        case T::Wow: return "LTipWow";
        case T::Fluency: return "LTipFluency";
        case T::Phonics: return "LTipPhonics";
        case T::Vocab: return "LTipVocab";
        case T::Idiom: return "LTipIdiom";
        case T::Grammar: break;
    }
    return "LTipGrammar";
}
}  // namespace

// Builds the panel in reading order: the lesson's tips, then the video preview, then the grammar
// explanations. The last two apply to grammar lessons only. Word filtering is a separate step in
// filterGrammarTips.
void FSMLearningJourneyController::onGrammarTips() {
    _allTips.clear();
    auto* panel = model().carouselDataPanel().get();
    GrammarTipsComponent* grammar = panel ? panel->grammarPanel.get() : nullptr;
    auto lesson = selectedLesson();
    if (!grammar || !lesson || !grammar->contentArea) return;
    engine::Transform* area = grammar->contentArea.get();
    // Makes one card from the template and registers it. It captures locals by reference, so it
    // may only be used within this call and must not be stored in a listener.
    auto addCard = [&](const std::shared_ptr<LessonTipDataModel>& tip, bool labelled) {
        if (!tip || !grammar->lessonTip) return;
        engine::GameObject* card = engine::instantiate(grammar->lessonTip.get(), area, false);
        // Registered before the tip component is looked up, so a card without one is still
        // filtered. A tip without showAfter is stored with an empty list.
        _allTips.emplace_back(card, tip->showAfter.value_or(std::vector<std::string>{}));
        auto* tipArea = card->getComponentInChildren<LessonTipAreaComponent>(true);
        if (!tipArea) return;
        const auto type = LessonTipAreaComponent::tipTypeOf(tip->type);
        tipArea->initTip(tip, "", journey::text("LTipGo"), !journey::orEmpty(tip->tipAudio).empty(), type, true, true);
        tipArea->addListenerOnAudio(tipAudioListener(this));
        tipArea->addListenerOnContinue(tipContinueListener(this));
        if (labelled) {
            const std::string label = tipLabelID(type);
            for (auto* text : {tipArea->tipTypeText.get(), tipArea->tipTypeText2.get(), tipArea->tipTypeText3.get()}) {
                if (text) _setSourceTextComponent(text, label);
            }
        }
        tipArea->flipTip();
    };
    // A grammar lesson's video is previewed only once it is on the device.
    const auto& grammarData = lesson->grammarLessonData;
    // Being true also guarantees that grammarData is not null, and the code below dereferences it
    // on that basis.
    const bool grammarLesson = lesson->isGrammarLesson && grammarData;
    std::string videoPath;
    if (grammarLesson && !grammarData->videoURL.empty()) {
        const std::string path = cachedPath(caches().wordVideoCache, grammarData->videoURL);
        // No download is started here. If the file is absent the path stays empty, and the panel
        // is built without a preview.
        if (CacheManager::instance().doesFileExist(path)) videoPath = path;
    }
    for (const auto& tip : lesson->tips) addCard(tip, true);
    if (grammarLesson) {
        if (!videoPath.empty() && grammar->lessonVideoContainer && grammar->lessonVideo) {
            // The canvas goes to camera mode while the preview frame is being set; the first
            // callback puts it back to overlay, and the second plays the video. On handhelds both
            // calls leave it in overlay.
            toggleCanvasType(true);
            engine::GameObject* container = engine::instantiate(grammar->lessonVideoContainer.get(), area, false);
            engine::GameObject* preview = engine::instantiate(grammar->lessonVideo.get(), container->transform(), false);
            preview->setActive(true);
            if (auto* still = preview->getComponent<LessonVideoPreviewComponent>()) {
                still->setFrame("file://" + videoPath, [this] { toggleCanvasType(false); },
                                [this, videoPath] { _playTipVideo(videoPath); });
            }
        }
        // Either part may be missing, and one with an empty body would give a blank card, so both
        // cases are skipped. These cards do not get the type label that the lesson's tips receive.
        for (const auto& part : {grammarData->nonExceptionData, grammarData->exceptionData}) {
            if (part && part->grammarTip && !journey::orEmpty(part->grammarTip->body).empty()) addCard(part->grammarTip, false);
        }
    }
    // Started only now, after the cards have been added to the content area.
    if (checkRect) checkRect->SetStartCheck(true);
}

// Shows the cards whose list contains the current word and hides the others, including those with
// an empty list. With lists {a, b} and {}, the word b shows the first card only.
void FSMLearningJourneyController::filterGrammarTips(const std::string& currentWord) {
    for (auto& [card, words] : _allTips) {
        const bool show = std::find(words.begin(), words.end(), currentWord) != words.end();
        setShown(card, show);
        // The icon is refreshed just for cards that have become or remained visible.
        if (show && card) {
            if (auto* tip = card->getComponentInChildren<LessonTipAreaComponent>(true)) tip->setIcon();
        }
    }
    if (auto* component = model().parentObject() ? model().parentObject()->getComponent<FSMLearningJourneyComponent>() : nullptr) {
        component->delayFilterGrammarTips();
    }
}

// The event's audio id is used as a key into the selected lesson's words, and that word's
// recording is played. An empty or unknown id, or a word without a recording, ends quietly with no
// sound.
void FSMLearningJourneyController::_onTipAudio(const LessonTipAudioEvent& eventData) {
    if (eventData.audioID.empty()) return;
    auto lesson = selectedLesson();
    if (!lesson || !lesson->words) return;
    auto found = lesson->words->find(eventData.audioID);
    if (found == lesson->words->end() || !found->second || found->second->audioURL.empty()) return;
    auto* downloader = audioDownloaderOf(model());
    if (!downloader) return;
    engine::Ref<engine::AudioSource> source = model().audioSource();
    downloader->downloadAudio(found->second->audioURL, caches().wordAudioCache,
                              [source](std::shared_ptr<engine::AudioClip> clip) {
                                  // Played as a one-shot, so the clip assigned to the shared
                                  // source by the card audio is not replaced here.
                                  if (source && clip) source->playOneShot(clip);
                              });
}

// "Okay, got it!" ends the reading: the learner goes back to the feature choice the tips were
// opened from, as the screen's back button takes them. The cards are built again from the lesson
// on the next visit, so nothing the learner read is lost.
void FSMLearningJourneyController::_onTipContinue(const LessonStartEvent&) {
    // In any other state the event is ignored, so a late press cannot pull the learner back to the
    // feature choice from elsewhere in the journey.
    if (stateCurrent() == EnumStates::LearnWords) stateChange(EnumStates::FeatureSelect);
}

// Drops the references first and then destroys the cards, so a later filterGrammarTips finds an
// empty list instead of destroyed objects.
void FSMLearningJourneyController::onGrammarTipsCleanup() {
    _allTips.clear();
    if (auto* panel = model().carouselDataPanel().get(); panel && panel->grammarPanel) panel->grammarPanel->destroyContent();
}

// Expects a file already in the cache; onGrammarTips passes a path only after checking that. On
// desktop the canvas is switched to camera mode before the panel opens the same video.
void FSMLearningJourneyController::_playTipVideo(const std::string& videoPath) {
    playFullScreen(model(), videoPath);
    if (!GameSettingsManager::instance().isStandalone()) return;
    toggleCanvasType(true);
    showInPanel(model(), videoPath);
}
