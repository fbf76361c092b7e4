#pragma once
// The assessment's home screen: the learner picks a discipline or the practice zone; after a
// discipline end that asked to go on, the next open discipline starts by itself.

#include "app/flows/assessment/FSMAssessmentState.h"
#include "app/flows/journey/LessonFeatureSelectEvent.h"

class FSMAssessmentStateHomeScreen : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override;

    void _onAssessmentFeatureSelect(const LessonFeatureSelectEvent& eventData);

private:
    void _goToScreen();
    void _toggleHomeScreen(bool show);
    void _onContinue();
    void _goToPractice();
    void _listen(bool listen);

    bool _listening = false;
};
