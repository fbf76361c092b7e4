/*
 * Runs the start-up flow as five states, from a timed intro to loading the login scene. Initialize
 * compares the stored languages and app text with the latest update stamps, downloads what is
 * newer and goes on to login or to Selecting. Selecting lists the stored source languages,
 * downloads the app text of the chosen one and passes to Outro. The states share the model's scene
 * references and the two data singletons. Download replies arrive through guarded callbacks, and
 * the guard is revoked when their state is destroyed. A failed check falls back to the stored
 * content, while a failed required download raises the retry pop-up.
 */
#include "app/flows/startup/FSMSourceSelectStates.h"

#include <memory>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"

namespace {

constexpr const char* sourceOptionTemplate = "Templates/LanguageSelect/SourceLanguageOption";

// Parses a JSON reply into a shared model. A reply that does not parse gives null, so callers can
// treat an unreadable body like a failed request.
template <class T>
std::shared_ptr<T> readReply(const std::string& reply) {
    auto result = engine::json::fromJson<std::shared_ptr<T>>(reply);
    return result.ok() ? result.value() : nullptr;
}

std::optional<std::string> storedUserID() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile) return std::nullopt;
    return data->userProfile->userID;
}

// Puts the new strings in the table that on-screen text is looked up in. An app text without
// strings leaves the current table in place.
void makeLiveTextTable(const AppTextDataModel& appText) {
    if (appText.stringDefs) DataDefsManager::instance().stringDefs = appText.stringDefs;
}

}  // namespace

// ---- Intro ----

void FSMSourceSelectStateIntro::awake() {
    _animationLength = 1.5f;
    _transitionLength = 0.5f;
    _timeElapsed = 0;
    _animationComplete = false;
    _transitionComplete = false;
    _waitingForNotice = false;
}

void FSMSourceSelectStateIntro::update() {
    // This test must stay ahead of the _transitionComplete one: that flag is already true while
    // the notice is up, so in the other order update would return early on every frame and the
    // flow would not reach Initialize.
    if (_waitingForNotice) {
        const PopUpDialogControllerStandard* popUp = _controller->model().userDataErrorPopUp.get();
        if (popUp && popUp->gameObject()->activeSelf()) return;
        _waitingForNotice = false;
        _controller->stateChange(FSMSourceSelectStates::Initialize);
        return;
    }
    if (_transitionComplete) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (!_animationComplete) {
        // With frames of 0.4 s the animation phase ends on the fourth, at 1.6 s. The clock then
        // restarts at 0, dropping the extra 0.1 s, and the transition ends two frames later at 0.8
        // s.
        if (_timeElapsed >= _animationLength) {
            _animationComplete = true;
            _startTransition();
        }
        return;
    }
    if (_timeElapsed >= _transitionLength) _onTransitionComplete();
}

void FSMSourceSelectStateIntro::_startTransition() {
    _timeElapsed = 0;
    if (engine::GameObject* canvas = _controller->model().uiCanvas.get()) canvas->setActive(true);
}

void FSMSourceSelectStateIntro::_onTransitionComplete() {
    _transitionComplete = true;
    if (engine::GameObject* alt = _controller->model().altProf.get()) alt->setActive(false);
    // A kept user file means the saved progress could not be read: the flow stays in Intro until
    // the learner closes the notice. Without that pop-up in the scene it goes straight on.
    if (PopUpDialogControllerStandard* popUp = _controller->model().userDataErrorPopUp.get();
        popUp && UserDataManager::instance().userFileKept()) {
        popUp->gameObject()->setActive(true);
        _waitingForNotice = true;
        return;
    }
    _controller->stateChange(FSMSourceSelectStates::Initialize);
}

// ---- the retry pop-up ----

bool SourceSelectRetryPopUp::show(FSMSourceSelectModel& model, const Listener& retry) {
    // A repeated failure finds the pop-up already up and leaves it alone, which keeps the retry
    // listener from being added twice.
    if (_didError) return true;
    _didError = true;
    if (PopUpDialogControllerStandard* popUp = model.connectionErrorPopUp.get()) {
        popUp->gameObject()->setActive(true);
        if (popUp->eventsDispatcher()) popUp->eventsDispatcher()->listenerAdd(retry);
    }
    return false;
}

// Undoes show. The caller passes a callback built by the same retryListener(), so that it matches
// the one added; with no failure recorded nothing is touched.
void SourceSelectRetryPopUp::hide(FSMSourceSelectModel& model, const Listener& retry) {
    if (!_didError) return;
    _didError = false;
    if (PopUpDialogControllerStandard* popUp = model.connectionErrorPopUp.get()) {
        popUp->gameObject()->setActive(false);
        if (popUp->eventsDispatcher()) popUp->eventsDispatcher()->listenerRemove(retry);
    }
}

