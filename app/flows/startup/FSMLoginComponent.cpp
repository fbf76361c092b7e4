/*
 * Runs the login scene: it fills the flow's model, labels the widgets, switches screens by turning
 * objects on and off, and turns typed input into requests. Most forms pair a field handler, which
 * decides whether the button can be pressed, with a submit handler, which checks the input again
 * before sending. Login and sign-up outcomes end at the controller. Callbacks that need this
 * component hold an engine::Ref to it and test that before use. _submStart has to come first,
 * since it creates the label dispatcher and fills the model fields that later handlers read.
 */
#include "app/flows/startup/FSMLoginComponent.h"

#include <utility>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/LoginInputFieldComponent.h"
#include "app/flows/startup/LoginScreenAnimations.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "engine/platform/Browser.h"
#include "engine/text/Utf16.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Names the dispatcher when _submStart creates it; the labels are handed the dispatcher object
// itself, not this name.
constexpr const char* loginSourceEvents = "LoginSourceEvents";

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// A missing field reads as empty text, so the handlers' empty checks cover it too: the button
// stays off and the submit returns early.
std::string typed(const FSMLoginComponent::FieldRef& field) {
    const engine::InputField* input = field.get();
    return input ? input->text() : "";
}

// Lengths as the learner sees them: characters of the text, counted in UTF-16 units.
int32_t lengthOf(const std::string& value) { return engine::text::Utf16::length(value); }

// A missing object is skipped, so a scene that leaves a screen unassigned still runs the rest of
// the handler.
void show(const FSMLoginComponent::ObjectRef& object, bool visible) {
    if (engine::GameObject* go = object.get()) go->setActive(visible);
}

// A missing object counts as not active.
bool active(const FSMLoginComponent::ObjectRef& object) {
    engine::GameObject* go = object.get();
    return go && go->activeSelf();
}

void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* control = button.get()) control->interactable = interactable;
}

}  // namespace

bool FSMLoginComponent::_isValidEmail(const std::string& email) {
    return !email.empty() && email.find('@') != std::string::npos && email.find('.') != std::string::npos;
}

// Both ends are included: "AB" and "ABCDEF" pass, while "A" and the seven-character "ABCDEFG" do
// not.
bool FSMLoginComponent::_isValidCentreID(const std::string& centreID) {
    const int32_t length = lengthOf(centreID);
    return length >= 2 && length <= 6;
}

// More than three means at least four: "anna" passes and "ann" does not. A character outside the
// Basic Multilingual Plane takes two UTF-16 units, so it counts twice.
bool FSMLoginComponent::_isValidUsername(const std::string& username) { return lengthOf(username) > 3; }

// Both the e-mail login and the school login report this display name; what sets a school login
// apart is the centre ID passed along with it.
std::string FSMLoginComponent::_emailLoginType() const {
    return DataDefsManager::instance().loginTypeDefs.clientDisplayName;
}

// ---- start ----

void FSMLoginComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    // Has to exist before _setButtonText runs below, because each label's converter is given it
    // there.
    _sourceTranslateEventsDispatcher = EventsDispatcher::eventsDispatcherCreate(loginSourceEvents);
    // A reference, so the assignments below write to the controller's own model. They come before
    // login() or the state change at the end, so the flow starts with these fields filled.
    FSMLoginModel& model = controller().model();
    model.analyticsComponent = analyticsComponent;
    model.languagesDownloadComponent = languagesDownloadComponent;
    model.errorDialog = errorDialog;
    model.loginController = std::make_shared<LoginController>(gameObject());
    model.isOffline = false;
    model.selectedExit = FSMLoginModel::LoginExits::MainMenu;
    // The default until a login type is chosen: going back from the forgotten-password screen
    // leads to the ordinary login unless selectSchoolLogin has changed this.
    model.lastLoginScreen = FSMLoginModel::LoginScreenEnums::Login;
    // Platform sign-in is not offered on this platform.
    model.hasAppleSignIn = false;
    model.lockoutBlocker = lockoutBlocker;
    model.uiThemeComponent = uiThemeComponent;
    model.loadBlock = loadBlock;
    model.flipButtons = flipButtons;
    const UserDataManager& user = UserDataManager::instance();
    const auto& data = user.userData();
    // Each level is tested before the next is read, since user data, its profile or the user ID
    // may be absent; a gap at any level means the flow starts as for a new learner.
    const bool storedLearner = data && data->userProfile && data->userProfile->userID;
    if (storedLearner && user.institutionIsAdultEducation()) {
        UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    }
    _signUpFieldsShifted = false;
    _setButtonText();
    // The canvas is the grandparent of the login screen. If the screen or either ancestor is
    // missing, _canvas stays empty and _showPopup does nothing.
    if (engine::GameObject* screen = loginScreen.get()) {
        if (engine::Transform* parent = screen->transform()->parent()) {
            if (engine::Transform* canvas = parent->parent()) _canvas = canvas->gameObject();
        }
    }
    // A stored learner goes straight to login(), without the Initialize state being requested
    // here. This comes last because it sets the flow going.
    if (storedLearner) {
        login();
    } else {
        controller().stateChange(FSMLoginStates::Initialize);
    }
}

void FSMLoginComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_sourceTranslateEventsDispatcher);
    // Dropping the reference as well turns a later onSourceTranslate into a no-op instead of a
    // dispatch on a destroyed dispatcher.
    _sourceTranslateEventsDispatcher.reset();
}

void FSMLoginComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Reaching Exiting ends the flow. The base class handles the event first, while the controller
    // is still there, and nothing here follows destroy().
    if (eventData.stateCurrent == FSMLoginStates::Exiting) controller().destroy();
}

// ---- labels ----

void FSMLoginComponent::_setSourceTextComponent(const TextRef& label, const std::string& id) {
    engine::Text* widget = label.get();
    if (!widget) return;
    // An existing converter is used again, so labelling the same widget twice does not add a
    // second one.
    auto* converter = widget->gameObject()->getComponent<SourceTextConverter>();
    if (!converter) converter = widget->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = label;
    converter->sourceType = SourceTextConverter::Type::App;
    // Cleared because a reused converter could still hold a replacement from earlier use.
    converter->replace = std::nullopt;
    // Comes last, so the converter already has its id, label and source type when it receives the
    // dispatcher.
    converter->init(_sourceTranslateEventsDispatcher);
}

void FSMLoginComponent::_setButtonText() {
    // Pairs the address of each label member with its text id. One id may serve several labels, as
    // "utilityPassword" does for three. The addresses point into this component and the table
    // lives only for this call, so they cannot outlast the members.
    const std::vector<std::pair<TextRef*, std::string>> labels = {
        {&methodInstructionsText, "loginMethodInstructions"},
        {&methodInstructionsSubText, "loginMethodInstructionsSubText"},
        {&methodExistingAccountText, "loginMethodExistingAccount"},
        {&methodExistingAccountSubText, "continueLearning"},
        {&methodCreateAccountText, "loginMethodCreateAccountText"},
        {&methodCreateAccountSubText, "getStartedToday"},
        {&typeInstructionsText, "loginTypeInstructions"},
        {&typeInstructionsSubText, "loginTypeInstructionsSubText"},
        {&typeSchoolText, "loginTypeSchoolText"},
        {&typeSchoolSubText, "loginTypeSchoolSubText"},
        {&typePersonalText, "loginTypePersonalText"},
        {&typePersonalSubText, "loginTypePersonalSubText"},
        {&createInstructionsText, "loginCreateInstructionsText"},
        {&createInstructionsSubText, "pleaseEnterYourDetails"},
        {&createUsernameText, "loginSignUpNamePlaceholder"},
        {&createEmailText, "loginCreateEmailText"},
        {&createPasswordText, "utilityPassword"},
        {&createSignInApple, "loginCreateSignInApple"},
        {&createSignInFacebook, "loginCreateSignInFacebook"},
        {&createSignUp, "loginCreateSignUp"},
        {&loginInstructionsText, "loginLoginSignIn"},
        {&loginInstructionsSubText, "pleaseEnterYourDetails"},
        {&loginUsernameEmailText, "utilityUsernameOrEmail"},
        {&loginPasswordText, "utilityPassword"},
        {&loginSignInApple, "loginCreateSignInApple"},
        {&loginSignInFacebook, "loginCreateSignInFacebook"},
        {&loginSignIn, "loginLoginSignIn"},
        {&loginHelp, "loginLoginHelp"},
        {&loginHelpSubText, "utilityClickHere"},
        {&resetInstructionsText, "loginResetPasswordInstructionsText"},
        {&resetInstructionsSubText, "loginResetPasswordInstructionsSubText"},
        {&resetInstructionsHeader, "loginResetPasswordInstructionsText"},
        {&resetInstructionsDesc, "loginResetPasswordInstructionsSubText"},
        {&resetEmailPlaceholderText, "loginSignUpEmailPlaceholder"},
        {&resetEmailText, "loginForgotPasswordReset"},
        {&resetHelp, "loginResetPasswordHelp"},
        {&resetHelpSubText, "utilityClickHere"},
        {&schoolLoginInstructionsText, "loginLoginSignIn"},
        {&schoolLoginInstructionsSubText, "pleaseEnterYourDetails"},
        {&schoolLoginCenterIDPlaceholderText, "loginSchoolLoginCentreIDPlaceholderText"},
        {&schoolLoginUsernameEmailPlaceholderText, "utilityUsernameOrEmail"},
        {&schoolLoginPasswordPlaceholderText, "utilityPassword"},
        {&schoolLoginLoginButtonText, "loginSchoolLoginLoginButtonText"},
        {&schoolLoginHelp, "loginLoginHelp"},
        {&schoolLoginHelpInstructions, "loginLoginHelpContents"},
        {&forgottenPasswordConfirmation, "forgottenPasswordConfirmation"},
    };
    // The back labels sit in a list of any length and share one text, so they are handled apart
    // from the table.
    for (const TextRef& back : backText) {
        if (engine::Text* label = back.get()) label->setText(text("utilityBack"));
        _setSourceTextComponent(back, "utilityBack");
    }
    for (const auto& [label, id] : labels) {
        if (engine::Text* widget = label->get()) {
            // The sign-in screen's help caption runs on into its link.
            const bool runsOn = label == &loginHelp;
            // The label is recognised by its address, not its id, because the school login's help
            // caption uses the same id and must not get the trailing space.
            widget->setText(text(id) + (runsOn ? " " : ""));
        }
        // Runs for every entry, even one with a missing widget; the callee returns early for that.
        _setSourceTextComponent(*label, id);
    }
}

