#include "app/flows/startup/FSMLoginController.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/OfflineProgress.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/TolerantRecordRead.h"
#include "app/flows/startup/FSMLoginStates.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {

constexpr std::string_view institutionSuspended = "Institution is suspended.";

// The reply's "error" member when the reply is a JSON object that has one.
const engine::json::Node* errorMember(const engine::json::Node& document) {
    if (!document.isObject()) return nullptr;
    const auto& keys = document.keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "error") return &document.children()[i];
    }
    return nullptr;
}

// The reply as the learner's whole record. A value of it that does not read keeps the one this device
// holds for the same learner, rather than the default: a good local value is never replaced by it.
engine::json::Result<std::shared_ptr<UserDataModel>> readLoginReply(const std::string& reply,
                                                                    const std::shared_ptr<UserDataModel>& local) {
    const auto localID = local && local->userProfile ? local->userProfile->userID : std::nullopt;
    if (!localID) return readUserDataModel(reply);
    auto sameLearner = [&](const std::shared_ptr<UserDataModel>& read) {
        return read && read->userProfile && read->userProfile->userID == localID;
    };
    auto read = readTolerantlyOver<std::shared_ptr<UserDataModel>>(reply, engine::json::toJson(*local), sameLearner);
    if (read && *read && (*read)->userProfile) (*read)->userProfile->takePassword();
    return read;
}

}  // namespace

LoginController::LoginController(engine::GameObject* parentSceneObject) : _parentSceneObject(parentSceneObject) {
    if (parentSceneObject) loginComponent = parentSceneObject->addComponent<LoginComponent>();
}

LoginComponent* FSMLoginController::loginComponent() const {
    const auto& login = model().loginController;
    return login ? login->loginComponent.get() : nullptr;
}

bool FSMLoginController::_responseContainsError(const std::string& reply) {
    if (reply.empty()) return false;
    const auto document = engine::json::Reader::parse(reply);
    return document.ok() && errorMember(document.value()) != nullptr;
}

std::string FSMLoginController::_getResponseError(const std::string& reply) {
    const auto document = engine::json::Reader::parse(reply);
    if (!document.ok()) return "";
    const engine::json::Node* error = errorMember(document.value());
    return error && error->isString() ? error->text() : "";
}

void FSMLoginController::goToSourceSelect() {
    model().selectedExit = FSMLoginModel::LoginExits::SourceSelect;
    LanguageDataManager::instance().clearData();
    stateChange(EnumStates::Exiting);
}

void FSMLoginController::fbLogin(const std::string& fbUserID) {
    LoginComponent* client = loginComponent();
    if (!client) return;
    const std::string type = DataDefsManager::instance().loginTypeDefs.facebookDisplayName;
    client->newLogin(
        fbUserID, "", [this, type](const std::string& reply) { onLoginSuccess(type, false, false, "", reply); },
        [this] {
            onLoginFail();
            if (stateCurrent() == EnumStates::LogInUpdate) _leaveAutomaticLogin();
        },
        engine::social::SocialNetworkClient::current()->accessToken());
}

void FSMLoginController::onLoginGetUserData(const SocialNetworkResult& result) {
    if (result.error) {
        onSocialNetworkFail(result);
        return;
    }
    const auto id = result.resultDictionary.find("id");
    LoginComponent* client = loginComponent();
    if (!client) return;
    const std::string type = DataDefsManager::instance().loginTypeDefs.facebookDisplayName;
    client->newLogin(
        id == result.resultDictionary.end() ? "" : id->second, "",
        [this, type](const std::string& reply) { onLoginSuccess(type, false, false, "", reply); },
        [this] { onSignUpFail(); }, engine::social::SocialNetworkClient::current()->accessToken());
}

void FSMLoginController::_showErrorDialog(const std::string* bodyText) {
    engine::GameObject* dialog = model().errorDialog.get();
    if (!dialog) return;
    dialog->setActive(true);
    if (!bodyText) return;
    if (auto* popUp = dialog->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
        popUp->setText(std::nullopt, *bodyText);
    }
}

void FSMLoginController::onLoginFail() {
    const std::string text = DataDefsManager::instance().text("offlineErrorContentGeneric");
    _showErrorDialog(&text);
}

void FSMLoginController::onSignUpFail() { onLoginFail(); }

void FSMLoginController::onLoginUpdateFail() {
    onLoginFail();
    _leaveAutomaticLogin();
}

void FSMLoginController::onSocialNetworkFail(const SocialNetworkResult& result) {
    const std::string notConfigured = engine::social::UnconfiguredSocialNetworkClient::kMessage;
    _showErrorDialog(result.error == notConfigured ? &notConfigured : nullptr);
}

void FSMLoginController::_leaveAutomaticLogin() {
    if (stateCurrent() == EnumStates::LogInUpdate) stateChange(EnumStates::Initialize);
}

void FSMLoginController::goOffline() {
    engine::Debug::log("Going Offline");
    model().isOffline = true;
    UserDataManager::instance().createOfflineDataFlag();
    stateChange(EnumStates::LoggedIn);
}