// ---- Initialize ----

void FSMSourceSelectStateInitialize::awake() { _isUpdating = false; }

// The request callbacks capture this, and a reply may come after the flow has moved on, so they
// are revoked with the state.
void FSMSourceSelectStateInitialize::destroy() { _guard.revoke(); }

SourceSelectRetryPopUp::Listener FSMSourceSelectStateInitialize::retryListener() {
    return {this, &FSMSourceSelectStateInitialize::_onRetry, "_onRetry"};
}

void FSMSourceSelectStateInitialize::start() {
    if (LoginScreenSwipeComponent* swipe = model().swipeComponent.get()) swipe->scrollTo(0);
    const LanguageDataManager& content = LanguageDataManager::instance();
    // Both pieces of content are needed to skip the download: with either one absent the source
    // list is fetched anew, and _isUpdating stays false.
    if (content.sourceLanguagesData() && content.appTextData()) {
        _checkSourceLanguageUpdate();
    } else {
        _downloadSourceLanguages();
    }
}

void FSMSourceSelectStateInitialize::_checkSourceLanguageUpdate() {
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return _onCheckFail();
    client->checkForSourceLanguageUpdate(
        _guard.wrap([this](const std::string& reply) { _onSourceUpdateCheckSuccess(reply); }),
        _guard.wrap([this] { _onCheckFail(); }));
}

void FSMSourceSelectStateInitialize::_onSourceUpdateCheckSuccess(const std::string& reply) {
    const auto update = readReply<LanguageUpdateDataModel>(reply);
    const auto& stored = LanguageDataManager::instance().sourceLanguagesData();
    if (!update || !stored) return _onCheckFail();
    // An equal stamp counts as current: stored 20 against 20 goes on to the app text check, while
    // 21 starts a download.
    if (update->lastUpdate <= stored->lastUpdate) return _checkAppTextUpdate();
    engine::Debug::log("Updating Source Languages");
    // Marks the download as a refresh of a list already held, which lets a user who is not a
    // student pass without choosing again.
    _isUpdating = true;
    _downloadSourceLanguages();
}

void FSMSourceSelectStateInitialize::_downloadSourceLanguages() {
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return;
    client->startSourceLanguagesDownload(
        storedUserID(), _guard.wrap([this](const std::string& reply) { _onSourceLanguageSuccess(reply); }),
        _guard.wrap([this] { _onSourceLanguageFail(); }));
}

void FSMSourceSelectStateInitialize::_onSourceLanguageSuccess(const std::string& reply) {
    // Hidden before the reply is parsed, so if the body turns out unreadable the failure path
    // shows the pop-up again and attaches the listener anew.
    _retryPopUp.hide(model(), retryListener());
    auto languages = readReply<SourceLanguagesDataModel>(reply);
    if (!languages) return _onSourceLanguageFail();
    LanguageDataManager& content = LanguageDataManager::instance();
    content.setSourceLanguages(languages);
    UserDataManager& user = UserDataManager::instance();
    // A student skips the selection screen if their profile language is in the new list. Others
    // skip it only on a refresh; a first download sends them to Selecting.
    const bool keepLanguage = user.userIsStudent() ? content.doesSourceLanguageExist(user.getProfileSourceLanguage())
                                                   : _isUpdating;
    if (keepLanguage) return _checkAppTextUpdate();
    _controller->stateChange(FSMSourceSelectStates::Selecting);
}

void FSMSourceSelectStateInitialize::_onSourceLanguageFail() {
    _retryPopUp.show(model(), retryListener());
}

void FSMSourceSelectStateInitialize::_onRetry(const SourceSelectRetryPopUp::PressEvent& /*event*/) {
    _downloadSourceLanguages();
}

void FSMSourceSelectStateInitialize::_checkAppTextUpdate() {
    const auto& appText = LanguageDataManager::instance().appTextData();
    // Without a stored app text there is nothing to check; the learner chooses a language, which
    // downloads its app text.
    if (!appText || !appText->sourceLanguage) {
        _controller->stateChange(FSMSourceSelectStates::Selecting);
        return;
    }
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return _onCheckFail();
    client->checkForAppTextUpdate(*appText->sourceLanguage,
                                  _guard.wrap([this](const std::string& reply) { _onAppTextCheckSuccess(reply); }),
                                  _guard.wrap([this] { _onCheckFail(); }));
}

