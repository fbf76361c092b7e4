// The screen table's roads through the profile: a friend's request, the XP board and its add-friend
// dialogs, the weekly card, the photo editor and each of its steps, and the profile's actions.

#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "server/Friends.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

FSMLeaderboardsComponent* board() { return engine::GameObject::findObjectOfType<FSMLeaderboardsComponent>(); }

// The profile's controls in the colour table's short pairs.
const std::vector<ScreenWaiver> profileWaivers = {
    {"AddFriendsButton/Text", ScreenRule::Contrast, "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair"},
    {"AddFriendsButton/Icon", ScreenRule::Contrast, "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair"},
    {"ChoosePhotoButton/Text", ScreenRule::Contrast, "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair"},
    {"AccountTitle/Text", ScreenRule::Contrast, "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"AudioTitle/Text", ScreenRule::Contrast, "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"ActionsTitle/Text", ScreenRule::Contrast, "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"WeeklyAchievementTitle/Text", ScreenRule::Contrast, "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"SignOutButton/Text", ScreenRule::Contrast, "white on appRed (#E85858): 3.52:1, the colour table's own pair"},
    {"SignOutDialog/PopUpDialog/CancelButton/Text", ScreenRule::Contrast, "white on appRed (#E85858): 3.52:1, the colour table's own pair"},
    {"AvatarOption(Clone)/Text", ScreenRule::Contrast, "newAppGrey on white: 2.73:1, the colour table's own pair"},
};

// The friends' side of the profile: a request that waits, the XP board with the friend on it, the
// add-friend dialog with both its tabs and its answer for an unknown address, and the weekly card.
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
    check("profile, a friend's request", profileWaivers);
    tap(board()->messagesPopUpController->uiOKButton.get());
    ASSERT_TRUE(driveUntil([] { return !shown(board()->messagesPopUpController.get()) && shown(board()->displayPanel.get()); }, 30));
    check("profile, the XP board with a friend", profileWaivers);

    swipeUntilShown(profileList(), board()->addFriendsButton->gameObject());
    check("profile, the XP board's add button", profileWaivers);
    tap(board()->addFriendsButton.get());
    check("add a friend", profileWaivers);
    tap(board()->addFriendsPopUp->transform()->find("PopUpDialog/FacebookTab")->gameObject());
    // The network's own sign-in would come next; the learner stays with an address.
    check("add a friend, from the social network", profileWaivers);
    tap(board()->addFriendsPopUp->transform()->find("PopUpDialog/EmailTab")->gameObject());
    typeInto(board()->addFriendsPopUp->inputField.get(), "nobody@example.com");
    check("add a friend, an address typed", profileWaivers);
    tap(board()->addFriendsPopUp->uiOKButton.get());
    ASSERT_TRUE(driveUntil([] { return shown(board()->addFriendsFailPopUp.get()); }, 30));
    check("add a friend, no such learner", profileWaivers);
    tap(board()->addFriendsFailPopUp->uiOKButton.get());

    engine::GameObject* streak = profileList()->content->find("StreakCard")->gameObject();
    swipeUntilShown(profileList(), streak);
    check("profile, the weekly achievement", profileWaivers);
}

// The photo editor: the avatars, one chosen, and the question whether to keep it; then the
// learner's languages from the profile's actions.
TEST_P(ScreenTable, ProfileEditor) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    check("profile", profileWaivers);
    tap(profile()->avatarButton2.get());
    // The profile draws itself again once the editor closes: the editor is held by a handle.
    engine::Ref<AddPhotoPanelComponent> editor(profile()->addPhotoPanelComponent.get());
    ASSERT_TRUE(shown(editor.get()));
    check("profile editor", profileWaivers);
    const auto& avatars = editor->avatarPanel->avatarObjects;
    ASSERT_FALSE(avatars.empty());
    tap(avatars[1].get());
    check("profile editor, an avatar chosen", profileWaivers);
    tap(editor->transform()->find("Panel/CancelButton")->gameObject());
    ASSERT_TRUE(shown(editor->confirmPopUp.get()));
    check("profile editor, keep the avatar?", profileWaivers);
    tap(editor->confirmPopUp->uiCancelButton.get());
    ASSERT_TRUE(driveUntil([&] { return !shown(editor.get()) && profile() && shown(profile()); }, 30));
    check("profile, the editor closed", profileWaivers);

    engine::GameObject* languagesRow = profileList()->content->find("MyLanguages")->gameObject();
    swipeUntilShown(profileList(), languagesRow);
    tap(languagesRow);
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
    ASSERT_TRUE(driveUntil([] { return languages() && languages()->currentState() == FSMSelectLanguageStates::Selecting; }));
    check("my languages, from the profile", profileWaivers);
}

// The profile's actions that stay on it or start the app again: the sign-out question, and the
// download of the learner's languages afresh. (The class form has roads of its own.)
TEST_P(ScreenTable, ProfileActions) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    engine::Transform* rows = profileList()->content.get();
    SignOutButton* signOut = profile()->signOutButton.get();
    swipeUntilShown(profileList(), signOut->gameObject());
    check("profile, the actions", profileWaivers);
    tap(signOut);
    ASSERT_TRUE(shown(signOut->optionsPopUpDialog.get()));
    check("sign out?", profileWaivers);
    tap(signOut->content->transform()->find("OKButton")->gameObject());
    ASSERT_FALSE(shown(signOut->optionsPopUpDialog.get()));
    check("profile, still signed in", profileWaivers);

    swipeUntilShown(profileList(), rows->find("Redownload")->gameObject());
    tap(rows->find("Redownload")->gameObject());
    // The app starts again, signed in, and downloads the learner's languages afresh.
    ASSERT_NO_FATAL_FAILURE(driveOnTo("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    check("journey, the languages downloaded again");
}

}  // namespace
}  // namespace screentable