void FSMLoginComponent::onSourceTranslate() {
    if (_sourceTranslateEventsDispatcher) _sourceTranslateEventsDispatcher->dispatch(SourceTextEvent());
}

// ---- screens ----

void FSMLoginComponent::selectPersonalLogin() {
    // Remembered for onForgottenPasswordBack, which has no other record of the login the learner
    // came from.
    controller().model().lastLoginScreen = FSMLoginModel::LoginScreenEnums::Login;
    show(loginTypeScreen, false);
    show(loginMethodScreen, true);
}

void FSMLoginComponent::selectSchoolLogin() {
    controller().model().lastLoginScreen = FSMLoginModel::LoginScreenEnums::SchoolLogin;
    show(loginMethodScreen, false);
    show(schoolLoginScreen, true);
    const UserDataManager& user = UserDataManager::instance();
    if (user.containsCentreIDData()) {
        const std::string centreID = user.getCachedCentreID();
        // An empty cached ID is not written, so whatever the field already holds stays.
        if (!centreID.empty()) {
            if (engine::InputField* field = schoolLoginCentreID.get()) field->setText(centreID);
        }
    }
}

void FSMLoginComponent::onLoginMethodScreenBack() {
    show(loginTypeScreen, false);
    // Leaves the login screens altogether: the controller takes over from here, whereas the other
    // back handlers only swap screens within the scene.
    controller().goToSourceSelect();
}

void FSMLoginComponent::onHomeScreenBack() {
    show(loginMethodScreen, false);
    show(loginTypeScreen, true);
}

void FSMLoginComponent::selectLogin() {
    show(loginMethodScreen, false);
    show(loginScreen, true);
}

void FSMLoginComponent::selectSignUp() {
    show(loginMethodScreen, false);
    show(signUpScreen, true);
}

