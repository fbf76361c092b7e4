/*
 * Builds single homework rows from their template, taps them and reads off the scene that the tap
 * leads to, along with the selections and the homework flag it leaves in UserDataManager. The type
 * string picks the route, while the category and lesson ids decide whether it reaches its own
 * scene or falls back to the learning journey. UserDataManager outlives a tap, so tests with
 * several taps reload the scene and clear the flag where it matters.
 */
#include <gtest/gtest.h>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/HomeworkTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// Starts in the homework scene with one journey and two categories: FOOD, which has words, and
// EMPTY, which the tests use as the one without. Neither has a category record yet; a test that
// needs one adds it through journey.
class HomeworkRow : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        harness->loadScene("Scene_Homework");
        journey = &addJourney("ENG_FRE");
        setContent({{"FOOD"}, {"EMPTY", "1", 1, false}});
    }

    // An id left out stays std::nullopt, and the routes tell that apart from a given id: a LESSON
    // task without a category opens the journey without the homework flag.
    HomeworkOptionItemComponent* row(const std::string& type, std::optional<std::string> category = std::nullopt,
                                     std::optional<std::string> lesson = std::nullopt, int32_t index = 0) {
        auto original = engine::Resources::load<engine::GameObject>("Templates/Homework/HomeworkOption");
        EXPECT_TRUE(original);
        engine::GameObject* copy = engine::instantiate(original.get(), nullptr, false);
        auto* item = copy->getComponent<HomeworkOptionItemComponent>();
        item->type = type;
        item->categoryID = std::move(category);
        item->lessonID = std::move(lesson);
        item->index = index;
        // Set by hand because an inactive row ignores its tap, as the last test shows.
        item->isActive = true;
        return item;
    }

    // The scene after the tap and one frame.
    std::string tap(HomeworkOptionItemComponent* item) {
        item->onClick();
        harness->step();
        return sceneName();
    }

    UserJourneyDataModel* journey = nullptr;
};

struct RouteCase {
    const char* type;
    const char* scene;  // "" when the tap stays
};

class HomeworkRoutes : public HomeworkRow, public ::testing::WithParamInterface<RouteCase> {};

// Every task names a recorded category whose words are on the device and a lesson, so the lesson
// and game routes end in their own scenes.
TEST_P(HomeworkRoutes, EachTypeOpensItsScene) {
    // Without this record a game task would first wait for the journey save, and the single frame
    // in tap() would be too short to reach its scene.
    addCategoryRecord(*journey, "FOOD");
    const RouteCase& c = GetParam();
    HomeworkOptionItemComponent* item = row(c.type, "FOOD", "FOOD_1");
    const std::string expected = *c.scene ? c.scene : "Scene_Homework";
    EXPECT_EQ(tap(item), expected) << c.type;
    // The message is compared letter for letter with what the component logs, so both spellings
    // have to change together. It must appear exactly when no scene is expected.
    EXPECT_EQ(harness->logContains("Couldn't find assciated assignment type"), !*c.scene) << c.type;
}

// Similar spellings part ways here: LESSON_100 opens the lesson scene, but LESSON_100_LEVEL,
// lower-case lesson and a bare GAME stay in the homework scene and log the message.
INSTANTIATE_TEST_SUITE_P(
    Types, HomeworkRoutes,
    ::testing::Values(RouteCase{"ASSESSMENT", "Scene_Assessment"}, RouteCase{"CUSTOM_LESSON", "Scene_LearningJourney"},
                      RouteCase{"CATEGORY", "Scene_Lesson"}, RouteCase{"LESSON", "Scene_Lesson"},
                      RouteCase{"1_LESSON", "Scene_Lesson"}, RouteCase{"4_LESSONS", "Scene_Lesson"},
                      RouteCase{"LESSON_100", "Scene_Lesson"}, RouteCase{"LESSON_LEVEL", "Scene_Lesson"},
                      RouteCase{"LESSONS_4_LEVEL", "Scene_Lesson"}, RouteCase{"LESSON_90_LEVEL", "Scene_Lesson"},
                      RouteCase{"GAME_20", "Scene_GameEngine"}, RouteCase{"GAME_50_LEVEL", "Scene_GameEngine"},
                      RouteCase{"LESSON_100_LEVEL", ""}, RouteCase{"lesson", ""}, RouteCase{"GAME", ""},
                      RouteCase{"", ""}));

TEST_F(HomeworkRow, AnAssessmentSelectsItsIndexAndACustomLessonItsSelections) {
    tap(row("ASSESSMENT", std::nullopt, std::nullopt, 3));
    EXPECT_EQ(UserDataManager::instance().selectedAssessmentIndex, 3);

    harness->loadScene("Scene_Homework");
    HomeworkOptionItemComponent* custom = row("CUSTOM_LESSON", "CUSTOM", "L7", -1);
    EXPECT_EQ(tap(custom), "Scene_LearningJourney");
    const UserDataManager& store = UserDataManager::instance();
    EXPECT_EQ(store.selectedCategoryID, "CUSTOM");
    EXPECT_EQ(store.selectedLessonID, "L7");
    EXPECT_TRUE(store.selectedLessonIsCustom);
}