void FSMLoginController::onLoginSuccess(const std::string& loginType, bool isNew, bool newUser,
                                        const std::string& schoolLoginCentreID, const std::string& reply) {
    UserDataManager& user = UserDataManager::instance();
    if (_responseContainsError(reply)) {
        const std::string error = _getResponseError(reply);
        const std::string text = DataDefsManager::instance().getErrorStringByID(error, true);
        if (error == institutionSuspended && !text.empty()) {
            UIThemeComponent::applyForAdultEducation(model().uiThemeComponent.get());
            if (LockoutBlockerComponent* blocker = model().lockoutBlocker.get()) {
                blocker->showLockoutBlocker(reply.find("WORKPLACE") == std::string::npos);
            }
            return;
        }
        if (!text.empty()) _showErrorDialog(&text);
        _leaveAutomaticLogin();
        return;
    }
    if (reply.size() < 2) {
        _leaveAutomaticLogin();
        return;
    }
    if (!schoolLoginCentreID.empty()) user.createCentreIDData(CentreIDDataModel(schoolLoginCentreID));
    if (newUser || !user.hasOfflineProgress()) {
        _setUserDataAfterLogin(loginType, isNew, reply);
        return;
    }
    // Journeys and a profile change saved offline go to the server first; the login is then repeated
    // so that the reply holds them. Progress of another learner is not sent under this login.
    auto stored = user.getOfflineLocalUserData();
    auto incoming = readUserDataModel(reply);
    const bool sameLearner = stored && stored->userProfile && incoming.ok() && incoming.value()->userProfile &&
                             stored->userProfile->userID == incoming.value()->userProfile->userID;
    if (!sameLearner) {
        _setUserDataAfterLogin(loginType, isNew, reply);
        return;
    }
    // The server ended the stored session when it answered: the upload and the repeated login carry
    // the session of this reply.
    if (user.userData() && incoming.value()->userSession) user.userData()->userSession = incoming.value()->userSession;
    offline_progress::saveProgressFromOffline(stored, [this, loginType, isNew, reply](bool uploaded) {
        if (!uploaded) {
            // The markers and the file's progress stay for the next login.
            _setUserDataAfterLogin(loginType, isNew, reply);
            return;
        }
        UserDataManager::instance().deleteOfflineLocalUserData();
        login();
    });
}

void FSMLoginController::_setUserDataAfterLogin(const std::string& loginType, bool isNew, const std::string& reply) {
    UserDataManager& user = UserDataManager::instance();
    LanguageDataManager& content = LanguageDataManager::instance();
    const bool wasStudent = user.userIsStudent();
    auto incoming = readLoginReply(reply, user.userData());
    if (!incoming.ok() || !incoming.value() || !incoming.value()->userProfile) {
        // A reply cut short or not meant for the app: to the learner, the server was not reached.
        engine::Debug::logWarning("Login reply is not a user document: " + incoming.error().message);
        onLoginFail();
        _leaveAutomaticLogin();
        return;
    }
    user.setUserData(incoming.value());
    user.setProfileSourceLanguage(incoming.value()->userProfile->sourceLanguage, true);
    if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) {
        analytics->onLogin(loginType, user.getProfileSourceLanguage(), isNew);
    }
    if (user.userIsStudent() != wasStudent) content.clearLanguageAndCategoryData();
    LanguagesDownloadComponent* client = model().languagesDownloadComponent.get();
    if (user.userIsStudent() && user.institutionIsAdultEducationOnly() && client) {
        const auto& profile = user.userData()->userProfile;
        auto loggedIn = [this] { stateChange(EnumStates::LoggedIn); };
        client->startSourceLanguagesDownload(
            profile->userID,
            [loggedIn](const std::string& languagesReply) {
                auto languages = engine::json::fromJson<std::shared_ptr<SourceLanguagesDataModel>>(languagesReply);
                if (languages.ok()) LanguageDataManager::instance().setSourceLanguages(languages.value());
                loggedIn();
            },
            loggedIn);
        return;
    }
    stateChange(EnumStates::LoggedIn);
}

std::shared_ptr<FSMLoginController::State> FSMLoginController::_stateChange(EnumStates stateCurrent,
                                                                          EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Exiting: return std::make_shared<FSMLoginStateExiting>(this, statePrevious);
        case EnumStates::Initialize: return std::make_shared<FSMLoginStateInitialize>(this, statePrevious);
        case EnumStates::HomeScreen: return std::make_shared<FSMLoginStateHomeScreen>(this, statePrevious);
        case EnumStates::LoggedIn: return std::make_shared<FSMLoginStateLoggedIn>(this, statePrevious);
        case EnumStates::LogIn: return std::make_shared<FSMLoginStateLogIn>(this, statePrevious);
        case EnumStates::LogInUpdate: return std::make_shared<FSMLoginStateLogInUpdate>(this, statePrevious);
        case EnumStates::SignUp: return std::make_shared<FSMLoginStateSignUp>(this, statePrevious);
    }
    return nullptr;
}
