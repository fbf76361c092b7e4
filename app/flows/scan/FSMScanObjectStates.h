/*
 * Declares one class for each step of the object scan, on a common base that gives access to the
 * shared model, the back button and a lifetime token. The controller drives a state through awake,
 * start, update and destroy, and a state asks the controller for the next one. Work that finishes
 * later captures alive(), and destroy calls end() so that it comes to nothing once the state is
 * over. Data that must survive a change of state belongs in the model, since the members here last
 * only as long as their state.
 */
#pragma once
// The states of the object scan.

#include <memory>
#include <string>

#include "app/flows/scan/FSMScanObjectController.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EventsDispatcher.h"

namespace engine {
class Text;
}
// Declared only by name: the members below hold these types through engine::Ref, so the header
// needs no include for them.
class LoadingBarTimedComponent;
class SimplifyPanelComponent;

// The four steps have empty bodies here, so a state overrides just those it needs. One that hands
// out alive() must also call end() in its destroy.
class FSMScanObjectState
    : public TovikLibs::Generic::BaseFSMState<FSMScanObjectModel, FSMScanObjectController, FSMScanObjectStates> {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}

protected:
    // A reference to the controller's model, shared by the states, so a change made in one is seen
    // by the next.
    FSMScanObjectModel& model() const { return _controller->model(); }
    // Callbacks that may outlive the state hold this and do nothing once the state has ended.
    std::weak_ptr<int> alive() const { return _alive; }
    // Drops the state's own reference. The callbacks hold weak ones, so from here on expired() is
    // true for them.
    void end() { _alive.reset(); }
    // The back button's one listener, held for as long as the state runs.
    void listenToBack(std::function<void()> onBack);
    // Belongs in the destroy of a state that called listenToBack.
    void stopListeningToBack();

private:
    // The number is not read; only the lifetime of the pointer matters.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Overrides destroy just to expire the token, as its only outside tie is the version request.
class FSMScanObjectStateDetermining : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
    void destroy() override { end(); }

private:
    void _onVersion();
};

// Starts no callbacks and adds no listeners, so the empty destroy of the base is enough.
class FSMScanObjectStateIntro : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void start() override;
};

class FSMScanObjectStateInitialize : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    // A language picked in the panel opened by this state; it goes on to Capture.
    static void onLanguageSelect(FSMScanObjectController* controller, const std::shared_ptr<LanguageDataModel>& language);

private:
    void _onPermission(bool granted);
    void _showNoCamera();
    void _setUpScene();
    void _onPermissionOK(const FSMScanObjectController::StandardPress& eventData);

    // Set once a language is known; update then moves on to Capture.
    bool _goToCapture = false;
    // Set together with the request to change state, so that it is made only once.
    bool _exiting = false;
    // True from the moment the dialog has been given a listener, which destroy then has to take
    // off.
    bool _androidPermissionPopUpListenerAdded = false;
};

// Needs no update: it waits for the user, and its work is done by listeners.
class FSMScanObjectStateCapture : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
    void start() override;
    void destroy() override;
};

class FSMScanObjectStateAnalyzing : public FSMScanObjectState {
public:
    static constexpr float timeOutLimit = 40;
    static constexpr float loadingBarSeconds = 12;

    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    // Read-only views of the private flags, so code outside can ask how the analysis ended but not
    // alter it.
    bool cancelled() const { return _cancelled; }
    bool timedOut() const { return _timedOut; }

private:
    void _getV2PhotoAnalysis();
    void _getV3PhotoAnalysis();
    void _onAnalysed(bool versionTwo);
    void _showError();
    void _onBack();
    void _reset();
    void _movePanel(bool /*up*/) {}

    engine::Ref<engine::GameObject> _analyzingInfo;
    engine::Ref<engine::GameObject> _analyzingPanel;
    engine::Ref<engine::Text> _analyzingStateText;
    engine::Ref<engine::Text> _analyzingDescriptorText;
    engine::Ref<LoadingBarTimedComponent> _loadingBar;
    bool _cancelled = false;
    std::string _photoAnalysisURL;
    float _analyzingDelay = 0;
    bool _haveResponse = false;
    // Each object starts with the constant, 40, and keeps its own copy, which can change without
    // affecting the constant.
    float _timeOutLimit = timeOutLimit;
    float _timeElapsed = 0;
    bool _timedOut = false;
    bool _errorShown = false;
};

class FSMScanObjectStateResults : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    void onPlayTranslationAudio() {}
    void onPlaySourceAudio() {}
    void _onLanguageSelect(const std::shared_ptr<LanguageDataModel>& languageData);
    void _onAudioFlip();
    void _focusImage();

private:
    void _getAudio(const std::string& translatedText, const std::string& translationCode,
                   const engine::Ref<engine::AudioSource>& playSource, bool play);
    void _beginFocus(bool moveUp, bool isInitial);
    void _resendRequest(bool refreshSource);
    void _generateV2Options(bool allowTargetAudio, bool allowSourceAudio);
    // The class keyword in the parameter declares the type on the spot, so no include is needed
    // for the pointer.
    void _getV2IndividualAudio(class ScanObjectLabelOptionComponent* labelOption);
    // Static because it works on the button alone and uses nothing from the state.
    static void _setAudioButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable);
    void _onFooter(const class FooterOptionButtonEvent& /*eventData*/) {}

    engine::Ref<SimplifyPanelComponent> _simplifyComponent;
    std::string _audioTranslationURL;
    // Whether the grey panel is shown; each accepted _focusImage flips it.
    bool _focus = true;
    // Opposite in phase to _isFocussing: _beginFocus clears this one and sets the other, and
    // update swaps them back after a second.
    bool _acceptFocusInput = false;
    bool _isFocussing = false;
    // Seconds counted by update since the last _beginFocus; back to 0 when the wait is over.
    float _focusTimeElapsed = 0;
    // Created in awake, handed to the footer in start and destroyed in destroy.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;
};

// A pass-through step: its start goes directly to Exiting.
class FSMScanObjectStateOutro : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void start() override;
};

// The last state: it asks for no further one, because loading the menu scene ends the scan.
class FSMScanObjectStateExiting : public FSMScanObjectState {
public:
    using FSMScanObjectState::FSMScanObjectState;
    void awake() override;
};
