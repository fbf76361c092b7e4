// The profile's panels and dialogs as a learner opens them, tapped at their drawn places: the join
// form, the sign-out question in English and Spanish, the add-friend dialog and the streak card.

#include <gtest/gtest.h>

#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// The profile's scroll view; the rows that the tests click sit under its Content child.
constexpr const char* kList = "Canvas/Profile/ListArea/ScrollView";

// Finds everything by object path, so a renamed or moved object shows up as a missing text, a null
// rectangle or a false answer from the helpers below.
class ProfileDialogs : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    }

    // Returns void because the ASSERT_ macros need it. A fatal failure ends open() alone and the
    // calling test runs on, so a test that uses a component of the scene looks it up and asserts
    // it again.
    void open() {
        harness->loadScene("Scene_Leaderboard");
        harness->step(5);
        ASSERT_NE(engine::GameObject::findObjectOfType<LeaderboardSceneComponent>(), nullptr);
    }
    // The settings part at the foot of the list in view.
    void scrollToTheEnd() {
        auto* list = harness->findComponent<engine::ScrollRect>(kList);
        ASSERT_NE(list, nullptr);
        // 0 is the foot of the list and 1 its top. The steps after it let the rows settle at their
        // new places before a click is aimed at them.
        list->setVerticalNormalizedPosition(0);
        harness->step(5);
    }
    // A missing label gives a readable mismatch in the failure text instead of a null access.
    std::string textAt(const std::string& path) const {
        auto* label = harness->findComponent<engine::Text>(path);
        return label ? label->text() : "<missing>";
    }
    engine::RectTransform* rectAt(const std::string& path) const {
        engine::GameObject* object = harness->find(path);
        return object ? object->rectTransform() : nullptr;
    }
    // activeInHierarchy also turns false when a parent is hidden, which activeSelf would miss.
    bool shown(const std::string& path) const {
        engine::GameObject* object = harness->find(path);
        return object && object->activeInHierarchy();
    }
};

TEST_F(ProfileDialogs, TheJoinFormOpenedFromTheProfileHasAllItsTexts) {
    open();
    scrollToTheEnd();
    // The click lands at the row's drawn place, so the list has to be scrolled to it first.
    ASSERT_TRUE(harness->click(std::string(kList) + "/Content/ClassroomCode"));
    harness->step(2);
    const std::string form = "Canvas/JoinClassPanel/Panel/Column";
    ASSERT_TRUE(shown(form));
    EXPECT_EQ(textAt(form + "/Header/HeaderText"), "Classroom Code");
    EXPECT_EQ(textAt(form + "/Instruction/InstructionText"), "To join a class enter the information below.");
    EXPECT_EQ(textAt(form + "/JoinButton/Text"), "Join Class");
    EXPECT_EQ(textAt(form + "/HelpButton/Text"), "What is a classroom code?");
    testsupport::expectEveryLabelFits(harness->find(form));
    // Drawn: the header and the join button carry their words.
    const auto screen = engine::Graphics::captureFrame();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(testsupport::showsInk(*screen, rectAt(form + "/Header/HeaderText")));
    EXPECT_TRUE(testsupport::showsInk(*screen, rectAt(form + "/JoinButton/Text"), 0.02f));
}

TEST_F(ProfileDialogs, TheSignOutQuestionReadsWholeInEnglishAndSpanish) {
    struct Case {
        const char* language;
        const char* header;
        const char* signOut;
        const char* cancel;
    } cases[] = {{"ENG", "Sure you want to sign out?", "Sign Out", "Cancel"},
                 {"SPA", "\u00BFSeguro que quieres cerrar sesi\u00F3n?", "Cerrar sesi\u00F3n", "Cancelar"}};
    // English has to come first: the loop loads the Spanish text and does not switch back. The
    // pack is loaded before open(), so the scene is built with it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        if (std::string(c.language) == "SPA") {
            ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
        }
        open();
        scrollToTheEnd();
        ASSERT_TRUE(harness->click(std::string(kList) + "/Content/SignOutRow/SignOutButton"));
        harness->step(2);
        const std::string dialog = "Canvas/SignOutDialog/PopUpDialog";
        ASSERT_TRUE(shown(dialog));
        EXPECT_EQ(textAt(dialog + "/Header"), c.header);
        // The object names run against the labels here: CancelButton carries the sign-out wording
        // and OKButton the wording that stays. Clicking OKButton is therefore the way to close the
        // dialog and remain signed in.
        EXPECT_EQ(textAt(dialog + "/CancelButton/Text"), c.signOut);
        EXPECT_EQ(textAt(dialog + "/OKButton/Text"), c.cancel);
        testsupport::expectEveryLabelFits(harness->find(dialog));
        // The sign-out button's icon sits beside its label, not on it.
        EXPECT_FALSE(testsupport::overlap(testsupport::regionOf(rectAt(dialog + "/CancelButton/Icon")),
                                          testsupport::regionOf(rectAt(dialog + "/CancelButton/Text"))));
        const auto screen = engine::Graphics::captureFrame();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(testsupport::showsInk(*screen, rectAt(dialog + "/Header")));
        EXPECT_TRUE(testsupport::showsInk(*screen, rectAt(dialog + "/CancelButton/Text"), 0.02f));
        // Cancel keeps the learner signed in.
        ASSERT_TRUE(harness->click(dialog + "/OKButton"));
        harness->step(2);
        EXPECT_FALSE(shown(dialog));
        EXPECT_EQ(sceneName(), "Scene_Leaderboard");
    }
}

