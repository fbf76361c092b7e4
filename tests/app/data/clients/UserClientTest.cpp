// The app server's client of the learner's data: forms, outcomes, own replies, registration with the
// user store, the error panel, and the server's session checks as the client sees them.

#include <gtest/gtest.h>

#include <regex>

#include <map>

#include "app/challenges/HandwritingPredictionDataModel.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace clienttest {
namespace {

using engine::net::Outcome;
using Strings = std::vector<std::string>;

// The content of the photo uploads in this suite; the tests look at the form, the file name and
// the status around it.
const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1, 0xFF, 0xD9};

class UserClient : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        client = addClient<UserDownloadComponent>();
    }
    // Gives the path on the server without the base address, the form in which the recorder and
    // the faults know a request.
    static std::string app(std::string_view name) { return path(Service::App, name); }
    // Returns as soon as the request has arrived, when the client may not have handled the reply
    // yet; callers that need that done call settle() as well.
    bool waitForRequestTo(const std::string& to) {
        return driveUntil([&] { return !server->recorder().requestsTo(to).empty(); });
    }
    // A client built on another base address, beside the first.
    UserDownloadComponent* clientOn(const std::string& base) {
        // The settings must be in place before the component is created, because it takes its
        // addresses from them. They stay changed afterwards, but the first client keeps the
        // address it was built with.
        GameSettingsManager::instance().setGameDataSettings(settingsFor(base));
        return engine::GameObject::create("OtherClient")->addComponent<UserDownloadComponent>();
    }

    UserDownloadComponent* client = nullptr;
};

