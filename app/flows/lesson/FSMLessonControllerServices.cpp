// The services that lesson states and challenges share: the tips screen, instruction and
// conversation audio, switchable texts, localisation and the super-challenge question.

#include <filesystem>

#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/flows/lesson/FSMLessonController.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "engine/video/FullScreenMovie.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"

namespace {

using ContinueListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;
using AudioListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonTipAudioEvent>;

// Gives null for a missing controller, an index out of range or an empty slot. The sign is tested
// before the cast, since a negative index would turn into a huge unsigned one.
engine::RectTransform* screenAt(const engine::Ref<LinearScreenControllerComponent>& screens, int32_t index) {
    if (!screens || index < 0 || static_cast<size_t>(index) >= screens->Screens.size()) return nullptr;
    return screens->Screens[static_cast<size_t>(index)].get();
}

}  // namespace

std::string FSMLessonController::cachePath(const std::string& folder, const std::string& fileName) {
    // The parts are joined as they stand, so the folder must bring its own separators.
    return engine::platform::DataFolder::path() + folder + fileName;
}

void FSMLessonController::fetchAndPlayWordAudio(const std::string& audioURL) {
    auto& model = this->model();
    if (audioURL.empty() || !model.audioDownloadComponent) return;
    // The callback may run after this method has returned, so it holds its own reference to the
    // source and does not use the controller.
    engine::Ref<engine::AudioSource> source = model.contentAudioSource;
    model.audioDownloadComponent->downloadAudio(audioURL, DataDefsManager::instance().cacheDefs.wordAudioCache,
                                                [source](std::shared_ptr<engine::AudioClip> clip) {
                                                    if (!source || !clip) return;
                                                    source->setClip(clip);
                                                    source->play();
                                                });
}

// Works as a switch: the first call lays the tips out as a stack of cards on the tips screen, and
// a call while they are showing closes them. Each Continue takes one card off the top until
// _onAllTipsEnd returns to the challenge.
void FSMLessonController::onGoToTips() {
    auto& model = this->model();
    std::vector<std::shared_ptr<LessonTipDataModel>> tips;
    std::string videoPath;
    if (model.selectedLessonData && model.selectedLessonData->isGrammarLesson) {
        if (const auto& grammar = model.selectedLessonData->grammarLessonData) {
            // The order here is the reverse of the reading order, because the card added last lies
            // on top. With both tips present, the non-exception tip is read first as 1/2 and the
            // exception tip second as 2/2.
            for (const auto& part : {grammar->exceptionData, grammar->nonExceptionData}) {
                if (part && part->grammarTip && LessonTipAreaComponent::hasText(*part->grammarTip)) {
                    tips.push_back(part->grammarTip);
                }
            }
            if (!grammar->videoURL.empty()) {
                const std::string path = cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache,
                                                   CacheManager::getFileNamefromURL(grammar->videoURL));
                // The video is offered only if its file is already in the cache; nothing is
                // fetched here.
                if (engine::platform::Files::exists(path)) videoPath = path;
            }
        }
    } else if (model.selectedLessonData) {
        tips = model.selectedLessonData->tips;
    }
    // With nothing to show, the learner stays on the challenge.
    if (tips.empty() && videoPath.empty()) return;
    if (_showingTips) {
        _onAllTipsEnd();
        return;
    }
    engine::RectTransform* screen = screenAt(model.screenController, FSMLessonModel::tipsListScreen);
    auto source = engine::Resources::load<engine::GameObject>(model.tipTemplate);
    // A missing card template stops the screen only when there are cards to make, so a lesson with
    // just a video can still go on.
    if (!screen || (!source && !tips.empty())) return;
    _showingTips = true;
    model.screenController->GoToScreen(FSMLessonModel::tipsListScreen);
    const size_t count = tips.size();
    // Cards are numbered backwards to match the stack: three tips are created as 3/3, 2/3 and 1/3,
    // and 1/3 ends up on top.
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* made = engine::instantiate(source.get(), screen, false);
        auto* card = made->getComponent<LessonTipAreaComponent>();
        if (!card || !tips[i]) continue;
        const auto& tip = tips[i];
        // The audio argument is true only when the tip's audio names a word of this lesson, the
        // same look-up that _onAllTipAudio makes before it plays anything. Tips of grammar lessons
        // are not localised, because localiseLesson is false for them.
        card->initTip(tip, std::to_string(count - i) + "/" + std::to_string(count),
                      DataDefsManager::instance().text("LTipNext"), lessonWord(tip->tipAudio) != nullptr,
                      LessonTipAreaComponent::tipTypeOf(tip->type), true, localiseLesson());
        card->addListenerOnContinue(ContinueListener(this, &FSMLessonController::_onAllTipsContinue, "_onAllTipsContinue"));
        card->addListenerOnAudio(AudioListener(this, &FSMLessonController::_onAllTipAudio, "_onAllTipAudio"));
    }
    // Added after the cards, so the video lies on top and the first Continue removes it before any
    // tip.
    if (!videoPath.empty()) _showTipVideo(*screen, videoPath);
    if (model.analyticsComponent) {
        model.analyticsComponent->onSuperChallengeShowTips(journeyLanguageID(), selectedCategoryID(), lessonID());
    }
}

