// The user file against failures: reads that fail, content that does not read, set-aside copies that
// must never be lost, saves killed half way, the order of file and credentials, and names from settings.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/data/UserDownloadComponent.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

using engine::platform::Files;

namespace {

// Each call builds a new record, so a test may change its copy freely. The user ID is the same for
// every name, which lets a test tell a stored learner from the default record, whose ID is unset.
std::shared_ptr<UserDataModel> learner(const std::string& name = "Ada") {
    auto data = std::make_shared<UserDataModel>();
    data->userProfile->userID = "learner-1";
    data->userProfile->firstName = name;
    data->userSession->sessionID = "sid-1";
    data->userSession->sessionKey = "skey-1";
    return data;
}

// Looks at the folder itself and not below it. A name counts when ".tmp-" stands anywhere in it,
// so text before or after the mark makes no difference.
std::vector<std::string> temporaryCopiesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos) names.push_back(name);
    }
    return names;
}

class UserFile : public StoreTest {
protected:
    // Both hooks are set through static functions and would outlive the test object. They are
    // cleared before the base class tears down, so neither its clean-up nor the next test runs
    // with made-up failures.
    void TearDown() override {
        Files::setReadFailureForTests(nullptr);
        Files::setRenameStepForTests(nullptr);
        StoreTest::TearDown();
    }
    static UserDataManager& store() { return UserDataManager::instance(); }
    // A stored learner, as a earlier run left it.
    std::string storedLearner() {
        // Returns the exact bytes on disk, for comparing later. The stores are reset last, so the
        // caller's next startSession() has to take the learner from the file and not from memory.
        store().startSession();
        store().setUserData(learner());
        const std::string text = read(store().userFilePath());
        resetStores();
        return text;
    }
    void failReadsOf(const std::string& file) {
        // Only this exact path fails; other files still read. The lambda holds its own copy of the
        // path because the hook stays in place after this call returns, until it is set to null
        // again.
        Files::setReadFailureForTests([file](const std::string& path) { return path == file; });
    }

    // Being a member, it exists before the test body runs and is destroyed only after TearDown(),
    // so log lines can be checked at any point of a test.
    engine::testing::Harness harness;
};

TEST_F(UserFile, AFailedReadKeepsTheFileAndNothingWritesOverIt) {
    const std::string stored = storedLearner();
    // The failure has to be in place before startSession(), because that is the call that reads
    // the file.
    failReadsOf(store().userFilePath());

    store().startSession();
    EXPECT_TRUE(harness.logContains("The learner's data cannot be read"));
    EXPECT_FALSE(store().userData()->userProfile->userID.has_value());
    // Saves and a log-out of this session leave the file alone, and nothing is set aside.
    store().userData()->userProfile->firstName = "Someone else";
    store()._saveUserData(false, false, nullptr);
    store().logOut();
    // Reads work again from here on. The bytes must match the stored text exactly, although the
    // session changed the name in memory, saved and logged out.
    Files::setReadFailureForTests(nullptr);
    EXPECT_EQ(read(store().userFilePath()), stored);
    EXPECT_FALSE(exists(store().userFilePath() + ".bad1"));

    // The next start reads it.
    resetStores();
    store().startSession();
    EXPECT_EQ(store().userData()->userProfile->firstName, "Ada");
}

