// The interface-kind questions, the profile settings, streaks, tutorials, classes and the requests
// that the store forwards to the app server.

#include "app/data/DataDefsManager.h"
#include "tests/app/data/journeys/JourneyTestFixture.h"

using namespace journeytest;
using engine::net::Outcome;
using quorvia::server::Fault;
using quorvia::server::Service;

using InterfaceKind = JourneyFakeClientTest;

// The interface kind is worked out from three profile and institution values, and each row gives
// the answers expected for one combination.
TEST_F(InterfaceKind, Matrix) {
    struct Case {
        // Unset differs from false in the record, but userIsStudent answers false for both.
        std::optional<bool> student;
        std::string appUI;
        std::string institutionType;
        bool primary, secondary, adult, adultOnly, workplace, education;
    };
    // The primary and secondary kinds need a student and the matching appUI. An adult institution
    // overrides both: a student with SECONDARY at a WORKPLACE is adult and not secondary. It does
    // so without regard to the student value, as the two ADULT_EDUCATION rows show. EDUCATION adds
    // its own answer and leaves the primary or secondary kind as it was.
    const std::vector<Case> cases = {
        {false, "PRIMARY", "", false, false, false, false, false, false},
        {std::nullopt, "SECONDARY", "", false, false, false, false, false, false},
        {true, "PRIMARY", "", true, false, false, false, false, false},
        {true, "SECONDARY", "", false, true, false, false, false, false},
        {true, "PRIMARY", "EDUCATION", true, false, false, false, false, true},
        {true, "SECONDARY", "EDUCATION", false, true, false, false, false, true},
        {true, "SECONDARY", "WORKPLACE", false, false, true, false, true, false},
        {true, "PRIMARY", "ADULT_EDUCATION", false, false, true, true, false, false},
        {false, "PRIMARY", "ADULT_EDUCATION", false, false, true, true, false, false},
        {true, "OTHER", "", false, false, false, false, false, false},
    };
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    for (const auto& c : cases) {
        SCOPED_TRACE((c.student ? (*c.student ? "student " : "non-student ") : "unset ") + c.appUI + " " +
                     c.institutionType);
        store().userData()->userProfile->isStudent = c.student;
        store().userData()->userProfile->appUI = c.appUI;
        store().userData()->userInstitution->institutionType = c.institutionType;
        EXPECT_EQ(store().userIsStudent(), c.student.value_or(false));
        EXPECT_EQ(store().isPrimaryUI(), c.primary);
        EXPECT_EQ(store().isSecondaryUI(), c.secondary);
        EXPECT_EQ(store().institutionIsAdultEducation(), c.adult);
        // Checked against the same column as institutionIsAdultEducation: in these cases the adult
        // interface follows from the institution type alone.
        EXPECT_EQ(store().isAdultUI(), c.adult);
        EXPECT_EQ(store().institutionIsAdultEducationOnly(), c.adultOnly);
        EXPECT_EQ(store().institutionIsWorkplace(), c.workplace);
        EXPECT_EQ(store().institutionIsEducation(), c.education);
        // The condition groups as secondary or adult, then picks the colour. Everyone else gets
        // appBlue, including users with no matching kind, such as appUI OTHER.
        EXPECT_EQ(store().getVideoBGColour(), c.secondary || c.adult ? colours.appAdultBlue : colours.appBlue);
        // Returns the stored text unchanged, even where an adult institution overrides it.
        EXPECT_EQ(store().getUserUI(), c.appUI);
    }
}

TEST_F(InterfaceKind, AssessmentOnlyAndContentSets) {
    struct Case {
        std::optional<bool> student;
        std::vector<std::string> assigned;
        bool assessmentOnly, esol, eal;
    };
    // Assessment only means that the student value is set, to true or false, and that no content
    // sets are assigned. An unset value answers false even with an empty list. The last row shows
    // that EAL is found in a list with other entries.
    for (const auto& c : std::vector<Case>{{false, {}, true, false, false},
                                           {true, {}, true, false, false},
                                           {std::nullopt, {}, false, false, false},
                                           {true, {"ESOL"}, false, true, false},
                                           {true, {"EAL", "MFL"}, false, false, true}}) {
        store().userData()->userProfile->isStudent = c.student;
        store().userData()->userProfile->contentSetsAssigned = c.assigned;
        EXPECT_EQ(store().isAssessmentOnly(), c.assessmentOnly);
        EXPECT_EQ(store().userIsESOL(), c.esol);
        EXPECT_EQ(store().userIsEAL(), c.eal);
    }
}

