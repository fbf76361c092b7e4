/*
 * Connects four short-lived states to the journey's controller. They do their work in awake or
 * start and then ask for the next state or load a scene, so update and destroy stay empty.
 * Initialize and Exiting form a pair, since the footer handlers added by one are removed by the
 * other.
 */
#pragma once
// The journey's frame states: Intro and Initialize on entry, Outro and Exiting on the way out.

#include "app/flows/journey/FSMLearningJourneyController.h"
#include "app/framework/BaseFSMState.h"

using FSMLearningJourneyState =
    TovikLibs::Generic::BaseFSMState<FSMLearningJourneyModel, FSMLearningJourneyController, FSMLearningJourneyEnumStates>;

class FSMLearningJourneyStateIntro : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMLearningJourneyStateInitialize : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMLearningJourneyStateOutro : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;
    void awake() override {}
    // No animation is played here: the completion step is called at once, so Outro asks for
    // Exiting as soon as it starts.
    void start() override { _onAnimationComplete(); }
    void update() override {}
    void destroy() override {}

private:
    void _onAnimationComplete();
};

class FSMLearningJourneyStateExiting : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

    void _goToLesson();
    void _goToLanguageSelect();
    void _goToLeaderboards();
    void _goToSettings();
    void _goToScanObject();
    void _goToScanPindlets();
    void _goToGameZone();
    void _reload();
    void _goToHomework();
    // Static because it touches only the UserDataManager singleton, not the controller or the
    // model.
    static void _clearWordPointers();
};

// The six footer handlers, registered by Initialize and removed by Exiting.
void journeyFooterListeners(FSMLearningJourneyController& controller, bool add);
