/*
 * Follows the user store through its life on disk: first start, save, restart, broken files,
 * log-out and the small side files. A save writes the user file first and then hands the request
 * to a client; the fake client here keeps each request's completion, so a test decides when and
 * how the server answers. The tests then compare the file text, the credential store, the unsent
 * marker and the number of callbacks. Session values belong in the credential store and the file
 * holds them empty, which is why many tests look at both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

using engine::net::Outcome;

namespace {

// Records every server save with what the user file held at that moment; the test finishes them.
class FakeSaveClient : public engine::Component, public UserDataManagerClient {
public:
    // fileAtCall and lastActiveAtCall are copies taken when the request is made. They let a test
    // prove afterwards that the file was written before the new time stamp was set, which the live
    // record can no longer show.
    struct Call {
        std::string kind;
        std::string json;
        std::string fileAtCall;
        int32_t lastActiveAtCall = 0;
        SaveCompletion completion;
    };

    void syncProfileToServer(const std::string& profileJson, SaveCompletion completion) override {
        record("profile", profileJson, std::move(completion));
    }
    void syncJourneyToServer(const std::string& journeysJson, SaveCompletion completion) override {
        record("journeys", journeysJson, std::move(completion));
    }
    void showErrorPanel() override { ++errorPanels; }

    std::vector<Call> calls;
    int32_t errorPanels = 0;

private:
    // Runs inside the store's save, before any reply, so the file is read in exactly the state the
    // request finds it. A missing file is recorded as empty text.
    void record(const std::string& kind, const std::string& json, SaveCompletion completion) {
        const auto& store = UserDataManager::instance();
        calls.push_back({kind, json, engine::platform::Files::readText(store.userFilePath()).value_or(""),
                         store.userData()->userProfile->lastActive, std::move(completion)});
    }
};

// A signed-in record with the password and both session values in clear. The values are
// distinctive, so searching the file text for them shows whether one leaked into it.
std::shared_ptr<UserDataModel> learner() {
    auto data = std::make_shared<UserDataModel>();
    data->userProfile->userID = "learner-1";
    data->userProfile->password = "hunter2";
    data->userProfile->sourceLanguage = "FRE";
    data->userSession->sessionID = "sid-123";
    data->userSession->sessionKey = "skey-456";
    return data;
}

// Gives null when the text cannot be read as a record; tests that dereference the result directly
// rely on the file being whole.
std::shared_ptr<UserDataModel> parse(const std::string& text) {
    auto read = engine::json::fromJson<std::shared_ptr<UserDataModel>>(text);
    return read ? *read : nullptr;
}

}  // namespace

using UserStore = StoreTest;

TEST_F(UserStore, FirstStartWritesTheDefaultRecordAsOneLine) {
    auto& store = UserDataManager::instance();
    EXPECT_EQ(store.userFilePath(), dataFolder + "/" + prefix + "ZQUserDataTEMP31July.dat");
    store.startSession();
    const std::string text = read(store.userFilePath());
    expectOneLine(text);
    // The file is the plain JSON of a default record plus one line break, so any extra or changed
    // field in the first write shows up here.
    EXPECT_EQ(text, engine::json::toJson(UserDataModel()) + "\n");
    EXPECT_EQ(store.sourceLanguage, "ENG");
}

TEST_F(UserStore, TheFileHoldsNoPasswordAndEmptySessionValuesWhichTheCredentialStoreKeeps) {
    auto& store = UserDataManager::instance();
    store.startSession();
    // Setting the record also saves it: the file is read next without a separate save call.
    store.setUserData(learner());

    const std::string text = read(store.userFilePath());
    expectOneLine(text);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("sid-123"), std::string::npos);
    EXPECT_EQ(text.find("skey-456"), std::string::npos);
    auto stored = parse(text);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->userProfile->password.has_value());
    EXPECT_EQ(stored->userSession->sessionID, "");
    EXPECT_EQ(stored->userSession->sessionKey, "");
    EXPECT_EQ(credentials->entries().at(store.sessionIDCredentialKey()), "sid-123");
    EXPECT_EQ(credentials->entries().at(store.sessionKeyCredentialKey()), "skey-456");
    // The live record keeps its session; only the password is gone.
    EXPECT_EQ(store.userData()->userSession->sessionID, "sid-123");
    EXPECT_FALSE(store.userData()->userProfile->password.has_value());

    // From here on the record has to come from disk. The file holds empty session values, so the
    // ones expected below can only have come from the credential store.
    resetStores();
    auto& restarted = UserDataManager::instance();
    restarted.startSession();
    EXPECT_EQ(restarted.userData()->userProfile->userID, "learner-1");
    EXPECT_EQ(restarted.userData()->userSession->sessionID, "sid-123");
    EXPECT_EQ(restarted.userData()->userSession->sessionKey, "skey-456");
    EXPECT_EQ(restarted.sourceLanguage, "FRE");
    ASSERT_TRUE(restarted.getOfflineLocalUserData());
    EXPECT_EQ(restarted.getOfflineLocalUserData()->userSession->sessionKey, "skey-456");
}

TEST_F(UserStore, AnOldFileWithClearValuesIsReadAndRewrittenAtOnce) {
    auto& store = UserDataManager::instance();
    auto old = learner();
    // Written around the store, because its own save would strip the password and session values
    // that this test needs in the file.
    write(store.userFilePath(), engine::json::toJson(*old) + "\n");
    // Proves that the password was in the file before the start, so its absence later is the work
    // of startSession.
    ASSERT_NE(read(store.userFilePath()).find("hunter2"), std::string::npos);

    store.startSession();
    EXPECT_EQ(store.userData()->userSession->sessionID, "sid-123");
    EXPECT_FALSE(store.userData()->userProfile->password.has_value());
    const std::string text = read(store.userFilePath());
    expectOneLine(text);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("sid-123"), std::string::npos);
    EXPECT_EQ(credentials->entries().at(store.sessionIDCredentialKey()), "sid-123");
}

TEST_F(UserStore, CredentialStoreValuesWinOverTheFiles) {
    auto& store = UserDataManager::instance();
    // Only the session ID is placed in the credential store. The session key then has to come from
    // the file, which shows that the two values are settled one by one and not as a pair.
    credentials->set(store.sessionIDCredentialKey(), "from-store");
    write(store.userFilePath(), engine::json::toJson(*learner()) + "\n");
    store.startSession();
    EXPECT_EQ(store.userData()->userSession->sessionID, "from-store");
    EXPECT_EQ(store.userData()->userSession->sessionKey, "skey-456");
}

TEST_F(UserStore, AnUnreadableUserFileIsMovedAsideAndTheSessionStartsAfresh) {
    const std::string full = engine::json::toJson(*learner());
    // A record cut in half, an empty file, and the word null, which is valid JSON but yields no
    // record. All three have to be treated alike.
    for (const std::string& broken : {full.substr(0, full.size() / 2), std::string(""), std::string("null")}) {
        SCOPED_TRACE(broken);
        resetStores();
        auto& store = UserDataManager::instance();
        // Each pass expects the broken file under the suffix .bad1, so the one left by the pass
        // before has to be gone first.
        engine::platform::Files::deleteFile(store.userFilePath() + ".bad1");
        write(store.userFilePath(), broken);
        store.startSession();
        // The broken text is kept byte for byte under the new name, while the user file itself is
        // replaced by a default record.
        EXPECT_EQ(read(store.userFilePath() + ".bad1"), broken);
        EXPECT_EQ(read(store.userFilePath()), engine::json::toJson(UserDataModel()) + "\n");
        EXPECT_FALSE(store.userData()->userProfile->userID.has_value());
        EXPECT_EQ(store.sourceLanguage, "ENG");
    }
}

TEST_F(UserStore, ASaveWithoutClientStaysLocalAndCallsBackAtOnce) {
    engine::testing::Harness harness;
    auto& store = UserDataManager::instance();
    store.startSession();
    store.userData()->userProfile->firstName = "Ada";
    int32_t calls = 0;
    // Asks for both server saves with no client attached. The file is still written, and the
    // callback runs before the call returns, so a waiting caller is not left hanging.
    store._saveUserData(true, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_NE(read(store.userFilePath()).find("\"Ada\""), std::string::npos);
    EXPECT_TRUE(harness.logContains("Attempting to save with no UserDownloadComponent attached"));
    // The time stamp changes only when a request goes out, so a purely local save leaves it at 0.
    EXPECT_EQ(store.userData()->userProfile->lastActive, 0);
}

class UserStoreSave : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        client = engine::GameObject::create("Client")->addComponent<FakeSaveClient>();
        store().startSession();
        // A recognisable old stamp: finding 77 in the file means it was written before the save
        // set a new one.
        store().userData()->userProfile->lastActive = 77;
        // The store gets a reference to the component, not ownership, so destroying the game
        // object leaves the store without a usable client.
        store().downloadComponent = engine::Ref<FakeSaveClient>(client);
    }
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }
    static UserDataManager& store() { return UserDataManager::instance(); }

    std::unique_ptr<engine::testing::Harness> harness;
    // Not owned by the fixture: the component lives with its game object. A test that destroys the
    // object has to copy what it needs from calls beforehand.
    FakeSaveClient* client = nullptr;
};

TEST_F(UserStoreSave, FileFirstThenOneServerSaveThenTheCallback) {
    int32_t calls = 0;
    // The flags are profile first, then journeys, so this save sends the journeys only.
    store()._saveUserData(false, true, [&] { ++calls; });

    ASSERT_EQ(client->calls.size(), 1u);
    const auto& call = client->calls[0];
    EXPECT_EQ(call.kind, "journeys");
    // The file was written before the request, with the previous stamp; the request has the new one.
    EXPECT_EQ(parse(call.fileAtCall)->userProfile->lastActive, 77);
    // The lower bound leaves five seconds for a slow run between setting the stamp and this check.
    EXPECT_GE(call.lastActiveAtCall, UserDataManager::getEpochTime() - 5);
    EXPECT_EQ(call.json, engine::json::toJson(*store().userData()->userJourneys));
    // The callback waits for the reply; until the completion runs, the caller has not been told
    // anything.
    EXPECT_EQ(calls, 0);

    // The reply's updateTime replaces the local stamp and is written to the file, so the file goes
    // from 77 to 123 over one save.
    call.completion(Outcome::Success, R"({"updateTime":123})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parse(read(store().userFilePath()))->userProfile->lastActive, 123);
    // Writing the server's stamp to the file must not start another request, or each reply would
    // cause the next save.
    EXPECT_EQ(client->calls.size(), 1u);
}

// The journeys save sends the categories' texts that the file's write kept; after a change in one of
// them the request still carries what a full write of the journeys gives.
TEST_F(UserStoreSave, AJourneysSaveSendsTheJourneysAsAFullWriteGivesThem) {
    auto journey = std::make_shared<UserJourneyDataModel>();
    for (const char* id : {"CAT_A", "CAT_B"}) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = id;
        category->completedLessons.emplace_back(std::string(id) + "_L1", true, 80);
        journey->categories.insertOrAssign(id, category);
    }
    store().userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    store()._saveUserData(false, true, nullptr);
    // Both categories are changed in place, without telling the store. Texts kept from the first
    // save are now out of date for each of them, so reusing one unchecked would send old data.
    journey->categories["CAT_B"]->completedLessons[0].accuracy = 40;
    journey->categories["CAT_A"]->wordData.push_back(std::make_shared<UserKnownWordDataModel>());
    store()._saveUserData(false, true, nullptr);

    ASSERT_EQ(client->calls.size(), 2u);
    // Guards the comparison below: if both requests were equal, the change would not have reached
    // the server.
    EXPECT_NE(client->calls[1].json, client->calls[0].json);
    EXPECT_EQ(client->calls[1].json, engine::json::toJson(*store().userData()->userJourneys));
    EXPECT_NE(client->calls[1].json.find(R"("CAT_B_L1","isComplete":true,"accuracy":40,)"), std::string::npos);
}

TEST_F(UserStoreSave, BothFlagsPostTheProfileOnly) {
    // With both flags set the profile wins and no second request follows for the journeys.
    store()._saveUserData(true, true, nullptr);
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "profile");
    // Looks for a password with a text value; a null or absent password passes.
    EXPECT_EQ(client->calls[0].json.find("password\":\""), std::string::npos);
}

TEST_F(UserStoreSave, NoFlagsCallsBackWithoutRequest) {
    int32_t calls = 0;
    // Nothing is to be sent, so the callback runs at once even though a client is attached.
    store()._saveUserData(false, false, [&] { ++calls; });
    EXPECT_TRUE(client->calls.empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(UserStoreSave, ServerSaveOutcomes) {
    struct Case {
        bool profile;
        Outcome outcome;
        std::string body;
        bool succeeds;
        bool unsentJourneys = false;  // a journeys save that did not reach the server before
    };
    // Being offline is accepted for a journeys save, but for a profile save only when unsent
    // journeys are already marked. A refusal by the server fails in either case, marker or not.
    const std::vector<Case> cases = {
        {false, Outcome::Success, "", true},
        {false, Outcome::ConnectionError, "", true},  // offline: learning goes on
        {false, Outcome::ProtocolError, R"({"error":"no"})", false},
        {true, Outcome::Success, R"({"updateTime":5})", true},
        {true, Outcome::ConnectionError, "", false},
        {true, Outcome::ConnectionError, "", true, true},  // working offline through the marker
        {true, Outcome::ProtocolError, "oops", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile ? "profile " : "journeys ") + std::string(engine::net::outcomeName(c.outcome)));
        client->calls.clear();
        client->errorPanels = 0;
        // A journeys save sets the marker itself and a failed one leaves it set. Without this
        // reset, the profile case that expects a failure offline could inherit the marker and
        // succeed.
        store().clearUnsentJourneys();
        if (c.unsentJourneys) store().markUnsentJourneys();
        int32_t calls = 0;
        store()._saveUserData(c.profile, !c.profile, [&] { ++calls; });
        ASSERT_EQ(client->calls.size(), 1u);
        client->calls[0].completion(c.outcome, c.body);
        // Each case ends in exactly one of two ways: one callback and no panel, or one panel and
        // no callback.
        EXPECT_EQ(calls, c.succeeds ? 1 : 0);
        EXPECT_EQ(client->errorPanels, c.succeeds ? 0 : 1);
    }
}

TEST_F(UserStoreSave, ADestroyedClientLeavesTheSaveLocal) {
    // The store still holds its reference, but the object behind it is gone. The save has to
    // notice this and finish as if no client had been attached.
    engine::destroyImmediate(client->gameObject());
    int32_t calls = 0;
    store()._saveUserData(false, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(StoreTest, LogOutDropsTheLearnerAndTheContentButKeepsTheSideFiles) {
    engine::testing::Harness harness;
    auto& store = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    store.startSession();
    store.setUserData(learner());
    content.setSourceLanguages(std::make_shared<SourceLanguagesDataModel>());
    content.setAppText(std::make_shared<AppTextDataModel>());
    content.setLanguages(std::make_shared<LanguagesDataModel>());
    content.changeLanguage(std::make_shared<CategoriesDataModel>());
    // The three side files are created before the log-out, so the checks below show that they
    // outlived it and were not merely made again.
    store.createOfflineDataFlag();
    store.createCentreIDData(CentreIDDataModel("C-1"));
    store.setStoredBundleVersion();
    // Holding the old record keeps its address in use, so the inequality checked later really
    // means a new object.
    auto before = store.userData();

    store.logOut();

    EXPECT_FALSE(exists(store.userFilePath()));
    for (const auto& file : {content.sourceLanguagesFilePath(), content.appTextFilePath(), content.languagesFilePath(),
                             content.categoriesFilePath()}) {
        EXPECT_FALSE(exists(file)) << file;
    }
    EXPECT_FALSE(content.sourceLanguagesData());
    EXPECT_TRUE(exists(store.offlineFlagFilePath()));
    EXPECT_TRUE(exists(store.centreIDFilePath()));
    EXPECT_TRUE(exists(store.bundleVersionFilePath()));
    EXPECT_EQ(store.sourceLanguage, "ENG");
    // The session values have to leave the credential store too, or the next start would put them
    // back into the fresh record.
    EXPECT_TRUE(credentials->entries().empty());
    EXPECT_NE(store.userData(), before);
    EXPECT_FALSE(store.userData()->userProfile->userID.has_value());

    // A save after the log-out cannot bring the learner back.
    store._saveUserData(false, false, nullptr);
    EXPECT_EQ(read(store.userFilePath()).find("learner-1"), std::string::npos);
}

TEST_F(StoreTest, SideFiles) {
    auto& store = UserDataManager::instance();
    EXPECT_EQ(store.bundleVersionFilePath(), dataFolder + "/bundleVersion.dat");
    EXPECT_EQ(store.centreIDFilePath(), dataFolder + "/centreID.dat");
    EXPECT_EQ(store.offlineFlagFilePath(), dataFolder + "/offlineFlag.dat");

    // No centre file exists yet; the read gives empty text instead of failing.
    EXPECT_EQ(store.getCachedCentreID(), "");
    EXPECT_FALSE(store.containsCentreIDData());
    store.createCentreIDData(CentreIDDataModel("CENTRE-9"));
    EXPECT_TRUE(store.containsCentreIDData());
    EXPECT_EQ(read(store.centreIDFilePath()), "{\"centreID\":\"CENTRE-9\"}\n");
    EXPECT_EQ(store.getCachedCentreID(), "CENTRE-9");
    // A file with nothing but a line break exists but holds no ID, and reads the same as a missing
    // one.
    write(store.centreIDFilePath(), "\n");
    EXPECT_EQ(store.getCachedCentreID(), "");

    // No version has been stored in this test, yet the read returns one and leaves it in the file,
    // as the next check shows.
    EXPECT_EQ(store.getStoredBundleVersion().bundleVersion, "6.10.5");
    EXPECT_EQ(read(store.bundleVersionFilePath()), "{\"bundleVersion\":\"6.10.5\"}\n");
    // Once the file exists its value is returned as it is, so 1.0 comes back and is not
    // overwritten.
    write(store.bundleVersionFilePath(), "{\"bundleVersion\":\"1.0\"}\n");
    EXPECT_EQ(store.getStoredBundleVersion().bundleVersion, "1.0");
    store.clearBundleVersion();
    EXPECT_FALSE(exists(store.bundleVersionFilePath()));

    EXPECT_FALSE(store.containsOfflineData());
    store.createOfflineDataFlag();
    // The flag carries no data, only a blank and a line break.
    EXPECT_EQ(read(store.offlineFlagFilePath()), " \n");
    EXPECT_TRUE(store.containsOfflineData());
    // Clearing the offline data also takes the flag away, so the store no longer reports itself as
    // offline.
    store.deleteOfflineLocalUserData();
    EXPECT_FALSE(store.containsOfflineData());
}

TEST(UserStoreClock, EpochTimeIsWholeUtcSeconds) {
    using namespace std::chrono;
    // 01:46:40 UTC on 9 September 2001 is exactly 1000000000 seconds after the start of 1970, so a
    // shift by a time zone would show at once.
    const auto billennium = sys_days{year{2001} / September / 9} + hours{1} + minutes{46} + seconds{40};
    EXPECT_EQ(UserDataManager::epochTimeOf(billennium), 1000000000);
    // 999 milliseconds more still give the same second: the time is cut down, not rounded.
    EXPECT_EQ(UserDataManager::epochTimeOf(billennium + milliseconds{999}), 1000000000);
}

TEST_F(StoreTest, AnEmptySelectedWordIsStoredAsNone) {
    auto& store = UserDataManager::instance();
    store.setSelectedWordID(std::string(""));
    EXPECT_FALSE(store.selectedWordID().has_value());
    store.setSelectedWordID(std::string("W1"));
    EXPECT_EQ(store.selectedWordID(), "W1");
}

namespace {

// Counts the writes that reach the store.
class CountingCredentialStore : public engine::platform::MemoryCredentialStore {
public:
    // Counts each attempt before passing it on, whatever status the memory store returns.
    engine::platform::CredentialStatus set(const std::string& key, const std::string& value) override {
        ++sets;
        return MemoryCredentialStore::set(key, value);
    }
    int32_t sets = 0;
};

}  // namespace

// The marker covers all journeys saves under way together. After the first success one request is
// still out, so it stays; the second ends offline, so it stays again. The third save clears it for
// all of them, because each request carries the complete journeys and so includes what the second
// failed to deliver.
TEST_F(UserStoreSave, AJourneysSaveIsMarkedUnsentUntilEverySaveOnItsWayHasSucceeded) {
    store()._saveUserData(false, true, nullptr);
    // Marked while the request is out: an app that ends now still uploads at the next login.
    EXPECT_TRUE(store().hasUnsentJourneys());
    store()._saveUserData(false, true, nullptr);
    ASSERT_EQ(client->calls.size(), 2u);
    client->calls[0].completion(Outcome::Success, "");
    EXPECT_TRUE(store().hasUnsentJourneys()) << "the second save has not arrived yet";
    client->calls[1].completion(Outcome::ConnectionError, "");
    EXPECT_TRUE(store().hasUnsentJourneys());

    store()._saveUserData(false, true, nullptr);
    client->calls[2].completion(Outcome::Success, "");
    EXPECT_FALSE(store().hasUnsentJourneys());
}

TEST_F(UserStoreSave, TheUnsentMarkerMeansUploadAtLoginNotOffline) {
    store().markUnsentJourneys();
    // The marker alone does not put the app in offline mode, but it does count as progress to
    // upload. Only the flag file, created below, makes containsOfflineData true.
    EXPECT_FALSE(store().containsOfflineData());
    EXPECT_TRUE(store().hasOfflineProgress());
    store().createOfflineDataFlag();
    EXPECT_TRUE(store().containsOfflineData());
}

TEST_F(UserStoreSave, ASaveWhoseScreenHasGoneStillSettlesButDoesNotCallTheScreenBack) {
    int32_t calls = 0;
    store()._saveUserData(false, true, [&] { ++calls; });
    ASSERT_EQ(client->calls.size(), 1u);
    // Copied out because calls belongs to the client and goes away with it on the next line.
    auto completion = client->calls[0].completion;
    engine::destroyImmediate(client->gameObject());

    completion(Outcome::Success, R"({"updateTime":321})");
    // The caller's callback is dropped along with the screen, but the reply is still worked
    // through: the marker is cleared and the stamp 321 reaches the file.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(store().hasUnsentJourneys());
    EXPECT_EQ(parse(read(store().userFilePath()))->userProfile->lastActive, 321);
}

TEST_F(UserStoreSave, AReplyForALearnerWhoLoggedOutChangesNothing) {
    store()._saveUserData(false, true, nullptr);
    // Kept so that the reply can arrive after the log-out has replaced the record that the request
    // was made for.
    auto completion = client->calls[0].completion;
    store().logOut();
    completion(Outcome::Success, R"({"updateTime":321})");
    // 0 is the stamp of the fresh record; 321 here would mean that a late reply had written into
    // another session's data.
    EXPECT_EQ(store().userData()->userProfile->lastActive, 0);
}

TEST_F(UserStoreSave, EveryOperationWithACallbackCallsItOnce) {
    int32_t changed = 0;
    // Even a null journey has to lead to the callback, once.
    store().changeJourney(nullptr, [&] { ++changed; });
    EXPECT_EQ(changed, 1);

    // No app-server client in this fixture's scene: the request cannot be made.
    store().downloadComponent = nullptr;
    // Recording names instead of a count shows both which callback ran and that it ran only once.
    std::vector<std::string> calls;
    store().invalidateAssessment("learner-1", "U1", [&] { calls.push_back("success"); },
                                 [&] { calls.push_back("fail"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
}

TEST_F(StoreTest, SessionValuesAreWrittenOnlyWhenTheyChangeAndOnlyAfterTheFile) {
    auto counting = std::make_shared<CountingCredentialStore>();
    // Has to be in place before the session starts, so that the writes made by the login are
    // counted as well.
    engine::platform::CredentialStore::setCurrent(counting);
    auto& store = UserDataManager::instance();
    store.startSession();
    store.setUserData(learner());
    // The baseline after login; the later checks compare against it, so the number of writes the
    // login itself needs does not matter.
    const int32_t afterLogin = counting->sets;
    EXPECT_EQ(counting->entries().at(store.sessionIDCredentialKey()), "sid-123");
    // Three saves with unchanged session values rewrite the file but must not reach the credential
    // store.
    for (int i = 0; i < 3; ++i) store._saveUserData(false, false, nullptr);
    EXPECT_EQ(counting->sets, afterLogin);

    // A file that cannot be written keeps the credentials where they were: the two stay one save.
    store.userData()->userSession->sessionID = "sid-new";
    // Makes the last step of a file write fail, so the save cannot put the new user file in place.
    engine::platform::Files::setRenameStepForTests([](const std::string&, const std::string&) { return false; });
    store._saveUserData(false, false, nullptr);
    // The hook is shared by all file writes, so it has to be removed before the next save, and
    // before other tests run.
    engine::platform::Files::setRenameStepForTests(nullptr);
    EXPECT_EQ(counting->entries().at(store.sessionIDCredentialKey()), "sid-123");

    // The same save again, now with a working file: the new ID is still waiting in the live record
    // and goes through.
    store._saveUserData(false, false, nullptr);
    EXPECT_EQ(counting->entries().at(store.sessionIDCredentialKey()), "sid-new");
    // Exactly one more write: the changed session ID is stored, the unchanged session key is not,
    // and the failed save made no attempt.
    EXPECT_EQ(counting->sets, afterLogin + 1);
}
