/*
 * Carries the home screen's start-up check from entry to exit as a chain of states that share one
 * controller. The intro and outro states only pass control on, so the real work lies between them,
 * in the state that requests and checks the data. The update() overrides are empty: progress comes
 * from start(), from replies and from button presses, not from frames. Each stateChange call goes
 * through the controller the base class holds.
 */
#pragma once
// The states of the main menu's start-up check.

#include <string>

#include "app/flows/startup/CallbackGuard.h"
#include "app/flows/startup/FSMHomeScreenController.h"
#include "app/framework/BaseFSMState.h"

using FSMHomeScreenState =
    TovikLibs::Generic::BaseFSMState<FSMHomeScreenModel, FSMHomeScreenController, FSMHomeScreenStates>;

class FSMHomeScreenStateIntro : public FSMHomeScreenState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    // The change is requested from inside this state's own start(), so a line added after it may
    // run when the state is no longer the current one.
    void start() override { _controller->stateChange(FSMHomeScreenStates::Initialize); }
    void update() override {}
    void destroy() override {}
};

// The check itself: app text, target-language list, categories, each continuing in the completion
// of its request.
class FSMHomeScreenStateInitialize : public FSMHomeScreenState {
public:
    using PressEvent = PopUpDialogControllerStandard::PressEvent;
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<PressEvent>;

    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override { _verifyLanguages(); }
    void update() override {}
    void destroy() override;

private:
    // Hands out the controller's own model by mutable reference even from a const method, so a
    // write through it is a write to the shared flow data.
    FSMHomeScreenModel& model() const { return _controller->model(); }
    static std::string sourceLanguage();
    static std::string userID();

    void _verifyLanguages();
    void _onAppTextRedownloaded(const std::string& reply);
    void _downloadLanguages();
    void _checkLanguageUpdate();
    void _onCheckLanguageUpdate(const std::string& reply);
    void _downloadLanguagesUpdate();
    void onLanguagesComplete(const std::string& reply);
    void onLanguageIconsComplete();
    void _onCheckCategoryUpdate(const std::string& reply);
    void _onCategoriesDownloaded(const std::string& reply);
    void onNotificationSkip();

    // The error pop-up: one listener however often it is shown; its press restarts at `retry`.
    enum class Retry { AppText, Languages };
    void _showError(Retry retry);
    void _hideError();
    void _onErrorButton(const PressEvent& event);
    void _onUpdatePromptButton(const PressEvent& event);

    Retry _retry = Retry::Languages;
    // One flag for each pop-up, because the two have separate handlers: a listener added for the
    // error says nothing about the update prompt.
    bool _errorListenerAdded = false;
    bool _promptListenerAdded = false;
    // As the last member it is destroyed first, before the flags and the retry point above it.
    CallbackGuard _guard;
};

class FSMHomeScreenStateOutro : public FSMHomeScreenState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override { _controller->stateChange(FSMHomeScreenStates::Exiting); }
    void update() override {}
    void destroy() override {}
};

class FSMHomeScreenStateExiting : public FSMHomeScreenState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};