// The flag hands the task's category over to the journey scene. In the first case there is no
// category to hand over, so it stays false. In the other three the category is known and the flag
// goes up, whether the lesson is missing, the words are, or both.
TEST_F(HomeworkRow, LessonsWithoutALessonOrWithoutWordsOpenTheJourneyWithTheHomeworkFlag) {
    addCategoryRecord(*journey, "FOOD");
    addCategoryRecord(*journey, "EMPTY");
    struct Case {
        std::optional<std::string> category, lesson;
        const char* type;
        bool flagged;
    } cases[] = {{std::nullopt, "FOOD_1", "LESSON", false},
                 {"FOOD", std::nullopt, "1_LESSON", true},
                 {"EMPTY", "EMPTY_1", "LESSON", true},
                 {"EMPTY", std::nullopt, "GAME_30", true}};
    for (const auto& c : cases) {
        // Clears the flag that the previous case raised; otherwise a case expecting true could
        // pass on the old value.
        UserDataManager::instance().setHomeworkFlag(false, std::nullopt);
        harness->loadScene("Scene_Homework");
        EXPECT_EQ(tap(row(c.type, c.category, c.lesson)), "Scene_LearningJourney") << c.type;
        EXPECT_EQ(UserDataManager::instance().getHomeworkFlag(), c.flagged) << c.type;
        if (c.flagged) {
            EXPECT_EQ(UserDataManager::instance().getHomeworkCategory(), c.category);
        }
    }
}

// The scene name is the same before and after this tap, so the flag, its category and the selected
// category are what prove that the tap did its work.
TEST_F(HomeworkRow, InsideTheJourneySceneATaskWithoutWordsReloadsInPlace) {
    addCategoryRecord(*journey, "EMPTY");
    harness->loadScene("Scene_LearningJourney");
    EXPECT_EQ(tap(row("LESSON", "EMPTY", "EMPTY_1")), "Scene_LearningJourney");
    EXPECT_TRUE(UserDataManager::instance().getHomeworkFlag());
    EXPECT_EQ(UserDataManager::instance().getHomeworkCategory(), "EMPTY");
    EXPECT_EQ(UserDataManager::instance().selectedCategoryID, "EMPTY");
}

TEST_F(HomeworkRow, AGameForAnUnrecordedCategoryWaitsForTheJourneySave) {
    auto* client = engine::GameObject::create("Clients")->addComponent<UserDownloadComponent>();
    ASSERT_TRUE(client);
    // FOOD has content but no record here, so the tap must create one. After one frame the record
    // is already in UserDataManager while the scene has not changed; the game opens later.
    HomeworkOptionItemComponent* item = row("GAME_40", "FOOD");
    item->onClick();
    harness->step();
    // The category record is written and sent before the game opens.
    EXPECT_EQ(sceneName(), "Scene_Homework");
    EXPECT_TRUE(UserDataManager::instance().doesCategoryExist(std::string("FOOD")));
    ASSERT_TRUE(driveUntilScene("Scene_GameEngine"));
    EXPECT_FALSE(server->recorder().requestsTo(path(Service::Journey, "updatev20")).empty());
}

// CATEGORY leaves the template's own sprite in place. LESSON_100_LEVEL opens no scene in the route
// table, yet it gets the lesson icon, so icons go by words within the type and not by the types
// that routing accepts.
TEST_F(HomeworkRow, IconsFollowTheTypeByItsWordsAndInactiveRowsIgnoreTaps) {
    HomeworkOptionItemComponent* item = row("CATEGORY");
    const auto templateIcon = item->taskIcon->sprite;
    item->setIcon();
    EXPECT_EQ(item->taskIcon->sprite, templateIcon);
    const std::pair<const char*, std::shared_ptr<engine::Sprite> HomeworkOptionItemComponent::*> icons[] = {
        {"ASSESSMENT", &HomeworkOptionItemComponent::assessmentIcon},
        {"CUSTOM_LESSON", &HomeworkOptionItemComponent::taskCustomLessonIcon},
        {"LESSON_100_LEVEL", &HomeworkOptionItemComponent::taskLessonIcon},
        {"GAME_20", &HomeworkOptionItemComponent::taskGameIcon}};
    for (const auto& [type, sprite] : icons) {
        item->type = type;
        item->setIcon();
        EXPECT_EQ(item->taskIcon->sprite, item->*sprite) << type;
    }
    item->setStatusIcon(true);
    EXPECT_EQ(item->statusIcon->sprite, item->taskOverdueIcon);
    item->setStatusIcon(false);
    EXPECT_EQ(item->statusIcon->sprite, item->taskIncompleteIcon);

    // An active ASSESSMENT row does change the scene, so staying here comes from setInactive().
    // The press goes through the button and not straight to onClick().
    item->type = "ASSESSMENT";
    item->setInactive();
    item->gameObject()->getComponent<engine::Button>()->press();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_Homework");
}

}  // namespace
}  // namespace socialtest
