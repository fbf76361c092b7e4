// The settings screen and its class-joining panels, the profile, the homework list and the streak
// calendar with the Spanish app text of the sample pack: every label holds its text within its box.

#include <gtest/gtest.h>

#include <regex>

#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

class SettingsScreensInSpanish : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
        ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
        harness->loadScene("Scene_Settings");
        harness->step(2);
        panel = engine::GameObject::findObjectOfType<SettingsPanelComponent>();
        ASSERT_NE(panel, nullptr);
    }

    void expectShownWhole(engine::GameObject* shown, const char* name) {
        harness->step(2);
        SCOPED_TRACE(name);
        ASSERT_TRUE(shown && shown->activeInHierarchy());
        testsupport::expectEveryLabelFits(shown);
    }

    SettingsPanelComponent* panel = nullptr;
};

TEST_F(SettingsScreensInSpanish, TheScreenAndItsPanelsHoldTheirTexts) {
    expectShownWhole(panel->gameObject(), "settings");

    panel->onJoinClass();
    expectShownWhole(panel->joinClassComponent->gameObject(), "join a class");
    EXPECT_EQ(panel->addClassInstruction->text(), "Rellena los datos para unirte a una clase.");

    // The class name of the sample school, as the server names it.
    panel->joinClassSuccessComponent->showScreen("Year 7 French", [] {}, false);
    expectShownWhole(panel->joinClassSuccessComponent->gameObject(), "joined");
    EXPECT_EQ(panel->joinClassSuccessComponent->headerText->text(), "¡Ya estás en Year 7 French!");
}

TEST_F(SocialTest, TheProfileAndTheHomeworkListHoldTheirSpanishTexts) {
    UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    setContent({{"FOOD"}});
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    harness->loadScene("Scene_Leaderboard");
    harness->step(5);
    ASSERT_NE(engine::GameObject::findObjectOfType<LeaderboardSceneComponent>(), nullptr);
    {
        SCOPED_TRACE("profile");
        testsupport::expectEveryLabelFits(harness->find("Canvas"));
    }

    harness->loadScene("Scene_Homework");
    harness->step();
    auto* list = engine::GameObject::findObjectOfType<UserAssignmentComponent>();
    ASSERT_NE(list, nullptr);
    // A task of each kind of wording, with the sample pack's category and without one.
    list->onGetAssignments(R"({
      "assessmentData": {"isValidBundle": true, "assessments": [{"completed": false, "assessment": {"name": "Reading check"}}]},
      "assignmentData": {"data": [
        {"assignmentType": "LESSON", "categoryID": "FOOD", "lessonID": "FOOD_1", "isComplete": false, "endTime": 3, "isActive": true},
        {"assignmentType": "4_LESSONS", "categoryID": "FOOD", "isComplete": false, "endTime": 12, "isActive": true},
        {"assignmentType": "LESSON_90", "categoryID": "FOOD", "isComplete": true, "endTime": 5, "isActive": true},
        {"assignmentType": "LESSON_100_ANY", "isComplete": false, "isActive": false},
        {"assignmentType": "GAME_100", "categoryID": "FOOD", "isComplete": false, "endTime": 30, "isActive": true},
        {"assignmentType": "GAME_75_ANY", "isComplete": false, "endTime": 1, "isActive": true},
        {"assignmentType": "LESSON_90_LEVEL", "categoryID": "FOOD", "isComplete": false, "endTime": 2, "isActive": true},
        {"assignmentType": "GAME_50_LEVEL", "isComplete": true, "isActive": false}]}
    })");
    harness->step(5);
    SCOPED_TRACE("homework");
    // Passed over, as it cuts a second line in English too on some screens: a task's description
    // (its Spanish length is held to the English below).
    testsupport::expectEveryLabelFits(harness->find("Canvas"), {"HomeworkOption(Clone)/Description"});

    // Every task's description, with a category of the sample pack (and a level task without one),
    // takes no more lines in Spanish than the row has room for, or than the English takes.
    engine::Text* box = nullptr;
    for (engine::Text* label : harness->find("Canvas")->getComponentsInChildren<engine::Text>()) {
        if (testsupport::pathOf(label->gameObject()).ends_with("HomeworkOption(Clone)/Description")) box = label;
    }
    ASSERT_NE(box, nullptr);
    const StringDataDefs english;
    const StringDataDefs& spanish = *DataDefsManager::instance().stringDefs;
    auto composed = [](std::string text, bool withCategory) {
        if (!withCategory) return social::replaceAll(social::replaceAll(text, "{level} ", ""), "{level}", "");
        for (const char* part : {"{category}", "{lesson}", "{level}"}) text = social::replaceAll(text, part, "Comida y bebida");
        return text;
    };
    for (const std::string& id : StringDataDefs::getAll()) {
        if (!std::regex_match(id, std::regex("(LESSONS?|GAME)(_[0-9A-Z]+)*"))) continue;
        for (const bool withCategory : {true, false}) {
            if (!withCategory && !id.ends_with("_LEVEL")) continue;
            for (const float scale : testsupport::kScreenScales) {
                const std::string shown = composed(spanish.get(id), withCategory);
                EXPECT_LE(testsupport::linesIn(box, shown, scale),
                          std::max(2, testsupport::linesIn(box, composed(english.get(id), withCategory), scale)))
                    << id << " at " << scale * 750 << " pixels across: " << shown << " / " << composed(english.get(id), withCategory);
            }
        }
    }
}

class StreakCalendarInSpanish : public SocialTest {
protected:
    void TearDown() override {
        StreaksComponent::setTodayOverride(std::nullopt);
        SocialTest::TearDown();
    }
};

// A learner on a one-day streak: the count reads as Spanish for one day as for more.
TEST_F(StreakCalendarInSpanish, TheCalendarHoldsItsTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    auto record = std::make_shared<UserStreakDataModel>();
    record->noStreaks = 1;
    record->userStreaks = {std::make_shared<StreakDataModel>(12, 2026, std::vector<int32_t>{28})};
    UserDataManager::instance().userData()->userStreaks = record;
    StreaksComponent::setTodayOverride(StreaksComponent::Date{28, 12, 2026});
    engine::GameObject* canvas = social::makeSceneCanvas();
    auto original = engine::Resources::load<engine::GameObject>("Templates/Streaks/StreakPanel");
    ASSERT_TRUE(original);
    engine::GameObject* panel = engine::instantiate(original.get(), canvas->transform(), false);
    harness->step(2);
    testsupport::expectEveryLabelFits(panel);
    EXPECT_EQ(panel->getComponent<StreaksComponent>()->txtStreak->text(), "\u00A1D\u00EDas seguidos: 1!");
}

}  // namespace
}  // namespace socialtest
