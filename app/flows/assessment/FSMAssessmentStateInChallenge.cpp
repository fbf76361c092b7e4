/*
 * Runs one question from its template to its recorded result. awake() picks the question and
 * start() builds the challenge screen, which from then on drives the state through events. An
 * answer event only stores the answer; the end event judges it, records it through the controller
 * and moves on to PostChallenge. The frame's currentChallengeComponent is the shared link to the
 * live challenge, so it must be set before listening starts and cleared only after listening has
 * stopped. destroy() undoes what start() changed on the shared widgets.
 */
#include "app/flows/assessment/FSMAssessmentStateInChallenge.h"

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/assessment/AssessmentAnswerRules.h"
#include "app/flows/assessment/InChallengeComponent.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace {

using Dispatcher = TovikLibs::Generic::EventsDispatcher;
constexpr const char* challengeTemplateRoot = "Templates/LearningJourney/Lessons/Challenges/";

}  // namespace

// Gives null when the frame is absent or no challenge was built, so callers have to test the
// result.
BaseLessonChallengeComponent* FSMAssessmentStateInChallenge::_challenge() const {
    auto& frame = _controller->model().inChallengeComponent;
    return frame ? frame->currentChallengeComponent.get() : nullptr;
}

OptionTypes FSMAssessmentStateInChallenge::_optionType() const {
    return assessmentQuestionModel ? DataDefsManager::instance().getChallengeOptionType(assessmentQuestionModel->challengeID)
                                   : OptionTypes::TARGET;
}

void FSMAssessmentStateInChallenge::awake() {
    auto& model = _controller->model();
    if (model.inChallengeComponent) {
        model.inChallengeComponent->addListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateInChallenge::_onContinue, "_onContinue"));
    }
    const auto& item = model.nextChallengeQuestion;
    // Only the item's first question is used; the others, if there are any, are not shown by this
    // state.
    assessmentQuestionModel = item && !item->questions.empty() ? item->questions.front() : nullptr;
    // A blank question stands in for a missing one, because the methods run from start()
    // dereference the pointer without a test. Its empty challenge ID later leads _getTemplateLoc()
    // to the default challenge.
    if (!assessmentQuestionModel) assessmentQuestionModel = std::make_shared<AssessmentQuestionModel>();
}

void FSMAssessmentStateInChallenge::start() {
    auto& model = _controller->model();
    // Outside production the item's ID is shown on the screen, so a tester can tell which item is
    // being served.
    if (!GameSettingsManager::instance().isProduction()) {
        // Hidden until now, so looked up under the question frame rather than scene-wide.
        engine::GameObject* marker = nullptr;
        if (model.inChallengeComponent) {
            if (auto* child = model.inChallengeComponent->transform()->find("TEMP_TEXT")) marker = child->gameObject();
        }
        // The scene-wide search is only the fallback for a marker that is not under the frame.
        if (!marker) marker = engine::GameObject::find("TEMP_TEXT");
        if (marker) {
            marker->setActive(true);
            if (auto* label = marker->getComponentInChildren<engine::Text>(true)) {
                label->setText(model.nextChallengeQuestion ? model.nextChallengeQuestion->itemID : "");
            }
        }
    }
    _initHelp();
    _setCanvasType();
    _instantiateChallenge();
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::challengeScreen);
    if (!assessmentQuestionModel->questionAudio.empty() && model.audioDownloadComponent) {
        // The callback captures the audio source and not the state, since the download may finish
        // after this state has been destroyed. The clip is only put in place here; playing it
        // waits for a play event from the challenge.
        engine::Ref<engine::AudioSource> source = model.contentAudioSource;
        model.audioDownloadComponent->downloadAudio(assessmentQuestionModel->questionAudio,
                                                    DataDefsManager::instance().cacheDefs.assessmentAudioCache,
                                                    [source](std::shared_ptr<engine::AudioClip> clip) {
                                                        if (clip && source) source->setClip(std::move(clip));
                                                    });
    }
    _questionEvent();
}

void FSMAssessmentStateInChallenge::_initHelp() {
    const std::string video = DataDefsManager::instance().getAssessmentHelpVideo(assessmentQuestionModel->challengeID);
    // An empty result leaves the path alone, which works because destroy() clears it after each
    // question.
    if (!video.empty()) _controller->setHelpVideoPath(video);
}

void FSMAssessmentStateInChallenge::_setCanvasType() {
    // Typed-answer challenges use the camera canvas and the others do not; destroy() switches it
    // back for the screens that follow.
    _controller->toggleCanvasType(AssessmentAnswerRules::isTypedAnswerChallenge(assessmentQuestionModel->challengeID));
}

