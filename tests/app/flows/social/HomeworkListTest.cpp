/*
 * Checks the homework scene: how a task document becomes rows, counts, a badge and a pending list,
 * and where the scene's navigation leads. Most tests open the scene and hand a JSON document
 * straight to the list's onGetAssignments, then read the rows it made; one lets the list fetch its
 * document from the server instead. The profile's student flag and assigned content sets change
 * what is shown and where Home goes, so tests set them before opening the scene.
 */
#include <gtest/gtest.h>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/HomeworkSceneComponent.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// Six tasks in three groups, made so that each outcome occurs: two assessments, one of them open,
// a custom lesson, and three goals of which one is open, one inactive and one complete. Three of
// the six are pending.
constexpr const char* kTasks = R"({
  "assessmentData": {"isValidBundle": true, "assessments": [
    {"completed": false, "assessment": {"name": "Reading check"}},
    {"completed": true, "assessment": {"name": "Finished check"}}]},
  "customLessonData": {"L1": {"lessonID": "L1", "title": "My words"}},
  "assignmentData": {"data": [
    {"assignmentType": "2_LESSONS", "categoryID": "FOOD", "isComplete": false, "endTime": 1700000000, "isActive": true},
    {"assignmentType": "GAME_20_LEVEL", "isComplete": true, "isActive": false},
    {"assignmentType": "LESSON", "categoryID": "FOOD", "lessonID": "FOOD_9", "isComplete": true, "isActive": true}]}
})";

class HomeworkList : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The category supplies the display name "FOOD name" that the goal descriptions quote.
        setContent({{"FOOD"}});
    }

    UserAssignmentComponent* open() {
        harness->loadScene("Scene_Homework");
        harness->step();
        return engine::GameObject::findObjectOfType<UserAssignmentComponent>();
    }

    // Each child of the list as "name: first text".
    static std::vector<std::string> layout(UserAssignmentComponent* list) {
        std::vector<std::string> rows;
        for (engine::Transform* child : list->scroll->transform()->children()) {
            // The first text found stands for the whole row; a child without a label gives an
            // empty text, so it still counts as a row.
            auto* label = child->gameObject()->getComponentInChildren<engine::Text>(true);
            rows.push_back(child->gameObject()->name + ": " + (label ? label->text() : ""));
        }
        return rows;
    }
    // The name may be a path, as in "Status/Due" for a label nested under another. It must match
    // an existing child that carries a text, as the result is used directly.
    static std::string childText(HomeworkOptionItemComponent* row, const std::string& name) {
        return row->transform()->find(name)->gameObject()->getComponent<engine::Text>()->text();
    }
};

