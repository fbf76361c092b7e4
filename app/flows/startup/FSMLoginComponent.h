/*
 * Holds the scene's widget references and joins them to the login controller through the singleton
 * base class. _submStart copies the flow-wide references into the controller's model, while
 * labels, fields, buttons and screens stay here for the handlers. Some handlers only switch
 * screens, some recompute a button's state and some send a request, whose answer returns through a
 * callback. The label dispatcher lives from _submStart to _submOnDestroy, and a counter ties each
 * social sign-in answer to the attempt that asked for it.
 */
#pragma once
// The login scene's flow component and the handlers of its screens: account type, method, login,
// sign-up, school login, forgotten password, the social and platform sign-in buttons, help and the
// text-flip buttons. The handlers check what was typed, start the requests, and hand every reply to
// the flow's controller.

#include <memory>
#include <string>
#include <vector>

#include "app/flows/startup/FSMLoginController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class FSMLoginComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMLoginModel, FSMLoginController,
                                                                           FSMLoginStates> {
public:
    using TextRef = engine::Ref<engine::Text>;
    using FieldRef = engine::Ref<engine::InputField>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // This and the references down to errorDialog, like lockoutBlocker further on, are copied into
    // the model once, in _submStart. They must be assigned before that; a later change here does
    // not reach the model.
    ObjectRef loadBlock;
    std::vector<ObjectRef> flipButtons;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<LanguagesDownloadComponent> languagesDownloadComponent;
    // closeError and the failed password reset reach the dialog through the model's copy, not
    // through this field.
    ObjectRef errorDialog;
    // Shown while the social network's sign-in waits for the browser; its Cancel drops that sign-in.
    ObjectRef socialWaitPanel;
    // One entry for each back button; all of them get the same text.
    std::vector<TextRef> backText;

    // Each of these has an entry in the table of _setButtonText. A label added here needs one
    // there too, or it gets neither its text nor a converter.
    TextRef methodInstructionsText, methodInstructionsSubText, methodExistingAccountText, methodExistingAccountSubText,
        methodCreateAccountText, methodCreateAccountSubText, typeInstructionsText, typeInstructionsSubText,
        typeSchoolText, typeSchoolSubText, typePersonalText, typePersonalSubText, createInstructionsText,
        createInstructionsSubText, createUsernameText, createEmailText, createPasswordText, createSignInApple,
        createSignInFacebook, createSignUp, loginInstructionsText, loginInstructionsSubText, loginUsernameEmailText,
        loginPasswordText, loginSignInApple, loginSignInFacebook, loginSignIn, loginHelp, loginHelpSubText,
        resetInstructionsText, resetInstructionsHeader, resetInstructionsDesc, resetInstructionsSubText,
        resetEmailPlaceholderText, resetEmailText, resetHelp, resetHelpSubText, schoolLoginInstructionsText,
        schoolLoginInstructionsSubText, schoolLoginCenterIDPlaceholderText, schoolLoginUsernameEmailPlaceholderText,
        schoolLoginPasswordPlaceholderText, schoolLoginLoginButtonText, schoolLoginHelp, schoolLoginHelpInstructions,
        forgottenPasswordConfirmation;

    FieldRef loginEmailAddress, loginPassword;
    engine::Ref<engine::Button> loginButton;
    // Despite its name, schoolLoginEmailAddress also takes a username; onSchoolLogin accepts
    // either.
    FieldRef schoolLoginEmailAddress, schoolLoginPassword, schoolLoginCentreID;
    engine::Ref<engine::Button> schoolLoginButton;
    std::vector<ObjectRef> signUpHideObjects;
    FieldRef signUpEmailAddress, signUpFirstName, signUpPassword;
    engine::Ref<engine::Button> signUpButton;
    // The one field the reset handlers read, whichever forgotten-password form is open.
    FieldRef forgotPasswordEmail;
    engine::Ref<engine::Button> forgottenPasswordButton;

    // Which screen is showing is kept only in the objects' active flags, so a handler that opens
    // one has to close the one it replaces.
    ObjectRef loginTypeScreen, loginMethodScreen, signUpScreen, loginScreen, schoolLoginScreen, forgotPasswordScreen,
        forgotPasswordStudentScreen, ResetSentToUser, b2cForgottenPassword, schoolForgottenPassword;
    engine::Ref<LockoutBlockerComponent> lockoutBlocker;


    // Also called by _submStart when a learner is already stored, so it can run without a button
    // press.
    void login() { controller().login(); }

    // ---- handlers bound to the screens ----
    void selectPersonalLogin();
    void selectSchoolLogin();
    void onLoginMethodScreenBack();
    void onHomeScreenBack();
    void selectLogin();
    void selectSignUp();
    void onLoginBack();
    void onSignUpBack();
    void onSchoolLoginBack();
    void selectForgotPassword();
    void selectSchoolForgotPassword();
    void onForgottenPasswordBack();
    void onLoginFieldUpdate();
    void onLogin();
    void onSchoolLoginFieldUpdate();
    void onSchoolLogin();
    void OnSignUpFieldUpdate();
    void onSignUp();
    void onResetPasswordFieldUpdate();
    void onResetPassword();
    void onSignUpWithFacebook();
    void onFacebookLoginPress();
    // Also the way on for a Facebook sign-up whose reply contains an error.
    void onLogInWithFacebook(const std::string& fbUserID) { controller().fbLogin(fbUserID); }
    void onSignUpWithApple();
    void onLogInWithApple();
    void onHelp();
    void onCancelSocialWait();
    void closeError();
    // This and onLoginSelect go through the state machine, while selectLogin and its neighbours
    // swap screens without a state change.
    void onBack() { controller().stateChange(FSMLoginStates::HomeScreen); }
    void onLoginSelect() { controller().stateChange(FSMLoginStates::LogIn); }
    void onSourceTranslate();
    void ConfirmSentEmail();

    // Null before _submStart and after _submOnDestroy. It returns a reference to the member, so a
    // caller that needs the dispatcher for longer has to copy the pointer.
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& sourceTranslateEventsDispatcher() const {
        return _sourceTranslateEventsDispatcher;
    }
    // The address the help link opens, on the web site the settings name.
    std::string helpAddress() const;

    // These checks are static and use no component state, so they can be called without a login
    // scene.
    static bool _isValidEmail(const std::string& email);
    static bool _isValidCentreID(const std::string& centreID);
    static bool _isValidUsername(const std::string& username);

protected:
    void _submStart() override;
    void _submOnDestroy() override;
    void _onStateChanged(const EventStateChanged& eventData) override;

private:
    void _setButtonText();
    void _setSourceTextComponent(const TextRef& label, const std::string& id);
    void _inputFieldHighlightError(const FieldRef& field);
    void _inputFieldUnhighlightError(const FieldRef& field);
    void _showPopup(const std::string& header, const std::string& footer);
    // Takes the form to reopen as an argument, because both forms are already closed when the
    // failure arrives.
    void _onResetPasswordUnreachable(const ObjectRef& screen);
    void _fbSignUp();
    void _onSignUp(const SocialNetworkResult& result);
    void _onSignUpGetUserData(const SocialNetworkResult& result);
    void _onFBSignUpSuccess(const std::string& fbUserID, const std::string& reply);
    void _restartConveyor();
    // The sign-in the waiting panel stands for; an answer of an earlier, cancelled one finds it changed.
    int32_t _showSocialWait();
    // Returns true only for the attempt still being waited for, and then hides the panel as well,
    // so call it once for each answer and not as a plain query.
    bool _endSocialWait(int32_t attempt);
    std::string _emailLoginType() const;

    bool _signUpFieldsShifted = false;
    // Raised by each new wait and each cancel. The first wait gets 1, so the starting 0 stands for
    // no attempt.
    int32_t _socialAttempt = 0;
    // Parent for the pop-ups; stays empty if the login screen lacks a parent or grandparent.
    ObjectRef _canvas;
    std::string _appleID;
    // Also handed to the converter of each label, which is why it is created before the labels are
    // set.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _sourceTranslateEventsDispatcher;
};