void FSMSourceSelectStateInitialize::_onAppTextCheckSuccess(const std::string& reply) {
    const auto update = readReply<LanguageUpdateDataModel>(reply);
    const auto& stored = LanguageDataManager::instance().appTextData();
    if (!update || !stored) return _onCheckFail();
    if (update->lastUpdate <= stored->lastUpdate) return _onChecksComplete();
    engine::Debug::log("Updating App Text");
    _isUpdating = true;
    _downloadAppTextUpdate();
}

void FSMSourceSelectStateInitialize::_downloadAppTextUpdate() {
    const auto& stored = LanguageDataManager::instance().appTextData();
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client || !stored || !stored->sourceLanguage) return _onCheckFail();
    client->startAppTextDownload(*stored->sourceLanguage,
                                 _guard.wrap([this](const std::string& reply) { _onAppTextSuccess(reply); }),
                                 _guard.wrap([this] { _onCheckFail(); }));
}

// Stores the text and also swaps the live table, so the new strings take effect in this run. An
// unreadable reply keeps the old text and the flow goes on.
void FSMSourceSelectStateInitialize::_onAppTextSuccess(const std::string& reply) {
    auto appText = readReply<AppTextDataModel>(reply);
    if (!appText) return _onCheckFail();
    LanguageDataManager::instance().setAppText(appText);
    makeLiveTextTable(*appText);
    _onChecksComplete();
}

// Where the checks end, passed or failed. backToSourceSelect is a one-time request: it is cleared
// before Selecting is entered, so that the next pass goes to login.
void FSMSourceSelectStateInitialize::_onChecksComplete() {
    UserDataManager& user = UserDataManager::instance();
    if (user.backToSourceSelect) {
        user.backToSourceSelect = false;
        _controller->stateChange(FSMSourceSelectStates::Selecting);
        return;
    }
    _controller->goToLogin();
}

// A failed check does not stop the start: no pop-up is shown, and the flow goes on with the
// content already stored. After a failed source-list check the app text check is skipped too.
void FSMSourceSelectStateInitialize::_onCheckFail() {
    engine::Debug::log("Check Update Error");
    _onChecksComplete();
}

// ---- Selecting ----

void FSMSourceSelectStateSelecting::awake() { _goListenerAdded = false; }

SourceSelectRetryPopUp::Listener FSMSourceSelectStateSelecting::retryListener() {
    return {this, &FSMSourceSelectStateSelecting::_onRetry, "_onRetry"};
}

LanguageSelectComponent::GoListener FSMSourceSelectStateSelecting::goListener() {
    return {this, &FSMSourceSelectStateSelecting::_onGo, "_onGo"};
}

SourceLanguageOptionComponent::SelectListener FSMSourceSelectStateSelecting::selectListener() {
    return {this, &FSMSourceSelectStateSelecting::_onSourceLanguageSelect, "_onSourceLanguageSelect"};
}

// Fills panel 0 with options for the stored languages, then swipes to page 1. The Go listener is
// added here, but the button is enabled by the first selection.
void FSMSourceSelectStateSelecting::start() {
    LanguageSelectComponent* list = model().sourceSelectComponent.get();
    if (!list) return;
    if (engine::GameObject* loading = list->loadingScreen.get()) loading->setActive(false);
    list->addListenerOnGo(goListener());
    const auto& languages = LanguageDataManager::instance().sourceLanguagesData();
    const auto optionTemplate = engine::Resources::load<engine::GameObject>(sourceOptionTemplate);
    if (languages && optionTemplate) {
        for (const auto& language : languages->languages) {
            if (!language) continue;
            engine::GameObject* option = engine::instantiate(optionTemplate.get());
            auto* component = option->getComponent<SourceLanguageOptionComponent>();
            if (!component) continue;
            component->setSourceLanguageData(language);
            component->addListenerOnSourceLanguageSelect(selectListener());
            list->addOption(option, 0);
        }
    }
    list->toggleLayoutGroup(false);
    list->hideScrollBar();
    if (LoginScreenSwipeComponent* swipe = model().swipeComponent.get()) swipe->scrollTo(1);
}

void FSMSourceSelectStateSelecting::_onSourceLanguageSelect(const SourceLanguageOptionSelectEvent& event) {
    if (!event.sourceLanguage) return;
    const std::string id = event.sourceLanguage->sourceLanguage;
    // The choice is recorded at once, before Go is pressed. _downloadAppText later reads it back
    // from the user store, so the last selection wins.
    UserDataManager::instance().setProfileSourceLanguage(id, false);
    LanguageSelectComponent* list = model().sourceSelectComponent.get();
    if (list) list->deselectAllOther(id, 0);
    if (storedUserID()) {
        if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) analytics->onSourceLanguageSelect(id);
    }
    // Passes once per state: later selections change the language but find the button already
    // enabled.
    if (!_goListenerAdded && list) {
        _goListenerAdded = true;
        list->enableGoButton();
    }
}

