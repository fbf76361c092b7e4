/*
 * Drives the settings scene and its dialogs through their handlers and buttons: account labels,
 * exits, joining a class, audio switches, account deletion and signing out. Most tests call open()
 * to load the scene, act on the panel it returns, then drive frames until a request, a dialog or a
 * new scene shows the result. The outcome is read from the shared UserDataManager profile, the
 * stored user file, the server's recorder and the scene name. Since several actions reload the
 * scene, a panel pointer is good only until the next load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/data/UserDataManager.h"
#include "app/flows/social/AudioSettings.h"
#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/SmallToggles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

class SettingsScreen : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        UserDataManager& store = UserDataManager::instance();
        // A stored learner, as after a login.
        store.setUserData(store.userData());
        // Stands in for the real browser and keeps the last launch argument, which the exit test
        // compares with the expected address.
        engine::platform::Browser::setLauncherForTests([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The launcher captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::platform::Browser::setLauncherForTests(nullptr);
        SocialTest::TearDown();
    }

    // Loads the scene afresh on each call, so changes made to the profile beforehand show up in
    // the panel, and a test that reopens must take the new pointer.
    SettingsPanelComponent* open() {
        harness->loadScene("Scene_Settings");
        harness->step(2);
        return engine::GameObject::findObjectOfType<SettingsPanelComponent>();
    }
    static bool shown(engine::InputField* field, const std::string& icon) {
        return field->transform()->find(icon)->gameObject()->activeSelf();
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsScreen, ShowsTheAccountAndFlipsItsLabels) {
    // One case per identity label. A Facebook ID gives "Facebook ID", a student without one gives
    // "Username", and a learner with neither gives "Email"; the value beside the label is the same
    // ID in all three.
    struct Case {
        std::optional<std::string> facebookID;
        std::optional<bool> student;
        const char* label;
    } cases[] = {{"fb-1", std::nullopt, "Facebook ID"}, {std::nullopt, true, "Username"},
                 {std::nullopt, std::nullopt, "Email"}};
    for (const auto& c : cases) {
        profile().facebookID = c.facebookID;
        profile().isStudent = c.student;
        SettingsPanelComponent* panel = open();
        EXPECT_EQ(panel->emailLabel->text(), c.label);
        EXPECT_EQ(panel->emailText->text(), ana.id);
        EXPECT_EQ(panel->nameText->text(), "Ana");
    }
    // In Spanish, where the label and its untranslated twin differ.
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    profile().isStudent = true;
    SettingsPanelComponent* panel = open();
    EXPECT_EQ(panel->accountLabel->text(), "Cuenta");
    // The call is a toggle: the first shows the source wording, the second brings back the
    // translation.
    panel->onSourceTranslate();
    EXPECT_EQ(panel->accountLabel->text(), "Account");
    panel->onSourceTranslate();
    EXPECT_EQ(panel->accountLabel->text(), "Cuenta");
    // A student never sees the delete button.
    EXPECT_FALSE(panel->deleteAccountButtonObj->activeSelf());
}

TEST_F(SettingsScreen, ExitsGoWhereTheirButtonsSay) {
    UserDataManager& store = UserDataManager::instance();
    store.returnToLanguageSelect = true;
    SettingsPanelComponent* panel = open();
    // With returnToLanguageSelect set, the footer bar is hidden and going back leads to the main
    // menu. Going back also clears the flag, so the same button on the reopened screen leads to
    // the learning journey.
    EXPECT_FALSE(panel->footerBarComponent->gameObject()->activeSelf());
    panel->onBack();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_MainMenu");
    EXPECT_FALSE(store.returnToLanguageSelect);
    open()->onBack();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_LearningJourney");

    // Another one-shot flag: leaving through the language button has to reset it.
    store.backToSourceSelect = true;
    open()->onChangeMyLanguage();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_LanguageSelect");
    EXPECT_FALSE(store.backToSourceSelect);

    panel = open();
    panel->footerBarComponent->footerBarOptionComponents[3]->onSelect();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_MainMenu");

    open()->onRedownloadLanguages();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_SourceSelect");

    // The site's address comes from the environment settings.
    GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
    settings.websiteURL = "https://help.example.test";
    GameSettingsManager::instance().setGameDataSettings(settings);
    panel = open();
    panel->onContact();
    panel->onHelp();
    JoinClassComponent* join = engine::GameObject::findObjectOfType<JoinClassComponent>(true);
    ASSERT_NE(join, nullptr);
    join->onContactUs();
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://help.example.test/contact-us/?referrer=AppSettingsContact");
    EXPECT_EQ(opened[1], "https://help.example.test/faqs/");
    EXPECT_EQ(opened[2], "https://help.example.test/contact-us/?referrer=AppJoinClassQuery");
}

TEST_F(SettingsScreen, JoiningAClassChecksTheFieldsAndRestartsTheApp) {
    SettingsPanelComponent* panel = open();
    panel->onJoinClass();
    JoinClassComponent* form = panel->joinClassComponent.get();
    ASSERT_TRUE(form->gameObject()->activeSelf());
    EXPECT_EQ(form->firstNameField->text(), "Ana");
    // The code and last name start out empty, so clearing the prefilled first name leaves all
    // three fields blank and each must be marked invalid.
    form->firstNameField->setText("");
    form->onJoin();
    for (auto* field : {form->codeField.get(), form->firstNameField.get(), form->lastNameField.get()}) {
        EXPECT_TRUE(shown(field, "InvalidIcon"));
        EXPECT_FALSE(shown(field, "ValidIcon"));
    }

    const std::string join = path(Service::App, "joinclass");
    form->codeField->setText("NOPE");
    form->firstNameField->setText("Ana");
    // Two spaces count as filled in: the field is marked valid and the value is sent as typed.
    // "NOPE" is thus the one entry left for the server to refuse.
    form->lastNameField->setText("  ");
    form->onJoin();
    ASSERT_TRUE(driveUntilReceived(join));
    ASSERT_TRUE(driveUntil([&] { return shown(form->codeField.get(), "InvalidIcon"); }));
    EXPECT_TRUE(shown(form->lastNameField.get(), "ValidIcon"));
    EXPECT_EQ(value(lastTo(join), "lastName"), "  ");
    EXPECT_FALSE(profile().isStudent.value_or(false));

    // A refusal whose message happens to read "success" is still a refusal.
    server->faults().setNext(join, Fault::error(200, R"({"success":false,"message":"success"})"));
    form->codeField->setText("QV-DEMO");
    form->onJoin();
    ASSERT_TRUE(driveUntilReceived(join, 2));
    // A refusal opens nothing to wait for, so a fixed run of frames gives the reply time to be
    // handled before the checks that nothing changed.
    harness->step(30);
    EXPECT_TRUE(shown(form->codeField.get(), "InvalidIcon"));
    EXPECT_FALSE(profile().isStudent.value_or(false));
    EXPECT_FALSE(panel->joinClassSuccessComponent->gameObject()->activeSelf());

    form->codeField->setText("QV-DEMO");
    form->onJoin();
    JoinClassSuccessComponent* success = panel->joinClassSuccessComponent.get();
    ASSERT_TRUE(driveUntil([&] { return success->gameObject()->activeSelf(); }));
    EXPECT_EQ(success->headerText->text(), "Welcome to Year 7 French!");
    // Joining updates the profile in memory as well: the learner becomes a student and gets the
    // class's content sets, before onGo leads to the source selection.
    EXPECT_TRUE(profile().isStudent.value_or(false));
    EXPECT_EQ(profile().contentSetsAssigned, std::vector<std::string>{"MFL"});
    success->onGo();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_SourceSelect");
}

TEST_F(SettingsScreen, AReopenedFormIsEmptyApartFromTheFirstName) {
    SettingsPanelComponent* panel = open();
    panel->onJoinClass();
    JoinClassComponent* form = panel->joinClassComponent.get();
    form->codeField->setText("X");
    form->lastNameField->setText("Y");
    // Submitting first puts marks on the fields, so the reopened form has icons to clear as well
    // as text. No frame is stepped before the form is hidden.
    form->onJoin();
    panel->onHideJoinClass();
    EXPECT_FALSE(form->gameObject()->activeSelf());
    panel->onJoinClass();
    EXPECT_EQ(form->codeField->text(), "");
    EXPECT_EQ(form->lastNameField->text(), "");
    EXPECT_EQ(form->firstNameField->text(), "Ana");
    // Neither icon may show: a reopened field is unchecked, which differs from both valid and
    // invalid.
    EXPECT_FALSE(shown(form->codeField.get(), "InvalidIcon"));
    EXPECT_FALSE(shown(form->codeField.get(), "ValidIcon"));
}

TEST_F(SettingsScreen, AudioSwitchesFollowAndSaveTheProfile) {
    profile().audioMusic = false;
    // Stores the profile again after the edit, so the saved copy also starts with music off before
    // the scene loads.
    UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    open();
    auto* audio = engine::GameObject::findObjectOfType<AudioSettings>();
    // Gives the switches a frame to take their state from the profile before they are read.
    harness->step();
    EXPECT_FALSE(audio->musicSlider->state);
    EXPECT_TRUE(audio->sfxSlider->state);
    // Pressing the button rather than calling the handler also tests that the two are wired
    // together.
    audio->musicSlider->getComponent<engine::Button>()->press();
    EXPECT_TRUE(audio->musicSlider->state);
    EXPECT_TRUE(profile().audioMusic);
    const std::string file = UserDataManager::instance().userFilePath();
    // No frame is stepped between the press and this read, so the file must be written within the
    // press itself; the upload to the server may follow later.
    EXPECT_NE(read(file).find("\"audioMusic\":true"), std::string::npos);
    ASSERT_TRUE(driveUntilReceived(path(Service::App, "saveuserprofile")));
    audio->musicSlider->getComponent<engine::Button>()->press();
    EXPECT_FALSE(audio->musicSlider->state);
    EXPECT_FALSE(profile().audioMusic);
    // Effects were on at the start, so one toggle turns them off.
    audio->ToggleSFX();
    EXPECT_FALSE(profile().audioSFX);
}

TEST_F(SettingsScreen, DeletionIsConfirmedMarkedShownAndCancelled) {
    SettingsPanelComponent* panel = open();
    EXPECT_EQ(panel->deleteAccountLabel->text(), "Delete Account");
    panel->onDeleteAccount(true);
    DeleteAccountComponent* deletion = panel->deleteAccountComponent.get();
    ASSERT_TRUE(deletion->gameObject()->activeSelf());
    // Opens the confirmation and sends nothing; the request waits for onOK. Cancelling first, then
    // finding no recorded request, proves that order.
    deletion->onDelete();
    auto& confirm = *deletion->confirmationPopUp;
    EXPECT_EQ(confirm.uiHeaderText->text(), "Delete Account");
    EXPECT_EQ(confirm.uiBodyText->text(), "Are you sure you want to delete your account permanently?");
    confirm.onCancel();
    EXPECT_FALSE(confirm.gameObject()->activeSelf());
    EXPECT_TRUE(server->recorder().requestsTo(path(Service::App, "requestdeleteaccount")).empty());

    deletion->onDelete();
    confirm.onOK();
    ASSERT_TRUE(driveUntil([&] { return UserDataManager::instance().userWillBeDeleted(); }));
    // Success reloads the scene. The old pointer is only compared here, not followed, and the
    // order of the conditions matters: a panel must exist and be a new one before its date object
    // is read.
    ASSERT_TRUE(driveUntil([&] {
        auto* reloaded = engine::GameObject::findObjectOfType<SettingsPanelComponent>();
        return reloaded && reloaded != panel && reloaded->deleteAccountExpiryDateObj->activeSelf();
    }));
    // The earlier panel and the dialogs reached through it belong to the scene that was replaced,
    // so everything below goes through the new one.
    panel = engine::GameObject::findObjectOfType<SettingsPanelComponent>();
    EXPECT_EQ(panel->deleteAccountLabel->text(), "Cancel Account Deletion");
    EXPECT_EQ(panel->deleteAccountExpiryText->text(),
              "Your account will be deleted on this date: " +
                  SettingsPanelComponent::formatDeletionDate(UserDataManager::instance().getUserDeletionDate()));

    // While marked, the delete button opens the cancellation.
    panel->onDeleteAccount(true);
    EXPECT_FALSE(panel->deleteAccountComponent->gameObject()->activeSelf());
    ASSERT_TRUE(panel->cancelDeleteConfirmationPopUp->gameObject()->activeSelf());
    panel->cancelDeleteConfirmationPopUp->onOK();
    ASSERT_TRUE(driveUntil([&] { return !UserDataManager::instance().userWillBeDeleted(); }));
}

TEST_F(SettingsScreen, AFailedDeletionOrCancellationSaysSoThenRedrawsTheScreen) {
    // Each case starts in the state its request would change: deletion from an unmarked account,
    // cancellation from a marked one with a nonzero expiry date.
    const struct {
        const char* endpoint;
        bool marked;
    } cases[] = {{"requestdeleteaccount", false}, {"canceldeleteaccount", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        UserDataManager::instance().userData()->userProfile->markedForDeletion = c.marked;
        UserDataManager::instance().userData()->userProfile->expiryDate = c.marked ? 1900000000 : 0;
        SettingsPanelComponent* panel = open();
        // Set after the scene has loaded and just before the action, so that the failure meets
        // this one request.
        server->faults().setNext(path(Service::App, c.endpoint), Fault::error(500));
        if (c.marked) {
            panel->onCancelDelete();
            panel->cancelDeleteConfirmationPopUp->onOK();
        } else {
            panel->onDeleteAccount(true);
            panel->deleteAccountComponent->onDelete();
            panel->deleteAccountComponent->confirmationPopUp->onOK();
        }
        // The error is picked by its header because the search by type can return other dialogs
        // too, and a dialog without header text must be skipped before its text is read.
        PopUpDialogControllerStandard* error = nullptr;
        ASSERT_TRUE(driveUntil([&] {
            for (auto* dialog : engine::GameObject::findObjectsOfType<PopUpDialogControllerStandard>()) {
                if (dialog->uiHeaderText && dialog->uiHeaderText->text() == "Oops...") error = dialog;
            }
            return error != nullptr;
        }));
        EXPECT_EQ(error->uiBodyText->text(), "Something went wrong...\n Please check your internet connection and try again.");
        // The screen stays until the learner has read it.
        harness->step(5);
        EXPECT_EQ(engine::GameObject::findObjectOfType<SettingsPanelComponent>(), panel);
        error->onOK();
        // Closing the error is what triggers the reload, so a different panel has to appear after
        // onOK.
        ASSERT_TRUE(driveUntil([&] {
            auto* reloaded = engine::GameObject::findObjectOfType<SettingsPanelComponent>();
            return reloaded && reloaded != panel;
        }));
        // A failure leaves the mark as it was: false after the failed deletion, true after the
        // failed cancellation.
        EXPECT_EQ(UserDataManager::instance().userWillBeDeleted(), c.marked);
    }
}

TEST(DeletionDate, IsTheLocalDayMonthAndYear) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, since the pointer from getenv may no longer hold the old value once
    // the variable changes.
    const std::string saved = previous ? previous : "";
    // The date is a local one, so the zone is fixed to make the result the same on every machine.
    // 1700000000 is 22:13 UTC on 14 November 2023; two hours further east it would already read
    // 15-11-2023.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ value; the call at the end does the same for the
    // restored one.
    tzset();
    EXPECT_EQ(SettingsPanelComponent::formatDeletionDate(1700000000), "14-11-2023");
    EXPECT_EQ(SettingsPanelComponent::formatDeletionDate(0), "01-01-1970");
    // An unset TZ and an empty one mean different things, so a variable that was absent is removed
    // again rather than set to "".
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(SettingsScreen, SignOutAsksFirstAndCancelKeepsEverything) {
    harness->loadScene("Scene_Homework");
    auto* canvas = engine::GameObject::find("Canvas");
    // The button is built by hand on another scene's canvas, which shows that it works apart from
    // the settings panel.
    SignOutButton* button = social::makeSignOutButton(canvas->transform(), canvas->transform());
    button->LogOut();
    ASSERT_TRUE(button->optionsPopUpDialog->activeSelf());
    engine::Transform* content = button->content->transform();
    // Reads a text by its path below the dialog's content, and hides the fixture's own shown()
    // within this test.
    auto shown = [&](const std::string& part) {
        return content->find(part)->gameObject()->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(shown("Header"), "Sure you want to sign out?");
    EXPECT_EQ(shown("BodyText"),
              " Signing out now will sign you out of this profile and any active tasks, assessments or lessons.");
    // The button named OK is the dialog's Cancel, and the one named Cancel signs out.
    EXPECT_EQ(shown("OKButton/Text"), "Cancel");
    EXPECT_EQ(shown("CancelButton/Text"), "Sign Out");

    const std::string file = UserDataManager::instance().userFilePath();
    // Without this the later check that the file is gone would prove nothing.
    ASSERT_TRUE(exists(file));
    content->find("OKButton")->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_FALSE(button->optionsPopUpDialog->activeSelf());
    harness->step();
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(sceneName(), "Scene_Homework");

    button->LogOut();
    // Signing out deletes the stored user file and then leaves for the game settings scene; both
    // are visible after one frame.
    content->find("CancelButton")->gameObject()->getComponent<engine::Button>()->press();
    harness->step();
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(sceneName(), "Scene_GameSettings");
}

}  // namespace
}  // namespace socialtest
