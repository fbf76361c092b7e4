// What follows a server save, the offline mode and the upload of journeys kept offline.

#include "tests/app/data/journeys/JourneyTestFixture.h"

using namespace journeytest;
using engine::net::Outcome;
using quorvia::server::Fault;
using quorvia::server::Service;

using JourneysSave = JourneyServerTest;

// The case table covers each way a save can end, and every case runs through the same lesson
// update. A lost connection counts as saved: the callback runs and no error panel shows. An error
// status, with or without a body, shows the panel and the callback does not run. In both
// situations the marker for unsent journeys is up afterwards.
TEST_F(JourneysSave, ConnectionErrorCountsAsSavedOfflineButAnErrorStatusIsAFailure) {
    struct Case {
        std::string name;
        bool reachable;
        std::optional<Fault> fault;
        // The marker before the save. It matters most in the last case, where it starts as true
        // and a successful save has to bring it to false.
        bool unsentBefore;
        bool saved;
        bool unsentAfter;
    };
    const std::vector<Case> cases = {
        {"no connection", false, std::nullopt, false, true, true},
        // A save that did not reach the server's store keeps the marker it set when it left.
        {"error status without body", true, Fault::error(500, ""), false, false, true},
        {"error status without body, journeys unsent", true, Fault::error(503, ""), true, false, true},
        {"error status with body", true, Fault::error(400, R"({"error":"refused"})"), false, false, true},
        {"success clears the marker", true, std::nullopt, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings get the address of this case before the new client is made, so the client
        // starts out against the right server.
        GameSettingsManager::instance().setGameDataSettings(
            settingsFor(c.reachable ? server->baseAddress() : unreachableBase()));
        replaceClient();
        // The marker outlives a case, so each one sets it explicitly. The first case leaves it up,
        // for example, while the second has to start with it down.
        if (c.unsentBefore) store().markUnsentJourneys();
        else store().clearUnsentJourneys();
        if (c.fault) server->faults().setNext(path(Service::Journey, "updatev20"), *c.fault);
        // Read before the save, because a reply can carry a new stamp. The unreachable case
        // compares the file with this value.
        const int32_t stampBefore = store().userData()->userProfile->lastActive;

        int32_t calls = 0;
        store().onLessonUpdate("L1", false, 0, {}, [&] { ++calls; });
        // A failed save never runs the callback, so the wait also ends on the error panel.
        ASSERT_TRUE(driveUntil([&] { return calls > 0 || errorPanelShown(); }));
        // The wait stops at the first sign of a result. Settling before the checks gives a second
        // callback, or a panel on top of a callback, the chance to show up.
        settle();

        EXPECT_EQ(calls, c.saved ? 1 : 0);
        EXPECT_EQ(errorPanelShown(), !c.saved);
        EXPECT_EQ(store().hasUnsentJourneys(), c.unsentAfter);
        // The next login honours the marker like the offline flag.
        EXPECT_EQ(store().hasOfflineProgress(), c.unsentAfter);
        // Whatever the outcome, the file holds the change.
        ASSERT_NE(fileRecord(), nullptr);
        EXPECT_NE(fileRecord()->userJourneys->journeys.find(language)->second->categories.find(categoryA)->second
                      ->completedLessons.size(),
                  0u);
        if (!c.reachable) {
            // No reply: the file keeps the stamp of before the save, no server's.
            EXPECT_EQ(fileRecord()->userProfile->lastActive, stampBefore);
        }
    }

    // The login's own offline flag is the login's to lower.
    store().createOfflineDataFlag();
    // The client of the last case is still in place and reaches the server, so this save succeeds.
    // It lowers the marker for unsent journeys but must leave the offline flag up: the two are
    // separate states, although hasOfflineProgress answers for both.
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L1", false, 0, {}, done); }));
    EXPECT_TRUE(store().containsOfflineData());
    EXPECT_FALSE(store().hasUnsentJourneys());
}

TEST_F(JourneysSave, ProgressMadeOfflineSurvivesAFailedUploadAndTwoRestartsAndReachesTheServer) {
    // Learning without a network.
    GameSettingsManager::instance().setGameDataSettings(settingsFor(unreachableBase()));
    replaceClient();
    // Two saves of the same lesson, first unfinished with 0, then complete with 85. They must end
    // up as one entry, which the count of 1 on the server confirms at the end.
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L1", false, 0, {}, done); }));
    ASSERT_TRUE(run([](auto done) { store().onLessonUpdate("L1", true, 85, wordsOf(categoryA, "L1"), done); }));
    EXPECT_TRUE(store().hasOfflineProgress());
    EXPECT_FALSE(errorPanelShown());
    nlohmann::json before = serverJourneys();
    EXPECT_TRUE(before[language]["categories"][categoryA]["completedLessons"].empty());

    // Stands in for closing and reopening the app. The client goes first, then the manager
    // instance is reset and a session started, so later checks depend on what was kept in the
    // file. From here on the settings point at the reachable server.
    auto restart = [&] {
        engine::destroyImmediate(clients);
        UserDataManager::resetInstanceForTests();
        store().startSession();
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
        clients = engine::GameObject::create("Clients");
        client = addClient<UserDownloadComponent>();
    };
    // Plays the login's upload: it fetches the kept copy and sends its journeys. The optional
    // tells "no answer yet" from an answer of false. The checks are EXPECT because a fatal ASSERT
    // returns without a value and would not compile in a lambda that returns bool.
    auto uploadAtLogin = [&] {
        std::optional<bool> uploaded;
        auto copy = store().getOfflineLocalUserData();
        EXPECT_NE(copy, nullptr);
        if (!copy) return false;
        store().saveJourneyDataFromOffline(copy->userJourneys, [&](bool result) { uploaded = result; });
        EXPECT_TRUE(driveUntil([&] { return uploaded.has_value(); }));
        return uploaded.value_or(false);
    };
    // The login reply: the account as the server knows it, without the offline progress.
    auto loginReply = [&] {
        // Only the profile and session are filled in, so the journeys of the reply stay empty.
        // That makes it visible whether the store kept the offline record or took the reply.
        auto reply = std::make_shared<UserDataModel>();
        reply->userProfile->userID = ana.id;
        reply->userProfile->selectedLanguage->learningJourneyLanguage->languageID = language;
        reply->userSession->sessionID = ana.sessionID;
        reply->userSession->sessionKey = ana.sessionKey;
        return reply;
    };
    auto fileLesson = [] {
        auto file = fileRecord();
        // Each level is looked up before it is dereferenced, since a missing language or category
        // is a valid answer here, returned as an empty optional. The lesson itself is returned as
        // a copy and does not depend on the file record.
        if (!file || !file->userJourneys->journeys.contains(language)) return std::optional<UserLessonDataModel>();
        auto& categories = file->userJourneys->journeys.find(language)->second->categories;
        if (!categories.contains(categoryA)) return std::optional<UserLessonDataModel>();
        for (const auto& lesson : categories.find(categoryA)->second->completedLessons) {
            if (lesson.lessonID == "L1") return std::optional(lesson);
        }
        return std::optional<UserLessonDataModel>();
    };

    // Restart one; the login's upload fails, the login goes on with the server's record.
    restart();
    ASSERT_TRUE(store().hasOfflineProgress());
    server->faults().setNext(path(Service::Journey, "updatefromofflinev20"), Fault::error(503, ""));
    EXPECT_FALSE(uploadAtLogin());
    // The reply has no journeys, but the upload failed and the flag is still up, so the lesson in
    // the file has to survive this call.
    store().setUserData(loginReply());
    EXPECT_TRUE(store().hasOfflineProgress());
    ASSERT_TRUE(fileLesson());
    EXPECT_TRUE(fileLesson()->isComplete);

    // Restart two: still there.
    restart();
    EXPECT_TRUE(store().hasOfflineProgress());
    ASSERT_TRUE(fileLesson());
    EXPECT_EQ(fileLesson()->accuracy, 85);

    // The next successful login uploads it and lowers the flag.
    EXPECT_TRUE(uploadAtLogin());
    // The successful upload lowers the flag by itself, before any login reply is handed to the
    // store.
    EXPECT_FALSE(store().hasOfflineProgress());
    nlohmann::json journeys = serverJourneys();
    const auto& onServer = journeys[language]["categories"][categoryA]["completedLessons"];
    ASSERT_EQ(onServer.size(), 1u);
    EXPECT_EQ(onServer[0]["lessonID"], "L1");
    EXPECT_EQ(onServer[0]["isComplete"], true);
    EXPECT_EQ(onServer[0]["accuracy"], 85);
    // One request for the upload that got the 503 and one for the upload that succeeded. The saves
    // made offline do not count here.
    EXPECT_EQ(server->recorder().requestsTo(path(Service::Journey, "updatefromofflinev20")).size(), 2u);

    // From now on the login reply is the record to keep.
    auto reply = loginReply();
    store().setUserData(reply);
    // The same kind of reply left the offline lesson alone while the flag was up. With the flag
    // down, its empty journeys replace the record in memory.
    EXPECT_TRUE(store().userData()->userJourneys->journeys.empty());
}

TEST_F(JourneysSave, TheOfflineUploadWithoutAClientReportsFailureAndKeepsTheFlag) {
    store().createOfflineDataFlag();
    engine::destroyImmediate(clients);
    // The new object has no download component, so the store finds no client to upload with.
    clients = engine::GameObject::create("Clients");
    std::optional<bool> uploaded;
    store().saveJourneyDataFromOffline(store().getOfflineLocalUserData()->userJourneys,
                                       [&](bool result) { uploaded = result; });
    // An empty optional does not equal false, so this also proves that the callback ran, and that
    // it ran before the call returned.
    EXPECT_EQ(uploaded, false);
    EXPECT_TRUE(store().containsOfflineData());
}

// The flag alone does not protect the kept journeys. The reply carries Ben's user ID, so its empty
// journeys must win even though the flag is up.
TEST_F(JourneysSave, KeptJourneysOfAnotherLearnerDoNotReplaceTheLoginReply) {
    store().createOfflineDataFlag();
    auto reply = std::make_shared<UserDataModel>();
    reply->userProfile->userID = ben.id;
    store().setUserData(reply);
    EXPECT_TRUE(store().userData()->userJourneys->journeys.empty());
}

// ---- the save reply and the profile save while offline ----

TEST_F(JourneyFakeClientTest, TheLastActiveStampIsReplacedOnlyByAReplyThatCarriesIt) {
    struct Case {
        std::string reply;
        std::optional<int32_t> fileStamp;  // none: the file keeps the stamp written before the request
    };
    for (const Case& c : {Case{R"({"updateTime":1234})", 1234}, Case{"{}", std::nullopt},
                          Case{R"({"updateTime":null})", std::nullopt}, Case{"", std::nullopt},
                          Case{"not json", std::nullopt}, Case{R"({"other":5})", std::nullopt}}) {
        SCOPED_TRACE(c.reply);
        client->calls.clear();
        // Put back to 1000 for each case, because the first one leaves 1234 behind and would hide
        // a later reply that wrongly changed the stamp.
        store().userData()->userProfile->lastActive = 1000;
        int32_t calls = 0;
        store().onLessonUpdate("L1", false, 0, {}, [&] { ++calls; });
        ASSERT_EQ(client->calls.size(), 1u);
        // Every reply arrives as a success, even the empty one and the one that is not JSON. The
        // callback must run each time, and only the number 1234 may replace the 1000 in the file.
        client->calls[0].completion(Outcome::Success, c.reply);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(fileRecord()->userProfile->lastActive, c.fileStamp.value_or(1000));
    }
}

TEST_F(JourneyFakeClientTest, OfflineAProfileSaveWithoutConnectionIsALocalSuccessAndTheNextOneSendsItAgain) {
    int32_t calls = 0;
    // Online, the same outcome is a failure.
    store().onToggleMusic(false, [&] { ++calls; });
    client->calls.back().completion(Outcome::ConnectionError, "");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client->errorPanels, 1);

    store().createOfflineDataFlag();
    store().onToggleMusic(false, [&] { ++calls; });
    client->calls.back().completion(Outcome::ConnectionError, "");
    EXPECT_EQ(calls, 1);
    // Still 1, from the online attempt above. With the offline flag up, the same connection error
    // runs the callback and adds no panel.
    EXPECT_EQ(client->errorPanels, 1);
    EXPECT_FALSE(fileRecord()->userProfile->audioMusic);

    // An answer with an error status is still a failure offline.
    store().onToggleSFX(false, [&] { ++calls; });
    ASSERT_EQ(client->calls.back().kind, "profile");
    // The request carries the whole profile, not just the changed setting. Music was switched off
    // in the earlier saves that never got through, so it travels along with the sound effects.
    const auto sent = engine::json::fromJson<UserProfileDataModel>(client->calls.back().json);
    ASSERT_TRUE(sent.ok());
    EXPECT_FALSE(sent->audioMusic);
    EXPECT_FALSE(sent->audioSFX);
    client->calls.back().completion(Outcome::ProtocolError, "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client->errorPanels, 2);
}