void FSMSourceSelectStateSelecting::_onGo(const DownloadAppTextEvent& /*event*/) {
    if (!UserDataManager::instance().sourceLanguage.empty()) _downloadAppText();
}

void FSMSourceSelectStateSelecting::_downloadAppText() {
    LanguagesDownloadComponent* client = model().languageDownloadComponent.get();
    if (!client) return;
    client->startAppTextDownload(UserDataManager::instance().getProfileSourceLanguage(),
                                 _guard.wrap([this](const std::string& reply) { _onAppTextSuccess(reply); }),
                                 _guard.wrap([this] { _onAppTextFail(); }));
}

void FSMSourceSelectStateSelecting::_onAppTextSuccess(const std::string& reply) {
    _retryPopUp.hide(model(), retryListener());
    auto appText = readReply<AppTextDataModel>(reply);
    if (!appText) return _onAppTextFail();
    LanguageDataManager& content = LanguageDataManager::instance();
    content.setAppText(appText);
    // Clears the stored word instruction audio as the app text is replaced; the refresh in
    // Initialize, which asks for the language already stored, does not do this.
    content.clearWordIntructionAudio();
    makeLiveTextTable(*appText);
    _controller->stateChange(FSMSourceSelectStates::Outro);
}

void FSMSourceSelectStateSelecting::_onAppTextFail() { _retryPopUp.show(model(), retryListener()); }

void FSMSourceSelectStateSelecting::_onRetry(const SourceSelectRetryPopUp::PressEvent& /*event*/) {
    _downloadAppText();
}

// The options are not destroyed here, so the listeners are taken off them: those callbacks hold a
// pointer to this object. They are rebuilt by the same functions that made them, so that they
// match.
void FSMSourceSelectStateSelecting::destroy() {
    _guard.revoke();
    LanguageSelectComponent* list = model().sourceSelectComponent.get();
    if (!list) return;
    list->removeListenerOnGo(goListener());
    for (size_t panel = 0; panel < list->languagesPanels.size(); ++panel) {
        for (engine::GameObject* option : list->optionsOf(static_cast<int32_t>(panel))) {
            if (auto* component = option->getComponent<SourceLanguageOptionComponent>()) {
                component->removeListenerOnSourceLanguageSelect(selectListener());
            }
        }
    }
}

// ---- Outro and Exiting ----

void FSMSourceSelectStateOutro::awake() {
    _transitionTime = 0.5f;
    _transitionComplete = false;
    _timeElapsed = 0;
    // Page 2 scrolls in while the 0.5 s timer in update runs, and then Exiting follows.
    if (LoginScreenSwipeComponent* swipe = _controller->model().swipeComponent.get()) swipe->scrollTo(2);
}

void FSMSourceSelectStateOutro::update() {
    if (_transitionComplete) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (_timeElapsed < _transitionTime) return;
    _transitionComplete = true;
    _controller->stateChange(FSMSourceSelectStates::Exiting);
}

void FSMSourceSelectStateExiting::start() {
    FSMSourceSelectModel& model = _controller->model();
    if (engine::GameObject* intro = model.introAnimation.get()) engine::destroy(intro);
    // The reference is cleared as well, so the model does not keep pointing at a destroyed object.
    model.introAnimation = nullptr;
    engine::SceneManager::loadScene("Scene_Login");
}

// ---- the controller's factory ----

std::shared_ptr<FSMSourceSelectController::State> FSMSourceSelectController::_stateChange(EnumStates stateCurrent,
                                                                                         EnumStates statePrevious) {
    // Builds the object for the state being entered. A new enum value needs its own case here, or
    // the null below is what the caller gets.
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMSourceSelectStateIntro>(this, statePrevious);
        case EnumStates::Initialize: return std::make_shared<FSMSourceSelectStateInitialize>(this, statePrevious);
        case EnumStates::Selecting: return std::make_shared<FSMSourceSelectStateSelecting>(this, statePrevious);
        case EnumStates::Outro: return std::make_shared<FSMSourceSelectStateOutro>(this, statePrevious);
        case EnumStates::Exiting: return std::make_shared<FSMSourceSelectStateExiting>(this, statePrevious);
    }
    return nullptr;
}
