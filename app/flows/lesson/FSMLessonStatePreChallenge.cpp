/*
 * Chooses what the learner meets next and hands it to the controller. Word challenges come first,
 * then super challenges, then the grammar groups, and when nothing is left the results follow. A
 * word's first appearance goes through a flash card, and a grammar lesson may put its video or a
 * tip in front; the continue handlers of those screens pick up the selection where it stopped. The
 * choice is kept in the word, progress record and challenge id members, which _goToChallenge
 * passes on, and three flags tell destroy which listeners to take off.
 */
#include "app/flows/lesson/FSMLessonStatePreChallenge.h"

#include <algorithm>

#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/flows/lesson/LessonPlan.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "engine/platform/Files.h"
#include "app/framework/Shuffle.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

using Callback = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;
using WordCardListener = WordCarouselItemComponent::Listener;

}  // namespace

// Collects the words that still have an unfinished challenge and picks one of them: at random in
// ordinary lessons, by lowest challenge level in phonics. Null means that no word challenge is
// left, which makes start turn to the super challenges.
std::shared_ptr<LessonProgressDataModel> FSMLessonStatePreChallenge::pickWord(const LessonProgressMap& lessonProgress,
                                                                              bool phonics) {
    std::vector<std::shared_ptr<LessonProgressDataModel>> candidates;
    for (const auto& [wordID, record] : lessonProgress) {
        if (!record) continue;
        // The second part of a progress entry is the done flag, so one false entry keeps the word
        // in play.
        const bool pending = std::any_of(record->progress.begin(), record->progress.end(),
                                         [](const auto& entry) { return !entry.second; });
        if (pending) candidates.push_back(record);
    }
    if (candidates.empty()) return nullptr;
    // The upper bound is excluded: three candidates give an index from 0 to 2. The return above
    // guarantees at least one.
    if (!phonics) return candidates[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(candidates.size())))];

    const auto& levels = DataDefsManager::instance().lessonChallengeDefs.levelledChallenges;
    // The search starts at 100 and only goes down: pending levels 3, 1 and 2 leave 1. Finished
    // challenges do not count.
    size_t lowest = 100;
    for (const auto& record : candidates) {
        for (const auto& [id, done] : record->progress) {
            if (!done) lowest = std::min(lowest, LessonPlan::levelOf(levels, id));
        }
    }
    // Returns the first word, in the order of the map, with a pending challenge on the level
    // found. If the first word waits on level 2 and the second on level 1, the second is chosen.
    for (const auto& record : candidates) {
        for (const auto& [id, done] : record->progress) {
            if (!done && LessonPlan::levelOf(levels, id) == lowest) return record;
        }
    }
    // Reached when every pending challenge has a level above 100, so that none matches the
    // starting value.
    return candidates.front();
}

// Takes the first unfinished entry in the stored order, so the order of the plan decides. An empty
// id means everything is done, which does not happen for a record that pickWord has just returned.
std::string FSMLessonStatePreChallenge::pickChallenge(const LessonProgressDataModel& progress) {
    for (const auto& [id, done] : progress.progress) {
        if (!done) return id;
    }
    return "";
}

void FSMLessonStatePreChallenge::awake() {
    _showingFlashCard = false;
    _showingTip = false;
    _showingVideo = false;
}

void FSMLessonStatePreChallenge::start() {
    // Cleared on every entry, because the flag may still be set from the super challenge before.
    // The super challenge path sets it again; word and grammar challenges leave it false.
    _controller->model().isSuperChallenge = false;
    _setNextWord();
    if (_validChallenges) {
        _setNextChallenge();
    } else {
        _setNextSuperChallenge();
    }
}

void FSMLessonStatePreChallenge::_setNextWord() {
    auto& model = _controller->model();
    // An empty word takes the place of null, so the code that follows can read its fields without
    // a test, even when the lesson does not know the chosen id.
    _currentWordData = std::make_shared<WordDataModel>();
    _validChallenges = pickWord(model.lessonProgress, _controller->isPhonicsCategory());
    if (!_validChallenges) return;
    if (auto word = _controller->lessonWord(_validChallenges->wordID)) _currentWordData = word;
}