// Runs each request of the table alone against the server and compares the names of its form
// fields, in order, then the file part, the session and the learner. A few values with a fixed
// form are checked after the loop.
TEST_F(UserClient, EachRequestSendsItsFieldsInOrder) {
    struct Case {
        // Also the key under which the received request is kept for the checks after the loop, so
        // two cases must not share a path.
        std::string path;
        std::function<void(UserDownloadComponent&)> start;
        Strings fields;
        std::string fileName;  // "" for a URL-encoded form
        // Decides whether a multipart form is expected. The assessment audio has a type but leaves
        // fileName empty, because its name holds digits that change and is matched by a pattern at
        // the end.
        std::string fileType;
    };
    // The usual opening of a form. Requests that place these fields elsewhere or leave some out
    // spell out their whole list.
    const Strings signedIn = {"userID", "sessionID", "sessionKey"};
    // Works on a copy, so signedIn stays as it is for the next row, and puts the extra fields
    // behind it.
    auto with = [&](Strings more) {
        Strings all = signedIn;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The tracking case captures this map by reference and runs inside the loop, so the map has to
    // live as long as the table.
    UserDownloadComponent::TrackingMap tracking;
    tracking.insertOrAssign("WRITING", std::make_shared<LessonChallengeTrackingDataModel>("WRITING"));
    tracking.insertOrAssign("LISTENING", std::make_shared<LessonChallengeTrackingDataModel>("LISTENING"));
    const std::vector<Case> cases = {
        {app("saveuserprofile"),
         [](auto& c) { c.syncProfileToServer(engine::json::toJson(*UserDataManager::instance().userData()->userProfile), nullptr); },
         {"userProfileData", "sessionID", "sessionKey", "platform"}, "", ""},
        {app("streaks"), [](auto& c) { c.userStreaks(nullptr, nullptr); }, with({"platform"}), "", ""},
        {app("userphotoupload"), [](auto& c) { c.uploadUserPhoto(jpeg, ana.id); },
         {"userPhoto", "sessionID", "sessionKey", "platform"}, "ana_example_com.jpg", "image/jpeg"},
        {app("requestdeleteaccount"), [](auto& c) { c.requestDeleteAccount(nullptr, nullptr); }, signedIn, "", ""},
        {app("canceldeleteaccount"), [](auto& c) { c.cancelDeleteAccount(nullptr, nullptr); }, signedIn, "", ""},
        {path(Service::Journey, "updatev20"), [](auto& c) {
             // Gives updateTime a known value; it is expected as the text "1700000000" after the
             // loop.
             UserDataManager::instance().userData()->userProfile->lastActive = 1700000000;
             c.syncJourneyToServer("{\"journeys\":{}}", nullptr);
         },
         with({"updateTime", "journeys", "platform", "bundleVersion", "operatingSystem", "deviceModel"}), "", ""},
        {path(Service::Journey, "updatefromofflinev20"), [](auto& c) { c.syncOfflineJourneyToServer({}, nullptr); },
         with({"journeys", "platform", "operatingSystem", "deviceModel"}), "", ""},
        {app("trackuseractivity"), [](auto& c) { c.trackUserActivity("", "", "", "", "scanPindlet"); },
         with({"journeyID", "categoryID", "lessonID", "wordID", "activityID", "bundleVersion", "platform",
               "operatingSystem", "deviceModel", "UI"}), "", ""},
        {app("trackuserlessonchallengeresult"), [&](auto& c) { c.trackLessonChallengeResult("J1", "FOOD", "FOOD_1", tracking); },
         with({"journeyID", "categoryID", "lessonID", "trackingData", "platform"}), "", ""},
        {app("trackuserpointsactivity"), [](auto& c) { c.trackPoints("J1", "FOOD", "", "game", -5); },
         with({"journeyID", "categoryID", "lessonID", "pointsID", "points", "platform", "operatingSystem",
               "deviceModel", "UI"}), "", ""},
        {app("trackassessmentactivity"), [](auto& c) { c.trackAssessmentActivity("A", "U", "D", "G", "I"); },
         with({"assessmentID", "uniqueAssessmentID", "discipline", "grade", "itemID", "platform", "operatingSystem",
               "deviceModel", "UI"}), "", ""},
        {app("setnotifications"), [](auto& c) { c.setNotificationData("N1", "ios", true); },
         with({"notificationID", "platform", "notificationsEnabled"}), "", ""},
        {app("setreferraldata"), [](auto& c) { c.setReferralData("R1"); }, with({"referralID", "platform"}), "", ""},
        {app("joinclass"), [](auto& c) { c.joinClass("QV-DEMO", "Ana", "Lee", nullptr); },
         {"userID", "classID", "firstName", "lastName", "sessionID", "sessionKey", "platform"}, "", ""},
        {path(Service::Homework, "get"), [](auto& c) { c.getHomework(nullptr, nullptr); },
         {"userID", "bundleVersion", "sessionID", "sessionKey", "platform", "languageID"}, "", ""},
        {app("reportissue"), [](auto& c) { c.reportIssue("typo", "ENG_FRE", "FOOD", "FOOD_1", "CHALLENGE_1", "MFL,EAL", nullptr, nullptr); },
         with({"issueID", "languageID", "categoryID", "lessonID", "challengeID", "platform", "contentSets"}), "", ""},
        {app("uploadchallengeimage"), [](auto& c) { c.uploadChallengeImage({0x89, 'P', 'N', 'G'}, "temp_abc", "a", "letters", nullptr, nullptr); },
         {"largeData", "letter", "type", "userID", "languageID", "journeyID", "sessionID", "sessionKey", "platform"},
         "temp_abc_large.png", "image/png"},
        {path(Service::Assessment, "uploadassessmentaudio"),
         [](auto& c) { c.startAssessmentAudioUpload("item1", "0", "U1", {'R', 'I', 'F', 'F'}, nullptr, nullptr); },
         {"audio", "uniqueAssessmentID", "userID", "institutionID", "sessionID", "sessionKey", "platform"}, "", "audio/wav"},
        {path(Service::Assessment, "get-user-audio"), [](auto& c) { c.getAuthAssessmentAudioUploadURL("x.wav", nullptr); },
         {"userAudioURL", "sessionID", "sessionKey"}, "", ""},
    };
    std::map<std::string, ReceivedRequest> sent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Drops the requests of earlier cases, so that the wait and lastTo() see what this case
        // sent.
        server->recorder().clear();
        c.start(*client);
        ASSERT_TRUE(waitForRequestTo(c.path));
        // A copy, since the next round clears the recorder while the checks after the loop still
        // need the request.
        const auto received = lastTo(c.path);
        sent[c.path] = received;
        EXPECT_EQ(received.method, quorvia::server::Method::Post);
        EXPECT_EQ(names(received), c.fields);
        const bool multipart = !c.fileType.empty();
        EXPECT_EQ(received.mediaType(), multipart ? "multipart/form-data" : "application/x-www-form-urlencoded");
        if (multipart) {
            // The file has to be the first part of the form, ahead of the session and the other
            // fields.
            const auto& file = received.form.parts.front();
            ASSERT_TRUE(file.isFile());
            EXPECT_EQ(file.contentType, c.fileType);
            if (!c.fileName.empty()) {
                EXPECT_EQ(file.fileName, c.fileName);
            }
        }
        if (received.form.has("sessionKey")) {
            // The recorder keeps a fingerprint in place of the session key, so the expected key
            // goes through the same function before comparing.
            EXPECT_EQ(value(received, "sessionKey"), quorvia::server::RequestRecorder::fingerprint(ana.sessionKey));
        }
        // The profile save and the photo upload, among others, carry no userID field, so the value
        // is compared where the field exists.
        if (received.form.has("userID")) {
            EXPECT_EQ(value(received, "userID"), ana.id);
        }
        // Lets the reply be handled before the next case starts, so that no two cases overlap.
        settle();
    }

    // Values whose form is fixed.
    EXPECT_EQ(value(sent[app("setnotifications")], "notificationsEnabled"), "True");
    // The platform here is the one passed to the call.
    EXPECT_EQ(value(sent[app("setnotifications")], "platform"), "ios");
    EXPECT_EQ(value(sent[app("trackuserpointsactivity")], "points"), "-5");
    // The call passes no value for this field; the client fills it in.
    EXPECT_EQ(value(sent[app("trackuserpointsactivity")], "UI"), "PRIMARY");
    EXPECT_EQ(value(sent[path(Service::Journey, "updatev20")], "updateTime"), "1700000000");
    EXPECT_EQ(value(sent[path(Service::Homework, "get")], "languageID"), "ENG_FRE");
    EXPECT_EQ(value(sent[app("reportissue")], "contentSets"), "MFL,EAL");
    // Parsing without exceptions: text that is not JSON gives a discarded value, which then fails
    // the size check. Two is the number of entries put into the map.
    const auto trackingData =
        nlohmann::json::parse(value(sent[app("trackuserlessonchallengeresult")], "trackingData"), nullptr, false);
    EXPECT_EQ(trackingData.size(), 2u);
    EXPECT_EQ(trackingData["WRITING"]["challengeType"], "WRITING");
    const std::string audioName =
        sent[path(Service::Assessment, "uploadassessmentaudio")].form.parts.front().fileName.value_or("");
    // Assessment id, item id and the "0" from the call, joined by underscores, then digits that
    // differ from run to run.
    EXPECT_TRUE(std::regex_match(audioName, std::regex("U1_item1_0_[0-9]+\\.wav"))) << audioName;
}

