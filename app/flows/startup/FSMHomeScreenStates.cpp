/*
 * Checks stored content against the server step by step and then picks the scene to open. The
 * Initialize state goes through app text, the language list and the selected language's
 * categories, each step starting the next from its reply callback. The update checks are optional
 * and route on when they fail, while a failed download opens the error pop-up, whose button
 * restarts from the step kept in _retry. All steps share the model's panels and the content held
 * by LanguageDataManager, and the successful paths meet in onNotificationSkip.
 */
#include "app/flows/startup/FSMHomeScreenStates.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/JourneyLanguage.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"

namespace {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// Gives null both for a reply that cannot be parsed and for one that parses to null, so callers
// need a single test.
template <class T>
std::shared_ptr<T> readReply(const std::string& reply) {
    auto result = engine::json::fromJson<std::shared_ptr<T>>(reply);
    return result.ok() ? result.value() : nullptr;
}

void showObject(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.get()) go->setActive(visible);
}

}  // namespace

// ---- controller ----

std::shared_ptr<LanguagesDataModel> FSMHomeScreenController::setLanguages(const std::string& reply) {
    auto languages = readLanguagesDataModel(reply);
    // Returns before the store is touched, so an unreadable reply leaves the previous language
    // list in place.
    if (!languages.ok() || !languages.value()) return nullptr;
    LanguageDataManager::instance().setLanguages(languages.value());
    return languages.value();
}

std::shared_ptr<LanguageUpdateDataModel> FSMHomeScreenController::onCheckLanguageUpdate(const std::string& reply) {
    return readReply<LanguageUpdateDataModel>(reply);
}

std::shared_ptr<LanguageUpdateDataModel> FSMHomeScreenController::onCheckCategoryUpdate(const std::string& reply) {
    return readReply<LanguageUpdateDataModel>(reply);
}

void FSMHomeScreenController::onInitComplete() {
    showObject(model().loadingPanel, false);
    stateChange(EnumStates::Outro);
}

std::string FSMHomeScreenController::nextScene() {
    const UserDataManager& user = UserDataManager::instance();
    // Tested before the stored categories, so an assessment-only student goes to homework even
    // when a journey is available.
    if (user.userIsStudent() && user.isAssessmentOnly()) return "Scene_Homework";
    // The journey opens only if the stored categories belong to the selected language; otherwise
    // the learner has to choose a language.
    if (LanguageDataManager::instance().categoriesDataIsLanguage(selectedJourneyLanguage()->languageID)) {
        return "Scene_LearningJourney";
    }
    return "Scene_LanguageSelect";
}

std::shared_ptr<FSMHomeScreenController::State> FSMHomeScreenController::_stateChange(EnumStates stateCurrent,
                                                                                    EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMHomeScreenStateIntro>(this, statePrevious);
        case EnumStates::Initialize: return std::make_shared<FSMHomeScreenStateInitialize>(this, statePrevious);
        case EnumStates::Outro: return std::make_shared<FSMHomeScreenStateOutro>(this, statePrevious);
        case EnumStates::Exiting: return std::make_shared<FSMHomeScreenStateExiting>(this, statePrevious);
        // States without a case here, such as ScanPindlet, get no state object.
        default: return nullptr;
    }
}

// ---- Initialize ----

std::string FSMHomeScreenStateInitialize::sourceLanguage() { return UserDataManager::instance().getProfileSourceLanguage(); }

std::string FSMHomeScreenStateInitialize::userID() { return storedProfileUserID().value_or(""); }

void FSMHomeScreenStateInitialize::awake() {
    // Read once on entry; onLanguageIconsComplete later uses it to decide whether categories are
    // worth checking.
    model().learningJourneyExists = UserDataManager::instance().doesJourneyExist(selectedJourneyLanguage()->languageID);
}

void FSMHomeScreenStateInitialize::destroy() {
    // Revoked first, so that replies still under way no longer call into this state, whose wrapped
    // callbacks hold a plain this.
    _guard.revoke();
    // The listeners hold this too, so they must go with the state. The flags limit removal to
    // those really added.
    if (PopUpDialogControllerStandard* prompt = model().updatePrompt.get(); prompt && _promptListenerAdded) {
        prompt->eventsDispatcher()->listenerRemove(Listener(this, &FSMHomeScreenStateInitialize::_onUpdatePromptButton,
                                                            "_onUpdatePromptButton"));
    }
    if (engine::GameObject* panel = model().errorPanel.get(); panel && _errorListenerAdded) {
        if (auto* popUp = panel->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
            popUp->eventsDispatcher()->listenerRemove(
                Listener(this, &FSMHomeScreenStateInitialize::_onErrorButton, "_onErrorButton"));
        }
    }
}