void FSMLessonStatePreChallenge::_setNextChallenge() {
    // The id is chosen before the flash card opens, because pressing continue there goes straight
    // to the challenge with whatever is stored.
    _selectedChallengeID = pickChallenge(*_validChallenges);
    // The card is shown on a word's first challenge only. Later ones load the audio without
    // playing it, so that the challenge can start quietly.
    if (_validChallenges->wordShown) {
        _setWordAudio(false);
        _goToChallenge();
        return;
    }
    _setWordAudio(true);
    _showFlashCard();
}

void FSMLessonStatePreChallenge::_setWordAudio(bool play) {
    auto& model = _controller->model();
    // The old clip goes first; otherwise the previous word could be heard while the new recording
    // is loading or if this word has none.
    if (model.contentAudioSource) model.contentAudioSource->setClip(nullptr);
    if (_currentWordData->audioURL.empty() || !model.audioDownloadComponent) return;
    // A checked reference to the source is captured instead of the state, as the download may end
    // after the state has.
    engine::Ref<engine::AudioSource> source = model.contentAudioSource;
    model.audioDownloadComponent->downloadAudio(
        _currentWordData->audioURL, DataDefsManager::instance().cacheDefs.wordAudioCache,
        [source, play](std::shared_ptr<engine::AudioClip> clip) {
            if (!source) return;
            source->setClip(std::move(clip));
            // An empty clip is possible when the download fails, so it is tested before playing.
            // Stopping first makes the recording start from its beginning.
            if (play && source->clip()) {
                source->stop();
                source->play();
            }
        });
}

// Loads a super or grammar challenge's recording without playing it. An empty address still
// removes the previous clip, so the challenge starts with none.
void FSMLessonStatePreChallenge::_setChallengeAudio(const std::string& file) {
    auto& model = _controller->model();
    if (model.contentAudioSource) model.contentAudioSource->setClip(nullptr);
    if (file.empty() || !model.audioDownloadComponent) return;
    engine::Ref<engine::AudioSource> source = model.contentAudioSource;
    model.audioDownloadComponent->downloadAudio(file, DataDefsManager::instance().cacheDefs.wordAudioCache,
                                                [source](std::shared_ptr<engine::AudioClip> clip) {
                                                    if (source) source->setClip(std::move(clip));
                                                });
}

// Presents a new word and waits for continue, which leads to the challenge already chosen.
void FSMLessonStatePreChallenge::_showFlashCard() {
    auto& model = _controller->model();
    auto& area = model.flashcardAreaComponent;
    if (!area) {
        // Without a card area the word counts as shown, and the challenge starts at once.
        _validChallenges->wordShown = true;
        _goToChallenge();
        return;
    }
    _controller->toggleCanvasType(true);
    // Tells destroy to stop the audio, remove the listeners and turn the card back.
    _showingFlashCard = true;
    // The tip, the video preview and the card share one area, so what an earlier visit left open
    // is hidden.
    if (area->grammarTipArea) area->grammarTipArea->gameObject()->setActive(false);
    if (area->videoPreviewComponent) area->videoPreviewComponent->gameObject()->setActive(false);
    area->addListenerOnContinue(Callback(this, &FSMLessonStatePreChallenge::_onContinue, "_onContinue"));

    const bool phonics = _controller->isPhonicsCategory();
    const std::string headerID = phonics ? "LNewTitle" : "LNewWordTitle";
    const std::string goID = phonics ? "LPreChallengeGoUnlocalised" : "LPreChallengeGo";
    const bool landscape = _controller->isLandscapeLesson();
    area->initScreen(text(headerID), text(goID), landscape, _currentWordData->iconURL,
                     !_currentWordData->videoURL.empty());
    if (landscape && model.quitPopUp) model.quitPopUp->setRotation(true);
    _controller->setSourceTextComponent(area->headerText.get(), headerID);
    _controller->setSourceTextComponent(area->goButtonText.get(), "LPreChallengeGo");
    // In landscape lessons the separate word display is left out.
    if (!landscape) area->showWord(_currentWordData->targetWord, _currentWordData->sourceWord);
    if (auto* card = area->wordCard()) {
        // The card's callback gets the controller and not this state, so it does not depend on the
        // state still being there when it is called.
        FSMLessonController* flow = _controller;
        card->initWord(_currentWordData, 0, false, !_currentWordData->videoURL.empty(),
                       !_currentWordData->audioURL.empty(), false, false, false, nullptr, nullptr,
                       [flow](bool useCamera) { flow->toggleCanvasType(useCamera); });
        card->addListenerOnWordButtonPress(WordCardListener(this, &FSMLessonStatePreChallenge::_onNoteButtonPress,
                                                            "_onNoteButtonPress"));
        // The photo is preferred and the icon fills in for it. If the word has neither, no picture
        // is requested.
        const std::string& picture = !_currentWordData->photoURL.empty() ? _currentWordData->photoURL : _currentWordData->iconURL;
        if (!picture.empty() && card->noteGenerator) {
            // The note is captured as a checked reference, since the picture may come after the
            // card has gone.
            engine::Ref<NoteGeneratorComponent> note = card->noteGenerator;
            CacheManager::instance().getImageFromCache(
                picture, DataDefsManager::instance().cacheDefs.wordPindletsCache, CacheManager::getFileNamefromURL(picture),
                [note, phonics](std::shared_ptr<engine::Texture> texture) {
                    if (note) note->setIconImage(texture, phonics, false);
                });
        }
        _controller->setSourceTextComponent(card->playAudioButtonText.get(), "audio");
        _controller->setSourceTextComponent(card->playVideoButtonText.get(), "video");
    }

    _showScreen();
    // The mark sits on the record shared with the lesson's progress map, so it is still there when
    // a later pass picks the same word.
    _validChallenges->wordShown = true;
}