TEST_F(ProfileDialogs, TheAddFriendDialogAndTheNetworkListHoldTheirTexts) {
    for (const char* language : {"ENG", "SPA"}) {
        SCOPED_TRACE(language);
        if (std::string(language) == "SPA") {
            ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
        }
        open();
        auto* board = engine::GameObject::findObjectOfType<FSMLeaderboardsComponent>();
        ASSERT_NE(board, nullptr);
        // The board fills in over several frames; scrolling before its panel shows would aim at a
        // layout that still changes.
        ASSERT_TRUE(driveUntil([&] { return board->displayPanel->activeInHierarchy(); }));
        harness->step(3);
        // The list scrolled until the board's button is in view.
        auto* list = harness->findComponent<engine::ScrollRect>(kList);
        const auto inView = [&] {
            return testsupport::within(testsupport::regionOf(board->addFriendsButton->rectTransform()),
                                       testsupport::regionOf(list->viewport.get()));
        };
        // Walks from the top down in steps of 0.02, about fifty positions at most, and stops at
        // the first where the whole button lies inside the viewport. The frame after each move
        // lets the layout catch up before inView() measures again.
        for (float at = 1; at >= 0 && !inView(); at -= 0.02f) {
            list->setVerticalNormalizedPosition(at);
            harness->step();
        }
        ASSERT_TRUE(inView());
        ASSERT_TRUE(harness->click(testsupport::pathOf(board->addFriendsButton->gameObject())));
        harness->step(2);
        const std::string dialog = "Canvas/AddFriendsPopUp/PopUpDialog";
        ASSERT_TRUE(shown(dialog));
        const bool spanish = std::string(language) == "SPA";
        EXPECT_EQ(textAt(dialog + "/OKButton/Text"), spanish ? "Aceptar" : "OK");
        EXPECT_EQ(textAt(dialog + "/CancelButton/Text"), spanish ? "Cancelar" : "Cancel");
        testsupport::expectEveryLabelFits(harness->find(dialog));
        const auto screen = engine::Graphics::captureFrame();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(testsupport::showsInk(*screen, rectAt(dialog + "/CancelButton/Text"), 0.02f));
        ASSERT_TRUE(harness->click(dialog + "/CancelButton"));
        harness->step(2);
        EXPECT_FALSE(shown(dialog));

        // The list of the learner's network friends, titled whole.
        board->facebookFriendsPanel->setActive(true);
        // The panel is switched on without signing in to the network, which is enough to check its
        // title; the frames give the text a layout to be measured against.
        harness->step(2);
        auto* header = harness->findComponent<engine::Text>("Canvas/FacebookFriendsPopUp/PopUpDialog/Header");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), spanish ? "Amigos de Facebook que usan Quorvia" : "Facebook Friends using Quorvia");
        EXPECT_TRUE(testsupport::fitsItsBox(header));
    }
}

// The streak card asks again a few times, then says it cannot connect and stops asking.
TEST_F(ProfileDialogs, TheStreakCardGivesUpAfterItsRetriesAndSaysSo) {
    const std::string streaks = path(Service::App, "streaks");
    // setNext() covers one request, so the fault is set before open() sends the first and again
    // after each arrival. Requests 1, 2 and 3 arrive inside the loop, and each arrival arms the
    // failure of the request that follows. The fourth fails too and the card gives up: one request
    // and three retries make 4.
    server->faults().setNext(streaks, Fault::error(500, "down"));
    open();
    auto* streak = engine::GameObject::findObjectOfType<LeaderboardStreak>();
    ASSERT_NE(streak, nullptr);
    for (size_t sent = 1; sent <= 3; ++sent) {
        ASSERT_TRUE(driveUntilReceived(streaks, sent));
        server->faults().setNext(streaks, Fault::error(500, "down"));
    }
    ASSERT_TRUE(driveUntil([&] {
        return streak->streakText->text() ==
               "We can't connect right now. Please check your internet connection and try again.";
    }, 30));
    const size_t asked = server->recorder().requestsTo(streaks).size();
    EXPECT_EQ(asked, 4u);
    // Ten further seconds without a new request show that the card has stopped and is not just
    // pausing between two tries.
    harness->stepSeconds(10);
    EXPECT_EQ(server->recorder().requestsTo(streaks).size(), asked);
}

// A failure or two on the way does not keep the record from the card.
TEST_F(ProfileDialogs, TheStreakCardTakesTheRecordAfterAFailedRequest) {
    const std::string streaks = path(Service::App, "streaks");
    // The fault is set once and not renewed: the first request fails, the retry gets the server's
    // answer, and the count stays at 2.
    server->faults().setNext(streaks, Fault::error(500, "down"));
    open();
    auto* streak = engine::GameObject::findObjectOfType<LeaderboardStreak>();
    ASSERT_NE(streak, nullptr);
    ASSERT_TRUE(driveUntil([&] { return streak->streakText->text() == "Welcome to Quorvia"; }, 30));
    EXPECT_EQ(server->recorder().requestsTo(streaks).size(), 2u);
}

}  // namespace
}  // namespace socialtest
