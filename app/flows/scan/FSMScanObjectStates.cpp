/*
 * Carries the scan from the version check to the photo and, at the end, back to the main menu.
 * Determining asks the server which scan version to use, and Intro passes straight on to
 * Initialize, which needs a camera, permission to use it and a language before it moves to
 * Capture. Without a camera or permission the way leads through Outro to Exiting, which loads the
 * menu. States share what they learn through the model and ask the controller for each change. A
 * state that adds listeners in awake or start removes them in destroy.
 */
#include "app/flows/scan/FSMScanObjectStates.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/ScanObjectCaptureFrameComponent.h"
#include "app/services/AndroidPermissionGranter.h"
#include "app/services/GameSettingsManager.h"
#include "engine/capture/WebCamTexture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"

using States = FSMScanObjectStates;
using TovikLibs::Generic::EventsDispatcher;

namespace {

// Separate keys let Capture hold a listener on the back button and one on the flag button and
// remove each by name.
constexpr const char* backKey = "scanBack";
constexpr const char* flagKey = "scanFlag";

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// Scene objects are optional: a missing one is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void FSMScanObjectState::listenToBack(std::function<void()> onBack) {
    // The owner and key given here must be the same in stopListeningToBack, or the listener would
    // stay on the button after the state.
    if (model().backButton) model().backButton->onClick.addListener(this, backKey, std::move(onBack));
}

void FSMScanObjectState::stopListeningToBack() {
    if (model().backButton) model().backButton->onClick.removeListener(this, backKey);
}

// --- Determining ---

void FSMScanObjectStateDetermining::awake() {
    ScanObjectComponent* requests = model().requests();
    if (!requests) return;
    // The reply may come after the state has ended; the callback then finds the token expired and
    // does not change the state.
    std::weak_ptr<int> alive = this->alive();
    requests->startDetermine(GameSettingsManager::instance().gameDataSettings().scanObjectDetermineURL,
                             [this, alive] {
                                 if (!alive.expired()) _onVersion();
                             });
}

// Runs when the request is done, whether it succeeded or not, and goes on to Intro in either case.
void FSMScanObjectStateDetermining::_onVersion() {
    FSMScanObjectModel& m = model();
    const std::string fallback = DataDefsManager::instance().scanObjectDefs.v3;
    // The fallback is stored first and replaced only by a usable answer. A failed request, an
    // empty body, text that does not parse or an empty version all leave v3 in place.
    m.scanObjectVersion = fallback;
    const auto& request = m.requests() ? m.requests()->webRequestDetermine : nullptr;
    if (request && request->outcome() == engine::net::Outcome::Success && !request->text().empty()) {
        const auto reply = engine::json::fromJson<ScanObjectVersionDataModel>(request->text());
        if (reply.ok() && !reply->version.empty()) m.scanObjectVersion = reply->version;
    }
    _controller->stateChange(States::Intro);
}

// --- Intro ---

void FSMScanObjectStateIntro::start() { _controller->stateChange(States::Initialize); }

// --- Initialize ---

void FSMScanObjectStateInitialize::awake() {
    FSMScanObjectController* controller = _controller;
    listenToBack([controller] { controller->onBack(); });
    // Results comes back here for another round, so a photo from the round before is let go first.
    _controller->releasePhoto();
    // Cleared before start, which may set it through _setUpScene.
    _goToCapture = false;
    _exiting = false;
    _androidPermissionPopUpListenerAdded = false;
}

void FSMScanObjectStateInitialize::start() {
    // Without a camera there is nothing to photograph: a shot of the empty view would be "translated".
    if (engine::WebCamTexture::devices().empty()) {
        _showNoCamera();
        return;
    }
    // In the editor the Android permission request is skipped and the scene is set up at once.
    if (engine::Application::isEditor()) {
        _setUpScene();
        return;
    }
    // The permission component has to sit on a game object: the canvas if there is one, otherwise
    // the parent object from the model.
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (!canvas) canvas = model().parentObject.get();
    if (!canvas) return;
    auto* granter = canvas->addComponent<AndroidPermissionGranter>();
    std::weak_ptr<int> alive = this->alive();
    granter->Request("android.permission.CAMERA", [this, alive](bool granted) {
        // The user may leave while the system's question is open; an answer after that is dropped.
        if (!alive.expired()) _onPermission(granted);
    });
}

void FSMScanObjectStateInitialize::_onPermission(bool granted) {
    engine::Debug::log(std::string("GRANTED => ") + (granted ? "True" : "False"));
    if (granted) {
        _setUpScene();
        return;
    }
    _showNoCamera();
}

// The camera dialog, for a refused permission and for a device without a camera alike; its button leaves.
void FSMScanObjectStateInitialize::_showNoCamera() {
    auto& dialog = model().androidPermissionDialog;
    // With no dialog to show there is no button to wait for, so the scan is left directly.
    if (!dialog) {
        _controller->stateChange(States::Outro);
        return;
    }
    dialog->gameObject()->setActive(true);
    dialog->setText(text("footerSOHighlightHeader"), text("androidPermissionCameraBody"));
    // destroy builds the same object, method and name again to find this listener, so the two
    // places must be changed together.
    dialog->eventsDispatcher()->listenerAdd(EventsDispatcher::Callback<FSMScanObjectController::StandardPress>(
        this, &FSMScanObjectStateInitialize::_onPermissionOK, "_onPermissionOK"));
    _androidPermissionPopUpListenerAdded = true;
}

