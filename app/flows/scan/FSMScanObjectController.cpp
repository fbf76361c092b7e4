/*
 * Creates the state object for each step of the scan and carries out the actions that several
 * states share. Data passes through the model: a cropped photo is stored there, the Analyzing
 * state sends it and stores the reply, and analysedResult() picks the part of the reply that
 * decides between results and error pop-up. Back presses and pop-up answers all end in a state
 * change, either to Initialize for another scan or to Outro to leave. The photo has to be stored
 * before imageCropped() is called, because that call moves on to Analyzing.
 */
#include "app/flows/scan/FSMScanObjectController.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/FSMScanObjectStates.h"
#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace {

constexpr const char* optionTemplate = "Templates/ScanObject/ScanObjectLanguageOption";

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// Gives null when the root, the path or the button is absent, so callers need to test just the one
// pointer.
engine::Button* buttonAt(engine::Transform* root, const std::string& path) {
    engine::Transform* found = root ? root->find(path) : nullptr;
    return found ? found->gameObject()->getComponent<engine::Button>() : nullptr;
}

}  // namespace

// Makes a new object on each entry, so a state's own flags and timers start afresh and nothing is
// carried over from an earlier pass except through the model.
std::shared_ptr<FSMScanObjectController::State> FSMScanObjectController::_stateChange(EnumStates stateCurrent,
                                                                                      EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Determining:
            return std::make_shared<FSMScanObjectStateDetermining>(this, statePrevious);
        case EnumStates::Intro:
            return std::make_shared<FSMScanObjectStateIntro>(this, statePrevious);
        case EnumStates::Initialize:
            return std::make_shared<FSMScanObjectStateInitialize>(this, statePrevious);
        case EnumStates::Capture:
            return std::make_shared<FSMScanObjectStateCapture>(this, statePrevious);
        case EnumStates::Analyzing:
            return std::make_shared<FSMScanObjectStateAnalyzing>(this, statePrevious);
        case EnumStates::Results:
            return std::make_shared<FSMScanObjectStateResults>(this, statePrevious);
        case EnumStates::Outro:
            return std::make_shared<FSMScanObjectStateOutro>(this, statePrevious);
        case EnumStates::Exiting:
            return std::make_shared<FSMScanObjectStateExiting>(this, statePrevious);
        // Uploading has no state class to build, so it leaves the switch and returns null, as a
        // value outside the enum would.
        case EnumStates::Uploading:
            break;
    }
    return nullptr;
}

// Once a photo is being handled, back means another scan and leads to Initialize. From the
// remaining states, such as Capture or Intro, it leaves the flow through Outro.
void FSMScanObjectController::onBack() {
    switch (stateCurrent()) {
        case EnumStates::Results:
        case EnumStates::Uploading:
        case EnumStates::Analyzing:
            onStartOver();
            return;
        default:
            stateChange(EnumStates::Outro);
    }
}

// Back presses and the error pop-up come through here too, so they are reported under the same
// "ScanAgain" press as the button.
void FSMScanObjectController::onStartOver() {
    if (model().analyticsComponent) model().analyticsComponent->onSOResultsButtonPress("ScanAgain");
    stateChange(EnumStates::Initialize);
}

// A null language is stored as well and clears the choice; it is just not reported.
void FSMScanObjectController::setLanguage(const std::shared_ptr<LanguageDataModel>& languageData,
                                          const std::string& selectionPoint) {
    model().selectedLanguage = languageData;
    if (model().analyticsComponent && languageData) {
        model().analyticsComponent->onSOLanguageSelect(selectionPoint, languageData->presentationName);
    }
}

// When the language is null or has no entry in countryFlags, both images keep the picture they
// had.
void FSMScanObjectController::showLanguageFlag(const std::shared_ptr<LanguageDataModel>& language) {
    if (!language) return;
    const auto flag = model().countryFlags.find(language->languageID.value_or(""));
    if (flag == model().countryFlags.end()) return;
    showFlagPicture(model().originalFlag.get(), flag->second);
    showFlagPicture(model().altOriginalFlag.get(), flag->second);
}