// Characters that could form a path become underscores one by one: the two dots and the slash of
// "../other/id" give three, the next slash one more, hence "___other_id.jpg".
TEST_F(UserClient, UploadedFileNamesCarryOnlyPlainIds) {
    client->uploadUserPhoto(jpeg, "../other/id");
    client->uploadChallengeImage({0x89, 'P', 'N', 'G'}, "a/b\\c", "a", "letters", nullptr, nullptr);
    client->startAssessmentAudioUpload("../i", "0", "u.1", {'R', 'I', 'F', 'F'}, nullptr, nullptr);
    ASSERT_TRUE(driveUntilReceived(3));
    settle();
    EXPECT_EQ(lastTo(app("userphotoupload")).form.parts.front().fileName, "___other_id.jpg");
    EXPECT_EQ(lastTo(app("uploadchallengeimage")).form.parts.front().fileName, "a_b_c_large.png");
    // "u.1" becomes "u_1" and "../i" becomes "___i"; with the joining underscore that makes four
    // in a row. The rest of the name changes, so the start alone is compared.
    EXPECT_TRUE(lastTo(path(Service::Assessment, "uploadassessmentaudio"))
                    .form.parts.front().fileName.value_or("").starts_with("u_1____i_0"));
}

// The local server's recogniser answers each handwriting challenge in the form that challenge reads.
TEST_F(UserClient, HandwritingRepliesReadAsAnAccuracyInEachChallengesForm) {
    const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 'd', 'r', 'a', 'w', 'n'};
    std::vector<std::string> replies;
    const auto keep = [&](const std::string& reply) { replies.push_back(reply); };
    client->uploadChallengeImage(png, "temp_abc", "a", "letters", keep, nullptr);
    // The second picture goes out after the first reply is in, so replies[0] is the letter's and
    // replies[1] the words'.
    ASSERT_TRUE(driveUntil([&] { return replies.size() == 1; }));
    client->uploadChallengeImage(png, "temp_words", "chat", "words", keep, nullptr);
    ASSERT_TRUE(driveUntil([&] { return replies.size() == 2; }));
    settle();
    // The two forms use different scales: a letter's accuracy lies above 0 and up to 1, a words
    // accuracy above 0 and up to 100, together with a text to show that ends in a percent sign.
    const auto letter = HandwritingReply::readAccuracy(replies[0]);
    ASSERT_TRUE(letter.has_value()) << replies[0];
    EXPECT_GT(*letter, 0.0f);
    EXPECT_LE(*letter, 1.0f);
    std::string shown;
    const auto word = HandwritingReply::readWordsAccuracy(replies[1], shown);
    ASSERT_TRUE(word.has_value()) << replies[1];
    EXPECT_GT(*word, 0.0f);
    EXPECT_LE(*word, 100.0f);
    EXPECT_TRUE(shown.ends_with('%')) << shown;
}

