/*
 * Declares the scene-side half of the object scan, the part that owns the serialised view of the
 * scene while the controller and its states do the work. Many of its fields have a twin of the
 * same type in FSMScanObjectModel, and the states read the model's copy. Control comes back here
 * through the controller: uploadStateComplete() calls onUploadComplete(), and
 * analyzingStateComplete() calls onShowResults().
 */
#pragma once
// The object-scan scene's flow component: hands the scene's widgets to the flow on its first frame,
// builds the scan-language list, starts the flow, and runs the shutter and the photo crop.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/scan/FSMScanObjectController.h"
#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Step.h"
#include "engine/ui/Text.h"

// The template arguments bind one model, controller and state enum together, so they must match
// the ones FSMScanObjectController gives its own base class.
class FSMScanObjectComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMScanObjectModel, FSMScanObjectController,
                                                                           FSMScanObjectStates> {
public:
    static constexpr const char* entryTemplate = "Templates/LanguageSelect/ScanObject Entry";

    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<IntroOutroComponent> introOutroComponent;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> cropWindow;
    engine::Ref<engine::RawImage> displayImage;
    engine::Ref<engine::GameObject> displayImageBackground;
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    // The clips are held by shared_ptr, and playSFXClip() compares them by pointer, so a second
    // load of the same sound would count as a different clip.
    std::shared_ptr<engine::AudioClip> analyzingClip;
    std::shared_ptr<engine::AudioClip> captureClip;
    engine::Ref<engine::GameObject> scanObjectCamera;
    engine::Ref<engine::GameObject> blockerScreen;
    engine::Ref<engine::GameObject> initialLanguageSelectPanel;
    engine::Ref<ScanObjectLanguageAnimationComponent> initialLanguageSelectComponent;
    engine::Ref<engine::GameObject> simplifyPanel;
    engine::Ref<engine::GameObject> errorPopUp;
    engine::Ref<engine::GameObject> offlinePopUp;
    engine::Ref<engine::Image> originalFlag;
    engine::Ref<engine::Image> altOriginalFlag;
    engine::Ref<engine::Button> originalFlagButton;
    engine::Ref<PopUpDialogControllerStandard> androidPermissionDialog;
    // Both view models are held by value here and in the model, so once they are copied,
    // reassigning a member in one leaves the other as it was.
    ScanObjectCaptureViewModel captureViewComponents;
    ScanObjectResultsViewModel resultsViewComponents;
    // The model's field of this type has a different name, simplifyComponent.
    engine::Ref<SimplifyPanelComponent> simplifyPanelComponent;
    int32_t currentScreenIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> screens;
    engine::Ref<ScanObjectLanguageEntry> currentLanguageSelection;
    engine::Ref<engine::GameObject> languagesPanelInit;
    engine::Ref<engine::Text> instructionsTitle;
    engine::Ref<engine::Text> instructionsDesc;
    engine::Ref<engine::Text> instructionsScanNew;
    engine::Ref<engine::Text> selectTitle;
    engine::Ref<engine::Text> selectDesc;
    engine::Ref<engine::Text> selectConfirm;
    engine::Ref<engine::Text> resultsTitle;
    engine::Ref<engine::Text> resultsDesc;
    engine::Ref<engine::Text> resultsScanNew;
    engine::Ref<engine::Button> langContinueButton;
    engine::Ref<engine::GameObject> analyzingInfo;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;

    void setScreen(int32_t screen);
    void onCapture();
    void onSourceTranslate();
    void onStartOver();
    void onUploadComplete();
    // The controller calls this once a reply holds a translation that is not empty; other replies
    // end in the error pop-up instead.
    void onShowResults();

    // The pixel size of the photo that a crop window of this scaled size gives.
    static int32_t photoPixels(float scaledSize);

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
    void _submOnDestroy() override;

private:
    engine::Step _cropImage();
    void _setSourceTextComponent(engine::Text* text, const std::string& id);
    void _buildLanguageEntries();
    // The entry is a plain pointer without ownership, while the language can be kept by copying
    // the shared_ptr, as setLanguage() does.
    void _onEntrySelected(ScanObjectLanguageEntry* entry, const std::shared_ptr<LanguageDataModel>& language);

    bool _cropping = false;
};
