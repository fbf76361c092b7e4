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

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

constexpr const char* kWhiteOnBlue = "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair";
constexpr const char* kBlueOnWhite = "appBlue (#10A0F3) on white: 2.86:1, the colour table's own pair";
constexpr const char* kWhiteOnOrange = "white and appOrange (#F9BA00): 1.74:1, the colour table's own pair";
constexpr const char* kWhiteOnGreen = "white and appGreen (#76C513): 2.15:1, the colour table's own pair";
constexpr const char* kGreyOnPage = "appGrey (#747474) on appBGWhite (#F3F5F4): 4.27:1, the colour table's own pair";

// The class's screens: the journey's task banners, the homework list and the assessment, where
// their controls are drawn in the colour table's short pairs.
const std::vector<ScreenWaiver> classWaivers = {
    {"Banner Tasks Scroll View/CaptionHolder/Caption", ScreenRule::Contrast, kGreyOnPage},
    {"FilterBar/GeneralFilter/Text", ScreenRule::Contrast, kBlueOnWhite},
    {"FilterBar/CurriculumFilter/Text", ScreenRule::Contrast, kBlueOnWhite},
    {"BannerTasks(Clone)/Header", ScreenRule::Contrast, kBlueOnWhite},
    {"Canvas/Header/TranslateButton/Icon", ScreenRule::Contrast, kWhiteOnBlue},
    {"Canvas/Header/Counter/Count", ScreenRule::Contrast, kWhiteOnOrange},
    {"HomeworkOption(Clone)/Status", ScreenRule::Contrast, kWhiteOnOrange},
    {"TaskSubHeader(Clone)/Text", ScreenRule::Contrast, kGreyOnPage},
    {"Canvas/Footer/SignOutButton/Text", ScreenRule::Contrast, "white on appRed (#E85858): 3.52:1, the colour table's own pair"},
    // The assessment's header takes the colour of the assessment or of the discipline under way.
    {"Canvas/Header/Title/Text", ScreenRule::Contrast, kWhiteOnOrange},
    {"Canvas/Header/PauseButton/Text", ScreenRule::Contrast, kWhiteOnOrange},
    {"Canvas/Header/HelpButton/Text", ScreenRule::Contrast, kWhiteOnOrange},
    {"PracticeZonePanel/Button/Icon/Glyph", ScreenRule::Contrast, kWhiteOnBlue},
    {"PracticeZonePanel/Button/Texts/Header/Text", ScreenRule::Contrast, kWhiteOnBlue},
    {"PracticeZonePanel/Button/Texts/Body/Text", ScreenRule::Contrast, kWhiteOnBlue},
    {"AssessmentDisciplineOption(Clone)/Button/BeginIcon/Glyph", ScreenRule::Contrast, kBlueOnWhite},
    {"AssessmentDisciplineOption(Clone)/Button/Icon/Glyph", ScreenRule::Contrast, "appBlue on the discipline tile's light blue of the colour table: 2.45:1, the table's own colours"},
    {"QuestionScreen/TEMP_TEXT/Text", ScreenRule::Contrast, kGreyOnPage},
    {"PlayButton/Icon", ScreenRule::Contrast, kWhiteOnOrange},
    {"QuestionText", ScreenRule::Contrast, "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"DisciplineEndScreen/DisciplineIcon/Glyph", ScreenRule::Contrast, kWhiteOnGreen},
    {"DisciplineEndScreen/DisciplineName/Text", ScreenRule::Contrast, kWhiteOnGreen},
    {"DisciplineEndScreen/CompletedText/Text", ScreenRule::Contrast, kWhiteOnGreen},
    {"DisciplineEndScreen/NextAssessmentButton/Text", ScreenRule::Contrast, kWhiteOnGreen},
    {"ResultsScreen/Star/Glyph", ScreenRule::Contrast, kWhiteOnBlue},
    {"ResultsScreen/Banner/Text", ScreenRule::Contrast, kWhiteOnBlue},
    {"ResultsScreen/Title/Text", ScreenRule::Contrast, kWhiteOnBlue},
    {"ResultsScreen/FinishButton/Text", ScreenRule::Contrast, kWhiteOnBlue},
};

FSMAssessmentComponent* assessment() { return engine::GameObject::findObjectOfType<FSMAssessmentComponent>(); }
FSMAssessmentStates assessmentState() { return assessment() ? assessment()->currentState() : FSMAssessmentStates::Initialize; }

// The class form from the profile, and the journey the app starts again into, with the class's tasks.
TEST_P(ScreenTable, JoinAClass) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    ASSERT_NO_FATAL_FAILURE(joinClassFromTheProfile("QV-DEMO"));
    ASSERT_NO_FATAL_FAILURE(startAgainInto("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    // The sample class sets its tasks for English speakers; a Spanish speaker's banner says there are none.
    if (language() == "ENG") {
        ASSERT_TRUE(driveUntil([] { return !model().taskBanners.empty(); }, 30));
    } else {
        harness->stepSeconds(3.0);
    }
    check("journey, the class's tasks", classWaivers);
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
    check("homework", classWaivers);
    const auto rows = list->getHomeworkOptionItemComponents();
    // The sample class's assessment is set for English speakers.
    if (language() != "ENG") return;
    ASSERT_FALSE(rows.empty());
    tap(rows.front().get());
    ASSERT_TRUE(driveUntilScene("Scene_Assessment", 30));
    ASSERT_TRUE(driveUntil([] { return assessmentState() == FSMAssessmentStates::HomeScreen; }, 30));
    check("assessment home, from the homework list", classWaivers);
}

// The assessment from the journey's task banner: its home, each question to the end of the first
// discipline, the pause, the discipline's end, the next discipline and the results.
TEST_P(ScreenTable, Assessment) {
    ASSERT_NO_FATAL_FAILURE(openTheProfile());
    ASSERT_NO_FATAL_FAILURE(joinClassFromTheProfile("QV-DEMO"));
    ASSERT_NO_FATAL_FAILURE(startAgainInto("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    // The sample class's assessment is set for English speakers: a Spanish speaker's journey, as the
    // class leaves it, is the screen to check.
    if (language() != "ENG") {
        harness->stepSeconds(2.0);
        check("journey of a class member without an assessment", classWaivers);
        return;
    }
    ASSERT_TRUE(driveUntil([] { return !model().taskBanners.empty(); }, 30));
    harness->stepSeconds(1.0);
    tap(model().taskBanners.front().get());
    ASSERT_TRUE(driveUntilScene("Scene_Assessment", 30));
    ASSERT_TRUE(driveUntil([] { return assessmentState() == FSMAssessmentStates::HomeScreen; }, 30));
    check("assessment home", classWaivers);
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
            check("assessment, a discipline's end", classWaivers);
            disciplineEnded = true;
            tap(harness->find("Canvas/Screens/DisciplineEndScreen/ContinueButton"));
            ASSERT_TRUE(driveUntil([] { return assessmentState() != FSMAssessmentStates::PostDiscipline; }, 30));
            continue;
        }
        if (assessmentState() != FSMAssessmentStates::InChallenge) continue;
        auto& flowModel = assessment()->controller().model();
        const std::string discipline = assessment()->controller().currentDiscipline();
        check("assessment, a " + discipline + " question", classWaivers);
        if (!paused) {
            tap(harness->find("Canvas/Header/PauseButton"));
            check("assessment, paused", classWaivers);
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
    check("assessment results", classWaivers);
}

}  // namespace
}  // namespace screentable
