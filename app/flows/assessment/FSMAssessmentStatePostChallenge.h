#pragma once
// After each challenge: on to the next item of the discipline while one is due, else to the end of
// the discipline, which leads on to the disciplines not yet taken or, when none is left, to the results.

#include "app/flows/assessment/FSMAssessmentState.h"

class FSMAssessmentStatePostChallenge : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override;

    bool _hasMoreChallenges() const;
    void _logProgress() const;

private:
    void _clearAudio();
    void _onContinue();
};
