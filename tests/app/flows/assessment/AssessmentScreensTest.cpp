// The assessment's screens on their own: the discipline tiles' marks and taps, the discipline-end
// screen, the loading circles and the practice zone's videos.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/flows/assessment/AssessmentDisciplineOptionComponent.h"
#include "app/flows/assessment/AssessmentLoadingComponent.h"
#include "app/flows/assessment/AssessmentScreenBuilders.h"
#include "app/flows/assessment/DownloadZoneComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/flows/assessment/TestZoneComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/flows/assessment/AssessmentTestData.h"

namespace {

using namespace assessmenttest;
using Options = LessonFeaturesComponent::LessonFeatureOptions;

// The name becomes a part of the path the tests search by, such as "Canvas/Home", so renaming a
// screen here breaks the lookups below.
engine::RectTransform* screenOn(engine::GameObject* canvas, const std::string& name) {
    auto* screen = engine::GameObject::createRect(name, canvas->transform());
    Style::stretch(screen->rectTransform());
    return screen->rectTransform();
}

// Puts the four screens next to each other under one canvas with no assessment controller behind
// them. The tests therefore call the components' methods directly and watch the events that come
// out.
void buildScreensScene() {
    auto* canvas = social::makeSceneCanvas();
    assessment_screens::buildHomeScreen(screenOn(canvas, "Home"));
    assessment_screens::buildDisciplineEndScreen(screenOn(canvas, "End"));
    assessment_screens::buildLoadingScreen(screenOn(canvas, "Loading"));
    assessment_screens::buildPracticeScreen(screenOn(canvas, "Practice"));
}

// Registers the scene but leaves loading to each test, so that a test can first change the user
// data the screens are built from.
class AssessmentScreensTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        assessment_screens::registerAssessmentTemplates();
        engine::SceneManager::registerScene("Test_AssessmentScreens", buildScreensScene);
        harness = std::make_unique<engine::testing::Harness>();
        // A new model for each test, so the institution type set by one test does not reach the
        // next.
        UserDataManager::instance().userData() = std::make_shared<UserDataModel>();
    }
    void TearDown() override {
        // The harness goes before the store is torn down, so the loaded scene does not outlive the
        // data beneath it.
        harness.reset();
        StoreTest::TearDown();
    }

    // A failed ASSERT returns from this helper only, not from the calling test, which is one
    // reason the tests check the component they look up before using it.
    void load() {
        ASSERT_TRUE(harness->loadScene("Test_AssessmentScreens"));
        harness->step(2);
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

// A link's key unlocks its value. WRITING is open because READING is completed; SPELLING stays
// locked because LISTENING has answers but is not completed. Saved answers alone are enough for
// the started mark: LISTENING has no grade record.
TEST_F(AssessmentScreensTest, TilesShowDoneLockedStartedOrNewByTheLinksAndTheProgress) {
    load();
    AssessmentModel assessment;
    addDiscipline(assessment, "READING", false);    // completed, in no link
    addDiscipline(assessment, "WRITING", false);    // unlocked by READING, started
    addDiscipline(assessment, "SPELLING", false);   // unlocked by LISTENING, not completed: locked
    addDiscipline(assessment, "LISTENING", true);   // a key, with answers: started
    addDiscipline(assessment, "SPEAKING", true);    // a key, no answers: new
    addDiscipline(assessment, "GRAMMAR", false);    // a key, start time 0: new
    assessment.linkedDisciplines.insertOrAssign("READING", "WRITING");
    assessment.linkedDisciplines.insertOrAssign("LISTENING", "SPELLING");
    // VOCABULARY is not among the disciplines and gets no tile. It only makes SPEAKING and GRAMMAR
    // keys of a link, which must not lock them.
    assessment.linkedDisciplines.insertOrAssign("SPEAKING", "VOCABULARY");
    assessment.linkedDisciplines.insertOrAssign("GRAMMAR", "VOCABULARY");
    AssessmentProgressModel progress;
    auto done = std::make_shared<UserAssessmentDisciplineGradeModel>();
    done->completed = true;
    auto started = std::make_shared<UserAssessmentDisciplineGradeModel>();
    started->startTime = 1;
    progress.disciplineGrades->insertOrAssign("READING", done);
    progress.disciplineGrades->insertOrAssign("WRITING", started);
    (*progress.traitHistory)["LISTENING"].push_back(answered("L1", -3, 0.25, true));

    auto* zone = harness->findComponent<DownloadZoneComponent>("Canvas/Home");
    ASSERT_NE(zone, nullptr);
    std::vector<LessonFeatureSelectEvent> chosen;
    // Kept in a named variable because the same listener is needed again for the removal at the
    // end.
    DownloadZoneComponent::Listener listener([&](const LessonFeatureSelectEvent& event) { chosen.push_back(event); });
    zone->addListenerOnAssessmentFeatureSelect(listener);
    zone->initDownloadScreen("Spring check", "", assessment, progress);
    harness->step(2);

    std::vector<AssessmentDisciplineOptionComponent*> tiles;
    auto* container = zone->disciplinePanelsContainer.get();
    for (int32_t i = 0; i < container->childCount(); ++i) {
        tiles.push_back(container->getChild(i)->gameObject()->getComponent<AssessmentDisciplineOptionComponent>());
    }
    // Asserted before the loop, which uses the tile's position as the index into six expected
    // marks. The tiles must follow the order in which the disciplines were added.
    ASSERT_EQ(tiles.size(), 6u);
    // Gives the first active icon in the order done, locked, resume, begin, and "none" if no icon
    // is active.
    auto markOf = [](AssessmentDisciplineOptionComponent* tile) {
        if (tile->doneIcon->activeSelf()) return std::string("done");
        if (tile->lockedIcon->activeSelf()) return std::string("locked");
        if (tile->resumeIcon->activeSelf()) return std::string("resume");
        if (tile->beginIcon->activeSelf()) return std::string("begin");
        return std::string("none");
    };
    const std::vector<std::string> expected = {"done", "resume", "locked", "resume", "begin", "begin"};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Names the discipline in a failure message, which would otherwise show only the two
        // marks.
        SCOPED_TRACE(tiles[i]->disciplineID);
        EXPECT_EQ(markOf(tiles[i]), expected[i]);
        // "Skill " and the tile's number.
        EXPECT_EQ(tiles[i]->secondaryText->text(), "Skill " + std::to_string(i + 1));
    }
    EXPECT_FALSE(zone->timeContainer->activeSelf());
    EXPECT_TRUE(zone->practiceZonePanel->activeSelf());

    // Tile 0 is done and tile 2 is locked, so neither tap may send an event. The started tile 1
    // and the practice button then send exactly one each, in that order.
    tiles[0]->onDisciplineSelect();
    tiles[2]->onDisciplineSelect();
    EXPECT_TRUE(chosen.empty());
    tiles[1]->onDisciplineSelect();
    zone->onPractice();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].featureID, Options::Assessment);
    EXPECT_EQ(chosen[0].disciplineID, "WRITING");
    EXPECT_EQ(chosen[1].featureID, Options::AssessmentPractice);
    EXPECT_EQ(chosen[1].disciplineID, "");
    // The callback writes into the local vector by reference, so it is taken off before that
    // vector goes out of scope.
    zone->removeListenerOnAssessmentFeatureSelect(listener);
}