// Three different records go to one address and are told apart by the operation named inside their
// JSON envelope. The test checks the form fields around the envelope and the record within it.
TEST_F(UserClient, AssessmentEnvelopesNameTheirOperationAndRecord) {
    client->syncAssessmentPauseToServer(std::make_shared<UserAssessmentPauseSaveData>("U1", ana.id, "D1", true), nullptr,
                                        nullptr);
    // An empty discipline is allowed and must be sent as an empty string, not left out; it is
    // checked below.
    client->syncAssessmentStartToServer(std::make_shared<UserAssessmentStartData>("U1", ""));
    client->invalidateAssessment(ana.id, "U1", nullptr, nullptr);
    ASSERT_TRUE(driveUntilReceived(3));
    settle();
    const auto received = server->recorder().requestsTo(path(Service::Assessment, "request/"));
    ASSERT_EQ(received.size(), 3u);
    // By operation: the three are under way at once and may arrive in any order.
    std::map<std::string, std::pair<nlohmann::json, Strings>> byOperation;
    for (const auto& request : received) {
        auto envelope = nlohmann::json::parse(value(request, "QVAssessmentData"), nullptr, false);
        EXPECT_EQ(envelope["type"], "userAssessment");
        // Keeps the record and the field names together. An operation that never arrived would
        // give an empty pair when looked up below, and the comparisons would fail.
        byOperation[envelope["dataObjectType"].get<std::string>()] = {envelope["data"], names(request)};
    }
    // The pause alone carries an updateTime; the start and the deletion must not have one.
    const Strings withTime = {"userID", "sessionID", "sessionKey", "updateTime", "QVAssessmentData", "platform"};
    const Strings withoutTime = {"userID", "sessionID", "sessionKey", "QVAssessmentData", "platform"};
    EXPECT_EQ(byOperation["updateUserAssessmentPause"].second, withTime);
    EXPECT_EQ(byOperation["updateUserAssessmentPause"].first["disciplineID"], "D1");
    EXPECT_EQ(byOperation["userAssessmentStarted"].second, withoutTime);
    EXPECT_EQ(byOperation["userAssessmentStarted"].first["disciplineID"], "");
    EXPECT_EQ(byOperation["deleteUserAssessment"].second, withoutTime);
    // Compared as a whole object, so an extra field in the deletion record would fail too.
    EXPECT_EQ(byOperation["deleteUserAssessment"].first,
              (nlohmann::json{{"userID", ana.id}, {"uniqueAssessmentID", "U1"}}));
}

