/*
 * Drives the friends leaderboard with scripted server replies and checks both what it draws and
 * what it sends back. A test sets its replies first, then board() builds and initialises the
 * component, and drawn() or driveUntil runs the harness until the awaited panel shows. From there
 * the test presses the board's buttons and dialogs and reads the recorded requests. The fixture
 * holds one canvas and one board pointer, and fills in the player's journeys and the language list
 * that ranking and filtering draw on. The score line of the game header and the friend detail
 * dialog are checked too, without a board.
 */
#include <gtest/gtest.h>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/LeaderboardFriendDetailComponent.h"
#include "app/flows/social/LeaderboardGameComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/Texture.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/social/ScriptedFriends.h"

namespace socialtest {
namespace {

using Types = FSMLeaderboardsComponent::LeaderBoardTypes;

class FriendsBoard : public ScriptedFriendsTest {
protected:
    void SetUp() override {
        ScriptedFriendsTest::SetUp();
        canvas = social::makeSceneCanvas();
        // The two journeys give the player two rows of their own on the board, one for each
        // language. The score 1250 is met again by a friend in the ranking test, to make a tie.
        addJourney("ENG_FRE", 1250);
        addJourney("ENG_GER", 40);
        auto languages = std::make_shared<LanguagesDataModel>();
        languages->languages = std::make_shared<std::vector<std::shared_ptr<LanguageDataModel>>>();
        // The order matters: the language filter steps through this list, with 0 for all
        // languages, then 1 for ENG_FRE, 2 for ENG_GER and 3 for ENG_ARA. ENG_ARA has no journey,
        // so the player has no row there.
        for (const char* id : {"ENG_FRE", "ENG_GER", "ENG_ARA"}) {
            auto language = std::make_shared<LanguageDataModel>();
            language->languageID = id;
            language->presentationName = std::string(id) + " course";
            language->learningJourney = true;
            languages->languages->push_back(language);
        }
        LanguageDataManager::instance().setLanguagesData(languages);
    }

    // The replies a test relies on must be set before this call, since init starts the board off.
    // The language and the category given to init are fixed; the category comes back as categoryID
    // in the request for friends.
    FSMLeaderboardsComponent* board(Types type = Types::XP) {
        FSMLeaderboardsComponent* made =
            social::makeFriendsLeaderboard(canvas->transform(), canvas->transform(), static_cast<int>(type));
        made->init("ENG_FRE", "FOOD");
        return made;
    }
    // The display panel becoming active is the sign that the friends reply has been turned into
    // rows; the result is false if that does not happen while the harness is driven.
    bool drawn(FSMLeaderboardsComponent* b) {
        return driveUntil([&] { return b->displayPanel->activeSelf(); });
    }
    // Gives each row as "position name score", for example "1 Cai 1,234,567xp", so that one
    // comparison covers order, numbering and number format.
    std::vector<std::string> rows(FSMLeaderboardsComponent* b) {
        harness->step();
        std::vector<std::string> shown;
        for (engine::Transform* row : b->leaderboardTableComponent->contentArea->transform()->children()) {
            // When the filter rebuilds the table, old rows marked as destroyed may still hang
            // under the content area; counting them would mix the previous list into the new one.
            if (row->gameObject()->isDestroyed()) continue;
            auto* user = row->gameObject()->getComponent<LeaderboardUserComponent>();
            shown.push_back(user->position->text() + " " + user->userName->text() + " " + user->userScore->text());
        }
        return shown;
    }
    // Answers the request on show as its dialog's buttons would: true accepts, false declines. It
    // acts on the fixture's b, so the test must have stored its board there.
    void pressMessage(bool ok) {
        if (ok) {
            b->messagesPopUpController->onOK();
        } else {
            b->messagesPopUpController->onCancel();
        }
    }