void FSMLessonStatePreChallenge::_showScreen() {
    if (auto& screens = _controller->model().screenController) screens->GoToScreen(FSMLessonModel::preChallengeScreen);
}

void FSMLessonStatePreChallenge::_onContinue(const LessonStartEvent&) { _goToChallenge(); }

// Serves both buttons on the card: play audio is handled by name and any other option counts as
// the video. The press goes to analytics even if there was nothing to play.
void FSMLessonStatePreChallenge::_onNoteButtonPress(const WordCarouselItemButtonPressEvent& eventData) {
    auto& model = _controller->model();
    std::string buttonID;
    if (eventData.optionID == WordCarouselItemComponent::WordButtonOptions::PlayAudio) {
        buttonID = "audio";
        // Until the download has delivered a clip the button has no audible effect.
        if (model.contentAudioSource && model.contentAudioSource->clip()) {
            model.contentAudioSource->stop();
            model.contentAudioSource->play();
        }
    } else {
        buttonID = "video";
        _playVideo(eventData.optionButton, _currentWordData->videoURL, _currentWordData->videoFlashCard);
    }
    if (model.analyticsComponent) {
        model.analyticsComponent->onLessonFlashCardButtonPress(FSMLessonController::journeyLanguageID(),
                                                               FSMLessonController::selectedCategoryID(),
                                                               _controller->lessonID(), _currentWordData->wordID,
                                                               buttonID);
    }
}

// Fetches the video and then plays it from the local cache path. The callback captures values and
// checked references but not this state, so it can finish after the learner has moved on.
void FSMLessonStatePreChallenge::_playVideo(engine::Button* optionButton, const std::string& videoURL, bool sillyiOSFix) {
    auto& model = _controller->model();
    if (videoURL.empty() || !model.languagesDownloadComponent) return;
    const std::string& folder = DataDefsManager::instance().cacheDefs.wordVideoCache;
    const std::string fileName = CacheManager::getFileNamefromURL(videoURL);
    // Built from the same folder and file name that the download receives, because playback uses
    // this path and not the bytes passed to the callback.
    const std::string localPath = FSMLessonController::cachePath(folder, fileName);
    engine::Ref<PopUpDialogControllerStandard> offline = model.preChallengeOfflinePopUp;
    // While the video comes, its button fills and cannot be pressed again.
    engine::Ref<engine::Button> button(optionButton);
    engine::Ref<TimedRadialFillComponent> fill(
        button ? button->gameObject()->getComponentInChildren<TimedRadialFillComponent>(true) : nullptr);
    if (fill) fill->startFill();
    if (button) button->interactable = false;
    model.languagesDownloadComponent->startDownloadVideo(
        videoURL, folder, fileName,
        [localPath, sillyiOSFix, offline, button, fill](std::shared_ptr<std::vector<uint8_t>> bytes) {
            // Released before the result is examined, so the button works again after a failure as
            // well.
            if (button) button->interactable = true;
            if (fill) {
                fill->stopFill();
                fill->reset(true);
            }
            // Missing or empty bytes count as a failed download and lead to the offline message,
            // if that pop-up exists.
            if (bytes && !bytes->empty()) {
                FSMLessonController::playFullScreenVideo("file://" + localPath, sillyiOSFix);
                return;
            }
            if (!offline) return;
            offline->gameObject()->setActive(true);
            offline->setText(DataDefsManager::instance().text("LOfflineVideoHeader"),
                             DataDefsManager::instance().text("LOfflineVideoBody"));
        });
}