TEST_F(InterfaceKind, AFreshRecordAndNoRecordAtAllAnswerAsADefaultLearner) {
    // userData() returns the pointer by reference, so this assignment swaps the whole record of
    // the store.
    store().userData() = std::make_shared<UserDataModel>();
    EXPECT_FALSE(store().userIsStudent());
    // A fresh record answers like the row with false and no content sets in the test above, not
    // like the unset one.
    EXPECT_TRUE(store().isAssessmentOnly());
    EXPECT_FALSE(store().isPrimaryUI());
    EXPECT_EQ(store().getScanPindletsLanguage(), "ENG_FRE");
    EXPECT_FALSE(store().userHasInstitutionLogo());
    // With no record at all the questions must still answer false instead of dereferencing the
    // pointer. This includes the question that reaches the store through the definition tables.
    store().userData() = nullptr;
    EXPECT_FALSE(store().isSecondaryUI());
    EXPECT_FALSE(DataDefsManager::instance().learnerContext().userIsStudent);
}

TEST_F(InterfaceKind, TheDefinitionTablesAskTheStoreAboutTheLearner) {
    // The context is something to call, so it has to be set before the rest of the test can use
    // it.
    ASSERT_TRUE(DataDefsManager::instance().learnerContext);
    store().userData()->userProfile->isStudent = true;
    store().userData()->userProfile->contentSetsAssigned = {"ESOL"};
    // Asked after the profile was changed, so the answer has to come from the current record.
    const auto learner = DataDefsManager::instance().learnerContext();
    EXPECT_TRUE(learner.userIsStudent);
    EXPECT_TRUE(learner.userIsESOL);
}

using ProfileSettings = JourneyFakeClientTest;

TEST_F(ProfileSettings, SourceLanguageWithAndWithoutOverride) {
    store().sourceLanguage = "SPA";
    // With true as the second argument, the store's own sourceLanguage wins over the argument: SPA
    // ends up in the profile and FRE is ignored.
    store().setProfileSourceLanguage("FRE", true);
    EXPECT_EQ(store().getProfileSourceLanguage(), "SPA");
    EXPECT_EQ(fileRecord()->userProfile->sourceLanguage, "SPA");
    // Posted directly: its failure shows nothing.
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "profile");
    client->calls[0].completion(Outcome::ProtocolError, "no");
    EXPECT_EQ(client->errorPanels, 0);

    // With false the argument is taken and written to both places, the store's sourceLanguage and
    // the profile.
    store().setProfileSourceLanguage("GER", false);
    EXPECT_EQ(store().sourceLanguage, "GER");
    EXPECT_EQ(store().getProfileSourceLanguage(), "GER");

    client->calls.clear();
    // Without a user ID there is nobody to save for on the server, so no request goes out, but the
    // file still gets the new language.
    store().userData()->userProfile->userID.reset();
    store().setProfileSourceLanguage("ITA", false);
    EXPECT_TRUE(client->calls.empty());
    EXPECT_EQ(fileRecord()->userProfile->sourceLanguage, "ITA");
}

TEST_F(ProfileSettings, SoundAndScannerSettingsSaveTheProfile) {
    int32_t calls = 0;
    store().onToggleSFX(false, [&] { ++calls; });
    // No request has been completed at this point, so the setting takes effect in memory before
    // the server answers.
    EXPECT_FALSE(store().canPlaySFX());
    store().setScanPindletsLanguage("ENG_SPA", [&] { ++calls; });
    EXPECT_EQ(store().getScanPindletsLanguage(), "ENG_SPA");
    ASSERT_EQ(client->calls.size(), 2u);
    for (auto& call : client->calls) {
        EXPECT_EQ(call.kind, "profile");
        call.completion(Outcome::Success, R"({"updateTime":9})");
    }
    // The callbacks belong to the replies: each successful completion runs the one given with its
    // request.
    EXPECT_EQ(calls, 2);
}

