// The road of a lesson against the local server: start and end of a lesson through onLessonUpdate,
// the XP reported once, the words learned, the journey's XP and the journeys reaching the server.

#include "tests/app/data/journeys/JourneyTestFixture.h"

using namespace journeytest;
using quorvia::server::Service;

namespace {

struct LessonStep {
    std::string lessonID;
    bool complete;
    int32_t accuracy;
};

// The steps in before only prepare the state. The fields after action are what must hold once that
// step is done.
struct RoadCase {
    std::string name;
    std::vector<LessonStep> before;
    LessonStep action;
    bool complete;
    int32_t accuracy;
    // True when a finishing result lands on a record that already exists. A finish that creates
    // the record leaves it false, and a later start clears it.
    bool updated;
    // Empty means that no report may be sent at all, as when the lesson had been finished before.
    std::optional<int32_t> pointsReported;
    // The XP of the whole journey, not of this lesson: in the second case L2 gives 10 and L1 gives
    // 15, so 25.
    int32_t xpScore;
};

}  // namespace

using LessonRoad = JourneyServerTest;

TEST_F(LessonRoad, ScenarioTable) {
    const std::vector<RoadCase> cases = {
        {"first completion", {{"L1", false, 0}}, {"L1", true, 80}, true, 80, true, 15, 15},
        {"completion again with lower accuracy",
         {{"L2", true, 100}, {"L1", false, 0}, {"L1", true, 90}},
         {"L1", true, 40},
         true, 40, true, std::nullopt, 25},
        {"start after completion keeps the accuracy", {{"L1", false, 0}, {"L1", true, 90}}, {"L1", false, 0}, true,
         90, false, std::nullopt, 15},
        {"finish without a start", {}, {"L1", true, 70}, true, 70, false, 15, 15},
    };
    auto lessonUpdate = [&](const LessonStep& step) {
        // A start passes no words, so only a finish can mark words as learned.
        const auto words = step.complete ? wordsOf(categoryA, step.lessonID) : UserDataManager::WordMap{};
        return run([&](auto done) { store().onLessonUpdate(step.lessonID, step.complete, step.accuracy, words, done); });
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journey outlives each case. Without a fresh category record and a zero score, the
        // second case would begin with L1 already finished and 15 XP counted.
        auto fresh = std::make_shared<UserCategoryDataModel>();
        fresh->categoryID = categoryA;
        store().currentJourney()->categories.insertOrAssign(categoryA, fresh);
        store().currentJourney()->xpScore = 0;
        for (const auto& step : c.before) ASSERT_TRUE(lessonUpdate(step));
        // Late requests of the preparing steps must arrive before the recorder is cleared, or they
        // would be counted as reports of the action.
        settle();
        server->recorder().clear();

        ASSERT_TRUE(lessonUpdate(c.action));
        settle();

        auto record = lessonRecord(categoryA, c.action.lessonID);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->isComplete, c.complete);
        EXPECT_EQ(record->accuracy, c.accuracy);
        EXPECT_EQ(record->updated, c.updated);
        // The flag may be set on the lesson of the latest result only.
        for (const auto& other : categoryRecord(categoryA)->completedLessons) {
            if (other.lessonID != record->lessonID) {
                EXPECT_FALSE(other.updated) << other.lessonID;
            }
        }
        EXPECT_EQ(store().currentJourney()->xpScore, c.xpScore);

        const auto points = pointsReports();
        if (c.pointsReported) {
            // A report sent twice would credit the XP twice, so the number is checked as well as
            // the content.
            ASSERT_EQ(points.size(), 1u);
            EXPECT_EQ(value(points[0], "pointsID"), "xp");
            EXPECT_EQ(value(points[0], "points"), std::to_string(*c.pointsReported));
            EXPECT_EQ(value(points[0], "lessonID"), c.action.lessonID);
            EXPECT_EQ(value(points[0], "categoryID"), categoryA);
            EXPECT_EQ(value(points[0], "journeyID"), ana.id + "-" + language);
        } else {
            EXPECT_TRUE(points.empty());
        }

        // The journeys reached the server with the result, and the file holds it too.
        nlohmann::json journeys = serverJourneys();
        // The reference points into the named local above, which keeps it valid. A missing key
        // would give a null value with nothing to loop over, and the check of found then catches
        // it.
        const auto& onServer = journeys[language]["categories"][categoryA]["completedLessons"];
        bool found = false;
        for (const auto& lesson : onServer) {
            if (lesson["lessonID"] != c.action.lessonID) continue;
            found = true;
            EXPECT_EQ(lesson["isComplete"], c.complete);
            EXPECT_EQ(lesson["accuracy"], c.accuracy);
        }
        EXPECT_TRUE(found);
        auto file = fileRecord();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->userJourneys->journeys.find(language)->second->xpScore, c.xpScore);
    }
}