void FSMScanObjectStateInitialize::_onPermissionOK(const FSMScanObjectController::StandardPress&) {
    // Hidden by hand because the dialog belongs to the model and would outlast this state.
    if (model().androidPermissionDialog) model().androidPermissionDialog->gameObject()->setActive(false);
    _controller->stateChange(States::Outro);
}

// Static, with the controller passed in, so the language panel can call it without holding a
// pointer to the state. The change to Capture comes last, after the language is set and the panel
// closed.
void FSMScanObjectStateInitialize::onLanguageSelect(FSMScanObjectController* controller,
                                                    const std::shared_ptr<LanguageDataModel>& language) {
    controller->setLanguage(language, "onStart");
    controller->onCloseInitialLanguages();
    controller->showLanguageFlag(language);
    controller->stateChange(States::Capture);
}

void FSMScanObjectStateInitialize::_setUpScene() {
    FSMScanObjectModel& m = model();
    setActive(m.scanObjectCamera, true);
    setActive(m.blockerScreen, false);
    FSMScanObjectController* controller = _controller;
    auto pick = [controller](std::shared_ptr<LanguageDataModel> language) { onLanguageSelect(controller, language); };
    // With no language chosen the panel opens and _goToCapture stays false; the state then waits
    // until a pick calls onLanguageSelect.
    if (!m.selectedLanguage) {
        _controller->showLanguages(pick, false);
        return;
    }
    // Only marks the wish to move on; update makes the change, so the rest of this method still
    // runs inside a living state.
    _goToCapture = true;
    if (m.countryFlags.contains(m.selectedLanguage->languageID.value_or(""))) {
        _controller->showLanguageFlag(m.selectedLanguage);
    } else {
        _controller->showLanguages(pick, false);
    }
    auto& users = UserDataManager::instance();
    const std::string& tutorial = DataDefsManager::instance().tutorialDefs.scanCompleteTutorial;
    // The check keeps a tutorial that is already complete from being reported on every scan.
    if (!users.isTutorialComplete(tutorial)) users.onTutorialComplete(tutorial, [] {}, true, false);
}

void FSMScanObjectStateInitialize::update() {
    // _exiting lets the change be requested once, even if update runs again before the state is
    // torn down.
    if (_goToCapture && !_exiting) {
        _exiting = true;
        _controller->stateChange(States::Capture);
    }
}

void FSMScanObjectStateInitialize::destroy() {
    end();
    stopListeningToBack();
    // The dialog is shown only on the path without a camera or permission, so the flag tells
    // whether there is a listener to remove.
    if (_androidPermissionPopUpListenerAdded && model().androidPermissionDialog) {
        model().androidPermissionDialog->eventsDispatcher()->listenerRemove(
            EventsDispatcher::Callback<FSMScanObjectController::StandardPress>(
                this, &FSMScanObjectStateInitialize::_onPermissionOK, "_onPermissionOK"));
    }
}

// --- Capture ---

void FSMScanObjectStateCapture::awake() {
    FSMScanObjectController* controller = _controller;
    listenToBack([controller] { controller->onBack(); });
    // destroy reads this to tell a photo from a way out without one, so each visit has to start
    // with false.
    model().photoCaptured = false;
    auto* client = engine::GameObject::findObjectOfType<UserDownloadComponent>();
    if (client) {
        // A working connection needs no action; a failed test brings up the offline message.
        client->testConnection([] {}, [controller] { controller->showOfflinePopUp(); });
    }
}

void FSMScanObjectStateCapture::start() {
    FSMScanObjectModel& m = model();
    setActive(m.scanObjectCamera, true);
    m.resultsViewComponents.showGreyPanel(false);
    setActive(m.captureViewComponents.takePhotoPanel, true);
    if (m.captureViewComponents.captureFrameComponent) m.captureViewComponents.captureFrameComponent->stopFill();
    if (m.displayImage) m.displayImage->gameObject()->setActive(false);
    FSMScanObjectController* controller = _controller;
    if (m.originalFlagButton) {
        m.originalFlagButton->onClick.addListener(this, flagKey, [controller] {
            controller->showLanguages(
                [controller](std::shared_ptr<LanguageDataModel> language) {
                    controller->setLanguage(language, "onStart");
                    controller->onCloseInitialLanguages();
                    controller->showLanguageFlag(language);
                },
                true);
        });
    }
    _controller->stopSFXClip();
}

void FSMScanObjectStateCapture::destroy() {
    end();
    stopListeningToBack();
    FSMScanObjectModel& m = model();
    // The frame begins to fill only if a photo was taken; leaving with the back button does not
    // start it.
    if (m.photoCaptured && m.captureViewComponents.captureFrameComponent) {
        m.captureViewComponents.captureFrameComponent->startFill();
    }
    if (m.originalFlagButton) m.originalFlagButton->onClick.removeListener(this, flagKey);
}

// --- Outro and Exiting ---

void FSMScanObjectStateOutro::start() { _controller->stateChange(States::Exiting); }

void FSMScanObjectStateExiting::awake() {
    // The photo is released before the scene that holds the scan is replaced.
    _controller->releasePhoto();
    engine::SceneManager::loadScene("Scene_MainMenu");
}
