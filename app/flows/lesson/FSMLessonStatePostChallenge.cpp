/*
 * Settles what follows a finished challenge before the next one is chosen. In awake the word just
 * played is crossed off the waiting tips; start then refreshes the bar and shows at most one tip.
 * Whether or not there was a tip, control passes through _onMotivation, which either opens the
 * pop-up or leaves at once. Tip audio and the pop-up's completion can arrive after the state has
 * ended, so those callbacks hold references or a liveness token instead of the state itself.
 */
#include "app/flows/lesson/FSMLessonStatePostChallenge.h"

#include <algorithm>

#include "app/challenges/ChallengeAreaComponent.h"
#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/MotivationController.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

using CloseListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;
using AudioListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonTipAudioEvent>;

}  // namespace

void FSMLessonStatePostChallenge::awake() {
    _tipShown = false;
    _tipReadTime = 0;
    _tipIndex = -1;
    _updateTips();
    auto& model = _controller->model();
    // The last challenge's clip is removed so that the tip's audio button stays silent until the
    // tip's own clip has arrived.
    if (model.contentAudioSource) model.contentAudioSource->setClip(nullptr);
}

void FSMLessonStatePostChallenge::_updateTips() {
    auto& model = _controller->model();
    // Super and grammar challenges are served with an empty word, so they bring no tip closer.
    if (model.isSuperChallenge || !model.currentWordData || model.currentWordData->wordID.empty()) return;
    for (auto& tip : model.tipsToShow) {
        if (!tip || !tip->showAfter) continue;
        auto& words = *tip->showAfter;
        auto found = std::find(words.begin(), words.end(), model.currentWordData->wordID);
        // A tip becomes due when its list runs empty: one waiting for two words is shown after
        // both have been played. One occurrence is removed per run, so a word listed twice has to
        // be played twice.
        if (found != words.end()) words.erase(found);
    }
}

void FSMLessonStatePostChallenge::start() {
    auto& model = _controller->model();
    if (model.showTipsButton) model.showTipsButton->setActive(false);
    _updateProgress();
    if (_isTipToShow()) {
        _showTip();
    } else {
        _onMotivation();
    }
}

void FSMLessonStatePostChallenge::_updateProgress() {
    auto& model = _controller->model();
    // Without challenges there is nothing to divide by, and the bar stays as it is. With 3 of 12
    // completed it is set to 0.25.
    if (!model.challengeAreaComponent || model.totalChallengeCount <= 0) return;
    model.challengeAreaComponent->updateLoadingBar(static_cast<float>(model.completedChallengeCount) /
                                                   static_cast<float>(model.totalChallengeCount));
}

