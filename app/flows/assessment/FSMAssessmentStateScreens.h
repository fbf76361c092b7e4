/*
 * Declares three states that inherit the base constructors and override its life-cycle hooks;
 * their work is driven by events and save replies, so update is empty in each.
 */
#pragma once
// The states around the item loop: the practice zone, the end of a discipline and the results.

#include <cstdint>
#include <memory>

#include "app/flows/assessment/AssessmentPostDisciplineEvent.h"
#include "app/flows/assessment/FSMAssessmentState.h"
#include "app/flows/lesson/LessonEvents.h"

class FSMAssessmentStateTestZone : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    void _onEndTestZone(const LessonStartEvent& eventData);
};

class FSMAssessmentStatePostDiscipline : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    void _onGoHome(const AssessmentPostDisciplineEvent& eventData);

private:
    void _saveResults();
    void _initScreen();
    // Success needs no action, since the flow went on without waiting for the reply.
    void _onSaveSuccess() {}
    void _onSaveFail();

    // Failures counted since awake; a successful save does not reset it.
    int32_t _saveFailCount = 0;
    // Set just before the end screen opens; destroy reads it to decide whether there is a listener
    // to remove.
    bool _screenShown = false;
    // Save replies that arrive after the state has gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class FSMAssessmentStateResults : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    void _onContinue(const LessonStartEvent& eventData);

private:
    void _saveResults();
    void _onSaveSuccess();
    void _onSaveFail();

    int32_t _saveFailCount = 0;
    // Watched by the save callbacks through a weak_ptr. It must have no other lasting owner, or
    // late replies would reach a destroyed state.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
