#pragma once
// The source-language scene's flow component: starts the content and user stores for this run, once
// its first frame is drawn, and drives the flow.

#include "app/flows/startup/FSMSourceSelectController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Step.h"

class FSMSourceSelectComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMSourceSelectModel, FSMSourceSelectController,
                                                                           FSMSourceSelectStates> {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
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

protected:
    void _submAwake() override;
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;

private:
    engine::Step _startStores();
};