void FSMLoginComponent::_restartConveyor() {
    // The conveyor comes from the model, not from a field of this component, and is skipped when
    // there is none. Going back from the ordinary and the school login restarts it; going back
    // from sign-up does not.
    if (ConveyorComponent* conveyor = controller().model().bottomConveyor.get()) conveyor->startConveyor();
}

void FSMLoginComponent::onLoginBack() {
    show(loginScreen, false);
    show(loginMethodScreen, true);
    _restartConveyor();
}

void FSMLoginComponent::onSignUpBack() {
    show(loginMethodScreen, true);
    show(signUpScreen, false);
}

void FSMLoginComponent::onSchoolLoginBack() {
    show(schoolLoginScreen, false);
    show(loginTypeScreen, true);
    _restartConveyor();
}

void FSMLoginComponent::selectForgotPassword() { show(b2cForgottenPassword, true); }

void FSMLoginComponent::selectSchoolForgotPassword() { show(schoolForgottenPassword, true); }

void FSMLoginComponent::onForgottenPasswordBack() {
    ObjectRef target;
    // The return goes through the same select methods as the first visit. They turn the login
    // screen on again, which matters because ConfirmSentEmail may have turned it off, and for a
    // school they also fill in the cached centre ID.
    if (controller().model().lastLoginScreen == FSMLoginModel::LoginScreenEnums::SchoolLogin) {
        selectSchoolLogin();
        target = forgotPasswordStudentScreen;
    } else {
        selectLogin();
        target = forgotPasswordScreen;
    }
    // The learner may be coming back from the confirmation instead of the form, so that is closed
    // as well.
    if (engine::GameObject* sent = ResetSentToUser.get(); sent && sent->activeSelf()) sent->setActive(false);
    show(target, false);
}

void FSMLoginComponent::ConfirmSentEmail() {
    // Takes no note of which form sent the request: both are turned off if active, along with the
    // ordinary login screen, so that the confirmation takes their place.
    for (const ObjectRef* screen : {&loginScreen, &forgotPasswordScreen, &forgotPasswordStudentScreen}) {
        if (engine::GameObject* go = screen->get(); go && go->activeSelf()) go->setActive(false);
    }
    show(ResetSentToUser, true);
}

void FSMLoginComponent::closeError() { show(controller().model().errorDialog, false); }

// ---- field marks ----

void FSMLoginComponent::_inputFieldHighlightError(const FieldRef& field) {
    if (engine::InputField* input = field.get()) {
        // The marks belong to a component on the same object as the field; a field without one is
        // left as it is.
        if (auto* marks = input->getComponent<LoginInputFieldComponent>()) marks->setError();
    }
}

void FSMLoginComponent::_inputFieldUnhighlightError(const FieldRef& field) {
    if (engine::InputField* input = field.get()) {
        if (auto* marks = input->getComponent<LoginInputFieldComponent>()) marks->setDefault();
    }
}

// ---- e-mail login ----

void FSMLoginComponent::onLoginFieldUpdate() {
    const std::string email = typed(loginEmailAddress);
    const std::string password = typed(loginPassword);
    // Worked out afresh on each call, so emptying a field turns the button off again.
    setInteractable(loginButton, !email.empty() && !password.empty() && (_isValidEmail(email) || _isValidUsername(email)));
}

void FSMLoginComponent::onLogin() {
    const std::string email = typed(loginEmailAddress);
    const std::string password = typed(loginPassword);
    // The submit does not rely on the button's state, so a call with an empty field ends here
    // without a request or a mark.
    if (email.empty() || password.empty()) return;
    if (_isValidEmail(email)) {
        _inputFieldUnhighlightError(loginEmailAddress);
        if (LoginComponent* client = controller().loginComponent()) {
            FSMLoginController* flow = &controller();
            client->newLogin(
                email, password,
                [flow, type = _emailLoginType()](const std::string& reply) {
                    // The same call serves other routes: sign-up passes true for both flags, and
                    // the school login passes its centre ID in place of the empty string. The type
                    // was captured when the request was made, so the reply is reported under that
                    // name.
                    flow->onLoginSuccess(type, false, false, "", reply);
                },
                [flow] { flow->onLoginFail(); });
        }
    } else {
        _inputFieldHighlightError(loginEmailAddress);
    }
    // Cleared whether or not the e-mail passed, since the only test of the password here is that
    // it is not empty, and that is already met.
    _inputFieldUnhighlightError(loginPassword);
}