// Sends a profile save and a journey save through each outcome: a body or none, an error or
// success, and no connection. The completion must run once, with the outcome and the text of that
// very request.
TEST_F(UserClient, SavesReportTheirOwnOutcomeAndReply) {
    struct Case {
        std::string name;
        // Nothing set means the server answers by itself, or is not reached at all when
        // unreachable is true.
        std::optional<Fault> fault;
        bool unreachable;
        Outcome outcome;
        std::string reply;  // "*" for the server's own JSON
    };
    const std::vector<Case> cases = {
        {"success with a body", std::nullopt, false, Outcome::Success, "*"},
        {"empty success", Fault::empty(), false, Outcome::Success, ""},
        {"error with a body", Fault::error(500, "down"), false, Outcome::ProtocolError, "down"},
        {"error without a body", Fault::error(503), false, Outcome::ProtocolError, ""},
        {"no connection", std::nullopt, true, Outcome::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        for (const std::string& endpoint : std::vector<std::string>{app("saveuserprofile"), path(Service::Journey, "updatev20")}) {
            SCOPED_TRACE(c.name + " " + endpoint);
            UserDownloadComponent* target = c.unreachable ? clientOn(unreachableBase()) : client;
            // Set right before the save, so that this save is the next request to the path and
            // takes the fault.
            if (c.fault) server->faults().setNext(endpoint, *c.fault);
            std::vector<std::pair<Outcome, std::string>> calls;
            auto completion = [&](Outcome outcome, const std::string& reply) { calls.emplace_back(outcome, reply); };
            if (endpoint.ends_with("updatev20")) {
                target->syncJourneyToServer("{\"journeys\":{}}", completion);
            } else {
                target->syncProfileToServer(engine::json::toJson(*UserDataManager::instance().userData()->userProfile),
                                            completion);
            }
            ASSERT_TRUE(driveUntil([&] { return !calls.empty(); }));
            settle();
            // Checked after settle(), so a second call that came late would be counted.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].first, c.outcome);
            if (c.reply == "*") {
                // The server's own reply is checked by reading it into the model, not by its text;
                // in the other cases the text must match exactly, and it is empty when there is no
                // connection.
                EXPECT_TRUE(engine::json::fromJson<UserLastActiveDataModel>(calls[0].second).ok()) << calls[0].second;
            } else {
                EXPECT_EQ(calls[0].second, c.reply);
            }
            // The client must have let go of the finished request, whatever the outcome.
            EXPECT_EQ(target->webRequestSaveData, nullptr);
        }
    }
}

// The journey save is held at the server while a second request starts and fails. If both shared
// one slot for the reply, the save would see the other's error; instead it gets its own success
// once released.
TEST_F(UserClient, RequestsOfOneFamilyEachGetTheirOwnReply) {
    const std::string journeys = path(Service::Journey, "updatev20");
    server->faults().setNext(journeys, Fault::stall());
    std::vector<std::pair<std::string, std::string>> calls;
    client->syncJourneyToServer("{\"journeys\":{}}", [&](Outcome o, const std::string& reply) {
        calls.emplace_back(std::string(engine::net::outcomeName(o)), reply);
    });
    // The save has to be under way before the second request starts, or the two would not overlap.
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(journeys) == 1; }));
    server->faults().setNext(app("streaks"), Fault::error(500, "streaks-down"));
    client->userStreaks([&](const std::string& reply) { calls.emplace_back("streaks", reply); },
                        [&] { calls.emplace_back("streaks", "failed"); });
    // The first call in is the later request's, as the server is still holding the save.
    ASSERT_TRUE(driveUntil([&] { return calls.size() == 1; }));
    server->faults().releaseAll();
    ASSERT_TRUE(driveUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], (std::pair<std::string, std::string>{"streaks", "failed"}));
    EXPECT_EQ(calls[1].first, "Success");
    EXPECT_TRUE(engine::json::fromJson<UserLastActiveDataModel>(calls[1].second).ok()) << calls[1].second;
}