void FSMLessonStatePreChallenge::_goToChallenge() {
    // For super and grammar challenges the progress record is null and the word is empty; a word
    // challenge brings its own record.
    _controller->goToChallenge(_currentWordData, _validChallenges, _selectedChallengeID);
}

// Goes through the kinds of super challenge in a fixed order and serves the first item of the
// first list that is not empty. The item is read but not removed here, so one kind keeps being
// chosen until its list is empty. When all lists are empty, the grammar challenges get their turn.
void FSMLessonStatePreChallenge::_setNextSuperChallenge() {
    auto& model = _controller->model();
    auto& lists = *model.superChallengeList;
    // Sets everything a super challenge needs before the hand-over: its recording, the flag, the
    // id, and an empty word with no progress record, so nothing of the previous word is carried
    // along.
    auto serve = [&](const std::string& id, const std::string& audioURL) {
        _setChallengeAudio(audioURL);
        model.isSuperChallenge = true;
        _selectedChallengeID = id;
        _currentWordData = std::make_shared<WordDataModel>();
        _validChallenges = nullptr;
        _goToChallenge();
    };
    if (!lists.sentenceGapFillChallenges.empty()) return serve("SUPER_CHALLENGE_4", lists.sentenceGapFillChallenges.front()->audioURL);
    if (!lists.sentenceChallenges.empty()) return serve("SUPER_CHALLENGE_1", lists.sentenceChallenges.front()->audioURL);
    if (!lists.sentenceAudioChallenges.empty()) return serve("SUPER_CHALLENGE_3", lists.sentenceAudioChallenges.front()->audioURL);
    if (!lists.writingChallenges.empty()) return serve("SUPER_CHALLENGE_6", lists.writingChallenges.front()->audioURL);
    if (!lists.multipleChoiceChallenges.empty()) return serve("SUPER_CHALLENGE_5", lists.multipleChoiceChallenges.front()->audioURL);
    // This and the kinds above it require the first entry of their list to be non-null, as its
    // audio address is read directly.
    if (!lists.listeningComprehensionChallenges.empty()) {
        return serve("SUPER_CHALLENGE_7", lists.listeningComprehensionChallenges.front()->audioURL);
    }
    if (!lists.conversationChallenges.empty()) {
        // Its audio was fetched when the lesson was loaded.
        model.isSuperChallenge = true;
        _selectedChallengeID = "SUPER_CHALLENGE_2";
        _currentWordData = std::make_shared<WordDataModel>();
        _validChallenges = nullptr;
        return _goToChallenge();
    }
    _setNextGrammarChallenge();
}