// Chooses the template in two steps: a challenge ID known to the assessment gives its own
// template, while an empty or unknown one logs a warning and gives the default for the current
// discipline. An item without questions thus still gets a challenge screen.
std::string FSMAssessmentStateInChallenge::_getTemplateLoc() const {
    const auto& defs = DataDefsManager::instance();
    const std::string& id = assessmentQuestionModel->challengeID;
    if (!id.empty() && defs.isValidAssessmentChallenge(id)) {
        return challengeTemplateRoot + defs.getLessonChallengeTemplateLocation(id);
    }
    engine::Debug::logWarning("USING DEFAULT DISCIPLINE CHALLENGE - " + id);
    return challengeTemplateRoot +
           defs.getLessonChallengeTemplateLocation(AssessmentAnswerRules::defaultChallengeFor(_controller->currentDiscipline()));
}

AssessmentChallengeInitModel FSMAssessmentStateInChallenge::_getChallengeInitModel() const {
    const auto& question = *assessmentQuestionModel;
    const auto& model = _controller->model();
    return AssessmentChallengeInitModel(
        AssessmentAnswerRules::challengeOptions(question, _optionType()), OptionTypes::TARGET,
        AssessmentAnswerRules::textFieldType(question.challengeID), question.questionIcon, question.questionAudio, true,
        question.textExtract, model.contentAudioSource, AssessmentAnswerRules::partialAnswer(question),
        _controller->uniqueAssessmentID(), model.nextChallengeQuestion ? model.nextChallengeQuestion->itemID : "", "0",
        model.assessment ? model.assessment->canSkipChallenges : true);
}

// Loads the template, copies it into the frame's challenge area and fills it with the question. On
// a failure it logs and returns before any listener is added, so no answer or end event reaches
// this state; the frame's continue event, subscribed in awake(), is then what can still lead on.
void FSMAssessmentStateInChallenge::_instantiateChallenge() {
    auto& frame = _controller->model().inChallengeComponent;
    const std::string path = _getTemplateLoc();
    auto original = engine::Resources::load<engine::GameObject>(path);
    if (!frame || !original) {
        engine::Debug::logError("Missing challenge template " + path);
        return;
    }
    engine::GameObject* copy = engine::instantiate(original.get(), frame->challengeArea.get(), false);
    // The challenge may sit on an inactive child of the copy, hence the search through children
    // with inactive ones included.
    auto* challenge = copy ? copy->getComponentInChildren<BaseLessonChallengeComponent>(true) : nullptr;
    if (!challenge) {
        engine::Debug::logError("The template " + path + " carries no challenge");
        return;
    }
    // Keeps the root of the copy as well as the challenge, because the challenge may be on a child
    // and destroying only that child would leave the rest of the template on screen.
    _challengeCopy = copy;
    // Set before _listen(true), which finds the challenge through the frame and would otherwise do
    // nothing.
    frame->currentChallengeComponent = challenge;
    challenge->initAssessmentChallenge(_getChallengeInitModel());
    challenge->setPromptText(assessmentQuestionModel->instructionText);
    challenge->setQuestionText(AssessmentAnswerRules::questionText(*assessmentQuestionModel));
    _listen(true);
}

// Adds or removes all four listeners on the live challenge. A listener added here needs its
// removal in the other branch, built from the same object, method and name, or the challenge could
// call into a state that is gone.
void FSMAssessmentStateInChallenge::_listen(bool listen) {
    auto* challenge = _challenge();
    if (!challenge) return;
    Dispatcher::Callback<LessonChallengeAnswerEvent> answer(this, &FSMAssessmentStateInChallenge::_onChallengeAnswer,
                                                            "_onChallengeAnswer");
    Dispatcher::Callback<LessonStartEvent> end(this, &FSMAssessmentStateInChallenge::_onChallengeEnd, "_onChallengeEnd");
    Dispatcher::Callback<LessonPlayAudioEvent> audio(this, &FSMAssessmentStateInChallenge::_onPlayAudio, "_onPlayAudio");
    Dispatcher::Callback<LessonAudioUploadEvent> upload(this, &FSMAssessmentStateInChallenge::_onAudioUpload,
                                                        "_onAudioUpload");
    if (listen) {
        challenge->addListenerOnAnswer(answer);
        challenge->addListenerOnChallengeEnd(end);
        challenge->addListenerOnPlayAudio(audio);
        challenge->addListenerOnAudioUpload(upload);
    } else {
        challenge->removeListenerOnAnswer(answer);
        challenge->removeListenerOnChallengeEnd(end);
        challenge->removeListenerOnPlayAudio(audio);
        challenge->removeListenerOnAudioUpload(upload);
    }
}

void FSMAssessmentStateInChallenge::_questionEvent() {
    auto& model = _controller->model();
    if (!model.analyticsComponent) return;
    model.analyticsComponent->onAssessmentQuestion(_controller->assessmentID(), _controller->uniqueAssessmentID(),
                                                   model.nextChallengeDiscipline,
                                                   model.nextChallengeQuestion ? model.nextChallengeQuestion->itemID : "");
}

