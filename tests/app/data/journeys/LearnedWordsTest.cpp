// Learned words and the kept count, and the journey and category operations' callbacks.

#include "tests/app/data/journeys/JourneyTestFixture.h"

using namespace journeytest;

using LearnedWords = JourneyFakeClientTest;

// The count must follow changes of state, not calls: setting a learned word again or unsetting an
// unlearned one leaves it alone, so it neither drifts upwards nor falls below zero.
TEST_F(LearnedWords, TheCountFollowsTheLearnedStateThroughSetUnsetSet) {
    // Fetched once and read after every step, so the test also relies on the store changing this
    // record in place.
    auto record = categoryRecord(categoryA);
    struct Step {
        std::string action;
        int32_t count;
        size_t entries;
        bool greyed;
    };
    // Each step starts from the state the previous one left. Unset keeps the entry with greyed
    // false (count 0, entries 1), while remove drops it (count 0, entries 0). The last set shows
    // that a removed word can be learned again.
    const std::vector<Step> steps = {
        {"set", 1, 1, true},         {"set", 1, 1, true},          {"unset", 0, 1, false},
        {"unset", 0, 1, false},      {"set", 1, 1, true},          {"remove", 0, 0, false},
        {"remove", 0, 0, false},     {"set", 1, 1, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(std::to_string(i) + " " + step.action);
        // The third argument of unsetWordLearned chooses between the two: true removes the entry,
        // false only clears greyed.
        if (step.action == "set") store().setWordLearned(categoryA, "W1", nullptr);
        else store().unsetWordLearned(categoryA, "W1", step.action == "remove", nullptr);
        EXPECT_EQ(record->categoryWordCount, step.count);
        // Must stop the test on a mismatch, since wordData[0] is read next.
        ASSERT_EQ(record->wordData.size(), step.entries);
        if (step.entries) {
            EXPECT_EQ(record->wordData[0]->greyed, step.greyed);
        }
    }
    EXPECT_EQ(store().getJourneyKnownWordCount(language), 1);
    // No callback: no save of any kind.
    EXPECT_TRUE(client->calls.empty());
}

TEST_F(LearnedWords, UnsetAlwaysCallsBackAfterTheWriteOrAtOnce) {
    int32_t calls = 0;
    // The word has no entry, so there is nothing to write, yet the callback still has to come or a
    // waiting caller would hang. The unknown category below is held to the same rule.
    store().unsetWordLearned(categoryA, "NEVER_LEARNED", false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    store().unsetWordLearned("NO_SUCH_CATEGORY", "W1", true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);

    store().setWordLearned(categoryA, "W1", nullptr);
    store().unsetWordLearned(categoryA, "W1", false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    // Written without a server save.
    EXPECT_TRUE(client->calls.empty());
    // Read back from disk to show that the change was written by the time the callback ran: the
    // word had been set to greyed true, so false can only come from the unset.
    auto file = fileRecord();
    ASSERT_NE(file, nullptr);
    const auto& words = file->userJourneys->journeys.find(language)->second->categories.find(categoryA)->second->wordData;
    ASSERT_EQ(words.size(), 1u);
    EXPECT_FALSE(words[0]->greyed);
}

// Unlike unsetWordLearned, which writes the file only, setWordLearned with a callback sends the
// journeys to the server.
TEST_F(LearnedWords, SettingWithACallbackSavesTheJourneys) {
    int32_t calls = 0;
    store().setWordLearned(categoryA, "W2", [&] { ++calls; });
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "journeys");
    // The fake client holds the completion until the test calls it. An empty reply body with
    // Success is still enough for the caller's callback to run.
    client->calls[0].completion(engine::net::Outcome::Success, "");
    EXPECT_EQ(calls, 1);
}

TEST_F(LearnedWords, AChallengeMarksAndWithdrawsInOneSave) {
    // W3 is learned first so that the challenge has something to withdraw: 1 word, plus W1 and W2
    // from L1, minus W3 from L2, leaves 2.
    store().setWordLearned(categoryA, "W3", nullptr);
    int32_t calls = 0;
    store().onChallengeComplete(categoryA, "CHALLENGE_1", wordsOf(categoryA, "L1"), wordsOf(categoryA, "L2"),
                                [&] { ++calls; });
    // The callback has run although the test finished no server save, so it does not depend on the
    // server's answer.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(categoryRecord(categoryA)->categoryWordCount, 2);
    // Two entries, not three: a withdrawn word loses its entry instead of staying with greyed
    // false.
    EXPECT_EQ(categoryRecord(categoryA)->wordData.size(), 2u);
}

using JourneyRecords = JourneyFakeClientTest;

TEST_F(JourneyRecords, UpdateCategoryDataAlwaysCallsBack) {
    int32_t calls = 0;
    auto record = std::make_shared<UserCategoryDataModel>();
    // An empty category ID, a null record and a missing journey language each leave nothing to
    // store. All three must call back at once and send nothing.
    record->categoryID = "";
    store().updateCategoryData(record, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    store().updateCategoryData(nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 2);

    auto languageless = std::make_shared<UserCategoryDataModel>();
    languageless->categoryID = categoryB;
    // Kept so that the language can be put back, as the last part of the test needs the current
    // journey again.
    auto saved = store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID;
    store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID.reset();
    store().updateCategoryData(languageless, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(client->calls.empty());
    store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID = saved;

    // An existing record stays; a journeys save follows in both cases.
    categoryRecord(categoryA)->categoryWordCount = 7;
    // This record has the same ID but not the count of 7, so a count still at 7 shows that the
    // stored record was not replaced.
    auto replacement = std::make_shared<UserCategoryDataModel>();
    replacement->categoryID = categoryA;
    store().updateCategoryData(replacement, [&] { ++calls; });
    EXPECT_EQ(categoryRecord(categoryA)->categoryWordCount, 7);
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "journeys");
    client->calls[0].completion(engine::net::Outcome::Success, "");
    EXPECT_EQ(calls, 4);
}

TEST_F(JourneyRecords, AJourneyIsAddedOncePerLanguage) {
    int32_t calls = 0;
    // The fixture already holds a journey for ENG_FRE, so this one is dropped, keeping the
    // learner's progress. The callback comes at once, with no save to wait for.
    store().updateLearningJourneyData(store().createNewUserJourney("Advanced"), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client->calls.empty());
    EXPECT_EQ(store().currentJourney()->difficultyLevel, "Beginner");

    auto spanish = std::make_shared<UserJourneyDataModel>();
    spanish->languageID = "ENG_SPA";
    store().updateLearningJourneyData(spanish, [&] { ++calls; });
    EXPECT_TRUE(store().doesJourneyExist("ENG_SPA"));
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "journeys");
}

TEST_F(JourneyRecords, ANewJourneyIsMadeForTheSelectedLanguage) {
    store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->targetLanguage = "FRE";
    auto journey = store().createNewUserJourney("Intermediate");
    // The ID is the user ID and the language ID joined by a hyphen. The server tests expect the
    // same form in the points reports.
    EXPECT_EQ(journey->journeyID, "learner-1-ENG_FRE");
    EXPECT_EQ(journey->languageID, language);
    EXPECT_EQ(journey->targetLanguage, "FRE");
    EXPECT_EQ(journey->difficultyLevel, "Intermediate");
}

TEST_F(JourneyRecords, ChangingJourneyCopiesTheLanguageAndSavesTheProfile) {
    auto spanish = std::make_shared<LanguageDataModel>();
    spanish->languageID = "ENG_SPA";
    spanish->sourceLanguage = "ENG";
    spanish->targetLanguage = "SPA";
    // A null language is ignored, so the single save counted below belongs to the second call.
    store().changeJourney(nullptr, [] {});
    EXPECT_TRUE(client->calls.empty());
    store().changeJourney(spanish, [] {});
    // This local hides the namespace constant of the same name for the rest of the test.
    const auto& language = store().userData()->userProfile->selectedLanguage->learningJourneyLanguage;
    EXPECT_EQ(language->languageID, "ENG_SPA");
    EXPECT_EQ(language->targetLanguage, "SPA");
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "profile");
}

TEST_F(JourneyRecords, ALessonResultWithNowhereToGoIsNotReportedAsSaved) {
    // onLessonUpdate takes no category argument and uses the selected one. Without it the result
    // cannot be filed, and the callback stays silent, so a caller must not count on it arriving in
    // this case.
    store().selectedCategoryID.reset();
    int32_t calls = 0;
    store().onLessonUpdate("L1", true, 50, {}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(client->calls.empty());
}