// Runs once for a save of the journeys and once for a save of the profile. In both the file must
// not be written and no server answers, so the completion callback must stay silent and the error
// panel must show.
TEST_F(UserFile, WhileTheFileIsKeptASaveThatReachesNoServerIsReportedAsNotSaved) {
    struct Case {
        std::string name;
        bool profile;
    };
    for (const Case& c : {Case{"journeys", false}, Case{"profile while offline", true}}) {
        SCOPED_TRACE(c.name);
        storedLearner();
        // storedLearner() has reset the stores, so the session started next meets the failing read
        // and marks the file as kept. The assertion after it guards that precondition; without it
        // the rest would test an ordinary save.
        failReadsOf(store().userFilePath());
        store().startSession();
        ASSERT_TRUE(store().userFileKept());
        store().createOfflineDataFlag();
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        // Port 1 on the loopback address, where normally nothing listens, so a request fails
        // without leaving the machine.
        settings.userDataURL = "http://127.0.0.1:1/index.php/app/";
        settings.userJourneyDataURL = "http://127.0.0.1:1/index.php/journey/";
        GameSettingsManager::instance().setGameDataSettings(settings);
        engine::GameObject* screen = engine::GameObject::create("Screen");
        auto* client = screen->addComponent<UserDownloadComponent>();

        int32_t saved = 0;
        // Exactly one of the two flags is true in each round. The callback only counts, so a save
        // wrongly reported as done shows up as a number other than zero.
        store()._saveUserData(c.profile, !c.profile, [&] { ++saved; });
        auto panelShown = [&] { return client->errorPanel && client->errorPanel->activeSelf(); };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // Ends at the first of three events: the panel shows, the callback runs, or 15 seconds
        // pass. A wrong success therefore fails at once, and a missing answer cannot hang the
        // test.
        while (!panelShown() && saved == 0 && std::chrono::steady_clock::now() < deadline) {
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(saved, 0) << "neither the file nor a server holds the change";
        EXPECT_TRUE(panelShown()) << "the learner is told";
        // The client belongs to this object, so the panel may not be looked at after this. The
        // read failure and the stored data go next, which lets the following round store its own
        // learner from the start.
        engine::destroyImmediate(screen);
        Files::setReadFailureForTests(nullptr);
        store().deleteOfflineLocalUserData();
    }
}

TEST_F(UserFile, CopiesSetAsideAreNumberedAndNeverOverwritten) {
    const std::string file = UserDataManager::instance().userFilePath();
    // Something already named like the first copy, a folder even, is stepped over.
    ASSERT_TRUE(Files::makeFolder(file + ".bad1"));
    // The first text is cut off in the middle of an object, the second is no JSON at all. With
    // .bad1 taken by the folder, the first goes to .bad2 and the second, finding both names in
    // use, to .bad3.
    for (const std::string broken : {"{\"userProfile\":", "not json"}) {
        resetStores();
        write(file, broken);
        store().startSession();
        // Once the broken text is set aside, the start has already written a default record in its
        // place, ended by one newline.
        EXPECT_EQ(read(file), engine::json::toJson(UserDataModel()) + "\n");
    }
    EXPECT_TRUE(Files::folderExists(file + ".bad1"));
    EXPECT_EQ(read(file + ".bad2"), "{\"userProfile\":");
    EXPECT_EQ(read(file + ".bad3"), "not json");
}

TEST_F(UserFile, AFileThatCannotBeMovedAsideIsKept) {
    const std::string file = UserDataManager::instance().userFilePath();
    write(file, "not json");
    // Returning false makes every rename fail, whatever the two paths are. The broken text then
    // has nowhere to go, so it must stay where it is, and the save that follows must not replace
    // it.
    Files::setRenameStepForTests([](const std::string&, const std::string&) { return false; });
    store().startSession();
    store()._saveUserData(false, false, nullptr);
    EXPECT_EQ(read(file), "not json");
    EXPECT_TRUE(harness.logContains("could not be read nor moved aside"));
}

TEST_F(UserFile, OneFieldThatDoesNotReadCostsOnlyThatField) {
    auto record = learner();
    // Set to a known number so that the search text of the second case below occurs in the JSON.
    record->userProfile->lastActive = 1700000000;
    auto journey = std::make_shared<UserJourneyDataModel>();
    auto category = std::make_shared<UserCategoryDataModel>();
    category->categoryID = "FOOD";
    category->completedLessons.emplace_back("FOOD_1", true, 80);
    journey->categories.insertOrAssign("FOOD", category);
    record->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    // The cases edit this text, so each file differs from a good one in a single value. A failure
    // can then only come from that value.
    std::string text = engine::json::toJson(*record);

    struct Case {
        std::string from, to;
        std::function<void(const UserDataModel&)> check;
    };
    // Each case holds the text to find, the text to put there and the check for that one field.
    // The checks common to all cases are in the loop.
    const std::vector<Case> cases = {
        // A whole number written with a fraction part.
        {"\"accuracy\":80", "\"accuracy\":7.0",
         [](const UserDataModel& r) {
             EXPECT_EQ(r.userJourneys->journeys.at("ENG_FRE")->categories.at("FOOD")->completedLessons[0].accuracy, 7);
         }},
        // A stamp past January 2038 reads as the largest one.
        {"\"lastActive\":1700000000", "\"lastActive\":2147483648",
         [](const UserDataModel& r) { EXPECT_EQ(r.userProfile->lastActive, std::numeric_limits<int32_t>::max()); }},
        // A value of the wrong kind: that field takes its default, the progress stays.
        {"\"firstName\":\"Ada\"", "\"firstName\":[1]",
         [](const UserDataModel& r) { EXPECT_FALSE(r.userProfile->firstName.has_value()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        resetStores();
        std::string changed = text;
        const size_t at = changed.find(c.from);
        // Stops the test if the writer spells the field differently. Otherwise replace() would be
        // given npos and throw std::out_of_range.
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.from.size(), c.to);
        write(store().userFilePath(), changed + "\n");

        store().startSession();
        // From here to the end of the loop body this name hides the fixture's read() function.
        const UserDataModel& read = *store().userData();
        c.check(read);
        EXPECT_EQ(read.userProfile->userID, "learner-1");
        ASSERT_TRUE(read.userJourneys->journeys.contains("ENG_FRE"));
        EXPECT_TRUE(read.userJourneys->journeys.at("ENG_FRE")->categories.at("FOOD")->completedLessons[0].isComplete);
        // No set-aside copy means the file was accepted with the one value mended, not given up as
        // unreadable.
        EXPECT_FALSE(exists(store().userFilePath() + ".bad1"));
    }
    // The log names the field by its path in the JSON. Only the last case damages firstName, so
    // this is checked once, after the loop.
    EXPECT_TRUE(harness.logContains("$.userProfile.firstName"));
}

// Every mendable value is read, however many there are (a file once set aside at 256).
TEST_F(UserFile, EveryMendableValueIsRead) {
    // One count sits exactly at 256 and the other far above it, so a limit on mended values at or
    // a little over that number would show.
    for (const int count : {256, 5000}) {
        SCOPED_TRACE(count);
        resetStores();
        auto record = learner();
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "FOOD";
        for (int i = 0; i < count; ++i) {
            category->completedLessons.emplace_back("FOOD_" + std::to_string(i), true, 80);
        }
        auto journey = std::make_shared<UserJourneyDataModel>();
        journey->categories.insertOrAssign("FOOD", category);
        record->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
        // Every accuracy written with a fraction part: each is one value to mend.
        std::string text = engine::json::toJson(*record);
        const std::string whole = "\"accuracy\":80";
        // The search goes on from at + 1 because the replaced text still begins with the searched
        // one: "accuracy":80 becomes "accuracy":80.0. Starting again at the same position would
        // find it without end.
        for (size_t at = text.find(whole); at != std::string::npos; at = text.find(whole, at + 1)) {
            text.replace(at, whole.size(), whole + ".0");
        }
        write(store().userFilePath(), text + "\n");

        store().startSession();
        EXPECT_FALSE(exists(store().userFilePath() + ".bad1"));
        const auto& lessons = store().userData()->userJourneys->journeys.at("ENG_FRE")->categories.at("FOOD")->completedLessons;
        // The size shows that no lesson was dropped, and the last lesson's value shows that
        // mending went on to the end of the list.
        ASSERT_EQ(lessons.size(), static_cast<size_t>(count));
        EXPECT_EQ(lessons.back().accuracy, 80);
    }
}

// Numbers outside 32 bits are held at the nearest end of the range: 4000000000 becomes 2147483647
// and -3000000000 becomes -2147483648. Text that is cut off is still an error and is not mended.
TEST_F(UserFile, ALoginReplyWithAStampPast2038StillReads) {
    auto read = readUserDataModel(R"({"userProfile":{"userID":"u","lastActive":4000000000,"expiryDate":-3000000000}})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read.value()->userProfile->lastActive, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(read.value()->userProfile->expiryDate, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(readUserDataModel("{\"userProfile\":").ok());
}

TEST_F(UserFile, ASaveFilePrefixThatLeavesTheDataFolderIsNotUsed) {
    // One prefix climbs to the parent folder, one looks like an absolute path and one names a
    // subfolder.
    for (const std::string prefix : {"../escaped_", "/abs", "a/b"}) {
        SCOPED_TRACE(prefix);
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        settings.saveFilePrefix = prefix;
        GameSettingsManager::instance().setGameDataSettings(settings);
        resetStores();
        const std::string file = store().userFilePath();
        LanguageDataManager& content = LanguageDataManager::instance();
        for (const std::string& written : {file, content.sourceLanguagesFilePath(), content.appTextFilePath(),
                                           content.languagesFilePath(), content.categoriesFilePath()}) {
            // The parent must be the data folder itself. A file in a subfolder such as "a" would
            // fail too, so a prefix can neither leave the folder nor add a level to it.
            EXPECT_EQ(std::filesystem::path(written).parent_path(), std::filesystem::path(dataFolder)) << written;
        }
        // The paths above are only strings. Starting a session and setting the source languages
        // make both stores write, which shows that the files really land at those paths.
        store().startSession();
        EXPECT_TRUE(exists(file));
        content.setSourceLanguages(std::make_shared<SourceLanguagesDataModel>());
        EXPECT_TRUE(exists(content.sourceLanguagesFilePath()));
    }
    // "../escaped_" would put its files beside the data folder, so the parent folder is searched
    // for that name.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(dataFolder).parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find("escaped_"), std::string::npos) << entry.path();
    }
}

TEST_F(UserFile, TheUserFileIsReadableByItsOwnerOnly) {
    store().startSession();
    store().setUserData(learner());
    const auto permissions = std::filesystem::status(store().userFilePath()).permissions();
    // The mask keeps the nine read, write and execute bits for owner, group and others. What is
    // left must equal 0600, so any right for group or others fails the test.
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(UserFile, AFileFarTooLargeToBeAUserFileIsKeptAsAnUnreadableOne) {
    const std::string file = store().userFilePath();
    // Sparse: it takes no room on the disk, only its length is 64 GB.
    write(file, "{");
    // The type matters: 64 << 30 is 68719476736, which does not fit a 32-bit int.
    std::filesystem::resize_file(file, uintmax_t{64} << 30);
    store().startSession();
    EXPECT_TRUE(store().userFileKept());
    EXPECT_TRUE(harness.logContains("The learner's data cannot be read"));
    store()._saveUserData(false, false, nullptr);
    // The length alone is compared, since reading 64 GB back is out of the question. A save that
    // had replaced the file would have left a short one.
    EXPECT_EQ(std::filesystem::file_size(file), uintmax_t{64} << 30);
    EXPECT_FALSE(exists(file + ".bad1"));
    std::filesystem::remove(file);
}

// A child process saves a growing learner over and over; it is killed at random points, as a phone
// kills an app. Every start afterwards finds a whole file, no temporary copy, and credentials that are
// never ahead of the file.
// A long history is far longer than any piece the writer gathers at once; escapes and numbers land
// on both sides of and across the boundaries between its pieces.
TEST_F(UserFile, ALongHistoryIsWrittenWholeOnOneLine) {
    // Forty categories of fifty lessons make 2000 lessons. The expected text is put together by
    // hand next to the records instead of by the JSON writer, so a mistake in the writer cannot
    // appear on both sides of the comparison.
    store().startSession();
    store().userData() = learner();
    auto journey = std::make_shared<UserJourneyDataModel>();
    // A quarter is exact in binary, so its written form is 0.25 with no rounding digits.
    journey->progress = 0.25;
    std::string categoriesText;
    for (int c = 0; c < 40; ++c) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        std::string lessonsText;
        for (int l = 0; l < 50; ++l) {
            const std::string id = category->categoryID + (l % 7 == 0 ? "_\xC3\xA9\"" : "_L") + std::to_string(l);
            // The reference is good only until the next emplace_back(), which may move the
            // lessons, so it is used at once and not kept.
            UserLessonDataModel& lesson = category->completedLessons.emplace_back(id, l % 2 == 0, l * 2);
            lesson.updateTime = 1700000000 + l;
            const std::string writtenID = category->categoryID + (l % 7 == 0 ? "_\\u00E9\\\"" : "_L") + std::to_string(l);
            lessonsText += std::string(l == 0 ? "" : ",") + "{\"lessonID\":\"" + writtenID + "\",\"isComplete\":" +
                           (l % 2 == 0 ? "true" : "false") + ",\"accuracy\":" + std::to_string(l * 2) +
                           ",\"updated\":false,\"updateTime\":" + std::to_string(1700000000 + l) + "}";
        }
        journey->categories.insertOrAssign(category->categoryID, category);
        // The expected text follows the order of insertion, with CAT_10 after CAT_9, so the map
        // has to be written in that order and not sorted by key.
        categoriesText += std::string(c == 0 ? "" : ",") + "\"" + category->categoryID + "\":{\"categoryID\":\"" +
                          category->categoryID + "\",\"categoryWordCount\":0,\"challenges\":{},\"gameData\":" +
                          "{\"playCount\":0,\"recordStreak\":0,\"highScore\":0},\"completedLessons\":[" + lessonsText +
                          "],\"wordData\":[]}";
    }
    store().userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    store()._saveUserData(false, false, nullptr);

    const std::string text = read(store().userFilePath());
    const std::string journeysText =
        R"("userJourneys":{"journeys":{"ENG_FRE":{"journeyID":"","languageID":"","targetLanguage":"",)"
        R"("difficultyLevel":"","progress":0.25,"wordCount":0,"xpScore":0,"categories":{)" +
        categoriesText + R"(},"savedWords":[]}}},"userStreaks":{"noStreaks":0,"userStreaks":[]},)";
    EXPECT_NE(text.find(journeysText), std::string::npos);
    // The first newline found is also the last character, which rules out both a line break inside
    // the record and a second one at its end.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, ended once";
    EXPECT_TRUE(text.starts_with(R"({"userProfile":{"userID":"learner-1",)"));
    EXPECT_TRUE(text.ends_with(R"(,"institutionLogoURL":""}})" "\n"));

    // Read back and saved again, the history gives the same bytes.
    resetStores();
    store().startSession();
    store()._saveUserData(false, false, nullptr);
    EXPECT_EQ(read(store().userFilePath()), text);
}

// A save writes the categories that read as at the last save from the text it kept of them; whatever
// changed in one since, and however, shows in the file just as a full write of the record shows it.
TEST_F(UserFile, EveryChangeInACategoryShowsInTheNextSave) {
    store().startSession();
    store().userData() = learner();
    auto journey = std::make_shared<UserJourneyDataModel>();
    for (int c = 0; c < 3; ++c) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        for (int l = 0; l < 4; ++l) {
            category->completedLessons.emplace_back(category->categoryID + "_L" + std::to_string(l), true, 80);
        }
        auto challenge = std::make_shared<UserChallengeDataModel>();
        challenge->challengeID = category->categoryID + "_CH";
        challenge->starScore = 2;
        category->challenges.insertOrAssign(challenge->challengeID, challenge);
        auto word = std::make_shared<UserKnownWordDataModel>();
        word->wordID = category->categoryID + "_W";
        category->wordData.push_back(word);
        journey->categories.insertOrAssign(category->categoryID, category);
    }
    store().userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    // This first save gives the later ones something to start from: each change below is made to a
    // record that has already been written once.
    store()._saveUserData(false, false, nullptr);

    // The return type has to be a reference. With plain auto the lambda would hand out a copy of
    // the map, and entries added or erased through it would be lost.
    auto journeys = [&]() -> auto& { return store().userData()->userJourneys->journeys; };
    // Returns a pointer to the category in the live record, so edits through it count. An unknown
    // ID would add an empty entry, so callers name only categories that are there at that moment.
    auto category = [&](const std::string& id) { return journeys()["ENG_FRE"]->categories[id]; };
    // The record as a full write gives it, with the file's empty session.
    auto fullWrite = [&] {
        // Only the copy gets the empty session; the live record keeps its own for the save that
        // follows.
        UserDataModel record = *store().userData();
        record.userSession = std::make_shared<UserSessionDataModel>();
        return engine::json::toJson(record) + "\n";
    };
    // The changes run in this order on one record and build on each other. CAT_0 is edited before
    // it is taken out, and CAT_1 is put into a second journey before the last change edits it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a lesson's accuracy", [&] { category("CAT_1")->completedLessons[2].accuracy = 35; }},
        {"a lesson's completion and time",
         [&] {
             auto& lesson = category("CAT_0")->completedLessons[0];
             lesson.isComplete = false;
             lesson.updated = true;
             lesson.updateTime = 1700000000;
         }},
        {"a lesson added",
         [&] { category("CAT_2")->completedLessons.emplace_back("CAT_2_L9", true, 100); }},
        {"a lesson taken out",
         [&] { category("CAT_1")->completedLessons.erase(category("CAT_1")->completedLessons.begin()); }},
        {"a challenge's stars", [&] { category("CAT_0")->challenges["CAT_0_CH"]->starScore = 3; }},
        {"a challenge added",
         [&] { category("CAT_0")->challenges.insertOrAssign("CAT_0_CH2", std::make_shared<UserChallengeDataModel>()); }},
        {"the game's high score", [&] { category("CAT_2")->gameData->highScore = 1200; }},
        {"the game record replaced", [&] { category("CAT_2")->gameData = std::make_shared<UserGameDataModel>(); }},
        {"a word marked learned", [&] { category("CAT_1")->wordData[0]->greyed = true; }},
        {"a word id that needs escapes", [&] { category("CAT_1")->wordData[0]->wordID = "caf\xC3\xA9 \"1\""; }},
        {"the word count", [&] { category("CAT_0")->categoryWordCount = 12; }},
        {"a category added",
         [&] {
             auto added = std::make_shared<UserCategoryDataModel>();
             added->categoryID = "CAT_9";
             journeys()["ENG_FRE"]->categories.insertOrAssign(added->categoryID, added);
         }},
        {"a category taken out", [&] { journeys()["ENG_FRE"]->categories.erase("CAT_0"); }},
        // Records read back from the file: every part is new, then one of them changes.
        {"the journeys as read back, then a lesson",
         [&] {
             store().userData()->userJourneys = store().getOfflineLocalUserData()->userJourneys;
             category("CAT_2")->completedLessons[1].accuracy = 1;
         }},
        {"a second journey sharing a category",
         [&] {
             auto second = std::make_shared<UserJourneyDataModel>();
             // Both journeys now point to the same category object, so the next change, made
             // through ENG_FRE, has to show in the file under ENG_SPA as well.
             second->categories.insertOrAssign("CAT_1", category("CAT_1"));
             journeys().insertOrAssign("ENG_SPA", second);
         }},
        {"the shared category changed", [&] { category("CAT_1")->completedLessons[0].accuracy = 64; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const std::string before = read(store().userFilePath());
        change();
        // Taken after the change and before the save, so it describes just the record that the
        // save is given.
        const std::string expected = fullWrite();
        // A change that left the text as it was would let the test pass even if the save wrote
        // nothing.
        ASSERT_NE(expected, before) << "the change is one that a full write shows";
        store()._saveUserData(false, false, nullptr);
        EXPECT_EQ(read(store().userFilePath()), expected);
    }
}

TEST_F(UserFile, KillsInTheMiddleOfSavesLoseNothingAndLeaveNoCopies) {
    const std::string credentialFile = path("credentials.json");
    // A fixed seed gives the same delays on each run, though where in a save the kill falls still
    // depends on the machine.
    std::mt19937 random(7);
    int32_t copiesSeen = 0;
    {
        // After a fork the child's memory is its own, so credentials kept in memory would not
        // reach the parent. Both processes therefore open the same credential file.
        engine::platform::CredentialStore::setCurrent(
            std::make_shared<engine::platform::FileCredentialStore>(credentialFile));
        store().startSession();
        store().userData() = learner("0");
        // Name and session both start as "0", because std::stoi() throws on text that is not a
        // number and each later round parses what it finds.
        store().userData()->userSession->sessionID = "0";
        store()._saveUserData(false, false, nullptr);
        engine::platform::CredentialStore::setCurrent(credentials);
    }
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child does not leave this block: the save loop has no exit, so the process ends by
        // the signal and does not run the parent's checks or the rest of the tests.
        if (child == 0) {
            engine::platform::CredentialStore::setCurrent(
                std::make_shared<engine::platform::FileCredentialStore>(credentialFile));
            auto& saving = UserDataManager::instance();
            saving.startSession();
            const auto stored = saving.userData()->userProfile->firstName;
            // The stored name was copied before the record is replaced here. learner() also sets
            // the session to "sid-1", which the loop overwrites before its first save, so these
            // saves write only numbers.
            saving.userData() = learner(stored.value_or("0"));
            auto journey = std::make_shared<UserJourneyDataModel>();
            // Four thousand categories make each save take longer, which gives the kill a better
            // chance of landing inside one.
            for (int l = 0; l < 4000; ++l) {
                auto category = std::make_shared<UserCategoryDataModel>();
                category->categoryID = "C" + std::to_string(l);
                journey->categories.insertOrAssign(category->categoryID, category);
            }
            saving.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
            // Numbering goes on from the save the file holds, so a later save always has a larger number.
            for (int save = std::stoi(saving.userData()->userProfile->firstName.value_or("0")) + 1;; ++save) {
                // Each save a new name and a new session, so file and credentials tell which save they hold.
                saving.userData()->userProfile->firstName = std::to_string(save);
                saving.userData()->userSession->sessionID = std::to_string(save);
                saving._saveUserData(false, false, nullptr);
            }
        }
        // Waits from 20 up to just under 50 milliseconds, a different time in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + random() % 30000));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the folder is looked at, so nothing
        // is still writing, and it leaves no zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Counted before the next start, because that start is expected to remove the copies.
        copiesSeen += static_cast<int32_t>(temporaryCopiesIn(dataFolder).size());

        resetStores();
        engine::platform::CredentialStore::setCurrent(
            std::make_shared<engine::platform::FileCredentialStore>(credentialFile));
        store().startSession();
        EXPECT_TRUE(temporaryCopiesIn(dataFolder).empty());
        EXPECT_FALSE(exists(store().userFilePath() + ".bad1"));
        const auto& profile = *store().userData()->userProfile;
        ASSERT_TRUE(profile.firstName.has_value()) << "a whole learner record after every kill";
        // The file is written first: the credentials hold the file's save or an earlier one.
        const std::string session = store().userData()->userSession->sessionID;
        // The file is written with an empty session, so this number comes from the credentials. A
        // kill between the two writes leaves name 18 with session 17, which is allowed; session 19
        // beside name 18 would mean the credentials went first.
        EXPECT_LE(std::stoi(session), std::stoi(*profile.firstName));
        engine::platform::CredentialStore::setCurrent(credentials);
    }
    // Recorded and not asserted, since how many kills leave a copy depends on timing. A zero says
    // that no round put the clean-up to the test.
    RecordProperty("temporaryCopiesLeftByKills", copiesSeen);
}

}  // namespace