// The rows' kind and status labels are read through their ids: which label a row takes is what
// counts here, whatever its wording.
TEST_F(HomeworkList, BuildsBothSectionsAndCountsWhatIsPending) {
    UserAssignmentComponent* list = open();
    ASSERT_TRUE(list);
    // With no document there is nothing left to do, which counts as all complete.
    EXPECT_TRUE(list->getAllAssignmentCompleteResults());
    list->onGetAssignments(kTasks);

    // Finished assessments are not counted: one of the two is open.
    EXPECT_EQ(list->getAssessmentCount(), 1);
    // Despite its name this count takes in every kind of task: one open assessment, the custom
    // lesson and one open goal make 3, the number on the badge.
    EXPECT_EQ(list->getAssignmentCount(), 3);
    EXPECT_FALSE(list->getAllAssignmentCompleteResults());
    // Titles cover finished tasks too. Assessments go by their own names, the custom lesson by a
    // shared label instead of "My words", and goals by their type.
    EXPECT_EQ(list->getTitlesForBanners(),
              (std::vector<std::string>{"Reading check", "Finished check", social::text("customLessonChallengeLabel"),
                                        "2_LESSONS", "GAME_20_LEVEL", "LESSON"}));
    const auto& rows = list->getHomeworkOptionItemComponents();
    ASSERT_EQ(rows.size(), 6u);
    // Goals carry on the numbering after the two assessments, so the first goal is 2. The custom
    // lesson has no place in it and takes -1; it is found by its lessonID.
    const int32_t indexes[] = {0, 1, -1, 2, 3, 4};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->index, indexes[i]) << i;
    EXPECT_EQ(rows[2]->categoryID, "CUSTOM");
    EXPECT_EQ(rows[2]->lessonID, "L1");
    EXPECT_EQ(childText(rows[2].get(), "Description"), "My words");

    // The number of lessons comes out of the type, "2_LESSONS" giving 2, and the category id is
    // replaced by its name.
    EXPECT_EQ(childText(rows[3].get(), "Description"), "Complete 2 lessons in 'FOOD name'");
    EXPECT_EQ(childText(rows[3].get(), "Status/Due"), "Due in 1700000000 days");
    EXPECT_EQ(childText(rows[3].get(), "Status"), " " + social::text("assignmentStartNow"));
    EXPECT_EQ(rows[3]->statusIcon->sprite, rows[3]->taskIncompleteIcon);
    // A level goal without a category names no level; an inactive task is overdue.
    EXPECT_EQ(childText(rows[4].get(), "Description"), "Achieve over 20,000 game points in a category");
    // This goal is both complete and inactive, and being inactive wins: it takes the incomplete
    // label and the overdue icon. Even so it is not pending.
    EXPECT_EQ(childText(rows[4].get(), "Status"), " " + social::text("assignmentIncomplete"));
    EXPECT_EQ(rows[4]->statusIcon->sprite, rows[4]->taskOverdueIcon);
    EXPECT_EQ(childText(rows[5].get(), "Title"), social::text("lessonChallengeLabel"));
    EXPECT_EQ(childText(rows[4].get(), "Title"), social::text("gameChallengeLabel"));

    EXPECT_TRUE(list->counter->activeSelf());
    EXPECT_EQ(list->counter->getComponentInChildren<engine::Text>(true)->text(), "3");
    // The three pending tasks, in the order of the journey's banners: the open assessment, the custom
    // lesson and the open goal; the finished ones are not among them.
    const auto& pending = list->pendingTasks();
    ASSERT_EQ(pending.size(), 3u);
    // Compared as pointers: the pending list refers to the very rows on show, not to copies, so a
    // banner and its row stay the same object.
    EXPECT_EQ(pending[0].row.get(), rows[0].get());
    EXPECT_EQ(pending[0].title, "Reading check");
    EXPECT_EQ(pending[1].row.get(), rows[2].get());
    EXPECT_EQ(pending[2].row.get(), rows[3].get());
    EXPECT_EQ(pending[2].title, "2_LESSONS");
    // The document is kept for later scenes and its custom lessons replace the content store's.
    EXPECT_EQ(UserDataManager::instance().getTasksData(), list->model);
    EXPECT_TRUE(LanguageDataManager::instance().customLessons()->lessons->contains("L1"));
}

TEST_F(HomeworkList, AnEmptyDocumentShowsBothEmptySectionsAndNoBadge) {
    UserAssignmentComponent* list = open();
    list->onGetAssignments("{}");
    // A document with neither section is valid input: each section keeps its header and gets a
    // line saying it is empty. No task row is made, so the badge goes away instead of showing 0.
    EXPECT_EQ(layout(list), (std::vector<std::string>{
                                "TaskHeader(Clone): Assessments", "TaskSubHeader(Clone): You have no assessments.",
                                "TaskHeader(Clone): ", "TaskHeader(Clone): Homework",
                                "TaskSubHeader(Clone): You have no tasks."}));
    EXPECT_FALSE(list->counter->activeSelf());
    EXPECT_TRUE(list->getAllAssignmentCompleteResults());
    EXPECT_EQ(list->getAssignmentCount(), 0);
}

TEST_F(HomeworkList, AnAssessmentOnlyStudentWithAnOldAppSeesInertRowsAndTheWarning) {
    profile().isStudent = true;
    // A student with no content set assigned is here for assessments only.
    profile().contentSetsAssigned.clear();
    UserAssignmentComponent* list = open();
    list->onGetAssignments(R"({"assessmentData": {"isValidBundle": false, "assessments": [
        {"completed": false, "assessment": {"name": "A"}}, {"completed": false, "assessment": {"name": "B"}}]}})");
    const auto rows = layout(list);
    // A header, two assessments and the warning fill the list, so the homework section is left out
    // altogether for such a student.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3],
              "AssessmentUpdateWarning(Clone): Your app needs updating to the latest version so that you can do an assessment");
    // The invalid bundle flag leaves the rows in view but not pressable; they still count as
    // pending below.
    for (const auto& row : list->getHomeworkOptionItemComponents()) {
        EXPECT_FALSE(row->gameObject()->getComponent<engine::Button>()->interactable);
    }
    EXPECT_EQ(list->getAssessmentCount(), 2);
    EXPECT_EQ(list->getAssignmentCount(), 2);
}

