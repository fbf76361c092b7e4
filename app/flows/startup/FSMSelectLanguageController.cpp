#include "app/flows/startup/FSMSelectLanguageController.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMSelectLanguageStates.h"
#include "app/flows/startup/JourneyLanguage.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/TextComponent.h"
#include "engine/json/Json.h"

void FSMSelectLanguageController::_setSourceTextComponent(const engine::Ref<engine::Text>& text,
                                                          const std::string& id) {
    engine::Text* label = text.get();
    if (!label) return;
    label->setText(DataDefsManager::instance().text(id));
    auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = text;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::nullopt;
    converter->init(model().eventsDispatcher);
}

void FSMSelectLanguageController::setText() {
    FSMSelectLanguageModel& screen = model();
    for (const engine::Ref<engine::Text>* text :
         {&screen.languagesGoButtonText, &screen.sourceLanguagesText, &screen.targetLanguagesText}) {
        if (auto* widget = dynamic_cast<TextComponent*>(text->get())) widget->setTextConfig();
    }
    const bool hasJourneyLanguage = selectedJourneyLanguage()->languageID.has_value();
    _setSourceTextComponent(screen.sourceLanguagesSubText, "yourHomeLanguageLabel");
    _setSourceTextComponent(screen.languagesGoButtonText, "GContinue");
    _setSourceTextComponent(screen.sourceLanguagesText, "languageSelectSource");
    _setSourceTextComponent(screen.targetLanguagesText, hasJourneyLanguage ? "languageSelectTarget" : "languageSelectTitle");
    if (!hasJourneyLanguage) _setSourceTextComponent(screen.targetLanguagesSubText, "languageSelectDescription");
}

void FSMSelectLanguageController::onLanguageSelect(std::shared_ptr<LanguageDataModel> languageData,
                                                   const std::string& categoriesReply, CategoriesCallback callback) {
    auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(categoriesReply);
    if (!read.ok() || !read.value()) {
        if (callback) callback(nullptr);
        return;
    }
    auto categories = read.value();
    UserDataManager::instance().changeJourney(languageData, [categories, callback] {
        LanguageDataManager::instance().changeLanguage(categories);
        if (callback) callback(categories);
    });
}

void FSMSelectLanguageController::setCategoryIcons() {
    UserDataManager& user = UserDataManager::instance();
    user.updateLearningJourneyData(user.createNewUserJourney(user.selectedDifficultyLevel), [this] { loaded(); });
}

void FSMSelectLanguageController::loaded() {
    if (engine::GameObject* panel = model().loadingPanel.get()) panel->setActive(false);
    model().languageSelected = true;
    stateChange(EnumStates::Outro);
}

void FSMSelectLanguageController::onBack() {
    model().languageSelected = false;
    stateChange(EnumStates::Outro);
}

void FSMSelectLanguageController::onSettings() {
    UserDataManager::instance().returnToLanguageSelect = true;
    model().selectedFeature = LanguageFeatureOptions::Settings;
    stateChange(EnumStates::Outro);
}

std::shared_ptr<FSMSelectLanguageController::State> FSMSelectLanguageController::_stateChange(
    EnumStates stateCurrent, EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMSelectLanguageStateIntro>(this, statePrevious);
        case EnumStates::Initialize: return std::make_shared<FSMSelectLanguageStateInitialize>(this, statePrevious);
        case EnumStates::Selecting: return std::make_shared<FSMSelectLanguageStateSelecting>(this, statePrevious);
        case EnumStates::Outro: return std::make_shared<FSMSelectLanguageStateOutro>(this, statePrevious);
        case EnumStates::Exiting: return std::make_shared<FSMSelectLanguageStateExiting>(this, statePrevious);
    }
    return nullptr;
}