void FSMHomeScreenStateInitialize::_verifyLanguages() {
    const auto& appText = LanguageDataManager::instance().appTextData();
    const std::string source = sourceLanguage();
    // Stored app text is reused only when it is in the profile's source language; after a change
    // of that language it is downloaded again.
    if (appText && appText->sourceLanguage == source) return _downloadLanguages();
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return;
    client->startAppTextDownload(source,
                                 _guard.wrap([this](const std::string& reply) { _onAppTextRedownloaded(reply); }),
                                 _guard.wrap([this] { _showError(Retry::AppText); }));
}

void FSMHomeScreenStateInitialize::_onAppTextRedownloaded(const std::string& reply) {
    auto appText = readReply<AppTextDataModel>(reply);
    if (!appText) return _showError(Retry::AppText);
    LanguageDataManager::instance().setAppText(appText);
    // Replaced only if the reply carries definitions, so otherwise the present ones stay in use.
    if (appText->stringDefs) DataDefsManager::instance().stringDefs = appText->stringDefs;
    _hideError();
    _downloadLanguages();
}

// Downloads only when the list is absent or in another source language; a matching list just gets
// an update check.
void FSMHomeScreenStateInitialize::_downloadLanguages() {
    LanguageDataManager& content = LanguageDataManager::instance();
    const std::string source = sourceLanguage();
    const auto& languages = content.languagesData();
    if (languages && languages->sourceLanguage == source) return _checkLanguageUpdate();
    // Categories are cleared along with the list, so content in the old source language is not
    // left behind. With no categories stored, onLanguageIconsComplete later skips their check.
    content.clearLanguageAndCategoryData();
    _downloadLanguagesUpdate();
}

void FSMHomeScreenStateInitialize::_checkLanguageUpdate() {
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return onNotificationSkip();
    // A failed check is no error here: the stored list is usable, so the flow routes on without a
    // pop-up.
    client->checkForLanguageUpdate(sourceLanguage(),
                                   _guard.wrap([this](const std::string& reply) { _onCheckLanguageUpdate(reply); }),
                                   _guard.wrap([this] { onNotificationSkip(); }));
}

void FSMHomeScreenStateInitialize::_onCheckLanguageUpdate(const std::string& reply) {
    const auto update = FSMHomeScreenController::onCheckLanguageUpdate(reply);
    const auto& stored = LanguageDataManager::instance().languagesData();
    if (!update || !stored) return onNotificationSkip();
    // Equal stamps count as up to date: with 100 stored, a reply of 100 moves on to the
    // categories, while 120 leads to the prompt.
    if (update->lastUpdate <= stored->lastUpdate) return onLanguageIconsComplete();
    // A list that the learner's own action marked outdated (stamp 0) is fetched again without the
    // prompt: nothing was added, and the prompt would say that extra content was.
    if (stored->lastUpdate == 0) return _downloadLanguagesUpdate();
    PopUpDialogControllerStandard* prompt = model().updatePrompt.get();
    if (!prompt) return _downloadLanguagesUpdate();
    prompt->gameObject()->setActive(true);
    prompt->setText(text("HSUpdatePromptTitle"), text("HSUpdatePromptDescription"));
    // The flag keeps a single listener on the prompt, so one press starts one download.
    if (!_promptListenerAdded) {
        _promptListenerAdded = true;
        prompt->eventsDispatcher()->listenerAdd(
            Listener(this, &FSMHomeScreenStateInitialize::_onUpdatePromptButton, "_onUpdatePromptButton"));
    }
}

// The event is not looked at, so any press the prompt reports closes it and starts the download.
// The listener is removed and its flag cleared, so a later prompt can add it again.
void FSMHomeScreenStateInitialize::_onUpdatePromptButton(const PressEvent& /*event*/) {
    if (PopUpDialogControllerStandard* prompt = model().updatePrompt.get()) {
        if (_promptListenerAdded) {
            _promptListenerAdded = false;
            prompt->eventsDispatcher()->listenerRemove(
                Listener(this, &FSMHomeScreenStateInitialize::_onUpdatePromptButton, "_onUpdatePromptButton"));
        }
        prompt->gameObject()->setActive(false);
    }
    _downloadLanguagesUpdate();
}

