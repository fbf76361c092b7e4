// The content server's client: forms, outcome rules, own replies, cancellation and session refusal.

#include <gtest/gtest.h>

#include "app/data/LanguagesDownloadComponent.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace clienttest {
namespace {

using Strings = std::vector<std::string>;

// Drives LanguagesDownloadComponent with real requests to the suite's local server and checks both
// ends: the form the server recorded and the callback the component ran. Callbacks append to a
// Reports object or to local vectors, and the test steps frames until enough entries have arrived.
// A fault has to be set on an endpoint before the request it should affect is started. The base
// SetUp resets the settings, session, recorder and faults, so a test may change them without
// restoring them.
class ContentClient : public ClientTest {
protected:
    // The base SetUp comes first: it creates the `clients` object that addClient attaches to and
    // signs in the learner whose ID and session go into the forms.
    void SetUp() override {
        ClientTest::SetUp();
        content = addClient<LanguagesDownloadComponent>();
    }
    // Drives until the reports hold `count` entries.
    void waitFor(const Reports& reports, size_t count = 1) {
        // A fatal assertion leaves only this helper, so after a timeout the calling test carries
        // on and has to check the size itself before reading an entry. The `>=` lets surplus
        // callbacks through for that same check to catch.
        ASSERT_TRUE(driveUntil([&] { return reports.size() >= count; }));
    }
    static std::string content_(std::string_view name) { return path(Service::Content, name); }