// Works in two parts: the close controls are set up on every opening that finds the panel, while
// the options are built on the first one. The panel is looked up by child paths, so renaming those
// children in the scene makes the matching part do nothing.
void FSMScanObjectController::showLanguages(LanguageCallback languageSelectCallback, bool showClose) {
    FSMScanObjectModel& m = model();
    // The options are built once per scene; a pick runs the handling of the latest opening.
    _languageSelectCallback = std::move(languageSelectCallback);
    if (m.initialLanguageSelectComponent) m.initialLanguageSelectComponent->show();
    if (!m.initialLanguageSelectPanel) return;
    engine::Transform* area = m.initialLanguageSelectPanel->transform()->find("LanguageSelectArea");
    if (!area) return;
    engine::Transform* content = area->find("LanguageContainer/LanguageSelectContent");
    engine::Button* close = buttonAt(area, "Panel/CloseButton");
    engine::Button* clickOff =
        m.initialLanguageSelectComponent ? m.initialLanguageSelectComponent->clickOffButton.get() : nullptr;
    if (showClose) {
        if (close) {
            close->gameObject()->setActive(true);
            close->onClick.addListener(this, "onCloseInitialLanguages", [this] { onCloseInitialLanguages(); });
        }
        if (clickOff) clickOff->onClick.addListener(this, "onCloseInitialLanguages", [this] { onCloseInitialLanguages(); });
    } else {
        // With showClose false the user has to pick a language, so what an earlier opening
        // attached is taken off again. removeAllListeners() also drops listeners that other code
        // put on these buttons.
        if (clickOff) clickOff->onClick.removeAllListeners();
        if (close) {
            close->onClick.removeAllListeners();
            close->gameObject()->setActive(false);
        }
    }
    // Existing children mean the options were built before, and a second run would list each
    // language twice. The close controls are handled above this return because they can differ
    // between openings. If the template or the language list is missing below, the content stays
    // empty and the next opening tries again.
    if (!content || content->childCount() > 0) return;
    const auto original = engine::Resources::load<engine::GameObject>(optionTemplate);
    if (!original) return;
    const auto& languages = LanguageDataManager::instance().languagesData();
    if (!languages || !languages->languages) return;
    for (const auto& language : *languages->languages) {
        // Only languages marked for the object scan are offered.
        if (!language || !language->scanObject) continue;
        engine::GameObject* copy = engine::instantiate(original.get(), content, false);
        auto* option = copy->getComponent<ScanObjectLanguageOptionComponent>();
        if (!option) continue;
        const auto flag = m.countryFlags.find(language->languageID.value_or(""));
        // A language without a flag keeps the icon that the template came with.
        if (flag != m.countryFlags.end() && flag->second) showFlagPicture(option->icon.get(), flag->second);
        if (option->title) option->title->setText(language->presentationName.value_or(""));
        if (option->selectButton) {
            // The button keeps its language but reads the callback when pressed. If the panel is
            // opened first with callback A and later with B, the buttons built for A run B.
            option->selectButton->onClick.addListener(this, "onLanguagePicked", [this, language] {
                if (_languageSelectCallback) _languageSelectCallback(language);
            });
        }
    }
}

void FSMScanObjectController::onCloseInitialLanguages() {
    if (model().initialLanguageSelectComponent) model().initialLanguageSelectComponent->hide();
}

// The display and the model share one texture. The display must take its copy first, since the
// move on the next line leaves croppedImage null.
void FSMScanObjectController::setDisplayImage(std::shared_ptr<engine::Texture> croppedImage) {
    if (model().displayImage) model().displayImage->texture = croppedImage;
    model().capturedPhoto = std::move(croppedImage);
    model().photoCaptured = true;
}

// Expects setDisplayImage() or onPhotoCaptured() to have run, because Analyzing shows the error
// pop-up when capturedPhoto is null. The camera is switched off here, as the still photo is what
// gets analysed.
void FSMScanObjectController::imageCropped() {
    stateChange(EnumStates::Analyzing);
    if (model().scanObjectCamera) model().scanObjectCamera->setActive(false);
    if (model().captureViewComponents.takePhotoPanel) model().captureViewComponents.takePhotoPanel->setActive(true);
    if (model().originalFlag) model().originalFlag->gameObject()->setActive(true);
}

void FSMScanObjectController::releasePhoto() {
    // The display can hold a second reference to the photo, so clearing the model alone would keep
    // the pixels in memory. A different texture on the display is left in place.
    if (model().displayImage && model().displayImage->texture == model().capturedPhoto) {
        model().displayImage->texture = nullptr;
    }
    // The last holder lets go of the pixels.
    model().capturedPhoto = nullptr;
}

// The returned pointer belongs to the stored reply and is good until that reply is replaced, so
// use it at once and don't keep it. Versions other than v2 read translationV1Response, which is
// also where the Analyzing state puts the answer to getV3PhotoAnalysis().
const PhotoTranslationV1DataModel* FSMScanObjectController::analysedResult() const {
    const auto& reply = model().photoUploadResponse;
    if (!reply) return nullptr;
    if (model().scanObjectVersion == DataDefsManager::instance().scanObjectDefs.v2) {
        const auto& v2 = reply->translationV2Response;
        return v2 && !v2->responses.empty() ? &v2->responses.front() : nullptr;
    }
    return reply->translationV1Response.get();
}

