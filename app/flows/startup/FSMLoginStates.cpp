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
    // A social-network learner: once the server answers a ping, the network renews this device's
    // sign-in without asking, and the login carries that fresh token; without one the screens show.
    // An empty id means none.
    if (profile.facebookID && !profile.facebookID->empty()) {
        client->testConnection(
            [controller, userID, flowAlive = engine::Ref<LoginComponent>(client)] {
                auto renewed = [controller, userID, flowAlive](const SocialNetworkResult& result) {
                    if (!flowAlive) return;
                    if (result.error) {
                        controller->stateChange(FSMLoginStates::Initialize);
                        return;
                    }
                    controller->fbLogin(userID);
                };
                engine::social::SocialNetworkClient::current()->refreshLogIn(renewed);
            },
            [controller] { controller->goOffline(); });
        return;
    }
    const std::string type = DataDefsManager::instance().loginTypeDefs.clientDisplayName;
    client->loginUpdate(
        userID, [controller, type](const std::string& reply) { controller->onLoginSuccess(type, false, false, "", reply); },
        [controller] { controller->onLoginUpdateFail(); }, [controller] { controller->goOffline(); });
}

void FSMLoginStateSignUp::awake() { engine::SceneManager::loadScene("Scene_MainMenu"); }
