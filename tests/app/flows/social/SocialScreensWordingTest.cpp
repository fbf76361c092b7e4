// The settings screen and the statistics panel in the app's own words, read back from their labels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialWidgets.h"
#include "engine/ui/Text.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// One row of a wording table: the label to read and the exact text it must hold, trailing blanks
// included.
struct Shown {
    engine::Text* label;
    const char* text;
};

// A null label ends the table at its row, because ASSERT_NE returns from this function, though not
// from the calling test. A wrong text is only recorded, so the rows after it are still compared.
void expectShown(const std::vector<Shown>& table) {
    for (const auto& [label, text] : table) {
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->text(), text);
    }
}

class SocialScreensWording : public SocialTest {
protected:
    // Steps one frame, then draws to a PNG under the suite's root, which TearDownTestSuite removes
    // with everything in it. The check is that the screenshot call reports success; no reference
    // picture is compared.
    void expectDrawn(const std::string& name) {
        harness->step();
        EXPECT_TRUE(harness->screenshot((root / (name + ".png")).string())) << name;
    }
};

TEST_F(SocialScreensWording, TheSettingsScreenOfAnAccountMarkedForDeletion) {
    // The account's state has to be in place before the scene loads. The Facebook ID goes with the
    // "Facebook ID" wording expected of emailLabel, and the deletion mark with "Cancel Account
    // Deletion" on two labels.
    profile().facebookID = "fb-1";
    profile().markedForDeletion = true;
    // Read as Unix seconds this is 14 November 2023, 22:13 UTC, which is already the 15th two
    // hours further east. The expiry check below therefore matches the shape of the date and not
    // its digits.
    profile().expiryDate = 1700000000;
    UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    harness->loadScene("Scene_Settings");
    harness->step(2);
    auto* panel = engine::GameObject::findObjectOfType<SettingsPanelComponent>();
    ASSERT_NE(panel, nullptr);
    expectShown({
        {panel->accountLabel.get(), "Account"},
        {panel->actionsLabel.get(), "Actions"},
        {panel->nameLabel.get(), "Name"},
        {panel->emailLabel.get(), "Facebook ID"},
        {panel->settingsSubLabel.get(), "Settings"},
        {panel->audioLabel.get(), "Audio"},
        {panel->musicLabel.get(), "Music"},
        {panel->sfxLabel.get(), "SFX"},
        {panel->changeMyLangaugeLabel.get(), "My Languages"},
        {panel->redownloadLanguagesLabel.get(), "Re-download Languages"},
        {panel->addClassroomCodeLabel.get(), "Add Classroom Code"},
        {panel->deleteAccountLabel.get(), "Cancel Account Deletion"},
        {panel->signOutLabel.get(), "Sign Out"},
        {panel->addClassHeader.get(), "Classroom Code"},
        {panel->addClassInstruction.get(), "To join a class enter the information below."},
        {panel->addClassHelpText.get(), "What is a classroom code?"},
        {panel->addClassGoButtonText.get(), "Join Class"},
        {panel->addClassWhatIsButtonText.get(), "What is a classroom code?"},
        {panel->addClassWhatIsDescriptionText.get(),
         "A classroom code is used by teachers to invite students to join a particular school class."},
        {panel->deleteAccountCancelText.get(), "Cancel Account Deletion"},
    });
    // The two rows that open the web site's pages are named for them.
    for (const auto& [row, label] : {std::pair{"Help", "FAQ"}, std::pair{"Contact", "Contact us"}}) {
        // These rows are reached by their path in the scene, and the object's name differs from
        // its wording: the row "Help" must read "FAQ".
        auto* found = harness->findComponent<engine::Text>(
            std::string("Canvas/SettingsPanel/ListArea/ScrollView/Content/") + row + "/Text");
        ASSERT_NE(found, nullptr) << row;
        EXPECT_EQ(found->text(), label) << row;
    }
    // The date follows the text after one blank; nothing of a placeholder is left.
    EXPECT_THAT(panel->deleteAccountExpiryText->text(),
                testing::MatchesRegex("Your account will be deleted on this date: [0-9]{2}-[0-9]{2}-[0-9]{4}"));
    expectDrawn("settings-marked");
}

TEST_F(SocialScreensWording, TheStatisticsPanelNamesEachFigure) {
    auto* canvas = social::makeSceneCanvas();
    LeaderboardStats* stats = social::makeStatsPanel("Stats", canvas->transform(), true);
    auto dispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("Wording");
    stats->initLeaderBoardStats(dispatcher);
    // The four figure labels end in a blank after the colon, and the comparison is exact, so a
    // trimmed text fails here.
    expectShown({
        {stats->myStats.get(), "My Stats"},
        {stats->xpText.get(), "XP Achieved: "},
        {stats->lessonsText.get(), "Lessons Completed: "},
        {stats->highScoreText.get(), "Games High Score: "},
        {stats->wordsLearnedText.get(), "Words Learned: "},
    });
    expectDrawn("statistics");
    // Reached even when a row above fails, since a failed assertion in expectShown leaves that
    // function alone. The picture is taken before this, while the dispatcher still exists.
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(dispatcher);
}

}  // namespace
}  // namespace socialtest
