/*
 * Checks the answers the user store works out from one hand-built journey: completion, accuracy,
 * counts, the next category and totals at the top of the integer range. The fixture starts a
 * session, makes ENG_FRE the current journey and stores the journey under that key, so queries
 * with and without a journey ID read the same records. The store shares the journey object with
 * the fixture, so a test can change it through the pointer and ask again without saving.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/app/data/StoreTestFixture.h"

namespace {

// An updateTime of 0 counts as no server time: getNextCategory finds nothing once every lesson has
// it.
UserLessonDataModel record(const std::string& id, bool complete, int32_t accuracy, int32_t updateTime = 0) {
    UserLessonDataModel made(id, complete, accuracy);
    made.updateTime = updateTime;
    return made;
}

}  // namespace

class JourneyQueries : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        auto& user = store();
        user.startSession();
        user.userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_FRE";
        journey = std::make_shared<UserJourneyDataModel>();
        // A negative score, which getStaticJourneyXP has to report as 0.
        journey->xpScore = -3;
        auto c1 = std::make_shared<UserCategoryDataModel>();
        c1->categoryID = "C1";
        c1->categoryWordCount = 4;
        // L1 is there twice, started first and complete later, so a lookup that stops at the first
        // L1 would give the wrong completion and an accuracy of 80 instead of 90.
        c1->completedLessons = {record("L1", false, 80), record("L2", true, 70, 50), record("L1", true, 90, 20)};
        c1->wordData = {std::make_shared<UserKnownWordDataModel>()};
        auto custom = std::make_shared<UserCategoryDataModel>();
        custom->categoryID = "CUSTOM";
        // 999 is the highest time in the journey, so getNextCategory would answer CUSTOM if custom
        // lessons took part.
        custom->completedLessons = {record("T1", true, 100, 999)};
        auto c2 = std::make_shared<UserCategoryDataModel>();
        c2->categoryID = "C2";
        c2->categoryWordCount = 1;
        // The time 50 ties with L2 in C1, which is inserted earlier and so has to win.
        c2->completedLessons = {record("L5", true, 10, 50)};
        journey->categories.insertOrAssign("C1", c1);
        journey->categories.insertOrAssign("CUSTOM", custom);
        journey->categories.insertOrAssign("C2", c2);
        user.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    }
    static UserDataManager& store() { return UserDataManager::instance(); }
    std::shared_ptr<UserJourneyDataModel> journey;
};

TEST_F(JourneyQueries, LessonCompletion) {
    struct Case {
        std::string category, lesson;
        bool complete;
    };
    // A started record does not end the search: a later complete one of the same id counts.
    for (const Case& c : std::vector<Case>{{"C1", "L1", true}, {"C1", "L2", true}, {"C1", "L5", false},
                                           {"C9", "L1", false}, {"C2", "L5", true}, {"c1", "L1", false}}) {
        SCOPED_TRACE(c.category + "/" + c.lesson);
        EXPECT_EQ(store().isLessonComplete(c.category, c.lesson), c.complete);
    }
    // The same category and lesson are asked for again, but the current journey now has no record,
    // so the answer turns to false.
    store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_SPA";
    EXPECT_FALSE(store().isLessonComplete("C1", "L1"));
}

TEST_F(JourneyQueries, JourneyLevelAnswers) {
    EXPECT_TRUE(store().doesJourneyExist(std::string("ENG_FRE")));
    EXPECT_FALSE(store().doesJourneyExist(std::nullopt));
    EXPECT_EQ(store().getJourneyLevel("ENG_FRE"), "Beginner");
    EXPECT_EQ(store().getJourneyLevel("ENG_SPA"), "Beginner");
    EXPECT_EQ(store().getStaticJourneyXP("ENG_FRE"), 0);
    // 4 from C1 and 1 from C2; CUSTOM has no word count set and adds nothing.
    EXPECT_EQ(store().getJourneyKnownWordCount("ENG_FRE"), 5);
    // CUSTOM does count as a category here, although the next-category search passes over it.
    EXPECT_EQ(store().getJourneyCategoryCount("ENG_FRE"), 3);
    // The latest server time wins, custom lessons aside; equal times keep the first found.
    EXPECT_EQ(store().getNextCategory("ENG_FRE"), "C1");
    for (auto& [id, category] : journey->categories) {
        for (auto& lesson : category->completedLessons) lesson.updateTime = 0;
    }
    EXPECT_EQ(store().getNextCategory("ENG_FRE"), std::nullopt);
}

TEST_F(JourneyQueries, CurrentJourneyAnswers) {
    EXPECT_FALSE(store().doesCategoryExist(std::nullopt));
    EXPECT_TRUE(store().doesCategoryExist(std::string("C1")));
    EXPECT_EQ(store().getLessonAccuracy("C1", "L1"), 90);
    EXPECT_EQ(store().getLessonAccuracy("C1", "L9"), 0);
    // Records are counted, not lesson IDs: L2 and the second L1 are complete, while the started L1
    // still counts as incomplete below.
    EXPECT_EQ(store().getLessonsCompleteCount("C1", false), 2);
    EXPECT_EQ(store().getLessonsIncompleteCount("C1"), 1);
    // This count follows the single wordData entry, not the categoryWordCount of 4 that goes into
    // the journey total.
    EXPECT_EQ(store().getKnownWordCount("ENG_FRE", "C1"), 1);
    EXPECT_TRUE(store().isAnyLessonAttempted());
    EXPECT_FALSE(store().hasPlayedGame());
    journey->categories.at("C2")->gameData->playCount = 1;
    EXPECT_TRUE(store().hasPlayedGame());

    // With the filter, only lessons the content still has and of the counted kinds.
    auto& content = LanguageDataManager::instance();
    auto document = std::make_shared<CategoriesDataModel>();
    auto level = std::make_shared<CategoryLevelDataModel>();
    auto category = std::make_shared<CategoryDataModel>();
    category->categoryID = "C1";
    auto reading = std::make_shared<LessonDataModel>();
    reading->lessonID = "L1";
    reading->title = "Reading L1";
    category->lessons->insertOrAssign("L1", reading);
    level->categories = {category};
    document->levelCategories = {level};
    content.setCategoriesData(document);
    // L1 exists in the content, but its reading title keeps it out of the count, and L2 is not in
    // the content at all.
    EXPECT_EQ(store().getLessonsCompleteCount("C1", true), 0);
    reading->title = "Lesson";
    EXPECT_EQ(store().getLessonsCompleteCount("C1", true), 1);  // L2 is gone from the content
}

TEST_F(JourneyQueries, TotalsOfLargeRecordsStopAtTheTopOfTheRecordsRange) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    // Two counts at the maximum would overflow a plain 32-bit sum, so the total has to be capped
    // while adding.
    journey->categories.at("C1")->categoryWordCount = top;
    journey->categories.at("C2")->categoryWordCount = top;
    EXPECT_EQ(store().getJourneyKnownWordCount("ENG_FRE"), top);

    for (const char* id : {"C1", "C2"}) {
        auto challenge = std::make_shared<UserChallengeDataModel>();
        challenge->starScore = top;
        journey->categories.at(id)->challenges.insertOrAssign("CH", challenge);
    }
    EXPECT_EQ(store().getJourneyStarCount("ENG_FRE"), top);

    // A count at the top stays there instead of wrapping to the bottom.
    journey->categories.at("C1")->categoryWordCount = top;
    store().setWordLearned("C1", "NEW_WORD", nullptr);
    EXPECT_EQ(journey->categories.at("C1")->categoryWordCount, top);
}
