#pragma once
// The target-language screen's flow: the learner picks the language to learn (and, with a journey
// already, may change the source language); Go prepares the language's categories and first
// category's media and moves on to the journey, or stores it for the object scan.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/startup/LanguageFeatureSelectComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SignOutButton;

enum class FSMSelectLanguageStates { Intro = 0, Initialize = 1, Selecting = 2, Outro = 3, Exiting = 4 };
TOVIK_ENUM_NAMES(FSMSelectLanguageStates, Intro, Initialize, Selecting, Outro, Exiting)

class FSMSelectLanguageModel : public TovikLibs::Generic::BaseFSMModel {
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

    engine::Ref<LanguagesDownloadComponent> languageDownloadComponent;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;
    bool languageSelected = false;
    LanguageFeatureOptions selectedFeature = LanguageFeatureOptions::LearningJourney;
};

class FSMSelectLanguageController
    : public TovikLibs::Generic::BaseFSMController<FSMSelectLanguageModel, FSMSelectLanguageController,
                                                   FSMSelectLanguageStates> {
public:
    using EnumStates = FSMSelectLanguageStates;
    using CategoriesCallback = std::function<void(std::shared_ptr<CategoriesDataModel> categories)>;

    // The screen's texts and their source-text switches.
    void setText();
    // The downloaded categories become the journey's once the learner's journey language is switched.
    void onLanguageSelect(std::shared_ptr<LanguageDataModel> languageData, const std::string& categoriesReply,
                          CategoriesCallback callback);
    void setCategoryIcons();
    void loaded();
    void onBack();
    void onSettings();

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    void _setSourceTextComponent(const engine::Ref<engine::Text>& text, const std::string& id);
};