// Called once a reply has been parsed. A v2 reply with an empty responses list, for example,
// parses well but gives a null result here, and so ends in the pop-up.
void FSMScanObjectController::analyzingStateComplete() {
    const PhotoTranslationV1DataModel* result = analysedResult();
    // An absent or empty translation is no result to show.
    if (result && !result->translatedText.empty()) {
        if (model().component) model().component->onShowResults();
        return;
    }
    showErrorPopUp();
}

void FSMScanObjectController::uploadStateComplete() {
    if (model().component) model().component->onUploadComplete();
}

// Stores the photo in the model alone; unlike setDisplayImage(), it changes neither the display
// nor photoCaptured.
void FSMScanObjectController::onPhotoCaptured(std::shared_ptr<engine::Texture> texture) {
    model().capturedPhoto = std::move(texture);
}

// Serves both pop-ups: the caller passes the pop-up, its press handler with a key, and the flag
// that remembers whether the handler is attached. The header and body are set again on each
// showing, even when the listener is already there.
void FSMScanObjectController::_showPopUp(const engine::Ref<engine::GameObject>& popUp, const std::string& header,
                                         const std::string& body,
                                         void (FSMScanObjectController::*handler)(const StandardPress&),
                                         const char* key, bool& listening) {
    if (!popUp) return;
    popUp->setActive(true);
    auto* dialog = popUp->getComponent<PopUpDialogControllerStandard>();
    if (!dialog) return;
    dialog->setText(header, body);
    // Shown twice, it still answers one press once.
    if (listening) return;
    dialog->eventsDispatcher()->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<StandardPress>(this, handler, key));
    listening = true;
}

void FSMScanObjectController::_hidePopUp(const engine::Ref<engine::GameObject>& popUp,
                                         void (FSMScanObjectController::*handler)(const StandardPress&),
                                         const char* key, bool& listening) {
    if (!popUp) return;
    auto* dialog = popUp->getComponent<PopUpDialogControllerStandard>();
    if (dialog && listening) {
        // The callback is built anew from the owner, handler and key, so these must be the same
        // ones that _showPopUp() was given.
        dialog->eventsDispatcher()->listenerRemove(TovikLibs::Generic::EventsDispatcher::Callback<StandardPress>(this, handler, key));
    }
    // Cleared even when no dialog was found, so that the next showing attaches the handler again.
    listening = false;
    popUp->setActive(false);
}

void FSMScanObjectController::showErrorPopUp() {
    _showPopUp(model().errorPopUp, text("errorGenericHeader"), text("errorGenericBody"),
               &FSMScanObjectController::_onReset, "_onReset", _errorShowing);
}

void FSMScanObjectController::showOfflinePopUp() {
    _showPopUp(model().offlinePopUp, text("offlineHeader"), text("offlineErrorScan"),
               &FSMScanObjectController::_onOffline, "_onOffline", _offlineShowing);
}

// The pop-up is hidden before the state changes. An error in Determining leaves through Outro,
// since onBack() has no scan to restart there; an error in Analyzing, for example, goes to
// Initialize.
void FSMScanObjectController::_onReset(const StandardPress&) {
    _hidePopUp(model().errorPopUp, &FSMScanObjectController::_onReset, "_onReset", _errorShowing);
    if (stateCurrent() == EnumStates::Determining) {
        onBack();
    } else {
        onStartOver();
    }
}

// Where this leads depends on the state: from Capture it goes to Outro, from Analyzing back to
// Initialize.
void FSMScanObjectController::_onOffline(const StandardPress&) {
    _hidePopUp(model().offlinePopUp, &FSMScanObjectController::_onOffline, "_onOffline", _offlineShowing);
    onBack();
}

void FSMScanObjectController::playSFXClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    engine::AudioSource* source = model().sfxAudioSource.get();
    if (!source || !UserDataManager::instance().canPlaySFX() || source->clip() == clip) return;
    source->stop();
    source->setClip(clip);
    // One source plays all the effects, so the loop flag is set with each new clip; otherwise a
    // single sound started after a looping one would repeat as well.
    source->loop = loop;
    source->play();
}

void FSMScanObjectController::stopSFXClip() {
    if (model().sfxAudioSource && UserDataManager::instance().canPlaySFX()) model().sfxAudioSource->stop();
}

// Stopping first makes a repeated press start the speech from the beginning. The sound-effects
// setting is not asked here, as this is spoken content and not an effect.
void FSMScanObjectController::playTranslationAudio(engine::AudioSource* source) {
    if (!source) return;
    source->stop();
    source->play();
}