    LanguagesDownloadComponent* content = nullptr;
};

TEST_F(ContentClient, EachRequestSendsItsFieldsInOrder) {
    struct Case {
        std::string endpoint;
        // One signature for every row: the lambda hides how many arguments and callbacks the
        // particular download takes.
        std::function<void(LanguagesDownloadComponent&, Reports&)> start;
        quorvia::server::Method method;
        Strings fields;
    };
    using M = quorvia::server::Method;
    // The first two rows share an endpoint: without a user ID the request is a GET with no fields,
    // with one it is a POST carrying "userID". Field lists are compared as whole vectors, so a
    // missing, extra or reordered field fails the row.
    const std::vector<Case> cases = {
        {"getsourcelanguagesv37", [](auto& c, auto& r) { c.startSourceLanguagesDownload(std::nullopt, r.markWithReply("ok"), r.mark("fail")); },
         M::Get, {}},
        {"getsourcelanguagesv37", [](auto& c, auto& r) { c.startSourceLanguagesDownload(ana.id, r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"userID"}},
        {"getapptext", [](auto& c, auto& r) { c.startAppTextDownload("ENG", r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"source"}},
        {"getlanguagesv3", [](auto& c, auto& r) { c.startLanguagesDownload("ENG", ana.id, r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"source", "userID", "sessionID", "sessionKey"}},
        {"getcategoriesv48", [](auto& c, auto& r) { c.startCategoriesDownload("ENG_FRE", r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"languageID", "userID", "bundleVersion", "sessionID", "sessionKey", "platform"}},
        {"getwordsv49", [](auto& c, auto& r) { c.startWordsDownload("ENG", "FRE", "FOOD", r.markWithReply("ok"), r.mark("fail"), r.mark("offline")); },
         M::Post, {"sessionID", "sessionKey", "userID", "source", "target", "category", "bundleVersion"}},
        {"get-user-custom-lessons", [](auto& c, auto& r) { c.startCustomLessonsDownload("ENG_FRE", r.markWithReply("ok"), r.mark("fail"), r.mark("offline")); },
         M::Post, {"sessionID", "sessionKey", "userID", "languageID", "bundleVersion"}},
        {"checksourcelanguages", [](auto& c, auto& r) { c.checkForSourceLanguageUpdate(r.markWithReply("ok"), r.mark("fail")); },
         M::Get, {}},
        {"checkapptext", [](auto& c, auto& r) { c.checkForAppTextUpdate("ENG", r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"source"}},
        {"checklanguages", [](auto& c, auto& r) { c.checkForLanguageUpdate("ENG", r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"sessionID", "sessionKey", "source"}},
        {"checkcategories", [](auto& c, auto& r) { c.checkForCategoriesUpdate("ENG", "FRE", r.markWithReply("ok"), r.mark("fail")); },
         M::Post, {"sessionID", "sessionKey", "source", "target"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        // Without this, a second row on the same endpoint that sent nothing there would be checked
        // against the request of the row before it.
        server->recorder().clear();
        Reports reports;
        c.start(*content, reports);
        waitFor(reports);
        ASSERT_EQ(reports.size(), 1u);
        // markWithReply joins the name and the reply with a colon, so "ok:{" shows that the
        // success callback ran and was handed a body that starts like a JSON object.
        EXPECT_TRUE(reports.calls[0].starts_with("ok:{")) << reports.calls[0];

        const auto received = lastTo(content_(c.endpoint));
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(names(received), c.fields);
        if (c.method == M::Post) {
            EXPECT_EQ(received.mediaType(), "application/x-www-form-urlencoded");
        } else {
            EXPECT_TRUE(received.body.empty());
        }
        // The recorder keeps fingerprints of the session values, so the expected values go through
        // the same function before they are compared.
        if (received.form.has("sessionKey")) {
            EXPECT_EQ(value(received, "sessionID"), quorvia::server::RequestRecorder::fingerprint(ana.sessionID));
            EXPECT_EQ(value(received, "sessionKey"), quorvia::server::RequestRecorder::fingerprint(ana.sessionKey));
        }
        if (received.form.has("bundleVersion")) {
            EXPECT_EQ(value(received, "bundleVersion"), "6.10.5");
        }
        if (received.form.has("platform")) {
            EXPECT_EQ(value(received, "platform"), "android");
        }
    }
}

// Requests are grouped by how they treat a success with a bad body. Document rejects both an empty
// and an unreadable one; Lessons reports an empty one as offline and passes an unreadable one on;
// UpdateCheck fails on an empty one and passes an unreadable one on.
enum class Family { Document, Lessons, UpdateCheck };

struct OutcomeCase {
    std::string name;
    std::optional<Fault> fault;  // none: the server's own answer
    // Sends the request to an address where nothing listens, so it ends with no HTTP status at
    // all, which a fault on the server could not show.
    bool unreachable = false;
    // Expected per family: "ok", "fail" or "offline".
    std::string document, lessons, updateCheck;
    // Compared only where the family expects "fail". The empty success row therefore names a line
    // although Lessons reports "offline" there and must log no "FAIL: " line.
    std::string logged;  // the failure's log line, "" when none
};

TEST_F(ContentClient, OutcomeTable) {
    // The log line names the transport's result, not the verdict on the body: a 200 reply rejected
    // for its content logs "FAIL: Success", while 500 and 404 log "FAIL: ProtocolError".
    const std::vector<OutcomeCase> cases = {
        {"success with a body", std::nullopt, false, "ok", "ok", "ok", ""},
        {"empty success", Fault::empty(), false, "fail", "offline", "fail", "FAIL: Success"},
        {"unreadable success", Fault::error(200, "<html>busy</html>"), false, "fail", "ok", "ok", "FAIL: Success"},
        {"error status with a body", Fault::error(500, "{\"error\":\"down\"}"), false, "fail", "fail", "fail",
         "FAIL: ProtocolError"},
        {"error status without a body", Fault::error(404), false, "fail", "fail", "fail", "FAIL: ProtocolError"},
        {"no connection", std::nullopt, true, "fail", "fail", "fail", "FAIL: ConnectionError"},
    };
    struct Request {
        Family family;
        std::string endpoint;
        std::function<void(LanguagesDownloadComponent&, Reports&)> start;
    };
    const std::vector<Request> requests = {
        {Family::Document, "getapptext", [](auto& c, auto& r) { c.startAppTextDownload("ENG", r.markWithReply("ok"), r.mark("fail")); }},
        {Family::Document, "getcategoriesv48", [](auto& c, auto& r) { c.startCategoriesDownload("ENG_FRE", r.markWithReply("ok"), r.mark("fail")); }},
        {Family::Lessons, "getwordsv49", [](auto& c, auto& r) { c.startWordsDownload("ENG", "FRE", "FOOD", r.markWithReply("ok"), r.mark("fail"), r.mark("offline")); }},
        {Family::UpdateCheck, "checkapptext", [](auto& c, auto& r) { c.checkForAppTextUpdate("ENG", r.markWithReply("ok"), r.mark("fail")); }},
    };
    for (const auto& c : cases) {
        for (const auto& request : requests) {
            SCOPED_TRACE(c.name + " / " + request.endpoint);
            // Set on every pass, so that an unreachable address never carries over into another
            // row. The component already exists by now, so the rows depend on it using the address
            // in force when a request starts.
            GameSettingsManager::instance().setGameDataSettings(
                settingsFor(c.unreachable ? unreachableBase() : server->baseAddress()));
            if (c.fault) server->faults().setNext(content_(request.endpoint), *c.fault);
            // The log builds up across passes; an old "FAIL: " line would satisfy or break the
            // checks below.
            harness->clearLog();
            Reports reports;
            request.start(*content, reports);
            waitFor(reports);
            // waitFor returns at the first callback. The extra frames give a second one time to
            // show up, so the count below means exactly one.
            harness->step(3);
            ASSERT_EQ(reports.size(), 1u) << "exactly one callback";
            const std::string& expected = request.family == Family::Document  ? c.document
                                          : request.family == Family::Lessons ? c.lessons
                                                                              : c.updateCheck;
            // Cuts "ok:{...}" down to "ok". "fail" and "offline" have no colon, so find returns
            // npos and substr keeps the whole string.
            const std::string got = reports.calls[0].substr(0, reports.calls[0].find(':'));
            EXPECT_EQ(got, expected);
            if (expected == "fail") {
                EXPECT_TRUE(harness->logContains(c.logged)) << c.logged;
            } else {
                EXPECT_FALSE(harness->logContains("FAIL: "));
            }
        }
    }
}

// Two overlapping downloads share the slot webRequestAppText. ENG is held on the server, SPA
// replaces it in the slot and finishes first, then ENG is released. Each callback must still
// receive the reply to its own request.
TEST_F(ContentClient, EachCallbackGetsItsOwnReplyAndTheSlotOnlyWhileItRuns) {
    std::vector<std::string> sources;
    std::vector<bool> slotHeldReply;
    auto onSuccess = [&](const std::string& reply) {
        auto read = engine::json::fromJson<AppTextDataModel>(reply);
        sources.push_back(read.ok() ? read->sourceLanguage.value_or("<none>") : "<unreadable>");
        // Sampled inside the callback, because the slot is emptied afterwards; the null check
        // covers a callback that runs when the slot is already empty.
        slotHeldReply.push_back(content->webRequestAppText && content->webRequestAppText->isDone());
    };
    // The second request takes the slot while the first one is still under way.
    server->faults().setNext(content_("getapptext"), Fault::stall());
    content->startAppTextDownload("ENG", onSuccess, [] {});
    // The stall is meant for ENG, so SPA may start only once the server is holding the first
    // request.
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(content_("getapptext")) == 1; }));
    content->startAppTextDownload("SPA", onSuccess, [] {});
    ASSERT_TRUE(driveUntil([&] { return sources.size() == 1; }));
    // Releasing ENG only after SPA's callback has run fixes the order of the two entries.
    server->faults().releaseAll();
    ASSERT_TRUE(driveUntil([&] { return sources.size() == 2; }));
    EXPECT_EQ(sources, (Strings{"SPA", "ENG"}));
    // SPA still finds its finished request in the slot. By the time ENG ends the slot has been
    // emptied, and ENG does not put itself back.
    EXPECT_EQ(slotHeldReply, (std::vector<bool>{true, false}));
    EXPECT_EQ(content->webRequestAppText, nullptr);
}

TEST_F(ContentClient, StoppingTheComponentsStepsCancelsWithoutACallback) {
    Reports reports;
    for (const char* endpoint : {"getwordsv49", "checkapptext"}) server->faults().setNext(content_(endpoint), Fault::stall());
    content->startWordsDownload("ENG", "FRE", "FOOD", reports.markWithReply("ok"), reports.mark("fail"), reports.mark("offline"));
    content->checkForAppTextUpdate("ENG", reports.markWithReply("ok"), reports.mark("fail"));
    // Both requests have to be held by the server before the stop, so that what gets cancelled is
    // under way and not merely unsent.
    ASSERT_TRUE(driveUntil([&] {
        return server->faults().heldCount(content_("getwordsv49")) == 1 &&
               server->faults().heldCount(content_("checkapptext")) == 1;
    }));
    content->stopAllSteps();
    // Releases the held replies and waits for a later probe to return. Without this, the empty
    // list would only show that no reply had come yet.
    settle();
    EXPECT_TRUE(reports.calls.empty());
}

TEST_F(ContentClient, ASessionOfAnotherLearnerIsRefused) {
    // Only the session is swapped; the user ID stays the first learner's. The second learner's
    // session is valid in itself, so the refusal comes from the mismatch.
    auto& session = *UserDataManager::instance().userData()->userSession;
    session.sessionID = ben.sessionID;
    session.sessionKey = ben.sessionKey;
    Reports reports;
    harness->clearLog();
    content->startLanguagesDownload("ENG", ana.id, reports.markWithReply("ok"), reports.mark("fail"));
    content->startWordsDownload("ENG", "FRE", "FOOD", reports.markWithReply("ok"), reports.mark("fail"), reports.mark("offline"));
    waitFor(reports, 2);
    // Both entries are the same, so the order in which the replies arrive does not matter. A
    // refused words download goes to "fail", not to "offline".
    EXPECT_EQ(reports.calls, (Strings{"fail", "fail"}));
    EXPECT_TRUE(harness->logContains("FAIL: ProtocolError"));
}

}  // namespace
}  // namespace clienttest
