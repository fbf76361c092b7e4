/*
 * Declares four states that wait for nothing: each does its work in awake or start and moves on,
 * so update and destroy are empty in all of them.
 */
#pragma once
// The short states of the assessment flow: set-up, the way in, the way out and the exit.

#include "app/flows/assessment/FSMAssessmentState.h"

class FSMAssessmentStateInitialize : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}

private:
    void _initPause();
    void _setAssessment();
    void _onContinue();
};

class FSMAssessmentStateIntro : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMAssessmentStateOutro : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override {}
    // No animation runs here: start calls the completion handler itself, so the outro hands over
    // to Exiting at once.
    void start() override { _onAnimationComplete(); }
    void update() override {}
    void destroy() override {}

private:
    void _onAnimationComplete();
};

class FSMAssessmentStateExiting : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    // Takes the listeners off before start loads another scene.
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

private:
    void _exit();
};
