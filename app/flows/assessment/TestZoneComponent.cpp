/*
 * Runs the practice zone, one stage after another, each with an optional help video and a
 * challenge built from a template. onStartStage plays the video and builds the stage, the
 * challenge's button calls progressTest, and that starts the next stage or, after Speaking,
 * reports the end through onContinue. _stageType is the shared cursor: it indexes stages for both
 * the video and the template, so the list must follow the order of the enum.
 */
#include "app/flows/assessment/TestZoneComponent.h"

#include <any>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/flows/assessment/AssessmentHelpVideos.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/AssessmentChallengeInitModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Step.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/FullScreenMovie.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// matched again: "a" to "aa" turns "aba" into "aabaa". The pattern must not be empty, because an
// empty one matches everywhere and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void TestZoneComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _canvas = engine::GameObject::findObjectOfType<engine::Canvas>(true);
    const auto& users = UserDataManager::instance();
    // The names are rewritten in the stage list itself, before any stage reads them.
    if (users.institutionIsAdultEducation() || users.institutionIsWorkplace()) {
        for (auto& stage : stages) stage.videoFileName = replaceAll(stage.videoFileName, "Primary", "ESOL");
    }
}

void TestZoneComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

// Each stage practises with these same four words.
AssessmentChallengeInitModel TestZoneComponent::practiceInitModel(engine::Ref<engine::AudioSource> contentAudioSource) {
    return AssessmentChallengeInitModel({"hello", "apple", "cereals", "breakfast"}, OptionTypes::TARGET,
                                        AssessmentChallengeInitModel::TextFieldType::None, "", "", false, nullptr,
                                        std::move(contentAudioSource), "", "", "", "", true);
}

// The audio source is stored first because _startStage hands it to the challenge. It is taken by
// value, so progressTest can pass _audioSource itself.
void TestZoneComponent::onStartStage(engine::Ref<engine::AudioSource> contentAudioSource) {
    _audioSource = std::move(contentAudioSource);
    startHelpVideo();
    _startStage();
}

void TestZoneComponent::_startStage() {
    const auto index = static_cast<size_t>(_stageType);
    // A stage without an entry is not built, and the copy from the stage before stays in place.
    if (index >= stages.size()) return;
    auto original = engine::Resources::load<engine::GameObject>(stages[index].challengeTemplate);
    if (!original) {
        engine::Debug::logError("Missing practice template " + stages[index].challengeTemplate);
        return;
    }
    engine::GameObject* copy = engine::instantiate(original.get(), transform(), false);
    if (_stageType == StageType::Writing && cameraObj) cameraObj->setActive(true);
    if (auto* rect = copy->rectTransform()) {
        // Fills the parent's full width and its lower nine tenths: in a parent 1000 units high the
        // challenge takes 900 and the top 100 stay free.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0.9f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    copy->setActive(true);
    auto* challenge = copy->getComponentInChildren<BaseLessonChallengeComponent>(true);
    // The receiver must unpack exactly an AssessmentChallengeInitModel, since std::any does not
    // convert between types.
    if (challenge) challenge->gameObject()->sendMessage("initTest", std::any(practiceInitModel(_audioSource)));
    // The old copy goes only after the new one is built, so a missing template does not leave the
    // zone empty.
    if (_currentCopy) engine::destroy(_currentCopy.get());
    _currentCopy = copy;
    _currentLesson = challenge;
    if (!challenge) return;
    engine::Ref<TestZoneComponent> self(this);
    // Holds a Ref and tests it at each press instead of relying on a bare this.
    auto advance = [self] {
        if (self) self->progressTest();
    };
    // The speaking stage moves on through its save button; the others use the continue button.
    if (_stageType == StageType::Speaking) {
        if (auto* speaking = dynamic_cast<SpeakingChallengeComponent*>(challenge)) {
            if (speaking->saveButton) speaking->saveButton->onClick.addListener(advance);
            if (speaking->promptText) speaking->promptText->setText("Say");
        }
    } else if (challenge->continueButton) {
        challenge->continueButton->onClick.addListener(advance);
    }
}

void TestZoneComponent::startHelpVideo() {
    const auto index = static_cast<size_t>(_stageType);
    // An empty file name means a stage without a video.
    if (index >= stages.size() || stages[index].videoFileName.empty()) return;
    assessment_help::playHelpVideo(stages[index].videoFileName);
}

// The cursor moves before the check, so after Speaking it stands one past that stage until
// onContinue resets it.
void TestZoneComponent::progressTest() {
    const StageType previous = _stageType;
    _stageType = static_cast<StageType>(static_cast<int32_t>(previous) + 1);
    if (previous != StageType::Speaking) {
        onStartStage(_audioSource);
        return;
    }
    if (_currentCopy) engine::destroy(_currentCopy.get());
    _currentCopy = nullptr;
    _currentLesson = nullptr;
    onContinue();
}

void TestZoneComponent::onContinue() {
    // Reset before the dispatch, so a listener that starts the zone again begins at Listening.
    _stageType = StageType::Listening;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
}

void TestZoneComponent::addListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void TestZoneComponent::removeListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

void TestZoneComponent::onVideoLoopPointReached(engine::VideoPlayer* /*videoPlayer*/) { startStep(_endVideoAtFrameEnd()); }

// Waits for the end of the frame, so the movie is not stopped from inside the player's own
// callback.
engine::Step TestZoneComponent::_endVideoAtFrameEnd() {
    co_await engine::endOfFrame();
    engine::FullScreenMovie::stop();
}
