#pragma once
// The source-language screen's flow: starts the stores, brings the stored source languages and app
// text up to date, lets the learner choose a language when nothing usable is stored (or when sent
// back to change it), and goes on to the login scene.

#include <memory>

#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/flows/startup/LoginScreenSwipeComponent.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/GameObject.h"

enum class FSMSourceSelectStates { Intro = 0, Initialize = 1, Selecting = 2, Outro = 3, Exiting = 4 };
TOVIK_ENUM_NAMES(FSMSourceSelectStates, Intro, Initialize, Selecting, Outro, Exiting)

class FSMSourceSelectModel : public TovikLibs::Generic::BaseFSMModel {
public:
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<LanguageSelectComponent> sourceSelectComponent;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<LanguagesDownloadComponent> languageDownloadComponent;
    engine::Ref<PopUpDialogControllerStandard> connectionErrorPopUp;
    // Told once the intro ends when the learner's saved data could not be read.
    engine::Ref<PopUpDialogControllerStandard> userDataErrorPopUp;
    engine::Ref<LoginScreenSwipeComponent> swipeComponent;
    engine::Ref<engine::GameObject> introAnimation;
    engine::Ref<engine::GameObject> altProf;
    engine::Ref<engine::GameObject> introAnimationCamera;
    engine::Ref<engine::GameObject> audioSetter;
    engine::Ref<engine::GameObject> contentsPanel;
};

class FSMSourceSelectController
    : public TovikLibs::Generic::BaseFSMController<FSMSourceSelectModel, FSMSourceSelectController,
                                                   FSMSourceSelectStates> {
public:
    using EnumStates = FSMSourceSelectStates;

    // Straight to Exiting, past the Outro.
    void goToLogin() { stateChange(EnumStates::Exiting); }

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};
