/*
 * Fills a word card from a word record and its media flags, then answers the flip and the two
 * media buttons. initWord takes one of two paths: a video flash-card word gets a preview frame and
 * no media buttons, while another word has its flags stored and its note built. A flip reads those
 * flags again to choose the buttons for the new side. Presses leave as events through a dispatcher
 * that exists from _submAwake to _submOnDestroy, so listeners must be added between the two.
 */
#include "app/flows/journey/WordCarouselItemComponent.h"

#include <stdexcept>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/SmallToggles.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;
using Side = NoteGeneratorComponent::NoteFlipSides;

void WordCarouselItemComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    // Until this line has run, addListenerOnWordButtonPress finds no dispatcher and drops the
    // listener silently.
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _mediaPanelHorizontal = false;
}

void WordCarouselItemComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    // Cleared so that a late press or listener call sees null and does nothing.
    _eventsDispatcher = nullptr;
}

// The word, index and players are stored before the null check, so a null word clears wordData but
// leaves the buttons, texts and media flags as they were.
void WordCarouselItemComponent::initWord(std::shared_ptr<WordDataModel> word, int32_t wordIndex, bool canHaveSourceMedia,
                                         bool targetVideoEnabled, bool targetAudioEnabled, bool sourceVideoEnabled,
                                         bool sourceAudioEnabled, bool startOnReverseSide,
                                         engine::Ref<VideoPlayerComponent> videoPlayer,
                                         engine::Ref<VideoPanelComponent> standaloneVideoPlayer,
                                         std::function<void(bool)> /*canvasToggle*/) {
    wordData = std::move(word);
    _wordIndex = wordIndex;
    _videoPlayer = videoPlayer;
    _standaloneVideoPlayer = standaloneVideoPlayer;
    if (!wordData) return;
    if (wordData->videoFlashCard) {
        _setMediaButtons(false, false);
        journey::setShown(videoFlashCard, true);
        // This one string serves as the preview's source, the key for the cache check and the path
        // that is played, so all three refer to the same file.
        const std::string path = CacheManager::instance().cacheLocation + DataDefsManager::instance().cacheDefs.wordVideoCache +
                                 CacheManager::getFileNamefromURL(wordData->videoURL);
        if (auto* preview = videoFlashCard ? videoFlashCard->getComponent<LessonVideoPreviewComponent>() : nullptr) {
            // The preview keeps the callback and may run it later, so it captures a Ref that can
            // be tested rather than a bare this.
            engine::Ref<WordCarouselItemComponent> self(this);
            preview->setFrame(path, [] {}, [self, path] {
                if (self) self->_playVideoFlashCard(path);
            });
        }
        return;
    }
    // The flags must be in place before onFlip below, which chooses the buttons from them.
    _targetAudioAvailable = targetAudioEnabled;
    _targetVideoAvailable = targetVideoEnabled;
    _sourceAudioAvailable = sourceAudioEnabled;
    _sourceVideoAvailable = sourceVideoEnabled;
    _canHaveSourceMedia = canHaveSourceMedia;
    _setMediaButtons(targetAudioEnabled, targetVideoEnabled);
    _setText();
    _generateNote();
    // Goes through onFlip rather than flipping the note alone, so that the buttons are chosen
    // again for the side now in front.
    if (startOnReverseSide) onFlip();
}

void WordCarouselItemComponent::_playVideoFlashCard(const std::string& path) {
    auto& user = UserDataManager::instance();
    // A video that never reached the cache cannot play: say so, as every other video does.
    if (!CacheManager::instance().doesFileExist(path)) {
        // The pop-up hangs from the root canvas; a card outside any canvas returns without a
        // message. Either way the return comes before playback and analytics, so a missing file is
        // not reported as played.
        auto* canvas = gameObject()->getComponentInParent<engine::Canvas>();
        if (canvas && canvas->rootCanvas()) {
            showStandardPopUp(canvas->rootCanvas()->transform(), journey::text("LOfflineVideoHeader"),
                              journey::text("LOfflineVideoBody"));
        }
        return;
    }
    engine::FullScreenMovie::play("file://" + path, user.getVideoBGColour().toColor(),
                                  engine::FullScreenMovieControlMode::CancelOnInput);
    if (_videoPlayer) _videoPlayer->onVideo();
    // Looked up by name at each play; if the object or its component is absent, only the report is
    // skipped.
    engine::GameObject* controller = engine::GameObject::find("FSMController");
    auto* analytics = controller ? controller->getComponent<MixpanelAnalyticsComponent>() : nullptr;
    if (analytics && wordData) {
        analytics->onLessonVideoFlashCardPlay(user.journeyLanguageID(), user.selectedCategoryID, user.selectedLessonID,
                                              wordData->wordID);
    }
}

// Shows or hides the two buttons, then settles the panel's layout. While the alternative panel is
// active it returns at once, so a later flip cannot bring these buttons back.
void WordCarouselItemComponent::_setMediaButtons(bool audioEnabled, bool videoEnabled) {
    if (altMediaPanel && altMediaPanel->activeSelf()) return;
    journey::setShown(playAudioButton, audioEnabled);
    journey::setShown(playVideoButton, videoEnabled);
    if (!mediaPanelCharacter) return;
    auto& user = UserDataManager::instance();
    // Anyone who is not a student, and a student on the primary UI, keeps the character and the
    // column. Other students lose the character and get the buttons in a row.
    if (!user.userIsStudent() || user.isPrimaryUI()) {
        mediaPanelCharacter->setActive(true);
        return;
    }
    mediaPanelCharacter->setActive(false);
    if (mediaPanel) {
        // The vertical group is removed at once and the horizontal one is added at the end of the
        // frame, so the two never arrange the same children together.
        if (auto* vertical = mediaPanel->getComponent<engine::VerticalLayoutGroup>()) engine::destroyImmediate(vertical);
    }
    // An inactive card starts no step. The flag stays false, so the next call made while the card
    // is active builds the row.
    if (gameObject()->activeInHierarchy()) startStep(_setMediaButtonsHorizontal());
}