// Takes the first due tip in list order and leaves its position in _tipIndex for _showTip and
// _onTipClose. If several are due together, the others wait for later challenges.
bool FSMLessonStatePostChallenge::_isTipToShow() {
    const auto& tips = _controller->model().tipsToShow;
    for (size_t i = 0; i < tips.size(); ++i) {
        if (tips[i] && (!tips[i]->showAfter || tips[i]->showAfter->empty())) {
            _tipIndex = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

void FSMLessonStatePostChallenge::_showTip() {
    auto& model = _controller->model();
    auto& card = model.tipAreaComponent;
    // Holds its own reference to the tip rather than one into the list.
    const auto tip = model.tipsToShow[static_cast<size_t>(_tipIndex)];
    if (!card) {
        // With no card to show it on, the tip is dropped; left in the list, it would be found due
        // again after the next challenge.
        model.tipsToShow.erase(model.tipsToShow.begin() + _tipIndex);
        _onMotivation();
        return;
    }
    _tipShown = true;
    _tipReadTime = 0;
    _tipReadTimeStopped = false;
    _tipType = LessonTipAreaComponent::tipTypeOf(tip->type);
    // The tip's audio is given as a reference to a lesson word, whose recording is used. If no
    // such word is found, the card is told there is no audio.
    auto word = _controller->lessonWord(tip->tipAudio);
    if (word) _setTipAudio(word->audioURL);
    card->initTip(tip, "", DataDefsManager::instance().text("LGraduationContinue"), word != nullptr, _tipType, false,
                  _controller->localiseLesson());
    _controller->setSourceTextComponent(card->goButtonText.get(), "LGraduationContinue");
    card->addListenerOnContinue(CloseListener(this, &FSMLessonStatePostChallenge::_onTipClose, "_onTipClose"));
    card->addListenerOnAudio(AudioListener(this, &FSMLessonStatePostChallenge::_onTipAudio, "_onTipAudio"));
    card->resetFlip();
    if (model.screenController) model.screenController->GoToScreen(FSMLessonModel::tipScreen);
}

void FSMLessonStatePostChallenge::_setTipAudio(const std::string& audioURL) {
    auto& model = _controller->model();
    if (audioURL.empty() || !model.audioDownloadComponent) return;
    // The callback captures the audio source and not the state, as the download may finish after
    // this state has gone. The source is tested again when the clip arrives.
    engine::Ref<engine::AudioSource> source = model.contentAudioSource;
    model.audioDownloadComponent->downloadAudio(audioURL, DataDefsManager::instance().cacheDefs.wordAudioCache,
                                                [source](std::shared_ptr<engine::AudioClip> clip) {
                                                    if (source) source->setClip(std::move(clip));
                                                });
}

void FSMLessonStatePostChallenge::update() {
    // Adds up frame times from the moment the tip is shown until it is closed; the sum goes to
    // analytics.
    if (_tipShown && !_tipReadTimeStopped) _tipReadTime += static_cast<float>(engine::Time::deltaTime());
}

void FSMLessonStatePostChallenge::_onTipAudio(const LessonTipAudioEvent&) {
    auto& source = _controller->model().contentAudioSource;
    if (source && source->clip()) source->play();
}

void FSMLessonStatePostChallenge::_onTipClose(const LessonStartEvent&) {
    auto& model = _controller->model();
    _tipReadTimeStopped = true;
    if (_tipIndex >= 0 && static_cast<size_t>(_tipIndex) < model.tipsToShow.size()) {
        // The tip is removed on closing, so it is shown once per lesson. Erasing moves the next
        // tip into the same position.
        model.tipsToShow.erase(model.tipsToShow.begin() + _tipIndex);
    }
    if (model.tipAreaComponent) {
        // Taken off straight away, so a further press on continue cannot run this handler again
        // and erase the tip that has moved up. The callback is built from the same object, method
        // and name that were used to add it.
        model.tipAreaComponent->removeListenerOnContinue(
            CloseListener(this, &FSMLessonStatePostChallenge::_onTipClose, "_onTipClose"));
    }
    if (model.analyticsComponent) {
        model.analyticsComponent->onLessonTipRead(FSMLessonController::journeyLanguageID(),
                                                  FSMLessonController::selectedCategoryID(), _controller->lessonID(),
                                                  TovikLibs::Generic::enumName(_tipType), _tipReadTime);
    }
    _onMotivation();
}

void FSMLessonStatePostChallenge::_onMotivation() {
    auto& model = _controller->model();
    // The streak has to be exactly six when this runs; at five or seven nothing is due. The shown
    // flag prevents a second pop-up if the streak is broken and reaches six again.
    const bool due = model.consecutiveChallengeCount == 6 && !model.isMotivationShown &&
                     !_controller->isPhonicsCategory() && !UserDataManager::instance().institutionIsAdultEducation();
    // The template is loaded only when the pop-up is due and has somewhere to go. Not due, no
    // container and a failed load all give null and leave through the same exit.
    auto source = due && model.motivationContainer ? engine::Resources::load<engine::GameObject>(motivationTemplate)
                                                   : nullptr;
    if (!source) {
        _onExitState();
        return;
    }
    // Set after the template has loaded, so a failed load does not use up the lesson's one pop-up.
    model.isMotivationShown = true;
    model.motivationContainer->setActive(true);
    engine::GameObject* popUp = engine::instantiate(source.get(), model.motivationContainer->transform(), false);
    if (auto* rect = popUp->rectTransform()) {
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
        rect->setLocalScale({1, 1, 1});
    }
    auto* motivation = popUp->getComponent<MotivationController>();
    // The index is read before the increment, so this pop-up gets the current entry and the
    // counter moves on for the next.
    const int32_t index = model.motivationType;
    model.motivationType += 1;
    if (!motivation) {
        _onExitState();
        return;
    }
    // The completion must not touch this state, so it gets a weak token, the controller and the
    // container. If destroy has run in the meantime, the container is still hidden but no state
    // change follows, which would otherwise pull the lesson out of a later state.
    std::weak_ptr<bool> alive = _alive;
    FSMLessonController* controller = _controller;
    engine::Ref<engine::GameObject> container = model.motivationContainer;
    motivation->show(index, [alive, controller, container] {
        if (container) container->setActive(false);
        if (alive.expired()) return;
        controller->stateChange(FSMLessonStates::PreChallenge);
    });
}

void FSMLessonStatePostChallenge::_onExitState() { _controller->stateChange(FSMLessonStates::PreChallenge); }

void FSMLessonStatePostChallenge::destroy() {
    auto& model = _controller->model();
    // Dropping the sole strong reference expires the token held by the pop-up's completion.
    _alive.reset();
    // The listeners exist only if a tip was shown. The audio listener stays on after the tip is
    // closed and is removed here; the continue listener is covered too, for a state that ends with
    // the tip still open.
    if (_tipShown) {
        if (model.contentAudioSource) model.contentAudioSource->stop();
        if (model.tipAreaComponent) {
            model.tipAreaComponent->removeListenerOnAudio(
                AudioListener(this, &FSMLessonStatePostChallenge::_onTipAudio, "_onTipAudio"));
            model.tipAreaComponent->removeListenerOnContinue(
                CloseListener(this, &FSMLessonStatePostChallenge::_onTipClose, "_onTipClose"));
        }
    }
}