TEST_F(ProfileSettings, DeletionStatusIsWrittenBeforeTheCallbackWithoutAServerSave) {
    UserDeleteStatusDataModel status;
    status.markedForDeletion = true;
    status.expiryDate = 1800000000;
    bool inFileAtCallback = false;
    // The file is read inside the callback, because a check after the call could not tell whether
    // the write came before or after it. The variable starts as false, so a callback that never
    // ran fails the test too.
    store().setDeleteAccountStatus(status, [&] { inFileAtCallback = fileRecord()->userProfile->markedForDeletion; });
    EXPECT_TRUE(inFileAtCallback);
    EXPECT_TRUE(store().userWillBeDeleted());
    EXPECT_EQ(store().getUserDeletionDate(), 1800000000);
    EXPECT_TRUE(client->calls.empty());
}

using Tutorials = JourneyFakeClientTest;

TEST_F(Tutorials, FinishedTutorialsAreSavedOnceWithTheProfile) {
    int32_t calls = 0;
    // The third argument asks for the save to the server. The fourth, when true, takes the id off
    // the list again, as the end of this test shows.
    store().onTutorialComplete("WordSpaceIntroTutorial", [&] { ++calls; }, true, false);
    EXPECT_TRUE(store().isTutorialComplete("WordSpaceIntroTutorial"));
    ASSERT_EQ(client->calls.size(), 1u);
    // The save fails: the id is in the file, the panel shows and the callback does not run.
    client->calls[0].completion(Outcome::ProtocolError, "refused");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client->errorPanels, 1);
    // Keeps the record alive for the reference on the next line, which points into it.
    const auto file = fileRecord();
    const auto& inFile = file->userProfile->completedTutorials;
    EXPECT_NE(std::find(inFile.begin(), inFile.end(), "WordSpaceIntroTutorial"), inFile.end());

    // Already listed: at once, no request.
    store().onTutorialComplete("WordSpaceIntroTutorial", [&] { ++calls; }, true, false);
    // The failed save left the id on the list, so this call only runs the callback: calls goes
    // from 0 to 1 and the number of requests stays at 1.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client->calls.size(), 1u);

    // Without saving: memory only.
    store().onTutorialComplete("StarWordIntroTutorial", [&] { ++calls; }, false, false);
    EXPECT_TRUE(store().isTutorialComplete("StarWordIntroTutorial"));
    EXPECT_EQ(client->calls.size(), 1u);
    // The removal works without a callback and without a request.
    store().onTutorialComplete("StarWordIntroTutorial", nullptr, false, true);
    EXPECT_FALSE(store().isTutorialComplete("StarWordIntroTutorial"));
}

using Streaks = JourneyFakeClientTest;

TEST_F(Streaks, ADayIsCountedOnceAndANewMonthGetsItsRecord) {
    auto& streaks = *store().userData()->userStreaks;
    // The date is set by hand so that the result does not depend on the day the test runs.
    store().setSelectedDateForTests(2024, 3, 14);
    store().updateStreak();
    store().updateStreak();
    ASSERT_EQ(streaks.userStreaks.size(), 1u);
    EXPECT_EQ(streaks.userStreaks[0]->streaks, std::vector<int32_t>{14});
    // The second update on the 14th adds neither a day to the list nor one to the total.
    EXPECT_EQ(streaks.noStreaks, 1);
    EXPECT_TRUE(store()._filterStreak(*streaks.userStreaks[0]));

    store().setSelectedDateForTests(2024, 3, 15);
    store().updateStreak();
    EXPECT_EQ(streaks.userStreaks[0]->streaks, (std::vector<int32_t>{14, 15}));
    store().setSelectedDateForTests(2024, 4, 1);
    // The selected date is now in April, so the March record no longer matches. That is why the
    // next update appends a record instead of adding day 1 to March.
    EXPECT_FALSE(store()._filterStreakData(*streaks.userStreaks[0]));
    store().updateStreak();
    ASSERT_EQ(streaks.userStreaks.size(), 2u);
    EXPECT_EQ(streaks.userStreaks[1]->month, 4);
    EXPECT_EQ(streaks.userStreaks[1]->streaks, std::vector<int32_t>{1});
    // The total runs across months: the 14th and 15th of March and the 1st of April make 3.
    EXPECT_EQ(streaks.noStreaks, 3);
    // Memory only.
    EXPECT_TRUE(client->calls.empty());
}

