#include "app/flows/startup/FSMLoginStates.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

void FSMLoginStateExiting::start() {
    const bool back = _controller->model().selectedExit == FSMLoginModel::LoginExits::SourceSelect;
    engine::SceneManager::loadScene(back ? "Scene_SourceSelect" : "Scene_MainMenu");
}

void FSMLoginStateInitialize::start() {
    FSMLoginModel& model = _controller->model();
    if (engine::GameObject* block = model.loadBlock.get()) block->setActive(false);
    if (LanguageDataManager::instance().sourceIsEnglish()) {
        for (const auto& button : model.flipButtons) {
            if (engine::GameObject* object = button.get()) object->setActive(false);
        }
    }
    _controller->stateChange(FSMLoginStates::HomeScreen);
}

void FSMLoginStateLoggedIn::awake() {
    _progressing = false;
    _timeDelay = 0.2f;
    _timeElapsed = 0;
}

void FSMLoginStateLoggedIn::update() {
    if (_progressing) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (_timeElapsed < _timeDelay) return;
    _progressing = true;
    _controller->stateChange(FSMLoginStates::Exiting);
}

void FSMLoginStateLogInUpdate::awake() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile) return;
    const auto& profile = *data->userProfile;
    const std::string userID = profile.userID.value_or("");
    LoginComponent* client = _controller->loginComponent();
    if (!client) return;
    FSMLoginController* controller = _controller;
    const auto& types = DataDefsManager::instance().loginTypeDefs;
    const bool social = profile.facebookID && !profile.facebookID->empty();
    auto renew = [client, controller, userID, type = social ? types.facebookDisplayName : types.clientDisplayName] {
        client->loginUpdate(
            userID, [controller, type](const std::string& reply) { controller->onLoginSuccess(type, false, false, "", reply); },
            [controller] { controller->stateChange(FSMLoginStates::Initialize); },
            [controller] { controller->goOffline(); });
    };
    // A social-network learner's session is renewed like everybody else's once the server answers a
    // ping: logging in again by user id would send an empty password. An empty id means none.
    if (social) {
        client->testConnection(renew, [controller] { controller->goOffline(); });
        return;
    }
    renew();
}

void FSMLoginStateSignUp::awake() { engine::SceneManager::loadScene("Scene_MainMenu"); }
