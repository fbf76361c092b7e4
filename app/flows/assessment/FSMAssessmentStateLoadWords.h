#pragma once
// Prepares a visit: drops unusable items, rebuilds the answer counts from the saved history, builds
// the ability estimate and brings it back to where the learner left it, then checks that the saved
// data can be trusted.

#include <string>

#include "app/flows/assessment/FSMAssessmentState.h"
#include "app/ui/PopUpDialogControllers.h"

class FSMAssessmentStateLoadWords : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    using ErrorPressEvent = PopUpDialogEventButtonPressBase<PopUpStandardButtons>;

    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

    void _validateItems();
    void _initProgressModel();
    void _initIRTModule();
    bool _assessmentDataIsValid();
    void _onValidationErrorResponse(const ErrorPressEvent& eventData);

private:
    void _sendMixpanelEvent(const std::string& uniqueAssessmentID, const std::string& discipline,
                            const std::string& parameterName);
    void _invalidateAssessment(const std::string& uniqueAssessmentID);
    void _showValidationError();
    void _listenToErrorPopUp(bool listen);
};