TEST_F(Streaks, TasksHomeworkAndClassData) {
    auto tasks = std::make_shared<UserTasksDataModel>();
    store().setTasksData(tasks);
    // Compares pointers, so the store must hand back the same object and not an equal copy.
    EXPECT_EQ(store().getTasksData(), tasks);
    store().setHomeworkFlag(true, "CAT_A");
    EXPECT_TRUE(store().getHomeworkFlag());
    EXPECT_EQ(store().getHomeworkCategory(), "CAT_A");

    // Starts as a non-student so that the change made by updateClassData can be seen. Joining a
    // class makes the learner a student, and the assigned content set ends the assessment-only
    // state.
    store().userData()->userProfile->isStudent = false;
    store().updateClassData("INST-1", {"ESOL"});
    EXPECT_TRUE(store().userIsStudent());
    EXPECT_FALSE(store().isAssessmentOnly());
    auto file = fileRecord();
    // The file is checked as well as memory, since the class data has to be there after a restart.
    EXPECT_EQ(file->userProfile->isStudent, true);
    EXPECT_EQ(file->userProfile->institutionID, "INST-1");
    EXPECT_EQ(file->userProfile->contentSetsAssigned, std::vector<std::string>{"ESOL"});
}

// ---- against the local server ----

using ForwardedRequests = JourneyServerTest;

TEST_F(ForwardedRequests, StreaksClassesAndAssessmentRecordsGoThroughTheClient) {
    clienttest::Reports reports;
    store().getUserStreaks(reports.markWithReply("streaks"), reports.mark("streaksError"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
    // rfind with position 0 tests for a prefix: the report must start with its mark, followed by
    // the opening brace of the reply.
    EXPECT_EQ(reports.calls[0].rfind("streaks:{", 0), 0u) << reports.calls[0];

    std::optional<bool> joined;
    // There is one callback for both results, and a null class means that joining failed. The
    // optional shows when the answer has come.
    store().joinClass("NO-SUCH-CODE", "Ana", "A", [&](auto joinedClass) { joined = joinedClass != nullptr; });
    ASSERT_TRUE(driveUntil([&] { return joined.has_value(); }));
    EXPECT_FALSE(*joined);

    auto pause = std::make_shared<UserAssessmentPauseSaveData>("unique-1", ana.id, "READING", false);
    store().saveAssessmentPause(pause, reports.mark("pause"), reports.mark("pauseError"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 2; }));
    const auto sent = lastTo(path(Service::Assessment, "request/"));
    // The record type is looked for in the form field of the request that was sent, quotes
    // included, so a longer name containing it does not match.
    EXPECT_NE(value(sent, "QVAssessmentData").find("\"updateUserAssessmentPause\""), std::string::npos);

    // Without the network the streak request reports its failure.
    GameSettingsManager::instance().setGameDataSettings(settingsFor(unreachableBase()));
    replaceClient();
    store().getUserStreaks(reports.markWithReply("streaks"), reports.mark("streaksError"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports.calls.back(), "streaksError");
}

// The client object is replaced by one without the download component. Nothing is driven here, so
// each failure has to be reported before the call returns.
TEST_F(ForwardedRequests, WithoutAClientTheFailureCallbacksRun) {
    engine::destroyImmediate(clients);
    clients = engine::GameObject::create("Clients");
    clienttest::Reports reports;
    store().getUserStreaks(reports.markWithReply("streaks"), reports.mark("streaksError"));
    store().saveAssessment(nullptr, reports.mark("save"), reports.mark("saveError"));
    std::optional<bool> joined;
    store().joinClass("CODE", "Ana", "A", [&](auto joinedClass) { joined = joinedClass != nullptr; });
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"streaksError", "saveError"}));
    // False, and not empty: the callback ran and was given a null class.
    EXPECT_EQ(joined, false);
}