// Puts the video in a panel that is one more child of the tips screen and shares the cards'
// Continue handler, so _onAllTipsContinue can take it off the stack like a card.
void FSMLessonController::_showTipVideo(engine::RectTransform& screen, const std::string& videoPath) {
    auto& model = this->model();
    auto container = engine::Resources::load<engine::GameObject>(model.tipVideoContainer);
    auto player = engine::Resources::load<engine::GameObject>(model.tipVideoPlayer);
    // Both templates are checked before anything changes, so a missing one leaves the canvas and
    // the screen as they were.
    if (!container || !player) return;
    toggleCanvasType(true);
    engine::GameObject* panelObject = engine::instantiate(container.get(), &screen, false);
    // Anchors from 0 to 1 with zero offsets stretch the panel over the whole screen, whatever its
    // size.
    if (auto* rect = panelObject->rectTransform()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    if (auto* panel = panelObject->getComponent<GrammarPanelContainerComponent>()) {
        panel->showButton();
        panel->addListenerOnContinue(ContinueListener(this, &FSMLessonController::_onAllTipsContinue, "_onAllTipsContinue"));
    }
    engine::GameObject* playerObject = engine::instantiate(player.get(), panelObject->transform(), false);
    // Keeps the template's horizontal anchors and takes the middle 60% of the height: in a panel
    // 1000 units high, the player spans 200 to 800.
    if (auto* rect = playerObject->rectTransform()) {
        rect->anchorMin = {rect->anchorMin.x, 0.2f};
        rect->anchorMax = {rect->anchorMax.x, 0.8f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    playerObject->setActive(true);
    if (auto* preview = playerObject->getComponent<LessonVideoPreviewComponent>()) {
        const std::string address = "file://" + videoPath;
        // The first callback undoes the canvas switch made above, and the second plays the same
        // file. Both hold a plain pointer to the controller, which must therefore outlive the
        // preview.
        preview->setFrame(address, [this] { toggleCanvasType(false); }, [this, address] { _playTipVideo(address); });
    }
}

// Ignores the event's content and always acts on the last child, which is the card on top. An
// empty screen is left alone.
void FSMLessonController::_onAllTipsContinue(const LessonStartEvent&) {
    engine::RectTransform* screen = screenAt(model().screenController, FSMLessonModel::tipsListScreen);
    if (!screen || screen->childCount() == 0) return;
    engine::GameObject* top = screen->getChild(screen->childCount() - 1)->gameObject();
    if (auto* card = top->getComponent<LessonTipAreaComponent>()) {
        // The listeners are described exactly as when they were added, and are removed while the
        // card still exists.
        card->removeListenerOnContinue(ContinueListener(this, &FSMLessonController::_onAllTipsContinue, "_onAllTipsContinue"));
        card->removeListenerOnAudio(AudioListener(this, &FSMLessonController::_onAllTipAudio, "_onAllTipAudio"));
    }
    // The video panel was subscribed to Continue only, so there is no audio listener to remove.
    if (auto* panel = top->getComponent<GrammarPanelContainerComponent>()) {
        panel->removeListenerOnContinue(ContinueListener(this, &FSMLessonController::_onAllTipsContinue, "_onAllTipsContinue"));
    }
    // Read before the destroy, so the test does not depend on when the child actually leaves the
    // list.
    const bool last = screen->childCount() == 1;
    engine::destroy(top);
    if (last) _onAllTipsEnd();
}

// Serves both the last Continue and the early close from onGoToTips, so it has to cope with cards
// that are still on the screen.
void FSMLessonController::_onAllTipsEnd() {
    auto& model = this->model();
    if (engine::RectTransform* screen = screenAt(model.screenController, FSMLessonModel::tipsListScreen)) {
        // The children are gathered first, because destroying them while walking the screen's own
        // list could change that list under the loop.
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : screen->children()) children.push_back(child->gameObject());
        for (engine::GameObject* child : children) engine::destroy(child);
    }
    if (model.screenController) model.screenController->GoToScreen(FSMLessonModel::challengeScreen);
    // Cleared even when the screen is missing; otherwise the next onGoToTips would try to close
    // tips instead of opening them.
    _showingTips = false;
}

void FSMLessonController::_onAllTipAudio(const LessonTipAudioEvent& eventData) {
    // Audio that names no word of the lesson is ignored.
    if (auto word = lessonWord(eventData.audioID)) fetchAndPlayWordAudio(word->audioURL);
}

void FSMLessonController::playFullScreenVideo(const std::string& address, bool videoFlashCard) {
    // The cache manager's number is cast directly to the player's control mode, so the two sets of
    // values must agree.
    const int32_t mode = CacheManager::instance().getHandheldVideoType(videoFlashCard);
    engine::FullScreenMovie::play(address, UserDataManager::instance().getVideoBGColour().toColor(),
                                  static_cast<engine::FullScreenMovieControlMode>(mode));
}

void FSMLessonController::_playTipVideo(const std::string& videoPath) {
    playFullScreenVideo(videoPath, false);
    if (!GameSettingsManager::instance().isStandalone()) return;
    toggleCanvasType(true);
    if (auto* panel = model().standaloneVideoPlayer.get()) panel->showVideo(videoPath, false);
}

bool FSMLessonController::showInstructionAudio() const { return UserDataManager::instance().userIsStudent(); }

// Asks for the instruction clips of all challenges ahead of time, for students only. A category
// without an instruction address has nothing to fetch.
void FSMLessonController::downloadAudioInstructions() {
    if (!UserDataManager::instance().userIsStudent() || !model().languageDownloadComponent) return;
    auto address = LanguageDataManager::instance().getAudioInstructionURL(selectedCategoryID());
    if (!address || address->empty()) return;
    model().languageDownloadComponent->startDownloadLessonAudioInstructions(
        *address, DataDefsManager::instance().getChallengeAudioInstructionURLs());
}

bool FSMLessonController::audioInstructionExists() const {
    // The file name follows the same pattern as in playInstructionAudio: for CHALLENGE_46 it is
    // CHALLENGE_46.ogg.
    return engine::platform::Files::exists(
        cachePath(DataDefsManager::instance().cacheDefs.audioInstructionsCache, model().selectedChallengeID + ".ogg"));
}

void FSMLessonController::playInstructionAudio() {
    auto& model = this->model();
    auto address = LanguageDataManager::instance().getAudioInstructionURL(selectedCategoryID());
    // The press is reported even if no clip can be played afterwards.
    if (model.analyticsComponent) {
        model.analyticsComponent->onAudioInstructionsButtonPress(selectedCategoryID(), lessonID(),
                                                                 model.selectedChallengeID);
    }
    if (!address || !model.audioDownloadComponent) return;
    engine::Ref<engine::AudioSource> source = model.instructionAudioSource;
    // The file name is appended directly, so the category's address must already end with its
    // separator.
    model.audioDownloadComponent->downloadAudio(*address + model.selectedChallengeID + ".ogg",
                                                DataDefsManager::instance().cacheDefs.audioInstructionsCache,
                                                [source](std::shared_ptr<engine::AudioClip> clip) {
                                                    // The source is tested when the clip arrives, not
                                                    // when the button is pressed. Several quick presses
                                                    // therefore neither restart nor cut off an
                                                    // instruction that is already playing.
                                                    if (!source || !clip || clip->length() <= 0 || source->isPlaying()) return;
                                                    source->setClip(clip);
                                                    source->play();
                                                });
}

void FSMLessonController::downloadConversationAudio() {
    auto& model = this->model();
    if (!model.selectedLessonData || model.selectedLessonData->isGrammarLesson || !model.languageDownloadComponent) {
        return;
    }
    std::vector<std::string> addresses;
    // Collects the addresses of all conversations into one request, and makes no request when
    // there are none. The super-challenge lists must be set by the time this runs.
    for (const auto& item : model.superChallengeList->conversationChallenges) {
        if (item) addresses.insert(addresses.end(), item->audioURLs.begin(), item->audioURLs.end());
    }
    if (!addresses.empty()) model.languageDownloadComponent->startConversationAudioDownload(addresses);
}

void FSMLessonController::onSourceTranslate() {
    // Converters set up by setSourceTextComponent are reached through the dispatcher, while the
    // sign-out button is told directly.
    if (model().eventsDispatcher) model().eventsDispatcher->dispatch(SourceTextEvent());
    if (model().signOutButton) model().signOutButton->onSourceTextChanged();
}

SourceTextConverter* FSMLessonController::setSourceTextComponent(engine::Text* obj, const std::string& id,
                                                                 std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!obj) return nullptr;
    auto* converter = obj->gameObject()->getComponent<SourceTextConverter>();
    // Reuses a converter already on the object, so calling this again for the same text changes
    // its ID and replacements instead of adding a second converter that would write to the same
    // text.
    if (!converter) converter = obj->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = obj;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::move(replace);
    // Comes after the fields are filled, so init can rely on them. Without a dispatcher the
    // converter is set up but not initialised.
    if (model().eventsDispatcher) converter->init(model().eventsDispatcher);
    return converter;
}

// Every condition must hold: the user is a student, the source language differs from the target,
// the language is marked EAL, and the lesson is neither phonics nor grammar. With no lesson
// selected, the grammar condition counts as met.
bool FSMLessonController::localiseLesson() const {
    const auto& languageID = UserDataManager::instance().journeyLanguageID();
    auto& content = LanguageDataManager::instance();
    return UserDataManager::instance().userIsStudent() && !content.sourceIsTarget(languageID) &&
           content.isEAL(languageID) && !isPhonicsCategory() &&
           !(model().selectedLessonData && model().selectedLessonData->isGrammarLesson);
}

// Reads the front item of the list that belongs to the selected challenge, so it must be called
// before updateLessonProgress removes or moves that item. The super-challenge lists must already
// be set. An empty list, a missing text or an ID without a branch here, such as SUPER_CHALLENGE_3,
// gives an empty string.
std::string FSMLessonController::getLessonSuperChallengeQuestion() const {
    const auto& lists = *model().superChallengeList;
    const std::string& id = model().selectedChallengeID;
    auto firstOf = [](const auto& list) { return list.empty() ? nullptr : list.front(); };
    if (id == "SUPER_CHALLENGE_1") {
        auto item = firstOf(lists.sentenceChallenges);
        return item ? item->source.value_or("") : "";
    }
    if (id == "SUPER_CHALLENGE_2") {
        auto item = firstOf(lists.conversationChallenges);
        return item ? item->question.value_or("") : "";
    }
    if (id == "SUPER_CHALLENGE_4") {
        auto item = firstOf(lists.sentenceGapFillChallenges);
        return item ? item->displaySentence : "";
    }
    if (id == "SUPER_CHALLENGE_5") {
        auto item = firstOf(lists.multipleChoiceChallenges);
        return item ? item->question : "";
    }
    if (id == "SUPER_CHALLENGE_6") {
        auto item = firstOf(lists.writingChallenges);
        return item ? item->question : "";
    }
    if (id == "SUPER_CHALLENGE_7") {
        auto item = firstOf(lists.listeningComprehensionChallenges);
        return item ? item->question : "";
    }
    return "";
}