// A 500 and a 404 are answers too, yet count as offline just like a missing connection: the ping
// needs a success status.
TEST_F(UserClient, PingSucceedsOnlyWhenTheServerAnswers) {
    struct Case {
        std::optional<Fault> fault;
        bool unreachable;
        std::string expected;
    };
    const std::vector<Case> cases = {{std::nullopt, false, "online"},
                                     {Fault::error(500, "down"), false, "offline"},
                                     {Fault::error(404), false, "offline"},
                                     {std::nullopt, true, "offline"}};
    for (const auto& c : cases) {
        UserDownloadComponent* target = c.unreachable ? clientOn(unreachableBase()) : client;
        if (c.fault) server->faults().setNext("/index.php/app/ping", *c.fault);
        Reports reports;
        target->testConnection(reports.mark("online"), reports.mark("offline"));
        ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
        settle();
        // An exact list, so calling both callbacks, or one of them twice, would fail.
        EXPECT_EQ(reports.calls, (Strings{c.expected}));
    }
    // Still the local server's address, although the last case changed the settings to an
    // unreachable one.
    EXPECT_EQ(client->_pingURL, server->baseAddress() + "/index.php/app/ping");
}

// The callback gets a model when the class was joined and null for every other ending listed here,
// so the caller has one place to look.
TEST_F(UserClient, JoiningAClassNeedsASuccessfulReadableReply) {
    struct Case {
        std::string name;
        std::string classID;
        std::optional<Fault> fault;
        bool joined;
    };
    // The third case has a body that reads as success under a 500, so the status must be looked at
    // before the body. The fourth is the reverse: status 200 with text that is not JSON.
    const std::vector<Case> cases = {
        {"a valid code", "QV-DEMO", std::nullopt, true},
        {"an unknown code", "NO-SUCH", std::nullopt, false},
        {"an error that mentions success", "QV-DEMO", Fault::error(500, "{\"success\":true}"), false},
        {"a success that does not read", "QV-DEMO", Fault::error(200, "success!"), false},
        {"an empty success", "QV-DEMO", Fault::empty(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) server->faults().setNext(app("joinclass"), *c.fault);
        // A failure is stored as a null entry, so the size still counts the callbacks.
        std::vector<std::shared_ptr<ClassJoinedDataModel>> calls;
        client->joinClass(c.classID, "Ana", "Lee", [&](auto joined) { calls.push_back(std::move(joined)); });
        ASSERT_TRUE(driveUntil([&] { return !calls.empty(); }));
        settle();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0] != nullptr, c.joined);
        if (calls[0]) {
            EXPECT_EQ(calls[0]->institutionID, "INST_DEMO");
        }
    }
    std::vector<std::shared_ptr<ClassJoinedDataModel>> offline;
    clientOn(unreachableBase())->joinClass("QV-DEMO", "Ana", "Lee", [&](auto joined) { offline.push_back(joined); });
    ASSERT_TRUE(driveUntil([&] { return !offline.empty(); }));
    // Without a connection the callback still runs, once and with null.
    EXPECT_EQ(offline, (std::vector<std::shared_ptr<ClassJoinedDataModel>>{nullptr}));
}