    engine::GameObject* canvas = nullptr;
    // Null until a test assigns the result of board(); a board kept only in a local variable would
    // leave pressMessage without a target.
    FSMLeaderboardsComponent* b = nullptr;
};

TEST_F(FriendsBoard, RanksOwnRowsAmongFriendsAndFiltersByLanguage) {
    setReply("getfriendsv2", R"({"friends":[{"userID":"b","userName":"Ben","languageID":"ENG_GER","xpScore":1250},)"
                             R"({"userID":"c","userName":"Cai","languageID":"ENG_FRE","xpScore":1234567}]})");
    b = board();
    ASSERT_TRUE(drawn(b));
    EXPECT_FALSE(b->loadingPanel->activeSelf());
    EXPECT_EQ(value(lastTo(to("getfriendsv2")), "getXP"), "True");
    // Friends and own journeys are ranked together by score. Ben and Ana both have 1250, and the
    // friend is placed first; the tie still gives two positions, 2 and 3, not a shared one.
    EXPECT_EQ(rows(b), (std::vector<std::string>{"1 Cai 1,234,567xp", "2 Ben 1,250xp", "3 Ana 1,250xp", "4 Ana 40xp"}));
    EXPECT_EQ(b->selectedLanguageText->text(), "All Languages");

    b->onLanguageToggle(true);
    EXPECT_EQ(b->selectedLanguageText->text(), "ENG_FRE course");
    // Positions are counted afresh within the filter: Ana's French row was third among all
    // languages and is second here, as Ben's German row has dropped out.
    EXPECT_EQ(rows(b), (std::vector<std::string>{"1 Cai 1,234,567xp", "2 Ana 1,250xp"}));
    b->onLanguageToggle(true);
    b->onLanguageToggle(true);
    // Two more steps lead past ENG_GER to ENG_ARA, where nobody has a score: the table is empty,
    // with no row left over from the language before.
    EXPECT_EQ(rows(b), std::vector<std::string>{});
    b->onLanguageToggle(true);
    // The filter is a ring of four places: a step forward from 3 comes round to 0, and a step back
    // from 0 goes to 3.
    EXPECT_EQ(b->selectedLanguage(), 0);
    b->onLanguageToggle(false);
    EXPECT_EQ(b->selectedLanguage(), 3);
}

TEST_F(FriendsBoard, ARowWhoseLanguageHasNoFlagPictureDrawsNoFlag) {
    // The sample content has no flag pictures: a flag image without one would draw a white box.
    for (auto& language : *LanguageDataManager::instance().languagesData()->languages) {
        // Gives each language a target, "ENG_FRE" becoming "FRE", so that a row has a flag to look
        // for and the missing picture is the only reason that none is drawn.
        language->targetLanguage = language->languageID->substr(4);
    }
    setReply("getfriendsv2", R"({"friends":[{"userID":"b","userName":"Ben","languageID":"ENG_GER","xpScore":1250},)"
                             R"({"userID":"c","userName":"Cai","languageID":"ENG_ARA","xpScore":7}]})");
    b = board();
    ASSERT_TRUE(drawn(b));
    // Two friends and the player's two journeys. Without this check a short or empty table would
    // let the loop below pass with little or nothing tested.
    ASSERT_EQ(rows(b).size(), 4u);
    harness->step(5);
    const std::string shot = ::testing::TempDir() + "friends-board-no-flags.png";
    ASSERT_TRUE(harness->screenshot(shot));
    const auto drawnBoard = engine::Texture::loadFile(shot);
    ASSERT_NE(drawnBoard, nullptr);
    for (engine::Transform* row : b->leaderboardTableComponent->contentArea->transform()->children()) {
        auto* user = row->gameObject()->getComponent<LeaderboardUserComponent>();
        ASSERT_TRUE(user->languageFlag);
        EXPECT_EQ(user->languageFlag->sprite, nullptr);
        EXPECT_FALSE(user->languageFlag->isActiveAndEnabled()) << user->userName->text();
        // Where the flag would stand the row shows its own ground, as just beside it: no white box on
        // a tinted row.
        const engine::Rect flag = engine::UiSystem::screenBounds(user->languageFlag->rectTransform());
        const int32_t y = static_cast<int32_t>(flag.y + flag.height / 2);
        const engine::Color centre = drawnBoard->getPixel(static_cast<int32_t>(flag.x + flag.width / 2), y);
        // Four pixels left of the flag's edge, at the same height, so both samples lie on the same
        // row's ground. They are compared with each other because the rows' tints may differ.
        const engine::Color beside = drawnBoard->getPixel(static_cast<int32_t>(flag.x) - 4, y);
        EXPECT_TRUE(testsupport::near(centre, beside, 0.02f)) << user->userName->text();
    }
}

TEST_F(FriendsBoard, FriendRequestsAreAnsweredOneAtATimeThenTheBoardLoadsAgain) {
    setReply("getfriendsv2", R"({"friends":[{"userID":"a1","userName":"A","xpScore":5},{"userID":"b2","userName":"B","xpScore":4}]})");
    setReply("getmessages", R"([{"senderID":"s1","messageID":"m1","message":"Sam wants to be friends"},)"
                            R"({"senderID":"s2","messageID":"m2","message":"Kim wants to be friends"}])");
    b = board();
    ASSERT_TRUE(driveUntil([&] { return b->messagesPopUpController->gameObject()->activeSelf(); }));
    EXPECT_EQ(b->messagesPopUpController->uiBodyText->text(), "Sam wants to be friends");
    // Both requests came with the first reply. The inbox is emptied before the first answer, so
    // that asking again after the last one brings no request back; Kim's can then only come from
    // the list already held.
    setReply("getmessages", "[]");
    pressMessage(true);
    // Waiting for the message to be marked also ensures that the friend update is on record when
    // it is read next.
    ASSERT_TRUE(driveUntil([&] { return countTo("markmessageeead") == 1; }));
    const auto accepted = lastTo(to("updatefriends"));
    // Accepting sends the whole list, not just the newcomer: the present friends a1 and b2 with
    // the sender s1 at the end.
    EXPECT_EQ(value(accepted, "friends"), "a1,b2,s1");
    EXPECT_EQ(value(accepted, "accepting"), "True");
    EXPECT_EQ(value(lastTo(to("markmessageeead")), "messageID"), "m1");

    ASSERT_TRUE(driveUntil([&] { return b->messagesPopUpController->uiBodyText->text() == "Kim wants to be friends"; }));
    pressMessage(false);
    // A declined request is marked as well, so the count reaches 2 although the friend list is
    // left alone.
    ASSERT_TRUE(driveUntil([&] { return countTo("markmessageeead") == 2; }));
    // A declined request sends no friend list.
    EXPECT_EQ(countTo("updatefriends"), 1u);
    // After the messages the board is asked for again.
    ASSERT_TRUE(driveUntil([&] { return countTo("getfriendsv2") == 2 && b->displayPanel->activeSelf(); }));
    EXPECT_FALSE(b->messagesPopUpController->gameObject()->activeSelf());
}

TEST_F(FriendsBoard, AddingAFriendChecksTheAddressAndReportsAnUnchangedList) {
    setReply("getfriendsv2", R"({"friends":[]})");
    b = board();
    ASSERT_TRUE(drawn(b));
    b->addFriendsButton->press();
    ASSERT_TRUE(b->addFriendsPopUp->gameObject()->activeSelf());
    auto* field = b->addFriendsPopUp->inputField.get();
    auto fieldColour = [&] { return field->targetGraphic->color; };

    // Nothing, one's own id, or anything but one address: a list of names must not reach the server.
    for (const std::string& refused : {std::string(""), ana.id, std::string("a1,ben@example.com,mallory,eve"),
                                       std::string("ben@example.com,eve@example.com"), std::string("mallory"),
                                       std::string("ben @example.com"), std::string("@example.com"),
                                       std::string("ben@example"), std::string("ben@@example.com")}) {
        // The pop-up stays open after a refusal, so the next entry goes into the same field. A
        // refused entry shows by the field's tint, and white means accepted.
        field->setText(refused);
        b->addFriendsPopUp->uiOKButton->press();
        EXPECT_NE(fieldColour(), engine::Color::white()) << refused;
    }
    EXPECT_EQ(countTo("updatefriends"), 0u);

    // An empty hasChanged is the server's answer that the list stayed as it was, which the board
    // reports as a user who was not found.
    setReply("updatefriends", R"({"hasChanged":""})");
    field->setText("ben@example.com");
    b->addFriendsPopUp->uiOKButton->press();
    EXPECT_EQ(fieldColour(), engine::Color::white());
    ASSERT_TRUE(driveUntil([&] { return b->addFriendsFailPopUp->gameObject()->activeSelf(); }));
    EXPECT_EQ(value(lastTo(to("updatefriends")), "friends"), "ben@example.com");
    // Adding by address and accepting a request use the same call; this flag tells them apart.
    EXPECT_EQ(value(lastTo(to("updatefriends")), "accepting"), "False");
    EXPECT_EQ(b->addFriendsFailPopUp->uiHeaderText->text(), "Oops...");
    EXPECT_EQ(b->addFriendsFailPopUp->uiBodyText->text(), "Sorry, we couldn't find that user...");
    b->addFriendsFailPopUp->onOK();
    EXPECT_FALSE(b->addFriendsFailPopUp->gameObject()->activeSelf());
}

// The friend list travels as one string joined by commas, so an id such as "x,y" would arrive as
// two friends. It is left out of the request, while a1 and b2 keep their order and the new address
// goes last.
TEST_F(FriendsBoard, AnAddedAddressJoinsOnlyTheFriendsWhoseIdsAreSingleEntries) {
    setReply("getfriendsv2", R"({"friends":[{"userID":"a1","userName":"A","xpScore":5},)"
                             R"({"userID":"x,y","userName":"Odd","xpScore":4},{"userID":"b2","userName":"B","xpScore":3}]})");
    b = board();
    ASSERT_TRUE(drawn(b));
    b->addFriendsButton->press();
    setReply("updatefriends", R"({"hasChanged":"True"})");
    b->addFriendsPopUp->inputField->setText("ben@example.com");
    b->addFriendsPopUp->uiOKButton->press();
    ASSERT_TRUE(driveUntil([&] { return countTo("updatefriends") == 1; }));
    EXPECT_EQ(value(lastTo(to("updatefriends")), "friends"), "a1,b2,ben@example.com");
}

TEST_F(FriendsBoard, AFailedBoardShowsTheOfflinePanelAndStudentsCannotAddFriends) {
    setReply("getfriendsv2", "!error");
    b = board(Types::HighScore);
    ASSERT_TRUE(driveUntil([&] { return b->offlinePanel->activeSelf(); }));
    EXPECT_FALSE(b->loadingPanel->activeSelf());
    EXPECT_FALSE(b->displayPanel->activeSelf());
    EXPECT_EQ(b->offlineHeaderText->text(), "You're Offline!");
    EXPECT_EQ(b->offlineBodyText->text(), "Your leaderboard will show here when you're back online.");
    EXPECT_EQ(b->offlineBodyText->fontSize, 28);
    // The board type decides the request: XP asks with getXP "True", HighScore with "False" and
    // with the category given to init.
    EXPECT_EQ(value(lastTo(to("getfriendsv2")), "getXP"), "False");
    EXPECT_EQ(value(lastTo(to("getfriendsv2")), "categoryID"), "FOOD");

    profile().isStudent = true;
    // The student flag is set after the board was built, so the buttons must be worked out again
    // before the change can show.
    b->initInteraction();
    EXPECT_FALSE(b->addFriendsButton->gameObject()->activeSelf());
}

TEST_F(FriendsBoard, APanelWithoutAMessageDialogDrawsTheBoardAndLeavesRequestsUnread) {
    setReply("getfriendsv2", R"({"friends":[]})");
    setReply("getmessages", R"([{"senderID":"s1","messageID":"m1","message":"Sam wants to be friends"}])");
    b = board(Types::GameHighScore);
    // Taken away after init but before the harness is driven, so the dialog is already gone when
    // the messages arrive.
    b->messagesPopUpController = nullptr;
    ASSERT_TRUE(drawn(b));
    // The extra frames give a late reload or a marked message time to show up; the two counts that
    // follow would otherwise prove little.
    harness->step(10);
    EXPECT_EQ(countTo("getfriendsv2"), 1u);
    EXPECT_EQ(countTo("markmessageeead"), 0u);
}

// The last argument chooses the plain form without colour tags; the thousands are grouped in both
// forms, 50000 giving "50,000".
TEST(LeaderboardGameHeader, ColoursTheFiguresOnlyForLeftToRightLanguages) {
    EXPECT_EQ(LeaderboardGameComponent::scoreLine(1250, 50000, false),
              "High Score:  <color=#2FA4F0FF>1,250</color> Target Score:  <color=#2FA4F0FF>50,000</color> ");
    EXPECT_EQ(LeaderboardGameComponent::scoreLine(0, 50000, true), "High Score: 0Target Score: 50,000");
}

TEST_F(FriendsBoard, TheDetailDialogAnnouncesTheRowToRemoveOnce) {
    engine::GameObject* dialog = social::makeRect("FriendDetail", canvas->transform());
    auto* detail = dialog->addComponent<LeaderboardFriendDetailComponent>();
    // The remove button is the one widget assigned by the test, because its interactable state is
    // what guards against a second removal.
    detail->removeButton = dialog->addComponent<engine::Button>();
    std::vector<std::string> removed;
    detail->addListenerOnLeaderboardRemove(LeaderboardFriendDetailComponent::Listener(
        [&](const LeaderboardRemoveFriendEvent& e) { removed.push_back(e.friendID->userID); }));
    auto row = std::make_shared<UserFriendDataModel>();
    row->userID = "b";
    detail->showDetail("Friend", "Ben", row);
    EXPECT_TRUE(detail->removeButton->interactable);
    detail->onRemoveFriend();
    // Switched off by the removal itself, so the button cannot announce the same row twice;
    // showDetail had left it on.
    EXPECT_FALSE(detail->removeButton->interactable);
    EXPECT_EQ(removed, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace socialtest