// Moves through the grammar part: the video, then for each group its tip and its challenges. A
// pass either returns, marks the video as played or removes an empty group, so the loop ends. It
// is entered again from the continue handlers of the tip and the video.
void FSMLessonStatePreChallenge::_setNextGrammarChallenge() {
    auto& model = _controller->model();
    while (true) {
        // A lesson that is not a grammar lesson, or has no group left, is complete at this point.
        if (!model.selectedLessonData || !model.selectedLessonData->isGrammarLesson || model.grammarChallengeList.empty()) {
            return _onLessonComplete();
        }
        if (!model.lessonVideoPlayed) {
            const std::string& videoURL = model.selectedLessonData->grammarLessonData->videoURL;
            const std::string path = FSMLessonController::cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache,
                                                                   CacheManager::getFileNamefromURL(videoURL));
            // The file must already be on the device; nothing is downloaded here. The two
            // component tests allow _showVideo to use the area and its preview without testing
            // them.
            if (engine::platform::Files::exists(path) && model.flashcardAreaComponent &&
                model.flashcardAreaComponent->videoPreviewComponent) {
                return _showVideo(path);
            }
            // A video that is not on the device is passed over for the whole lesson.
            model.lessonVideoPlayed = true;
            continue;
        }
        auto group = model.grammarChallengeList.front();
        if (group->grammarTip) {
            auto tip = group->grammarTip;
            // The tip is taken off its group before it is shown, so the call made on continue
            // finds none and goes on to the challenges. A tip without text is used up silently.
            group->grammarTip = nullptr;
            if (LessonTipAreaComponent::hasText(*tip)) return _showTip(tip);
        }
        // The group has no challenges left, so it is removed and the loop looks at the next one,
        // or finishes if it was the last.
        if (group->challenges.empty()) {
            model.grammarChallengeList.erase(model.grammarChallengeList.begin());
            continue;
        }
        const auto& item = group->challenges.front();
        std::string audioURL;
        // The id and the audio address follow from the item's runtime type. The casts are tried in
        // order and the first that succeeds decides, so the order matters if one of these types
        // derives from another.
        if (auto letters = std::dynamic_pointer_cast<LessonSuperChallengeSentenceLetterData>(item)) {
            _selectedChallengeID = "GRAMMAR_CHALLENGE_1";
            audioURL = letters->audioURL;
        } else if (auto words = std::dynamic_pointer_cast<LessonSuperChallengeSentenceWordData>(item)) {
            _selectedChallengeID = "GRAMMAR_CHALLENGE_2";
            audioURL = words->audioURL;
        } else if (auto sentence = std::dynamic_pointer_cast<LessonSuperChallengeSentenceData>(item)) {
            _selectedChallengeID = "GRAMMAR_CHALLENGE_3";
            audioURL = sentence->audioURL;
        } else {
            // An item of another type, or a null one, cannot be served and ends the lesson part
            // here.
            return _onLessonComplete();
        }
        _setChallengeAudio(audioURL);
        _currentWordData = std::make_shared<WordDataModel>();
        _validChallenges = nullptr;
        return _goToChallenge();
    }
}

void FSMLessonStatePreChallenge::_showTip(const std::shared_ptr<LessonTipDataModel>& tipData) {
    auto& model = _controller->model();
    auto* card = model.flashcardAreaComponent ? model.flashcardAreaComponent->grammarTipArea.get() : nullptr;
    // With no card to show it on, the tip is skipped. Calling back is fine because the tip has
    // already been removed from its group, so the same one is not found again.
    if (!card) return _setNextGrammarChallenge();
    _showingTip = true;
    card->gameObject()->setActive(true);
    // The word's panel lies in the same area and would otherwise stay visible along with the tip.
    if (auto& panel = model.flashcardAreaComponent->flashCardPanel) panel->setActive(false);
    card->addListenerOnContinue(Callback(this, &FSMLessonStatePreChallenge::_onTipContinue, "_onTipContinue"));
    card->initTip(tipData, "", text("LTipGo"), false, LessonTipAreaComponent::tipTypeOf(tipData->type), false,
                  _controller->localiseLesson());
    _showScreen();
}

void FSMLessonStatePreChallenge::_showVideo(const std::string& videoPath) {
    auto& model = _controller->model();
    auto& area = *model.flashcardAreaComponent;
    _showingVideo = true;
    // Marked before playback, so that continue leads on to the tips and challenges and not back to
    // the video.
    model.lessonVideoPlayed = true;
    _controller->toggleCanvasType(true);
    area.videoPreviewComponent->gameObject()->setActive(true);
    if (area.flashCardPanel) area.flashCardPanel->setActive(false);
    if (area.grammarTipArea) area.grammarTipArea->gameObject()->setActive(false);
    area.addListenerOnContinue(Callback(this, &FSMLessonStatePreChallenge::_onVideoContinue, "_onVideoContinue"));
    // The video may come before any flash card has worded the continue button.
    if (area.goButtonText) {
        area.goButtonText->setText(text("LPreChallengeGo"));
        _controller->setSourceTextComponent(area.goButtonText.get(), "LPreChallengeGo");
    }
    FSMLessonController* flow = _controller;
    engine::Ref<LinearScreenControllerComponent> screens = model.screenController;
    // The callbacks hold the controller, the screens and the path, not this state. The first
    // restores the canvas and returns to the pre-challenge screen; the second plays the file full
    // screen.
    area.videoPreviewComponent->setFrame(
        videoPath,
        [flow, screens] {
            flow->toggleCanvasType(false);
            if (screens) screens->GoToScreen(FSMLessonModel::preChallengeScreen);
        },
        [videoPath] { FSMLessonController::playFullScreenVideo("file://" + videoPath, false); });
    _showScreen();
}

