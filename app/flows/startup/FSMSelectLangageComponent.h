#pragma once
// The target-language scene's flow component.

#include <vector>

#include "app/flows/startup/FSMSelectLanguageController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"

class FSMSelectLangageComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMSelectLanguageModel,
                                                                           FSMSelectLanguageController,
                                                                           FSMSelectLanguageStates> {
public:
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<LanguageSelectComponent> languageSelectComponent;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::GameObject> offlinePopup;
    engine::Ref<engine::Text> languagesGoButtonText;
    engine::Ref<LanguageFeatureSelectComponent> featureComponent;
    std::vector<engine::Ref<engine::Button>> backButtons;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Text> sourceLanguagesText;
    engine::Ref<engine::Text> targetLanguagesText;
    engine::Ref<engine::Text> sourceLanguagesSubText;
    engine::Ref<engine::Text> targetLanguagesSubText;
    engine::Ref<SignOutButton> signOutButton;
    engine::Ref<engine::GameObject> targetCollapseArrow;

    // Flips every text of the screen between the learner's language and the untranslated texts.
    void onSourceTranslate();

protected:
    void _submStart() override;
    void _submOnDestroy() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};
