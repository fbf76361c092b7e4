#pragma once
// The flow skeleton that the arcade games share: the state numbers, a state base whose steps do
// nothing, and the flow component that enters Initialise on its first frame and ends the
// announcements once Exit is reached (Exit keeps being driven, so its start still runs).

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"

enum class ArcadeStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3, Cancel = 4 };
TOVIK_ENUM_NAMES(ArcadeStates, Intro, Initialise, Play, Exit, Cancel)

template <class TModel, class TController, class TStates = ArcadeStates>
class ArcadeState : public TovikLibs::Generic::BaseFSMState<TModel, TController, TStates> {
public:
    using TovikLibs::Generic::BaseFSMState<TModel, TController, TStates>::BaseFSMState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}

protected:
    TModel& model() const { return this->_controller->model(); }
    void change(TStates state) const { this->_controller->stateChange(state); }
};

// Intro is never entered; were it, it would hand over to Initialise.
template <class TModel, class TController>
class ArcadeStateIntro : public ArcadeState<TModel, TController> {
public:
    using ArcadeState<TModel, TController>::ArcadeState;
    void start() override { this->change(ArcadeStates::Initialise); }
};

template <class TModel, class TController, class TStates = ArcadeStates>
class ArcadeFlowComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<TModel, TController, TStates> {
    using Base = TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<TModel, TController, TStates>;

public:
    using EventStateChanged = typename Base::EventStateChanged;

    // Ends the round as a normal finish with the points gathered so far.
    void onBack() { this->controller().stateChange(TStates::Exit); }
    void onDelete() {}

protected:
    void _submStart() override {
        Base::_submStart();
        this->controller().stateChange(TStates::Initialise);
    }
    void _onStateChanged(const EventStateChanged& eventData) override {
        Base::_onStateChanged(eventData);
        if (eventData.stateCurrent == TStates::Exit) this->controller().destroy();
    }
};