// The first init gives the screen a known name and colour. Only against these can the second call,
// with an id that has no screen data, show that it changes nothing.
TEST_F(AssessmentScreensTest, TheDisciplineEndKeepsItsTextsForAnUnknownDisciplineAndReportsTheChoice) {
    load();
    auto* end = harness->findComponent<PostDisciplineComponent>("Canvas/End");
    ASSERT_NE(end, nullptr);
    end->init("SPEAKING", 2);
    EXPECT_EQ(end->disciplineName->text(), "Speaking");
    // A copy, not a reference, so that the comparison after the second init is against the earlier
    // colour.
    const engine::Color speaking = end->backgroundImage->color;
    EXPECT_EQ(end->nextAssessmentBtnText->color, speaking);
    end->init("UNKNOWN", 1);
    EXPECT_EQ(end->disciplineName->text(), "Speaking");
    EXPECT_EQ(end->backgroundImage->color, speaking);
    // The lookup itself does not fail for an unknown id but falls back to the first entry, while
    // init leaves the shown texts alone.
    EXPECT_EQ(end->getDisciplineScreenData("UNKNOWN").disciplineID, end->disciplineScreenData.front().disciplineID);
    EXPECT_EQ(end->getDisciplineScreenData("WRITING").disciplineID, "WRITING");

    std::vector<bool> choices;
    PostDisciplineComponent::Listener listener(
        [&](const AssessmentPostDisciplineEvent& event) { choices.push_back(event.goToHomeScreen); });
    end->addListenerOnAssessmentFeatureSelect(listener);
    end->onContinue();
    end->onNextAssessment();
    // The flag is goToHomeScreen: onContinue reports false and onNextAssessment reports true.
    EXPECT_EQ(choices, (std::vector<bool>{false, true}));
    end->removeListenerOnAssessmentFeatureSelect(listener);
}

TEST_F(AssessmentScreensTest, TheLoadingCirclesPulseInTurnAndStopAtOnce) {
    load();
    auto* loading = harness->findComponent<AssessmentLoadingComponent>("Canvas/Loading/LoadingAnimation");
    ASSERT_NE(loading, nullptr);
    loading->startAnimation();
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    harness->stepSeconds(0.25);
    EXPECT_GT(loading->circle1->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(loading->circle2->transform()->localScale().x, 0.0f);
    harness->stepSeconds(0.5);
    EXPECT_GT(loading->circle2->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(loading->circle3->transform()->localScale().x, 0.0f);
    loading->stopAnimation();
    EXPECT_FALSE(loading->gameObject()->activeSelf());
    const float frozen = loading->circle1->transform()->localScale().x;
    // Switched on again so that a pulse that survived the stop could go on and change the scale
    // within the next second.
    loading->gameObject()->setActive(true);
    harness->stepSeconds(1.0);
    EXPECT_FLOAT_EQ(loading->circle1->transform()->localScale().x, frozen);
    // The third circle had not started when the animation was stopped, so a scale above 0 here
    // would mean its delayed start was still pending.
    EXPECT_FLOAT_EQ(loading->circle3->transform()->localScale().x, 0.0f);
}

// The institution type is set before load(), so it is already in place when the practice screen is
// built and its stages are filled.
TEST_F(AssessmentScreensTest, AdultLearnersGetThePracticeVideosOfTheirOwn) {
    UserDataManager::instance().userData()->userInstitution->institutionType = "ADULT_EDUCATION";
    load();
    auto* zone = harness->findComponent<TestZoneComponent>("Canvas/Practice/TestZone");
    ASSERT_NE(zone, nullptr);
    // Without the fixed count, the loop would pass on an empty list without checking a single
    // name.
    ASSERT_EQ(zone->stages.size(), 4u);
    for (const auto& stage : zone->stages) {
        EXPECT_EQ(stage.videoFileName.find("Primary"), std::string::npos) << stage.videoFileName;
        EXPECT_NE(stage.videoFileName.find("ESOL"), std::string::npos) << stage.videoFileName;
    }
}

}  // namespace