engine::Step WordCarouselItemComponent::_setMediaButtonsHorizontal() {
    co_await engine::endOfFrame();
    // The test stands after the wait because several steps can be pending: initWord with
    // startOnReverseSide calls _setMediaButtons twice in one frame. The first step to resume sets
    // the flag and the second leaves here.
    if (_mediaPanelHorizontal || !mediaPanel) co_return;
    _mediaPanelHorizontal = true;
    auto* row = mediaPanel->addComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::UpperCenter;
    row->childControlWidth = row->childControlHeight = false;
    row->spacing = 15;
    if (auto* rect = mediaPanel->rectTransform()) {
        rect->sizeDelta.x = 110;
        if (auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent())) {
            // Both vertical offsets get the same value, so their difference is zero; the
            // horizontal ones are read back and kept.
            parent->setOffsetMin({parent->offsetMin().x, -288});
            parent->setOffsetMax({parent->offsetMax().x, -288});
        }
    }
}

// A phonics category takes its own pair of text keys for the button labels; either label may be
// absent.
void WordCarouselItemComponent::_setText() {
    const bool phonics = LanguageDataManager::instance().isPhonicsCategory(journey::orEmpty(UserDataManager::instance().selectedCategoryID));
    if (playVideoButtonText) playVideoButtonText->setText(journey::text(phonics ? "unlocalisedVideo" : "video"));
    if (playAudioButtonText) playAudioButtonText->setText(journey::text(phonics ? "unlocalisedAudio" : "audio"));
}

void WordCarouselItemComponent::_generateNote() {
    if (!noteGenerator || !wordData) return;
    if (!wordData->photoURL.empty()) noteGenerator->setPhotoView(true);
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    const bool sourceIsTarget = content.sourceIsTarget(user.journeyLanguageID());
    const bool phonics = content.isPhonicsCategory(journey::orEmpty(user.selectedCategoryID));
    // Phonics overrides a match of the languages: with sourceIsTarget true and phonics true the
    // note receives false, and only true with false gives true.
    noteGenerator->setText(wordData->sourceWord, wordData->targetWord, sourceIsTarget && !phonics);
}

// Flips the note first, then reads its side to choose the buttons. On the reverse with source
// media allowed, audio and video flags of true and false give the audio button alone, and false
// and true give video alone. With both false the code falls through to the target-language
// buttons, as it does for the front.
void WordCarouselItemComponent::onFlip() {
    if (noteGenerator) noteGenerator->flipNote();
    const bool reverse = noteGenerator && noteGenerator->currentSide() == Side::Reverse;
    if (reverse && _canHaveSourceMedia) {
        if (_sourceAudioAvailable) {
            _setMediaButtons(true, _sourceVideoAvailable);
            return;
        }
        if (_sourceVideoAvailable) {
            _setMediaButtons(false, true);
            return;
        }
    }
    _setMediaButtons(_targetAudioAvailable, _targetVideoAvailable);
}

void WordCarouselItemComponent::onPlayAudio() {
    if (playAudioButton) {
        if (auto* fill = playAudioButton->gameObject()->getComponentInChildren<TimedRadialFillComponent>(true)) fill->startFill();
    }
    // Sent even when there is no button; the event then carries a null pointer and only the fill
    // is skipped.
    _onWordButtonPress(WordButtonOptions::PlayAudio, playAudioButton.get());
}

void WordCarouselItemComponent::onPlayVideo() { _onWordButtonPress(WordButtonOptions::PlayVideo, playVideoButton.get()); }

// The language is worked out at the moment of the press: the reverse gives SOURCE, while the
// front, or a card without a note, gives TARGET.
void WordCarouselItemComponent::_onWordButtonPress(WordButtonOptions optionID, engine::Button* optionButton) {
    const bool reverse = noteGenerator && noteGenerator->currentSide() == Side::Reverse;
    const auto language = reverse ? LanguageOptions::SOURCE : LanguageOptions::TARGET;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(WordCarouselItemButtonPressEvent(optionID, optionButton, language, wordData));
}

void WordCarouselItemComponent::showLandscapeMediaPanel() {
    if (!altMediaPanel) return;
    // Must come before the panel is activated, since _setMediaButtons does nothing once it is
    // active. The two direct calls below hide the buttons even when the panel was already showing.
    _setMediaButtons(false, false);
    altMediaPanel->setActive(true);
    journey::setShown(playAudioButton, false);
    journey::setShown(playVideoButton, false);
}

void WordCarouselItemComponent::addListenerOnWordButtonPress(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void WordCarouselItemComponent::removeListenerOnWordButtonPress(const Listener& listener) {
    if (!_eventsDispatcher) return;
    // An invalid_argument from the dispatcher is swallowed, so the caller need not track whether
    // its listener is still registered; other exceptions pass through.
    try {
        _eventsDispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
    }
}
