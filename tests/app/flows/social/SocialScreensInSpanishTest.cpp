// The settings screen, its class-joining panels and the streak calendar with the Spanish app text of
// the sample pack: every label holds its text within its box, in Spanish.

#include <gtest/gtest.h>

#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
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
