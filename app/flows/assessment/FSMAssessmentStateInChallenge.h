/*
 * Declares a state that lives for one question: its members start empty, are filled by awake() and
 * by the challenge's events, and are not reset for reuse. The event handlers are called by the
 * frame and the challenge rather than by the controller.
 */
#pragma once
// Shows the chosen item with its challenge screen in assessment mode, takes the learner's answer,
// judges it and records it; a spoken answer is uploaded first.

#include <memory>
#include <optional>
#include <string>

#include "app/challenges/LessonChallengeEvents.h"
#include "app/data/models/AssessmentChallengeInitModel.h"
#include "app/flows/assessment/FSMAssessmentState.h"
#include "app/flows/lesson/LessonEvents.h"

class BaseLessonChallengeComponent;

class FSMAssessmentStateInChallenge : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;

    // Never null once awake() has run, though it may be a blank question.
    std::shared_ptr<AssessmentQuestionModel> assessmentQuestionModel;
    // Stays empty until an answer event brings an ID, which keeps "no answer" apart from an answer
    // that is an empty string.
    std::optional<std::string> _givenAnswer;

    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    std::string _getTemplateLoc() const;
    AssessmentChallengeInitModel _getChallengeInitModel() const;
    void _onContinue(const LessonStartEvent& eventData);
    void _onChallengeAnswer(const LessonChallengeAnswerEvent& eventData);
    void _onChallengeEnd(const LessonStartEvent& eventData);
    void _onPlayAudio(const LessonPlayAudioEvent& eventData);
    void _onAudioUpload(const LessonAudioUploadEvent& eventData);
    std::shared_ptr<UserAssessmentModel> _getUserAssessmentModel() const { return std::make_shared<UserAssessmentModel>(); }

private:
    void _initHelp();
    void _setCanvasType();
    void _instantiateChallenge();
    void _questionEvent();
    void _recordChallengeResult(bool correct);
    void _listen(bool listen);
    BaseLessonChallengeComponent* _challenge() const;
    OptionTypes _optionType() const;

    // Set by the first end event and never cleared, so one state object records at most one
    // result.
    bool _ended = false;
    engine::Ref<engine::GameObject> _challengeCopy;
};
