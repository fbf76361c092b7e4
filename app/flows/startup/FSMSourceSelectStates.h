/*
 * Declares one class per state, plus the retry pop-up holder that the two downloading states each
 * own. Intro and Outro advance on a clock in update; Initialize and Selecting have an empty update
 * and move on when download replies, pop-up presses or button events arrive. Exiting does its work
 * in start. The controller's factory makes a new state object on entry, so the flags below begin
 * fresh each time.
 */
#pragma once
// The states of the source-language flow.

#include <string>

#include "app/flows/startup/CallbackGuard.h"
#include "app/flows/startup/FSMSourceSelectController.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/framework/BaseFSMState.h"

using FSMSourceSelectState =
    TovikLibs::Generic::BaseFSMState<FSMSourceSelectModel, FSMSourceSelectController, FSMSourceSelectStates>;

// Two timed phases: the intro animation, then the screen fades in.
class FSMSourceSelectStateIntro : public FSMSourceSelectState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override {}
    void update() override;
    void destroy() override {}

private:
    void _startTransition();
    void _onTransitionComplete();

    float _animationLength = 1.5f;
    float _transitionLength = 0.5f;
    // Seconds in the current phase, not since the state began; _startTransition sets it back to 0.
    float _timeElapsed = 0;
    bool _animationComplete = false;
    bool _transitionComplete = false;
    // The unreadable-progress notice is up: the start goes on once the learner closes it.
    bool _waitingForNotice = false;
};

// The connection-error pop-up shared by the two states that download: shown once per failure run,
// its button retries, and it goes once a download succeeds.
class SourceSelectRetryPopUp {
public:
    using PressEvent = PopUpDialogControllerStandard::PressEvent;
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<PressEvent>;

    // True when the pop-up was already up.
    bool show(FSMSourceSelectModel& model, const Listener& retry);
    void hide(FSMSourceSelectModel& model, const Listener& retry);
    bool didError() const { return _didError; }

private:
    // Doubles as the record that the retry listener is attached, so show and hide must be paired
    // on the same object.
    bool _didError = false;
};

// Starts from the stored content: with both parts present it checks for updates, otherwise it
// downloads the source list. It ends in Selecting or, through goToLogin, in Exiting.
class FSMSourceSelectStateInitialize : public FSMSourceSelectState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    bool didError() const { return _retryPopUp.didError(); }

private:
    FSMSourceSelectModel& model() const { return _controller->model(); }
    SourceSelectRetryPopUp::Listener retryListener();

    void _checkSourceLanguageUpdate();
    void _onSourceUpdateCheckSuccess(const std::string& reply);
    void _downloadSourceLanguages();
    void _onSourceLanguageSuccess(const std::string& reply);
    void _onSourceLanguageFail();
    void _checkAppTextUpdate();
    void _onAppTextCheckSuccess(const std::string& reply);
    void _downloadAppTextUpdate();
    void _onAppTextSuccess(const std::string& reply);
    void _onChecksComplete();
    void _onCheckFail();
    void _onRetry(const SourceSelectRetryPopUp::PressEvent& event);

    SourceSelectRetryPopUp _retryPopUp;
    // Set once newer content is found to replace stored content. While it is false, a source list
    // that arrives counts as a first download.
    bool _isUpdating = false;
    // Wraps the callbacks given to the download client; destroy revokes it.
    CallbackGuard _guard;
};

// Needs a stored source list to offer any options. The flow leaves it for Outro when the chosen
// language's app text has been downloaded and read.
class FSMSourceSelectStateSelecting : public FSMSourceSelectState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    bool didError() const { return _retryPopUp.didError(); }

private:
    FSMSourceSelectModel& model() const { return _controller->model(); }
    SourceSelectRetryPopUp::Listener retryListener();
    LanguageSelectComponent::GoListener goListener();
    SourceLanguageOptionComponent::SelectListener selectListener();

    void _onSourceLanguageSelect(const SourceLanguageOptionSelectEvent& event);
    void _onGo(const DownloadAppTextEvent& event);
    void _downloadAppText();
    void _onAppTextSuccess(const std::string& reply);
    void _onAppTextFail();
    void _onRetry(const SourceSelectRetryPopUp::PressEvent& event);

    SourceSelectRetryPopUp _retryPopUp;
    // Set when the first selection enables the Go button; the Go listener itself is added in
    // start, whatever this says.
    bool _goListenerAdded = false;
    CallbackGuard _guard;
};

class FSMSourceSelectStateOutro : public FSMSourceSelectState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override {}
    void update() override;
    void destroy() override {}

private:
    float _transitionTime = 0.5f;
    bool _transitionComplete = false;
    float _timeElapsed = 0;
};

class FSMSourceSelectStateExiting : public FSMSourceSelectState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};
