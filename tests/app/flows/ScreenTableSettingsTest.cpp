// The screen table's roads through the settings' dialogs: the class form, the account's deletion
// from its first question to the screen of an account marked for deletion, its cancellation, and
// the pop-up that says a request failed.

#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

constexpr const char* kWhiteOnBlue = "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair";

// The settings' controls in the colour table's short pairs.
const std::vector<ScreenWaiver> settingsWaivers = [] {
    std::vector<ScreenWaiver> all = {
        {"Content/Help/Icon", ScreenRule::Contrast, kWhiteOnBlue},
        {"Content/Contact/Icon", ScreenRule::Contrast, kWhiteOnBlue},
        {"Content/DeleteAccount/Icon", ScreenRule::Contrast, kWhiteOnBlue},
        {"Content/CancelDeletion/Icon", ScreenRule::Contrast, kWhiteOnBlue},
        {"Content/SignOut/Icon", ScreenRule::Contrast, kWhiteOnBlue},
        {"DeleteAccountPanel/Panel/DeleteButton/Text", ScreenRule::Contrast,
         "white on appRed (#E85858): 3.52:1, the colour table's own pair"},
        {"Content/DeletionDate/Text", ScreenRule::Contrast,
         "appRed (#E85858) on appBGWhite (#F3F5F4): 3.21:1, the colour table's own pair"},
    };
    all.insert(all.end(), joinClassWaivers().begin(), joinClassWaivers().end());
    return all;
}();

SettingsPanelComponent* settings() { return engine::GameObject::findObjectOfType<SettingsPanelComponent>(); }

// The settings' action row of that name.
engine::GameObject* actionRow(const std::string& name) {
    return settings()->scrollRect->content->find(name)->gameObject();
}

// The standard pop-up shown over the settings, if any.
PopUpDialogControllerStandard* shownPopUp() {
    for (auto* dialog : engine::GameObject::findObjectsOfType<PopUpDialogControllerStandard>()) {
        if (dialog->gameObject()->name.find("NewStandardPopUpDialog") != std::string::npos) return dialog;
    }
    return nullptr;
}

TEST_P(ScreenTable, SettingsDialogs) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    tapFooter("ChangeLanguage");
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
    ASSERT_TRUE(driveUntil([] { return languages() && languages()->currentState() == FSMSelectLanguageStates::Selecting; }));
    tap(languages()->settingsButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_Settings", 30));
    harness->stepSeconds(1.0);
    // The e-mail row shows the address the learner signed up with.
    ASSERT_TRUE(shown(settings()->emailText.get()));
    EXPECT_EQ(settings()->emailText->text(), learnerEmail());

    // The class form and its help.
    swipeUntilShown(settings()->scrollRect.get(), actionRow("ClassroomCode"));
    check("settings, the actions", settingsWaivers);
    tap(actionRow("ClassroomCode"));
    ASSERT_TRUE(shown(settings()->joinClassComponent.get()));
    check("settings, join a class", settingsWaivers);
    engine::Transform* form = settings()->joinClassComponent->transform();
    tap(form->find("Panel/Column/HelpButton")->gameObject());
    check("settings, join a class, what a class code is", settingsWaivers);
    tap(form->find("Panel/CloseButton")->gameObject());
    ASSERT_FALSE(shown(settings()->joinClassComponent.get()));

    // The deletion: its panel, its question, the account marked and the screen that says so.
    swipeUntilShown(settings()->scrollRect.get(), actionRow("DeleteAccount"));
    tap(actionRow("DeleteAccount"));
    DeleteAccountComponent* deletion = settings()->deleteAccountComponent.get();
    ASSERT_TRUE(shown(deletion));
    check("settings, delete the account", settingsWaivers);
    tap(deletion->transform()->find("Panel/DeleteButton")->gameObject());
    ASSERT_TRUE(shown(deletion->confirmationPopUp.get()));
    check("settings, delete the account, sure?", settingsWaivers);
    // The screen is drawn again for the marked account: the old one is held by a handle.
    engine::Ref<SettingsPanelComponent> before(settings());
    tap(deletion->confirmationPopUp->uiOKButton.get());
    ASSERT_TRUE(driveUntil([&] { return !before && settings() && shown(settings()->deleteAccountExpiryText.get()); }, 30));
    harness->stepSeconds(1.0);
    swipeUntilShown(settings()->scrollRect.get(), actionRow("DeletionDate"));
    check("settings, the account marked for deletion", settingsWaivers);

    // Its cancellation, whose request fails: the learner is told so.
    swipeUntilShown(settings()->scrollRect.get(), actionRow("CancelDeletion"));
    tap(actionRow("CancelDeletion"));
    ASSERT_TRUE(shown(settings()->cancelDeleteConfirmationPopUp.get()));
    check("settings, cancel the deletion?", settingsWaivers);
    server->faults().setNext(app("canceldeleteaccount"), quorvia::server::Fault::error(500));
    tap(settings()->cancelDeleteConfirmationPopUp->uiOKButton.get());
    ASSERT_TRUE(driveUntil([] { return shownPopUp() != nullptr; }, 30));
    check("settings, a request failed", settingsWaivers);
    engine::Ref<SettingsPanelComponent> told(settings());
    tap(shownPopUp()->uiOKButton.get());
    // The screen is drawn again as the account stands.
    ASSERT_TRUE(driveUntil([&] { return !told && settings(); }, 30));
    check("settings, after the failed request", settingsWaivers);
}

}  // namespace
}  // namespace screentable