// Finishing L1 twice must leave the count at 2, for W1 and W2, and not raise it to 4.
TEST_F(LessonRoad, WordsOfTheLessonAreLearnedOnceAndTheJourneysCarryTheLastActiveStamp) {
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L1", true, 100, wordsOf(categoryA, "L1"), done); }));
    EXPECT_EQ(categoryRecord(categoryA)->categoryWordCount, 2);
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L1", true, 60, wordsOf(categoryA, "L1"), done); }));
    EXPECT_EQ(categoryRecord(categoryA)->categoryWordCount, 2);
    for (const auto& word : categoryRecord(categoryA)->wordData) EXPECT_TRUE(word->greyed);

    const auto saves = server->recorder().requestsTo(path(Service::Journey, "updatev20"));
    // Both calls save the journeys, even though the second brings no new words. SetUp cleared the
    // recorder, so its own saves are not included.
    ASSERT_EQ(saves.size(), 2u);
    const auto sentTime = std::stoll(value(saves.back(), "updateTime"));
    EXPECT_GT(sentTime, 1700000000);
    // The reply's time went to the file.
    auto file = fileRecord();
    ASSERT_NE(file, nullptr);
    // The file may lag behind the sent time by up to 5 and still pass, so the two need not match
    // exactly.
    EXPECT_GE(file->userProfile->lastActive, sentTime - 5);
}

TEST_F(LessonRoad, ALessonOfACategoryNeverOpenedGetsItsCategoryRecord) {
    store().selectedCategoryID = categoryB;
    // SetUp stored a record for CAT_A only. onLessonUpdate has to create the one for CAT_B itself
    // before it can file L3.
    ASSERT_EQ(categoryRecord(categoryB), nullptr);
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L3", true, 90, {}, done); }));
    auto record = lessonRecord(categoryB, "L3");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isComplete);
    EXPECT_EQ(store().currentJourney()->xpScore, 20);
    // The callback does not show that the points report has arrived, so the test settles before
    // counting.
    settle();
    ASSERT_EQ(pointsReports().size(), 1u);
    EXPECT_EQ(value(pointsReports()[0], "points"), "20");
}

TEST_F(LessonRoad, ChallengeResultsAreSentOnlyWhenThereAreSome) {
    UserDataManager::TrackingMap tracking;
    // The map is still empty here and must cause no request, which is why exactly one is expected
    // after the second call.
    store().onTrackChallenges("L1", tracking);
    tracking.insertOrAssign("LISTENING", std::make_shared<LessonChallengeTrackingDataModel>("LISTENING"));
    store().onTrackChallenges("L1", tracking);
    settle();
    const auto sent = server->recorder().requestsTo(path(Service::App, "trackuserlessonchallengeresult"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(value(sent[0], "lessonID"), "L1");
    EXPECT_EQ(value(sent[0], "categoryID"), categoryA);
    // trackingData is sent as text, so the test looks for the quoted key instead of parsing it.
    EXPECT_NE(value(sent[0], "trackingData").find("\"LISTENING\""), std::string::npos);
}
