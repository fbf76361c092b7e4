#pragma once
// The main menu's start-up check: behind the loading panel it brings the app text, the target
// languages and the selected language's categories up to date, then routes on to the journey, the
// target-language screen or homework.

#include <memory>

#include "app/data/LanguagesDownloadComponent.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"

enum class FSMHomeScreenStates {
    Intro = 0,
    Initialize = 1,
    ScanPindlet = 2,
    ScanObject = 3,
    LearningJourney = 4,
    Outro = 5,
    Exiting = 6
};
TOVIK_ENUM_NAMES(FSMHomeScreenStates, Intro, Initialize, ScanPindlet, ScanObject, LearningJourney, Outro, Exiting)

class FSMHomeScreenModel : public TovikLibs::Generic::BaseFSMModel {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<LanguagesDownloadComponent> languageDownloadComponent;
    engine::Ref<PopUpDialogControllerStandard> updatePrompt;
    bool learningJourneyExists = false;
};

class FSMHomeScreenController
    : public TovikLibs::Generic::BaseFSMController<FSMHomeScreenModel, FSMHomeScreenController, FSMHomeScreenStates> {
public:
    using EnumStates = FSMHomeScreenStates;

    // Stores the languages reply; none when it does not read as a language list.
    std::shared_ptr<LanguagesDataModel> setLanguages(const std::string& reply);
    static std::shared_ptr<LanguageUpdateDataModel> onCheckLanguageUpdate(const std::string& reply);
    static std::shared_ptr<LanguageUpdateDataModel> onCheckCategoryUpdate(const std::string& reply);
    void onInitComplete();

    // Where the check leaves to, from the learner's data and the stored content.
    static std::string nextScene();

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};