// First a deletion is accepted and stored, then two attempts to cancel it fail. The later part
// relies on the mark set by the first.
TEST_F(UserClient, AccountDeletionStoresTheServersStatusBeforeReporting) {
    std::string fileAtCallback;
    Reports reports;
    client->requestDeleteAccount(
        [&] {
            // Read inside the callback: reading the file afterwards could not show that it was
            // written before the report.
            fileAtCallback = read(UserDataManager::instance().userFilePath());
            reports.calls.push_back("done");
        },
        reports.mark("error"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports.calls, (Strings{"done"}));
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    EXPECT_TRUE(profile.markedForDeletion);
    EXPECT_GT(profile.expiryDate, 0);
    EXPECT_NE(fileAtCallback.find("\"markedForDeletion\":true"), std::string::npos);

    // The 500 has a body that would clear the mark if it were read, and the second reply has a
    // good status but no JSON. Both must report an error and leave the learner marked.
    for (const auto& failure : {Fault::error(500, "{\"markedForDeletion\":false}"), Fault::error(200, "not json")}) {
        server->faults().setNext(app("canceldeleteaccount"), failure);
        Reports failed;
        client->cancelDeleteAccount(failed.mark("done"), failed.mark("error"));
        ASSERT_TRUE(driveUntil([&] { return failed.size() == 1; }));
        settle();
        EXPECT_EQ(failed.calls, (Strings{"error"}));
        EXPECT_TRUE(UserDataManager::instance().userData()->userProfile->markedForDeletion);
    }
}

// Two kinds of record use the same path, first with good replies and then with errors, and each
// call must bring one report of the right kind.
TEST_F(UserClient, RecordRequestsReportByOutcomeAndReleaseTheirRequest) {
    for (const bool fail : {false, true}) {
        if (fail) server->faults().setNext(path(Service::Assessment, "request/"), Fault::error(500));
        Reports reports;
        client->invalidateAssessment(ana.id, "U1", reports.mark("ok"), reports.mark("fail"));
        ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
        // A fault serves one request and the first call has used it up, so it is set again for the
        // second. Waiting for the first report above keeps the two from being mixed up.
        if (fail) server->faults().setNext(path(Service::Assessment, "request/"), Fault::error(500));
        client->syncAssessmentDisciplineStartToServer(std::make_shared<UserAssessmentStartData>("U1", "D1"),
                                                      reports.mark("ok"), reports.mark("fail"));
        ASSERT_TRUE(driveUntil([&] { return reports.size() == 2; }));
        settle();
        const std::string expected = fail ? "fail" : "ok";
        EXPECT_EQ(reports.calls, (Strings{expected, expected}));
        EXPECT_EQ(client->webRequestAssessmentDiscipline, nullptr);
    }
}

// Both replies are refusals, and in both the server's text must reach the caller: through the
// error callback of the upload, and through the single callback of the user-audio request.
TEST_F(UserClient, AudioRepliesReachTheCallbacksAlsoOnErrors) {
    Strings calls;
    // The server does not accept these three bytes as audio and answers with its own JSON, which
    // is compared in full.
    client->startAssessmentAudioUpload("item1", "0", "U1", {'n', 'o', 't'}, [&](const std::string& r) { calls.push_back("ok " + r); },
                                       [&](const std::string& r) { calls.push_back("error " + r); });
    ASSERT_TRUE(driveUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0], "error {\"URL\":\"\",\"success\":false}");

    // The user-audio request carries the session: without a valid one the server refuses it.
    UserDataManager::instance().userData()->userSession->sessionKey = "wrong";
    client->getAuthAssessmentAudioUploadURL("x.wav", [&](const std::string& r) { calls.push_back("audio " + r); });
    ASSERT_TRUE(driveUntil([&] { return calls.size() == 2; }));
    EXPECT_TRUE(calls[1].starts_with("audio {\"error\"")) << calls[1];
}