void FSMHomeScreenStateInitialize::_downloadLanguagesUpdate() {
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return;
    client->startLanguagesDownload(sourceLanguage(), userID(),
                                   _guard.wrap([this](const std::string& reply) { onLanguagesComplete(reply); }),
                                   _guard.wrap([this] { _showError(Retry::Languages); }));
}

void FSMHomeScreenStateInitialize::onLanguagesComplete(const std::string& reply) {
    // Hidden before the reply is read, since _showError may open the panel again on the next line.
    _hideError();
    if (!_controller->setLanguages(reply)) return _showError(Retry::Languages);
    onLanguageIconsComplete();
}

// Also reached straight from the language check when the list is current. Categories are checked
// only if some are stored and the learner already had a journey in the selected language on entry.
void FSMHomeScreenStateInitialize::onLanguageIconsComplete() {
    const auto& categories = LanguageDataManager::instance().categoriesData();
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!categories || !model().learningJourneyExists || !client) return onNotificationSkip();
    client->checkForCategoriesUpdate(sourceLanguage(), selectedJourneyLanguage()->targetLanguage.value_or(""),
                                     _guard.wrap([this](const std::string& reply) { _onCheckCategoryUpdate(reply); }),
                                     _guard.wrap([this] { onNotificationSkip(); }));
}

void FSMHomeScreenStateInitialize::_onCheckCategoryUpdate(const std::string& reply) {
    const auto update = FSMHomeScreenController::onCheckCategoryUpdate(reply);
    const auto& stored = LanguageDataManager::instance().categoriesData();
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    // Anything that prevents a comparison, or a stamp that is not newer, ends the check and keeps
    // the stored categories.
    if (!update || !stored || update->lastUpdate <= stored->lastUpdate || !client) return onNotificationSkip();
    client->startCategoriesDownload(selectedJourneyLanguage()->languageID.value_or(""),
                                    _guard.wrap([this](const std::string& reply) { _onCategoriesDownloaded(reply); }),
                                    _guard.wrap([this] { _showError(Retry::Languages); }));
}

void FSMHomeScreenStateInitialize::_onCategoriesDownloaded(const std::string& reply) {
    auto categories = readReply<CategoriesDataModel>(reply);
    if (!categories) return _showError(Retry::Languages);
    LanguageDataManager& content = LanguageDataManager::instance();
    // Stored before routing on, because nextScene asks whether the stored categories belong to the
    // selected language.
    content.changeLanguage(categories);
    content.clearWordFolders();
    onNotificationSkip();
}

// The common way out, for finished work as well as skipped checks; the controller then hides the
// loading panel and changes to Outro.
void FSMHomeScreenStateInitialize::onNotificationSkip() {
    _hideError();
    _controller->onInitComplete();
}

// ---- the error pop-up ----

void FSMHomeScreenStateInitialize::_showError(Retry retry) {
    // Kept for _onErrorButton, which uses it to choose where to start again.
    _retry = retry;
    engine::GameObject* panel = model().errorPanel.get();
    if (!panel) return;
    panel->setActive(true);
    auto* popUp = panel->getComponentInChildren<PopUpDialogControllerStandard>(true);
    if (!popUp) return;
    popUp->setText(text("errorGenericHeader"), text("errorContentUpdateBody"));
    // The pop-up can open several times in this state, but its listener is added once; a second
    // would run the retry twice per press.
    if (_errorListenerAdded) return;
    _errorListenerAdded = true;
    popUp->eventsDispatcher()->listenerAdd(Listener(this, &FSMHomeScreenStateInitialize::_onErrorButton, "_onErrorButton"));
}

void FSMHomeScreenStateInitialize::_hideError() { showObject(model().errorPanel, false); }

void FSMHomeScreenStateInitialize::_onErrorButton(const PressEvent& /*event*/) {
    _hideError();
    // App text restarts at the first step. The other failures re-enter at the language list, as
    // the app text is already in place by then.
    if (_retry == Retry::AppText) {
        _verifyLanguages();
    } else {
        _downloadLanguages();
    }
}

// ---- Exiting ----

void FSMHomeScreenStateExiting::start() { engine::SceneManager::loadScene(FSMHomeScreenController::nextScene()); }
