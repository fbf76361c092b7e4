#pragma once
// The states of the login flow.

#include "app/flows/startup/FSMLoginController.h"
#include "app/framework/BaseFSMState.h"

using FSMLoginState = TovikLibs::Generic::BaseFSMState<FSMLoginModel, FSMLoginController, FSMLoginStates>;

class FSMLoginStateExiting : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

// Shows the screens: the automatic login's cover goes, and the text-flip buttons too when the
// interface is in English already.
class FSMLoginStateInitialize : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMLoginStateHomeScreen : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

// Moves on to the main menu a moment after the login.
class FSMLoginStateLoggedIn : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override {}
    void update() override;
    void destroy() override {}

private:
    bool _progressing = false;
    float _timeDelay = 0.2f;
    float _timeElapsed = 0;
};

class FSMLoginStateLogIn : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

// The automatic login of a stored learner.
class FSMLoginStateLogInUpdate : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMLoginStateSignUp : public FSMLoginState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override {}
    void update() override {}
    void destroy() override {}
};