// ---- school login ----

void FSMLoginComponent::onSchoolLoginFieldUpdate() {
    const std::string name = typed(schoolLoginEmailAddress);
    const std::string password = typed(schoolLoginPassword);
    const std::string centreID = typed(schoolLoginCentreID);
    // All three fields are needed and two have a form to meet: "anna" with centre "AB12" and any
    // password turns the button on, while "ann" or centre "A" keeps it off.
    setInteractable(schoolLoginButton, !name.empty() && !password.empty() && !centreID.empty() &&
                                           (_isValidEmail(name) || _isValidUsername(name)) &&
                                           _isValidCentreID(centreID));
}

void FSMLoginComponent::onSchoolLogin() {
    const std::string name = typed(schoolLoginEmailAddress);
    const std::string password = typed(schoolLoginPassword);
    const std::string centreID = typed(schoolLoginCentreID);
    if (name.empty() || password.empty() || centreID.empty()) return;
    // Collects the outcome instead of returning at the first failure, so a bad name and a bad
    // centre ID are both marked in one go.
    bool valid = true;
    if (!_isValidEmail(name) && !_isValidUsername(name)) {
        _inputFieldHighlightError(schoolLoginEmailAddress);
        valid = false;
    }
    if (!_isValidCentreID(centreID)) {
        _inputFieldHighlightError(schoolLoginCentreID);
        valid = false;
    }
    if (!valid) return;
    LoginComponent* client = controller().loginComponent();
    if (!client) return;
    FSMLoginController* flow = &controller();
    // The account name sent is the centre ID, an underscore and the typed name: "AB12" and "anna"
    // log in as "AB12_anna". The callback keeps its own copy of the centre ID, because the reply
    // is reported with it.
    client->newLogin(
        centreID + "_" + name, password,
        [flow, centreID, type = _emailLoginType()](const std::string& reply) {
            flow->onLoginSuccess(type, false, false, centreID, reply);
        },
        [flow] { flow->onLoginFail(); });
}

// ---- sign-up ----

void FSMLoginComponent::OnSignUpFieldUpdate() {
    const std::string email = typed(signUpEmailAddress);
    // The length test adds to the e-mail check: "a@." has both required characters but only three
    // in all, so the button stays off. Password length is not tested here; onSignUp marks a short
    // one instead.
    setInteractable(signUpButton, !email.empty() && !typed(signUpFirstName).empty() && !typed(signUpPassword).empty() &&
                                      _isValidEmail(email) && lengthOf(email) > 3);
}

void FSMLoginComponent::onSignUp() {
    const std::string email = typed(signUpEmailAddress);
    const std::string firstName = typed(signUpFirstName);
    const std::string password = typed(signUpPassword);
    if (email.empty() || firstName.empty() || password.empty()) return;
    const bool emailValid = _isValidEmail(email);
    // Four UTF-16 units are enough: "abcd" passes, "abc" is marked.
    const bool passwordValid = lengthOf(password) >= 4;
    if (emailValid && passwordValid) {
        _inputFieldUnhighlightError(signUpEmailAddress);
        if (LoginComponent* client = controller().loginComponent()) {
            FSMLoginController* flow = &controller();
            const auto& types = DataDefsManager::instance().loginTypeDefs;
            // The second argument, empty here, carries the user ID in a Facebook sign-up, which in
            // turn leaves the password empty and adds an access token at the end. The source
            // language is read at the moment of sending.
            client->signUp(
                email, "", "", firstName, password, types.client, UserDataManager::instance().getProfileSourceLanguage(),
                [flow, type = types.clientDisplayName](const std::string& reply) {
                    flow->onLoginSuccess(type, true, true, "", reply);
                },
                [flow] { flow->onSignUpFail(); });
        }
    } else {
        // The two marks are independent, so both fields can show an error after one press.
        if (!emailValid) _inputFieldHighlightError(signUpEmailAddress);
        if (!passwordValid) _inputFieldHighlightError(signUpPassword);
    }
    // The first name is known not to be empty by now, so its mark always goes. The e-mail and
    // password lose theirs only if they passed, which clears marks left by an earlier try and
    // keeps those set just above.
    _inputFieldUnhighlightError(signUpFirstName);
    if (emailValid) _inputFieldUnhighlightError(signUpEmailAddress);
    if (passwordValid) _inputFieldUnhighlightError(signUpPassword);
}

