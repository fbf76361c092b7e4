/*
 * Holds the data that passes between the scan's states and has almost no behaviour of its own. In
 * one pass the controller stores the photo, the Analyzing state encodes it and puts the parsed
 * reply in photoUploadResponse, and the controller's analysedResult() reads that reply back. Many
 * of the widget references can be empty, and the controller and states test them before use.
 */
#pragma once
// What the object scan's states share: the scene's widgets, the request component, the photo and
// the replies of the current scan, and the chosen scan language.

#include <map>
#include <memory>
#include <string>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/scan/PhotoUploadDataModel.h"
#include "app/flows/scan/ScanObjectComponent.h"
#include "app/flows/scan/ScanObjectResultsViewModel.h"
#include "app/framework/BaseFSMModel.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/IntroOutroComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

class FSMScanObjectComponent;
class ScanObjectLanguageAnimationComponent;
class SimplifyPanelComponent;

class FSMScanObjectModel : public TovikLibs::Generic::BaseFSMModel {
public:
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<IntroOutroComponent> introOutroComponent;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> cropWindow;
    engine::Ref<engine::RawImage> displayImage;
    engine::Ref<engine::GameObject> displayImageBackground;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::GameObject> scanObjectCamera;
    engine::Ref<engine::GameObject> blockerScreen;
    engine::Ref<engine::GameObject> initialLanguageSelectPanel;
    engine::Ref<ScanObjectLanguageAnimationComponent> initialLanguageSelectComponent;
    engine::Ref<engine::GameObject> simplifyPanel;
    engine::Ref<engine::GameObject> errorPopUp;
    engine::Ref<engine::GameObject> offlinePopUp;
    engine::Ref<PopUpDialogControllerStandard> androidPermissionDialog;
    ScanObjectResultsViewModel resultsViewComponents;
    ScanObjectCaptureViewModel captureViewComponents;
    std::shared_ptr<ScanObjectController> scanObjectController;
    // May be the same texture that displayImage shows; releasePhoto() lets go of both.
    std::shared_ptr<engine::Texture> capturedPhoto;
    // Has to exist before an analysis reply arrives, because the Analyzing state fills in its
    // members and does not create it.
    std::shared_ptr<PhotoUploadDataModel> photoUploadResponse;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    std::shared_ptr<engine::AudioClip> analyzingClip;
    std::shared_ptr<engine::AudioClip> captureClip;
    // Null until a language is chosen; Analyzing needs it and shows the error pop-up without it.
    std::shared_ptr<LanguageDataModel> selectedLanguage;
    std::shared_ptr<engine::Texture> defaultCountryFlag;
    // Keyed by languageID.
    std::map<std::string, std::shared_ptr<engine::Sprite>> countryFlags;
    engine::Ref<SimplifyPanelComponent> simplifyComponent;
    // Chooses the analysis URL, the request and the part of the reply that is read. It is compared
    // with scanObjectDefs.v2 alone, so the default "v1" takes the delayed getV3PhotoAnalysis()
    // route.
    std::string scanObjectVersion = "v1";
    engine::Ref<engine::Image> originalFlag;
    engine::Ref<engine::Image> altOriginalFlag;
    engine::Ref<engine::Button> originalFlagButton;
    bool photoCaptured = false;
    engine::Ref<FSMScanObjectComponent> component;
    engine::Ref<engine::GameObject> languagesPanelInit;
    engine::Ref<engine::GameObject> analyzingInfo;

    // Null when the controller or its component is absent. The pointer is not owned, so ask again
    // at each use and test it.
    ScanObjectComponent* requests() const {
        return scanObjectController ? scanObjectController->scanObjectComponent.get() : nullptr;
    }
};
