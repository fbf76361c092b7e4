#pragma once
// The login scene's flow: signs a stored learner in again without a screen (or goes offline), shows
// the login and sign-up screens otherwise, takes every login reply in one place, and goes on to the
// main menu (or back to the source-language screen).

#include <memory>
#include <string>
#include <vector>

#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/startup/LockoutBlockerComponent.h"
#include "app/flows/startup/LoginComponent.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EnumNames.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/social/SocialNetworkClient.h"

class ConveyorComponent;
using engine::social::SocialNetworkResult;

enum class FSMLoginStates { Exiting = 0, Initialize = 1, HomeScreen = 2, LoggedIn = 3, LogIn = 4, LogInUpdate = 5, SignUp = 6 };
TOVIK_ENUM_NAMES(FSMLoginStates, Exiting, Initialize, HomeScreen, LoggedIn, LogIn, LogInUpdate, SignUp)

// The request client of the scene, added to the flow's scene object.
class LoginController {
public:
    explicit LoginController(engine::GameObject* parentSceneObject);

    engine::Ref<LoginComponent> loginComponent;

private:
    engine::Ref<engine::GameObject> _parentSceneObject;
};

class FSMLoginModel : public TovikLibs::Generic::BaseFSMModel {
public:
    enum class LoginExits { MainMenu = 0, SourceSelect = 1 };
    enum class LoginScreenEnums { Login = 0, SchoolLogin = 1 };

    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<LanguagesDownloadComponent> languagesDownloadComponent;
    std::shared_ptr<LoginController> loginController;
    engine::Ref<LoginComponent> loginComponent;
    engine::Ref<engine::GameObject> swipeComponent;
    // Carries a one-button pop-up in its children.
    engine::Ref<engine::GameObject> errorDialog;
    bool isOffline = false;
    LoginExits selectedExit = LoginExits::MainMenu;
    LoginScreenEnums lastLoginScreen = LoginScreenEnums::Login;
    std::vector<engine::Ref<engine::GameObject>> buttonPanels;
    std::vector<engine::Ref<engine::GameObject>> inputFields;
    std::vector<engine::Ref<engine::GameObject>> appleSignInButtons;
    engine::Ref<ConveyorComponent> bottomConveyor;
    engine::Ref<engine::GameObject> methodScreenProfJumpingAnimation;
    bool hasAppleSignIn = false;
    engine::Ref<LockoutBlockerComponent> lockoutBlocker;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::GameObject> loadBlock;
    std::vector<engine::Ref<engine::GameObject>> flipButtons;
};

class FSMLoginController
    : public TovikLibs::Generic::BaseFSMController<FSMLoginModel, FSMLoginController, FSMLoginStates> {
public:
    using EnumStates = FSMLoginStates;

    void login() { stateChange(EnumStates::LogInUpdate); }
    void goToSourceSelect();
    // The login carries the social network's current access token, which the server checks.
    void fbLogin(const std::string& fbUserID);
    void onLoginGetUserData(const SocialNetworkResult& result);
    // Every login and sign-up reply ends here: an error is shown (or the lockout), a pending offline
    // upload goes first, otherwise the reply becomes the learner's user document.
    void onLoginSuccess(const std::string& loginType, bool isNew, bool newUser, const std::string& schoolLoginCentreID,
                        const std::string& reply);
    // A login or sign-up request that had no answer from the server (down, slow, an error status, a
    // reply cut short): the error dialog says the server could not be reached, not that the password
    // was wrong.
    void onLoginFail();
    void onSignUpFail();
    // The automatic login had no answer: the screens, with the same message; the stored data stays.
    void onLoginUpdateFail();
    // A failed step of the social network: the error dialog, saying so when no network is configured.
    void onSocialNetworkFail(const SocialNetworkResult& result);
    void goOffline();
    void onSignUpSuccess() { stateChange(EnumStates::LoggedIn); }

    LoginComponent* loginComponent() const;

    static bool _responseContainsError(const std::string& reply);
    static std::string _getResponseError(const std::string& reply);

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    void _showErrorDialog(const std::string* bodyText);
    void _setUserDataAfterLogin(const std::string& loginType, bool isNew, const std::string& reply);
    // Nothing more comes of an automatic login: show the screens.
    void _leaveAutomaticLogin();
};