void FSMAssessmentStateInChallenge::_onChallengeAnswer(const LessonChallengeAnswerEvent& eventData) {
    // Keeps the first ID of the event, and a later event replaces an earlier one. After ["a", "b"]
    // and then an empty list the stored answer is still "a".
    if (!eventData.answerWordIDs.empty()) _givenAnswer = eventData.answerWordIDs.front();
}

void FSMAssessmentStateInChallenge::_onChallengeEnd(const LessonStartEvent& /*eventData*/) {
    // The end counts once; a second event would record the same answer again and ask for another
    // change of state.
    if (_ended) return;
    _ended = true;
    auto& model = _controller->model();
    const std::string itemID = model.nextChallengeQuestion ? model.nextChallengeQuestion->itemID : "";
    // No answer at all and the literal answer "skipped" are both reported as a skip.
    if ((!_givenAnswer || *_givenAnswer == "skipped") && model.analyticsComponent) {
        model.analyticsComponent->onSkipAssessment(_controller->assessmentID(), _controller->uniqueAssessmentID(),
                                                   model.nextChallengeDiscipline, itemID);
    }
    // Without an answer the judge is not asked and the result stays false. A "skipped" answer does
    // go to the judge like any other text.
    bool correct = false;
    if (_givenAnswer) correct = AssessmentAnswerRules::judge(*assessmentQuestionModel, _optionType(), &*_givenAnswer);
    _recordChallengeResult(correct);
    // The challenge hears the result before the change of state, because destroy() removes it from
    // the frame.
    if (auto* challenge = _challenge()) challenge->onResult("", "", correct);
    _controller->stateChange(FSMAssessmentStates::PostChallenge);
}

void FSMAssessmentStateInChallenge::_recordChallengeResult(bool correct) {
    auto& model = _controller->model();
    // A missing answer is passed on as an empty string, so from here on it looks the same as an
    // empty answer. The discipline and grade are those of the item being served.
    _controller->onIRTResult(correct, _givenAnswer.value_or(""), false, _controller->currentDiscipline(),
                             _controller->currentGrade());
    if (model.analyticsComponent) {
        model.analyticsComponent->onAssessmentQuestionSubmitted(
            _controller->assessmentID(), _controller->uniqueAssessmentID(), model.nextChallengeDiscipline,
            model.nextChallengeQuestion ? model.nextChallengeQuestion->itemID : "");
    }
}

// Moves on without judging or recording anything; a result is recorded only through
// _onChallengeEnd().
void FSMAssessmentStateInChallenge::_onContinue(const LessonStartEvent& /*eventData*/) {
    _controller->stateChange(FSMAssessmentStates::PostChallenge);
}

void FSMAssessmentStateInChallenge::_onPlayAudio(const LessonPlayAudioEvent& /*eventData*/) {
    // Plays whatever clip the source holds at this moment; the event's content is not used.
    if (auto& source = _controller->model().contentAudioSource) source->play();
}

void FSMAssessmentStateInChallenge::_onAudioUpload(const LessonAudioUploadEvent& eventData) {
    // Without a file there is nothing to upload, and neither reply handler is called.
    if (eventData.file.empty()) return;
    auto* uploader = engine::GameObject::findObjectOfType<UserDownloadComponent>();
    auto* challenge = _challenge();
    if (!uploader || !challenge) return;
    // Both reply callbacks hold this handle instead of the state and test it first, since a reply
    // may arrive after the question has been left and its challenge destroyed.
    engine::Ref<BaseLessonChallengeComponent> target(challenge);
    const auto& item = _controller->model().nextChallengeQuestion;
    uploader->startAssessmentAudioUpload(
        item ? item->itemID : "", "0", _controller->uniqueAssessmentID(), eventData.file,
        [target](const std::string& reply) {
            if (target) target->onAudioUploadComplete(reply);
        },
        [target](const std::string& reply) {
            if (target) target->onAudioUploadFailed(reply);
        });
}

void FSMAssessmentStateInChallenge::destroy() {
    auto& model = _controller->model();
    if (model.contentAudioSource) model.contentAudioSource->stop();
    if (model.inChallengeComponent) {
        model.inChallengeComponent->removeListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateInChallenge::_onContinue, "_onContinue"));
    }
    // The order matters: _listen(false) needs the frame to point at the challenge still, so the
    // copy is destroyed and the pointer cleared after it. A non-null challenge also proves that
    // the frame exists, which is why the frame is not tested again here.
    if (_challenge()) {
        _listen(false);
        if (_challengeCopy) engine::destroy(_challengeCopy.get());
        model.inChallengeComponent->currentChallengeComponent = nullptr;
    }
    _controller->toggleCanvasType(false);
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::challengeEndScreen);
    // Stops the next question from inheriting this one's help video when it has none of its own.
    _controller->setHelpVideoPath("");
}
