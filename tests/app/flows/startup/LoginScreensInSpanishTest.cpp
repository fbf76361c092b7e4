// The login screens with the Spanish app text of the sample pack: every label holds its text, in
// Spanish, within its box (Spanish runs about a quarter longer than the English).

#include <gtest/gtest.h>

#include "app/flows/startup/LockoutBlockerComponent.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/startup/LoginSceneFixture.h"

namespace startuptest {
namespace {

class LoginScreensInSpanish : public LoginSceneTest {
protected:
    // The Spanish text goes in before the scene opens. A fatal failure here makes gtest skip the
    // test body, which is why the tests use flow() without a null check.
    void SetUp() override {
        LoginSceneTest::SetUp();
        ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
        ASSERT_TRUE(openLogin());
    }

    // Steps twice so that the screen just selected can settle before it is measured. A failed
    // ASSERT_TRUE leaves only this helper, so the test goes on to its next screen, and the trace
    // tells which screen a failure belongs to.
    void expectShownWhole(const engine::Ref<engine::GameObject>& screen, const char* name) {
        harness->step(2);
        SCOPED_TRACE(name);
        ASSERT_TRUE(active(screen));
        testsupport::expectEveryLabelFits(screen.get());
    }
};

TEST_F(LoginScreensInSpanish, EveryScreenHoldsItsTexts) {
    FSMLoginComponent* login = flow();
    expectShownWhole(login->loginTypeScreen, "account type");
    EXPECT_EQ(login->typeSchoolSubText->text(), "Tengo un acceso de mi centro educativo o de mi trabajo");

    login->selectPersonalLogin();
    expectShownWhole(login->loginMethodScreen, "existing or new account");
    EXPECT_EQ(login->methodInstructionsSubText->text(), "Inicia sesión en una cuenta que ya tengas o crea una nueva.");

    login->selectLogin();
    expectShownWhole(login->loginScreen, "sign in");
    login->selectForgotPassword();
    expectShownWhole(login->forgotPasswordScreen, "reset the password");
    // The two back calls undo selectForgotPassword and selectLogin in reverse order, so that
    // sign-up is chosen from the same screen as sign-in was. The pair after the sign-up check
    // returns to the account type in the same way, for the school branch.
    login->onForgottenPasswordBack();
    login->onLoginBack();

    login->selectSignUp();
    expectShownWhole(login->signUpScreen, "sign up");
    login->onSignUpBack();
    login->onHomeScreenBack();

    login->selectSchoolLogin();
    expectShownWhole(login->schoolLoginScreen, "school sign in");
    login->selectSchoolForgotPassword();
    expectShownWhole(login->forgotPasswordStudentScreen, "school password help");
    EXPECT_EQ(login->schoolLoginHelp->text(), "¿Problemas para iniciar sesión?");
}

TEST_F(LoginScreensInSpanish, ThePopUpsAndTheLockoutHoldTheirTexts) {
    FSMLoginComponent* login = flow();
    login->selectPersonalLogin();
    login->selectLogin();
    login->onLogInWithApple();
    // The root passed is the object named Canvas and not a screen field of the flow component, so
    // the check isn't limited to one panel.
    expectShownWhole(engine::Ref<engine::GameObject>(harness->find("Canvas")), "pop-up");

    login->lockoutBlocker->showLockoutBlocker(true);
    expectShownWhole(engine::Ref<engine::GameObject>(login->lockoutBlocker->gameObject()), "lockout");
}

}  // namespace
}  // namespace startuptest
