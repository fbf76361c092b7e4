/*
 * Serves canned friends replies from the suite's server and points the app's friends address at
 * them. The routes are added once per suite and look up the body on each request, so a setReply
 * call in the middle of a test changes the next answer. A derived fixture must run this SetUp
 * before its own requests, since it clears the replies of the previous test and sets the defaults.
 */
#pragma once
// A friends service whose replies the test writes: each endpoint under "/scripted/friends/" answers
// with the body set for it (an error status when the body is "!error").

#include <map>
#include <mutex>
#include <string>

#include "server/Reply.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {

class ScriptedFriendsTest : public SocialTest {
public:
    static void SetUpTestSuite() {
        SocialTest::SetUpTestSuite();
        for (const char* name : {"getfriendsv2", "getmessages", "updatefriends", "markmessageeead"}) {
            const std::string endpoint = name;
            server->addRoute(quorvia::server::Method::Post, std::string(kPath) + endpoint,
                             [endpoint](const ReceivedRequest&) {
                                 const std::string body = replyFor(endpoint);
                                 if (body == "!error") return quorvia::server::Reply::text("down", 500);
                                 return quorvia::server::Reply::text(body);
                             });
        }
    }

protected:
    static constexpr const char* kPath = "/scripted/friends/";

    void SetUp() override {
        SocialTest::SetUp();
        {
            std::lock_guard<std::mutex> lock(mutex());
            replies().clear();
        }
        setReply("getmessages", "[]");
        setReply("updatefriends", R"({"hasChanged":"yes"})");
        setReply("markmessageeead", "{}");
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        settings.userFriendsURL = server->baseAddress() + kPath;
        GameSettingsManager::instance().setGameDataSettings(settings);
    }

    static void setReply(const std::string& endpoint, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex());
        replies()[endpoint] = body;
    }
    static std::string to(const std::string& endpoint) { return std::string(kPath) + endpoint; }
    static size_t countTo(const std::string& endpoint) { return server->recorder().requestsTo(to(endpoint)).size(); }

private:
    static std::string replyFor(const std::string& endpoint) {
        std::lock_guard<std::mutex> lock(mutex());
        auto found = replies().find(endpoint);
        // An endpoint without a set body answers "{}", as getfriendsv2 does until a test scripts
        // it.
        return found == replies().end() ? "{}" : found->second;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    // Static like the mutex, because the routes belong to the suite and not to one fixture object;
    // both are built on first use.
    static std::map<std::string, std::string>& replies() {
        static std::map<std::string, std::string> r;
        return r;
    }
};

}  // namespace socialtest