void FSMLessonStatePreChallenge::_onVideoContinue(const LessonStartEvent&) {
    auto& model = _controller->model();
    auto& area = *model.flashcardAreaComponent;
    // Removed before moving on, because the next step may use the same area again and this handler
    // must not answer its continue button.
    area.removeListenerOnContinue(Callback(this, &FSMLessonStatePreChallenge::_onVideoContinue, "_onVideoContinue"));
    if (area.videoPreviewComponent) area.videoPreviewComponent->gameObject()->setActive(false);
    // Cleared so that destroy does not take the listener off a second time.
    _showingVideo = false;
    _setNextGrammarChallenge();
    _controller->toggleCanvasType(false);
}

void FSMLessonStatePreChallenge::_onTipContinue(const LessonStartEvent&) {
    auto& model = _controller->model();
    if (auto* card = model.flashcardAreaComponent ? model.flashcardAreaComponent->grammarTipArea.get() : nullptr) {
        card->removeListenerOnContinue(Callback(this, &FSMLessonStatePreChallenge::_onTipContinue, "_onTipContinue"));
        // Clears the tables built for this tip, so the next tip starts without them.
        card->destroyTables();
    }
    _showingTip = false;
    // The tip is no longer on its group, so this goes on to the group's challenges, or to the next
    // group if it has none.
    _setNextGrammarChallenge();
}

void FSMLessonStatePreChallenge::_onLessonComplete() { _controller->stateChange(FSMLessonStates::Results); }

// Undoes what the shown screens set up, guided by the flags. The listeners are bound to this
// object, so any left on the longer-lived components would call into a state that has gone.
void FSMLessonStatePreChallenge::destroy() {
    auto& model = _controller->model();
    if (_showingFlashCard && model.flashcardAreaComponent) {
        if (model.contentAudioSource) model.contentAudioSource->stop();
        model.flashcardAreaComponent->removeListenerOnContinue(
            Callback(this, &FSMLessonStatePreChallenge::_onContinue, "_onContinue"));
        if (auto& card = model.flashcardAreaComponent->flashCard) {
            card->removeListenerOnWordButtonPress(
                WordCardListener(this, &FSMLessonStatePreChallenge::_onNoteButtonPress, "_onNoteButtonPress"));
            // The next word finds the card on its front and without this word's video picture.
            if (card->noteGenerator) card->noteGenerator->setFlip(NoteGeneratorComponent::NoteFlipSides::Front, 0);
            // The preview is cleaned up only for words whose video is on the card itself.
            if (_currentWordData && _currentWordData->videoFlashCard && card->videoFlashCard) {
                if (auto* preview = card->videoFlashCard->getComponent<LessonVideoPreviewComponent>()) preview->cleanupFrame();
            }
        }
    }
    // Still set if the state ends while the video is open; normally continue has cleared it. The
    // tip flag below works the same way.
    if (_showingVideo && model.flashcardAreaComponent) {
        model.flashcardAreaComponent->removeListenerOnContinue(
            Callback(this, &FSMLessonStatePreChallenge::_onVideoContinue, "_onVideoContinue"));
    }
    if (_showingTip && model.flashcardAreaComponent && model.flashcardAreaComponent->grammarTipArea) {
        model.flashcardAreaComponent->grammarTipArea->removeListenerOnContinue(
            Callback(this, &FSMLessonStatePreChallenge::_onTipContinue, "_onTipContinue"));
    }
    // Stops the sound on every way out but leaves the clip on the source, so the recording loaded
    // for the challenge is kept.
    if (model.contentAudioSource) model.contentAudioSource->stop();
    // Switches back the canvas type that the flash card or the video had turned on.
    _controller->toggleCanvasType(false);
}