// ---- forgotten password ----

void FSMLoginComponent::onResetPasswordFieldUpdate() {
    // Asks only for some text; the form of the address is checked on submit, where the field can
    // be marked.
    setInteractable(forgottenPasswordButton, !typed(forgotPasswordEmail).empty());
}

void FSMLoginComponent::onResetPassword() {
    const std::string email = typed(forgotPasswordEmail);
    if (email.empty()) return;
    if (!_isValidEmail(email)) {
        _inputFieldHighlightError(forgotPasswordEmail);
        return;
    }
    // The confirmation shows at once; only a request that never reached the server takes it back.
    const ObjectRef shownScreen = active(forgotPasswordStudentScreen) ? forgotPasswordStudentScreen : forgotPasswordScreen;
    // The form on show had to be noted before this point, because ConfirmSentEmail below turns
    // both forms off and active() could no longer tell them apart.
    if (LoginComponent* client = controller().loginComponent()) {
        engine::Ref<FSMLoginComponent> self(this);
        client->forgotPassword(email, [self, shownScreen] {
            if (self) self->_onResetPasswordUnreachable(shownScreen);
        });
    }
    if (MixpanelAnalyticsComponent* analytics = controller().model().analyticsComponent.get()) {
        analytics->onForgottenPassword();
    }
    ConfirmSentEmail();
}

void FSMLoginComponent::_onResetPasswordUnreachable(const ObjectRef& screen) {
    // If the learner has already left the confirmation, the late failure is dropped, so no form or
    // error opens over the screen they moved on to.
    if (!active(ResetSentToUser)) return;
    show(ResetSentToUser, false);
    show(screen, true);
    show(controller().model().errorDialog, true);
}

// ---- social network ----

namespace {
// Asked for afresh at each use, so the callbacks below do not keep a client alive by holding its
// pointer.
std::shared_ptr<engine::social::SocialNetworkClient> network() { return engine::social::SocialNetworkClient::current(); }
}  // namespace

void FSMLoginComponent::onSignUpWithFacebook() {
    // Signing in needs an initialized client, so the first press may initialize it and continue
    // from the callback; later presses go straight on.
    if (!network()->isInitialized()) {
        engine::Ref<FSMLoginComponent> self(this);
        network()->init([self] {
            if (self) self->_fbSignUp();
        });
        return;
    }
    _fbSignUp();
}

void FSMLoginComponent::_fbSignUp() {
    engine::Ref<FSMLoginComponent> self(this);
    // Taken before the request starts, so that the callback can carry the number of its own
    // attempt.
    const int32_t attempt = _showSocialWait();
    network()->logInWithReadPermissions({"public_profile", "email"}, [self, attempt](const SocialNetworkResult& result) {
        // The order matters: the component is tested before its method is called, and
        // _endSocialWait then both hides the panel and rejects an outdated answer.
        if (self && self->_endSocialWait(attempt)) self->_onSignUp(result);
    });
}

int32_t FSMLoginComponent::_showSocialWait() {
    show(socialWaitPanel, true);
    // The new number also makes earlier attempts outdated. The first sign-in gets 1; Cancel moves
    // the counter to 2, so the answer for 1 is dropped, and the next sign-in gets 3.
    return ++_socialAttempt;
}

bool FSMLoginComponent::_endSocialWait(int32_t attempt) {
    // An outdated answer leaves the panel alone, because it may now be showing for a newer
    // attempt.
    if (attempt != _socialAttempt) return false;
    show(socialWaitPanel, false);
    return true;
}

void FSMLoginComponent::onCancelSocialWait() {
    // Does not stop the request itself; moving the counter on is enough for its answer to be
    // ignored.
    ++_socialAttempt;
    show(socialWaitPanel, false);
}