TEST_F(HomeworkList, SectionArrowsHideAndRestoreTheirRows) {
    UserAssignmentComponent* list = open();
    list->onGetAssignments(kTasks);
    engine::Image arrowImage;
    // Collapsing a section only deactivates its rows. They stay in the component list, so the
    // count has to look at each row's active state and not at the list's size.
    auto visible = [&](const std::string& type) {
        int count = 0;
        for (const auto& row : list->getHomeworkOptionItemComponents()) {
            if (row->type == type && row->gameObject()->activeSelf()) ++count;
        }
        return count;
    };
    auto* arrow = list->scroll->transform()->getChild(0)->find("Arrow")->gameObject()->getComponent<engine::Image>();
    list->onToggleAssessments(arrow);
    EXPECT_EQ(visible("ASSESSMENT"), 0);
    EXPECT_EQ(arrow->sprite, list->dropdownCollapsed);
    // The two sections fold separately: closing the assessments leaves the custom lesson in view.
    EXPECT_EQ(visible("CUSTOM_LESSON"), 1);
    list->onToggleAssessments(arrow);
    EXPECT_EQ(visible("ASSESSMENT"), 2);
    EXPECT_EQ(arrow->sprite, list->dropdownOpen);
    list->onToggleTasks(arrow);
    // The tasks section holds the custom lesson and the three goals, four rows in all, and its
    // toggle must hide every one of them.
    EXPECT_EQ(visible("CUSTOM_LESSON") + visible("2_LESSONS") + visible("GAME_20_LEVEL") + visible("LESSON"), 0);
}

TEST_F(HomeworkList, TheStudentsListComesFromTheServer) {
    profile().isStudent = true;
    profile().contentSetsAssigned = {"MFL"};
    UserAssignmentComponent* list = open();
    // Any content ends the wait, even just a header, so the test does not depend on which tasks
    // the server replies with.
    ASSERT_TRUE(driveUntil([&] { return !list->getTitlesForBanners().empty() || !list->headers.empty() ||
                                        list->scroll->transform()->childCount() > 0; }));
    const auto request = lastTo(path(Service::Homework, "get"));
    EXPECT_EQ(value(request, "userID"), ana.id);
    EXPECT_EQ(value(request, "languageID"), "ENG_FRE");
}

TEST_F(HomeworkList, TheSceneRoutesHomeAndBackAndFlipsTheSignOutLabel) {
    struct Case {
        NavItems item;
        bool assessmentOnly;
        const char* scene;
    } cases[] = {{NavItems::Home, false, "Scene_LearningJourney"},
                 {NavItems::Home, true, "Scene_Settings"},
                 {NavItems::Profile, false, "Scene_Settings"}};
    for (const auto& c : cases) {
        // The flag is either true or not set at all. With the content sets cleared in each case,
        // it alone decides whether Home leads to the learning journey or, for an assessment-only
        // student, to the settings.
        profile().isStudent = c.assessmentOnly ? std::optional<bool>(true) : std::nullopt;
        profile().contentSetsAssigned.clear();
        open();
        engine::GameObject::findObjectOfType<HomeworkSceneComponent>()->onSettings(c.item);
        harness->step();
        EXPECT_EQ(sceneName(), c.scene);
    }
    // In Spanish, where the label and its untranslated twin differ.
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    // Opened again after the language change, so that the label is built from the Spanish texts.
    open();
    auto* scene = engine::GameObject::findObjectOfType<HomeworkSceneComponent>();
    engine::Text* label = scene->signOutButton->getSignOutTxtObj()->getComponent<engine::Text>();
    EXPECT_EQ(label->text(), "Cerrar sesión");
    scene->onSourceTranslate();
    EXPECT_EQ(label->text(), "Sign Out");
    scene->onBack();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_Settings");
}

}  // namespace
}  // namespace socialtest
