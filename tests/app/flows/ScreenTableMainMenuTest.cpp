// The screen table's road through the main menu, on the way from the sign-up to the target
// languages: its error pop-up when the languages' request fails, and its loading panel while the
// second try is on its way.

#include "app/flows/startup/FSMHomeScreenComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

FSMHomeScreenComponent* mainMenu() { return engine::GameObject::findObjectOfType<FSMHomeScreenComponent>(); }

TEST_P(ScreenTable, MainMenu) {
    ASSERT_NO_FATAL_FAILURE(chooseInterfaceLanguage());
    ASSERT_NO_FATAL_FAILURE(fillInTheSignUp(learnerEmail()));
    const std::string languages = content("getlanguagesv3");
    server->faults().setNext(languages, startuptest::Fault::error(500));
    tap(login()->signUpButton.get());
    ASSERT_TRUE(driveUntil([] { return mainMenu() && mainMenu()->errorPanel->activeInHierarchy(); }, 30));
    check("main menu, error pop-up");

    server->faults().setNext(languages, startuptest::Fault::stall());
    tap(mainMenu()->errorPanel->getComponent<PopUpDialogControllerStandard>()->uiOKButton.get());
    ASSERT_TRUE(driveUntil([&] { return requestsTo(languages) == 2; }));
    check("main menu, loading");
    server->faults().release(languages);
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
}

}  // namespace
}  // namespace screentable
