// The screen table's roads of a learner who joins class QV-DEMO: the class form, the journey with
// the class's tasks, the homework list of a class set only assessments, and the assessment from its
// home through a question, the pause and a discipline's end to its results.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/flows/assessment/FSMAssessmentComponent.h"
#include "app/flows/assessment/InChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "server/Classes.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

// The sample pack's classes, as the server seeds them.
nlohmann::json sampleSchool() {
    const auto text = engine::platform::Files::readText(
        (std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / "school.json").string());
    return nlohmann::json::parse(text.value_or("{}"));
}

// While it lives, QV-DEMO has no courses of its own, only its assessments: its students start on
// their homework list.
class AssessmentOnlyClass {
public:
    explicit AssessmentOnlyClass(quorvia::server::Database& database) : _database(database) {
        nlohmann::json school = sampleSchool();
        for (auto& entry : school["classes"]) entry["contentSets"] = nlohmann::json::array();
        quorvia::server::Classes(_database).seed(school);
    }
    ~AssessmentOnlyClass() { quorvia::server::Classes(_database).seed(sampleSchool()); }

private:
    quorvia::server::Database& _database;
};

FSMAssessmentComponent* assessment() { return engine::GameObject::findObjectOfType<FSMAssessmentComponent>(); }
FSMAssessmentStates assessmentState() { return assessment() ? assessment()->currentState() : FSMAssessmentStates::Initialize; }

// The class form from the profile, and the journey the app starts again into, with the class's tasks.
TEST_P(ScreenTable, JoinAClass) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    ASSERT_NO_FATAL_FAILURE(joinClassFromTheProfile("QV-DEMO"));
    ASSERT_NO_FATAL_FAILURE(startAgainInto("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    ASSERT_TRUE(driveUntil([] { return !model().taskBanners.empty(); }, 30));
    check("journey, the class's tasks");
}

// The homework list of a learner whose class set only assessments, and the assessment it opens.
TEST_P(ScreenTable, Homework) {
    AssessmentOnlyClass onlyAssessments(server->database());
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    ASSERT_NO_FATAL_FAILURE(joinClassFromTheProfile("QV-DEMO"));
    ASSERT_NO_FATAL_FAILURE(startAgainInto("Scene_Homework"));
    auto* list = engine::GameObject::findObjectOfType<UserAssignmentComponent>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(driveUntil([&] { return list->scroll && list->scroll->transform()->childCount() > 0; }, 30));
    check("homework");
    const auto rows = list->getHomeworkOptionItemComponents();
    // The sample class's assessment is set for English speakers.
    if (language() != "ENG") return;
    ASSERT_FALSE(rows.empty());
    tap(rows.front().get());
    ASSERT_TRUE(driveUntilScene("Scene_Assessment", 30));
    ASSERT_TRUE(driveUntil([] { return assessmentState() == FSMAssessmentStates::HomeScreen; }, 30));
    check("assessment home, from the homework list");
}

// The assessment from the journey's task banner: its home, each question to the end of the first
// discipline, the pause, the discipline's end, the next discipline and the results.
TEST_P(ScreenTable, Assessment) {
    // The sample class's assessment is set for English speakers; a Spanish speaker's journey has none.
    if (language() != "ENG") GTEST_SKIP() << "the sample pack sets its assessment for English speakers only";
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    ASSERT_NO_FATAL_FAILURE(joinClassFromTheProfile("QV-DEMO"));
    ASSERT_NO_FATAL_FAILURE(startAgainInto("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    ASSERT_TRUE(driveUntil([] { return !model().taskBanners.empty(); }, 30));
    harness->stepSeconds(1.0);
    tap(model().taskBanners.front().get());
    ASSERT_TRUE(driveUntilScene("Scene_Assessment", 30));
    ASSERT_TRUE(driveUntil([] { return assessmentState() == FSMAssessmentStates::HomeScreen; }, 30));
    check("assessment home");
    tap(harness->find("Canvas/Screens/HomeScreen/MiddlePanel/ContainerPanel/DisciplinePanelsContainer/"
                      "AssessmentDisciplineOption(Clone)/Button"));

    // Every question as shown, answered with its right answer, until the results.
    bool paused = false, disciplineEnded = false;
    for (int32_t screens = 0; screens < 40 && assessmentState() != FSMAssessmentStates::Results; ++screens) {
        ASSERT_TRUE(driveUntil(
            [] {
                const auto state = assessmentState();
                return state == FSMAssessmentStates::InChallenge || state == FSMAssessmentStates::PostDiscipline ||
                       state == FSMAssessmentStates::Results;
            },
            30));
        harness->stepSeconds(0.8);
        if (assessmentState() == FSMAssessmentStates::PostDiscipline) {
            check("assessment, a discipline's end");
            disciplineEnded = true;
            tap(harness->find("Canvas/Screens/DisciplineEndScreen/ContinueButton"));
            ASSERT_TRUE(driveUntil([] { return assessmentState() != FSMAssessmentStates::PostDiscipline; }, 30));
            continue;
        }
        if (assessmentState() != FSMAssessmentStates::InChallenge) continue;
        auto& flowModel = assessment()->controller().model();
        const std::string discipline = assessment()->controller().currentDiscipline();
        check("assessment, a " + discipline + " question");
        if (!paused) {
            tap(harness->find("Canvas/Header/PauseButton"));
            check("assessment, paused");
            tap(harness->find("Canvas/PausePopUp/PopUpDialog/OKButton"));
            paused = true;
        }
        auto* challenge = flowModel.inChallengeComponent->currentChallengeComponent.get();
        ASSERT_NE(challenge, nullptr);
        const std::string answer = flowModel.nextChallengeQuestion->questions.front()->correctAnswer;
        engine::GameObject* choice = nullptr;
        for (auto* label : challenge->gameObject()->getComponentsInChildren<engine::Text>()) {
            if (label->text() == answer) choice = label->gameObject();
        }
        ASSERT_NE(choice, nullptr) << answer;
        tap(choice);
        tap(challenge->continueButton.get());
        ASSERT_TRUE(driveUntil([] { return assessmentState() != FSMAssessmentStates::InChallenge; }, 30));
    }
    ASSERT_EQ(assessmentState(), FSMAssessmentStates::Results);
    EXPECT_TRUE(paused && disciplineEnded);
    harness->stepSeconds(1.0);
    check("assessment results");
}

}  // namespace
}  // namespace screentable