// The requests name one learner but carry another's session, which is valid in itself. This shows
// that the server checks that the two belong together.
TEST_F(UserClient, ASessionOfAnotherLearnerIsRefused) {
    auto& session = *UserDataManager::instance().userData()->userSession;
    // The id and the key are both taken over, so the session is a matching pair; the userID sent
    // with it is still the first learner's.
    session.sessionID = ben.sessionID;
    session.sessionKey = ben.sessionKey;
    Reports reports;
    client->userStreaks(reports.markWithReply("ok"), reports.mark("error"));
    client->getHomework(reports.markWithReply("ok"), reports.mark("error"));
    std::vector<std::pair<Outcome, std::string>> saves;
    client->syncJourneyToServer("{\"journeys\":{}}", [&](Outcome o, const std::string& r) { saves.emplace_back(o, r); });
    // The three requests run at the same time, so they are counted separately and no order between
    // them is assumed.
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 2 && saves.size() == 1; }));
    EXPECT_EQ(reports.calls, (Strings{"error", "error"}));
    EXPECT_EQ(saves[0].first, Outcome::ProtocolError);
    EXPECT_FALSE(saves[0].second.empty()) << "a refusal has a body, so the store shows the error panel";

    // The photo names its learner in the file name; the server compares it with the session.
    signIn(ana);
    client->uploadUserPhoto(jpeg, ben.id);
    // The upload takes no callback, so the test watches the request itself. It may not exist at
    // first, hence the null check, and it stays readable after it is done.
    ASSERT_TRUE(driveUntil([&] { return client->webRequestUserPhotoUpload && client->webRequestUserPhotoUpload->isDone(); }));
    EXPECT_EQ(client->webRequestUserPhotoUpload->statusCode(), 403);
}

// The request is held at the server while its component goes away; neither callback may run
// afterwards, since what they refer to could be gone as well.
TEST_F(UserClient, NoCallbackAfterTheComponentIsDestroyed) {
    server->faults().setNext(app("streaks"), Fault::stall());
    Reports reports;
    client->userStreaks(reports.markWithReply("ok"), reports.mark("error"));
    // Makes sure the request is really open when the component is destroyed.
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(app("streaks")) == 1; }));
    engine::destroy(clients);
    harness->step();
    settle();
    EXPECT_TRUE(reports.calls.empty());
    // The store must lose its link to the client too, or its next save would go to a destroyed
    // component.
    EXPECT_FALSE(UserDataManager::instance().downloadComponent);
}

TEST_F(UserClient, TheStoreSavesThroughTheRegisteredClientAndShowsThePanelOnFailure) {
    // Nothing in this suite registers the client, so creating it must have done so. The cast makes
    // both sides pointers to the same base type.
    ASSERT_EQ(UserDataManager::instance().downloadComponent.get(), static_cast<UserDataManagerClient*>(client));
    int32_t saved = 0;
    // The first flag asks for the profile to be saved and the second for the journey: this call
    // reaches saveuserprofile, and the one further down reaches the journey path.
    UserDataManager::instance()._saveUserData(true, false, [&] { ++saved; });
    ASSERT_TRUE(driveUntil([&] { return saved == 1; }));
    EXPECT_EQ(value(lastTo(app("saveuserprofile")), "sessionKey"), quorvia::server::RequestRecorder::fingerprint(ana.sessionKey));

    // The error has a body on purpose, as the panel is shown for a refusal that brings one.
    server->faults().setNext(path(Service::Journey, "updatev20"), Fault::error(500, "refused"));
    UserDataManager::instance()._saveUserData(false, true, [&] { ++saved; });
    // A failed save does not call its callback, so the test waits for the panel; the counter must
    // still stand at 1 from the first save.
    ASSERT_TRUE(driveUntil([&] { return client->errorPanel && client->errorPanel->activeSelf(); }));
    EXPECT_EQ(saved, 1);
    ASSERT_TRUE(client->errorOK);
    // Exactly one: with none the button would do nothing, and with two a single press would be
    // handled twice.
    EXPECT_EQ(client->errorOK->onClick.listenerCount(), 1);
}

}  // namespace
}  // namespace clienttest