void FSMLoginComponent::_onSignUp(const SocialNetworkResult& result) {
    if (result.error) {
        controller().onSocialNetworkFail(result);
        return;
    }
    engine::Ref<FSMLoginComponent> self(this);
    // The sign-up needs these three values, so they are asked for by name; the login handler below
    // queries plain "me".
    network()->graphQuery("me?fields=first_name,id,email", "GET", [self](const SocialNetworkResult& reply) {
        if (self) self->_onSignUpGetUserData(reply);
    });
}

void FSMLoginComponent::_onSignUpGetUserData(const SocialNetworkResult& result) {
    if (result.error) {
        controller().onSocialNetworkFail(result);
        return;
    }
    // A key absent from the reply gives an empty string. The e-mail is the likely case, as a
    // Facebook user can decline to share it; the sign-up is then sent with an empty one.
    auto entry = [&](const std::string& key) {
        const auto found = result.resultDictionary.find(key);
        return found == result.resultDictionary.end() ? std::string() : found->second;
    };
    // Kept on its own because the success callback needs it too, in case the sign-up turns into a
    // login.
    const std::string fbUserID = entry("id");
    LoginComponent* client = controller().loginComponent();
    if (!client) return;
    FSMLoginController* flow = &controller();
    engine::Ref<FSMLoginComponent> self(this);
    // There is no password in this route: the Facebook ID and the access token at the end stand in
    // its place.
    client->signUp(
        entry("email"), fbUserID, "", entry("first_name"), "", DataDefsManager::instance().loginTypeDefs.facebook,
        UserDataManager::instance().getProfileSourceLanguage(),
        [self, fbUserID](const std::string& reply) {
            if (self) self->_onFBSignUpSuccess(fbUserID, reply);
        },
        [flow] { flow->onSignUpFail(); }, network()->accessToken());
}

void FSMLoginComponent::_onFBSignUpSuccess(const std::string& fbUserID, const std::string& reply) {
    // A request can complete and still bring back an error in its reply. In that case the same
    // Facebook ID is tried as a login; onSignUpFail covers only the failure of the request itself.
    if (FSMLoginController::_responseContainsError(reply)) {
        onLogInWithFacebook(fbUserID);
        return;
    }
    controller().onLoginSuccess(DataDefsManager::instance().loginTypeDefs.facebookDisplayName, true, true, "", reply);
}

void FSMLoginComponent::onFacebookLoginPress() {
    engine::Ref<FSMLoginComponent> self(this);
    // Until the client is initialized this method passes itself as the continuation; the second
    // run then finds it ready and goes on to the sign-in.
    if (!network()->isInitialized()) {
        network()->init([self] {
            if (self) self->onFacebookLoginPress();
        });
        return;
    }
    const int32_t attempt = _showSocialWait();
    network()->logInWithReadPermissions({"public_profile", "email"}, [self, attempt](const SocialNetworkResult& result) {
        // An answer that comes after Cancel, or after the component is gone, stops here before its
        // error is looked at, so a cancelled sign-in reports nothing.
        if (!self || !self->_endSocialWait(attempt)) return;
        if (result.error) {
            self->controller().onSocialNetworkFail(result);
            return;
        }
        // The reply goes to the controller whether it holds data or an error, unlike in the
        // sign-up route, where the error is sorted out here.
        network()->graphQuery("me", "GET", [self](const SocialNetworkResult& reply) {
            if (self) self->controller().onLoginGetUserData(reply);
        });
    });
}

// ---- platform sign-in and help ----

void FSMLoginComponent::onSignUpWithApple() { _showPopup(text("errorGenericHeader"), text("iosLockFeatureBody")); }

void FSMLoginComponent::onLogInWithApple() { _showPopup(text("errorGenericHeader"), text("iosLockFeatureBody")); }

void FSMLoginComponent::_showPopup(const std::string& header, const std::string& footer) {
    // Needs the canvas that _submStart found; without one the pop-up is silently left out.
    if (engine::GameObject* canvas = _canvas.get()) showStandardPopUp(canvas->transform(), header, footer);
}

std::string FSMLoginComponent::helpAddress() const {
    // The path brings its own leading slash, so the configured site address is expected to end
    // without one.
    return GameSettingsManager::instance().gameDataSettings().websiteURL + "/contact-us/?referrer=AppLoginHelp";
}

void FSMLoginComponent::onHelp() { engine::platform::Browser::openUrl(helpAddress()); }
