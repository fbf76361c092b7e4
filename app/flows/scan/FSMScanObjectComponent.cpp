/*
 * Ties the scan scene to its state machine. On start it copies the scene references into the
 * controller's model, builds the language list, prepares the texts and then enters the first
 * state. From there the button handlers mostly pass requests to the controller, while a capture
 * runs here as a step over several frames and reports back with imageCropped. The texts share one
 * dispatcher, made on start and dropped on destroy, and reaching the Exiting state destroys the
 * controller.
 */
#include "app/flows/scan/FSMScanObjectComponent.h"

#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/scan/ScanObjectCameraComponent.h"
#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "app/flows/scan/SimplifyPanelComponent.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Tolerates an unassigned scene reference. The template below does the same for components by
// switching the game object that owns them.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

template <class T> void setActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->setActive(active);
}

// Any link from the user data down to the journey language may be missing; null then means that no
// language is preselected.
std::shared_ptr<LanguageDataModel> journeyLanguage() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile || !data->userProfile->selectedLanguage ||
        !data->userProfile->selectedLanguage->learningJourneyLanguage) {
        return nullptr;
    }
    return LanguageDataManager::instance().getLanguageByID(
        data->userProfile->selectedLanguage->learningJourneyLanguage->languageID);
}

// The content languages that offer the object scan, in the content's order.
std::vector<std::shared_ptr<LanguageDataModel>> scanLanguages() {
    std::vector<std::shared_ptr<LanguageDataModel>> result;
    const auto& data = LanguageDataManager::instance().languagesData();
    if (!data || !data->languages) return result;
    for (const auto& language : *data->languages) {
        if (language && language->scanObject) result.push_back(language);
    }
    return result;
}

}  // namespace

// Rounds to the nearest whole pixel. Under the default rounding mode an exact half goes to the
// even neighbour: 450.3 gives 450, 500.5 gives 500 and 501.5 gives 502.
int32_t FSMScanObjectComponent::photoPixels(float scaledSize) {
    return static_cast<int32_t>(std::nearbyint(scaledSize));
}

void FSMScanObjectComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    // This is a reference, so the assignments below write straight into the controller's own
    // model. They must be finished before the first state change at the end of this method.
    FSMScanObjectModel& model = controller().model();
    model.analyticsComponent = analyticsComponent;
    model.introOutroComponent = introOutroComponent;
    model.backButton = backButton;
    model.cropWindow = cropWindow;
    model.displayImage = displayImage;
    model.displayImageBackground = displayImageBackground;
    model.parentObject = gameObject();
    model.uiCanvas = uiCanvas;
    model.scanObjectCamera = scanObjectCamera;
    model.blockerScreen = blockerScreen;
    model.initialLanguageSelectPanel = initialLanguageSelectPanel;
    model.initialLanguageSelectComponent = initialLanguageSelectComponent;
    model.simplifyPanel = simplifyPanel;
    model.errorPopUp = errorPopUp;
    model.offlinePopUp = offlinePopUp;
    model.androidPermissionDialog = androidPermissionDialog;
    model.resultsViewComponents = resultsViewComponents;
    model.captureViewComponents = captureViewComponents;
    model.sfxAudioSource = sfxAudioSource;
    model.analyzingClip = analyzingClip;
    model.captureClip = captureClip;
    model.simplifyComponent = simplifyPanelComponent;
    model.scanObjectController = std::make_shared<ScanObjectController>(gameObject());
    model.photoUploadResponse = std::make_shared<PhotoUploadDataModel>();
    model.countryFlags.clear();

    // May be null, when the profile has no journey language yet.
    model.selectedLanguage = journeyLanguage();
    model.scanObjectVersion = "v1";
    model.photoCaptured = false;
    model.originalFlagButton = originalFlagButton;
    model.originalFlag = originalFlag;
    model.altOriginalFlag = altOriginalFlag;
    model.analyzingInfo = analyzingInfo;
    model.languagesPanelInit = languagesPanelInit;
    model.component = this;

    // The flags are stored by language ID and have to be in place before _buildLanguageEntries,
    // which looks them up. A language without an ID is filed under the empty string.
    for (const auto& language : scanLanguages()) {
        model.countryFlags[language->languageID.value_or("")] =
            LanguageDataManager::instance().getLanguageSpriteLocation(language->targetLanguage);
    }
    _buildLanguageEntries();

    // A camera the scene did not assign is searched for here. The model got its copy of the
    // reference earlier, so the found object must be written to both places.
    if (!scanObjectCamera) {
        if (auto* camera = engine::GameObject::findObjectOfType<ScanObjectCameraComponent>(true)) {
            scanObjectCamera = camera->gameObject();
            model.scanObjectCamera = scanObjectCamera;
        }
    }
    // The camera starts switched off and the blocker switched on, before any state has run.
    setActive(model.scanObjectCamera, false);
    setActive(blockerScreen, true);

    if (UserDataManager::instance().institutionIsAdultEducation() && uiThemeComponent) {
        uiThemeComponent->updateBaseTheme = true;
        uiThemeComponent->updateTheme();
    }

    // Must come before the calls below, as each of them hands this dispatcher to a text's
    // converter.
    eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("ScanObjectTranslateEvents");
    _setSourceTextComponent(instructionsTitle.get(), "scanObjectInstructionsTitle");
    _setSourceTextComponent(instructionsDesc.get(), "scanObjectInstructionsDesc");
    _setSourceTextComponent(instructionsScanNew.get(), "scanObjectInstructionsScanNew");
    _setSourceTextComponent(selectTitle.get(), "scanObjectSelectTitle");
    _setSourceTextComponent(selectDesc.get(), "scanObjectSelectDesc");
    _setSourceTextComponent(selectConfirm.get(), "scanObjectSelectConfirm");
    _setSourceTextComponent(resultsTitle.get(), "scanObjectResultsTitle");
    _setSourceTextComponent(resultsDesc.get(), "scanObjectResultsDesc");
    _setSourceTextComponent(resultsScanNew.get(), "scanObjectResultsScanNew");

    // Kept last, so the first state finds a filled model, the language list and the texts ready.
    controller().stateChange(FSMScanObjectStates::Determining);
}

void FSMScanObjectComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // The base class handles the change first; the controller is destroyed only after that.
    if (eventData.stateCurrent == FSMScanObjectStates::Exiting) controller().destroy();
}

void FSMScanObjectComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    if (eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(eventsDispatcher);
    // With the pointer cleared, a later onSourceTranslate has nothing to dispatch on and does
    // nothing.
    eventsDispatcher = nullptr;
}

// Shows the app text for the ID at once, then sets up a converter so the label can react to source
// text events. A missing label is skipped.
void FSMScanObjectComponent::_setSourceTextComponent(engine::Text* text, const std::string& id) {
    if (!text) return;
    text->setText(DataDefsManager::instance().text(id));
    auto* converter = text->gameObject()->getComponent<SourceTextConverter>();
    // A converter already on the object is reused, so the label does not end up with two.
    if (!converter) converter = text->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = text;
    converter->sourceType = SourceTextConverter::Type::App;
    // Called after the ID, label and type are set, so init has them available.
    converter->init(eventsDispatcher);
}

// Makes one entry per scan language under the start panel, in the content's order. Without the
// panel or the template there is no list.
void FSMScanObjectComponent::_buildLanguageEntries() {
    if (!languagesPanelInit) return;
    const auto original = engine::Resources::load<engine::GameObject>(entryTemplate);
    if (!original) return;
    FSMScanObjectModel& model = controller().model();
    for (const auto& language : scanLanguages()) {
        engine::GameObject* copy = engine::instantiate(original.get(), languagesPanelInit->transform(), false);
        auto* entry = copy->getComponent<ScanObjectLanguageEntry>();
        if (!entry) continue;
        // A language with no stored flag still gets its entry, with a null sprite.
        const auto flag = model.countryFlags.find(language->languageID.value_or(""));
        entry->Init(language->presentationName.value_or(""),
                    flag != model.countryFlags.end() ? flag->second : nullptr);
        // Nothing is chosen yet, so every highlight starts off, whatever the template shows.
        if (entry->selectedHighlight) entry->selectedHighlight->setActive(false);
        if (!entry->button) continue;
        engine::Ref<FSMScanObjectComponent> self(this);
        engine::Ref<ScanObjectLanguageEntry> entryRef(entry);
        // The click may come much later, so the component and the entry are held by handles and
        // tested first. The language is captured as a shared pointer, which keeps it alive as long
        // as the listener.
        entry->button->onClick.addListener([self, entryRef, language] {
            if (self && entryRef) self->_onEntrySelected(entryRef.get(), language);
        });
    }
}

