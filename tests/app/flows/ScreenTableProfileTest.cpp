// The screen table's roads through the profile: a friend's request, the XP board and its add-friend
// dialogs, the weekly card, the photo editor and each of its steps, and the profile's actions.

#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "server/Friends.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

FSMLeaderboardsComponent* board() { return engine::GameObject::findObjectOfType<FSMLeaderboardsComponent>(); }

// The friends' side of the profile: a request that waits, the XP board with the friend on it, the
// add-friend dialog with its two sources and its answer for an unknown address, and the weekly card.
TEST_P(ScreenTable, ProfileFriends) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    // Ben, who learns French too, has asked to be the learner's friend.
    const auto ben = server->learners().create("ben." + learnerEmail(), "pass-Ben", {{"firstName", "Ben"}});
    ASSERT_TRUE(ben.has_value());
    quorvia::server::Friends(server->database())
        .request(ben->id, UserDataManager::instance().userData()->userProfile->userID.value_or(""), "Ben wants to be friends",
                 1700000000);
    tapFooter("Profile");
    ASSERT_TRUE(driveUntilScene("Scene_Leaderboard", 30));
    ASSERT_TRUE(driveUntil([] { return board() && shown(board()->messagesPopUpController.get()); }, 30));
    check("profile, a friend's request");
    tap(board()->messagesPopUpController->uiOKButton.get());
    ASSERT_TRUE(driveUntil([] { return !shown(board()->messagesPopUpController.get()) && shown(board()->displayPanel.get()); }, 30));
    check("profile, the XP board with a friend");

    swipeUntilShown(profileList(), board()->addFriendsButton->gameObject());
    check("profile, the XP board's add button");
    tap(board()->addFriendsButton.get());
    check("add a friend");
    tap(board()->addFriendsPopUp->transform()->find("PopUpDialog/FacebookTab")->gameObject());
    check("add a friend, from the social network");
    tap(board()->facebookFriendsPopUp->uiOKButton.get());
    tap(board()->addFriendsPopUp->transform()->find("PopUpDialog/EmailTab")->gameObject());
    typeInto(board()->addFriendsPopUp->inputField.get(), "nobody@example.com");
    check("add a friend, an address typed");
    tap(board()->addFriendsPopUp->uiOKButton.get());
    ASSERT_TRUE(driveUntil([] { return shown(board()->addFriendsFailPopUp.get()); }, 30));
    check("add a friend, no such learner");
    tap(board()->addFriendsFailPopUp->uiOKButton.get());

    engine::GameObject* streak = profileList()->content->find("StreakCard")->gameObject();
    swipeUntilShown(profileList(), streak);
    check("profile, the weekly achievement");
}

// The photo editor: the avatars, one chosen, and the question whether to keep it; then the
// learner's languages from the profile's actions.
TEST_P(ScreenTable, ProfileEditor) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    check("profile");
    tap(profile()->avatarButton2.get());
    AddPhotoPanelComponent* editor = profile()->addPhotoPanelComponent.get();
    ASSERT_TRUE(shown(editor));
    check("profile editor");
    const auto& avatars = editor->avatarPanel->avatarObjects;
    ASSERT_FALSE(avatars.empty());
    tap(avatars[1].get());
    check("profile editor, an avatar chosen");
    tap(editor->transform()->find("Panel/CancelButton")->gameObject());
    ASSERT_TRUE(shown(editor->confirmPopUp.get()));
    check("profile editor, keep the avatar?");
    tap(editor->confirmPopUp->uiCancelButton.get());
    ASSERT_FALSE(shown(editor));
    check("profile, the editor closed");

    engine::GameObject* languagesRow = profileList()->content->find("MyLanguages")->gameObject();
    swipeUntilShown(profileList(), languagesRow);
    tap(languagesRow);
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
    ASSERT_TRUE(driveUntil([] { return languages() && languages()->currentState() == FSMSelectLanguageStates::Selecting; }));
    check("my languages, from the profile");
}

// The profile's actions that stay on it or start the app again: the sign-out question, and the
// download of the learner's languages afresh. (The class form has a road of its own.)
TEST_P(ScreenTable, ProfileActions) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    engine::Transform* rows = profileList()->content;
    SignOutButton* signOut = profile()->signOutButton.get();
    swipeUntilShown(profileList(), signOut->gameObject());
    check("profile, the actions");
    tap(signOut);
    ASSERT_TRUE(shown(signOut->optionsPopUpDialog.get()));
    check("sign out?");
    tap(signOut->content->transform()->find("OKButton")->gameObject());
    ASSERT_FALSE(shown(signOut->optionsPopUpDialog.get()));
    check("profile, still signed in");

    tap(rows->find("Redownload")->gameObject());
    ASSERT_TRUE(driveUntilScene("Scene_SourceSelect", 30));
    ASSERT_TRUE(driveUntil([] { return languageList() && languageList()->optionsOf(0).size() == 2; }, 30));
    check("source language, after the languages were dropped");
}

}  // namespace
}  // namespace screentable