// Unlocks the continue button, passes the choice to the controller and moves the highlight.
void FSMScanObjectComponent::_onEntrySelected(ScanObjectLanguageEntry* entry,
                                              const std::shared_ptr<LanguageDataModel>& language) {
    if (langContinueButton) langContinueButton->interactable = true;
    controller().setLanguage(language, "onStart");
    // The old highlight goes off before the new one comes on. That order matters when the same
    // entry is pressed twice: it is switched off, then on again, and ends up lit.
    if (currentLanguageSelection && currentLanguageSelection->selectedHighlight) {
        currentLanguageSelection->selectedHighlight->setActive(false);
    }
    currentLanguageSelection = entry;
    if (entry->selectedHighlight) entry->selectedHighlight->setActive(true);
    controller().showLanguageFlag(language);
}

// Hides the current screen, shows the requested one and, for screens 0 and 1, starts the matching
// state. An index outside the list is still stored but shows nothing: with three screens, 3 hides
// the current one and leaves none visible. The state change comes after the switch, so the new
// screen is already active when the state begins.
void FSMScanObjectComponent::setScreen(int32_t screen) {
    const auto count = static_cast<int32_t>(screens.size());
    if (currentScreenIndex >= 0 && currentScreenIndex < count) setActive(screens[currentScreenIndex], false);
    currentScreenIndex = screen;
    if (screen >= 0 && screen < count) setActive(screens[screen], true);
    if (screen == 1) controller().stateChange(FSMScanObjectStates::Determining);
    if (screen == 0) controller().stateChange(FSMScanObjectStates::Initialize);
}

void FSMScanObjectComponent::onCapture() {
    FSMScanObjectModel& model = controller().model();
    // One photo per pass, and none while a crop is still running.
    if (model.photoCaptured || _cropping) return;
    // No camera picture, no photo: the crop would read the empty view.
    auto* camera = model.scanObjectCamera ? model.scanObjectCamera->getComponent<ScanObjectCameraComponent>() : nullptr;
    if (!camera || !camera->camAvailable()) return;
    // Raised before the step starts, because the crop spans several frames and a second press
    // could arrive meanwhile. A press refused above leaves it down, so the learner can try again.
    _cropping = true;
    controller().playSFXClip(model.captureClip, false);
    startStep(_cropImage());
}

// Takes the photo from the drawn screen, so the capture controls are hidden first and one frame
// has to end before the pixels are read; otherwise they could appear in the photo. Without a crop
// window no new picture is set, but the step still runs to its end and releases _cropping.
engine::Step FSMScanObjectComponent::_cropImage() {
    FSMScanObjectModel& model = controller().model();
    setActive(model.captureViewComponents.takePhotoPanel, false);
    setActive(backButton, false);
    setActive(originalFlag, false);
    co_await engine::endOfFrame();

    if (cropWindow && cropWindow->rectTransform()) {
        engine::RectTransform* rect = cropWindow->rectTransform();
        const engine::Vector3 scale = rect->lossyScale();
        // The rectangle is in the window's own units, so the overall scale turns it into screen
        // size: a width of 300.2 at scale 1.5 becomes 450.3. The texture then gets 450 pixels,
        // while the area to read keeps the unrounded size.
        const float width = rect->rect().width * scale.x;
        const float height = rect->rect().height * scale.y;
        auto photo = std::make_shared<engine::Texture>(photoPixels(width), photoPixels(height));
        // The window's position is used directly as the starting corner of the read, with no pivot
        // offset taken off.
        const engine::Vector3 corner = rect->position();
        photo->readPixels(engine::Rect{corner.x, corner.y, width, height}, 0, 0);
        // Makes the pixels just read take effect in the texture before it is handed over for
        // display.
        photo->apply();
        controller().setDisplayImage(photo);
    }
    co_await engine::endOfFrame();

    setActive(displayImage, true);
    setActive(backButton, true);
    co_await engine::endOfFrame();
    // Lowered before imageCropped, so from here on only photoCaptured can hold back another
    // capture by an available camera.
    _cropping = false;
    controller().imageCropped();
}

// Announces the event on the dispatcher that was handed to the converters of the instruction,
// selection and result texts.
void FSMScanObjectComponent::onSourceTranslate() {
    if (eventsDispatcher) eventsDispatcher->dispatch(SourceTextEvent());
}

void FSMScanObjectComponent::onStartOver() { controller().onStartOver(); }

void FSMScanObjectComponent::onUploadComplete() { controller().stateChange(FSMScanObjectStates::Analyzing); }

void FSMScanObjectComponent::onShowResults() { controller().stateChange(FSMScanObjectStates::Results); }
