#pragma once
// The server clients against the local server: one server per suite with the sample content pack and
// two signed-up learners, a fresh runtime and fresh stores per test, the settings pointing at the
// server, and the first learner signed in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/Request.h"
#include "engine/testing/Harness.h"
#include "server/Server.h"
#include "tests/server/TestServerOptions.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/LocalServerSettings.h"

namespace clienttest {

using quorvia::server::Fault;
using quorvia::server::ReceivedRequest;
using quorvia::server::Service;

struct Account {
    std::string id, sessionID, sessionKey;
};

class ClientTest : public StoreTest {
public:
    static void SetUpTestSuite() {
        root = std::filesystem::temp_directory_path() /
               ("quorvia-clients-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        std::filesystem::remove_all(root);
        const auto pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
        server = std::make_unique<quorvia::server::Server>(quorvia::server::testing::testServerOptions(root / "data", pack));
        ASSERT_TRUE(server->start());
        ana = account("ana@example.com", "Ana");
        ben = account("ben@example.com", "Ben");
    }

    static void TearDownTestSuite() {
        server.reset();
        std::filesystem::remove_all(root);
    }

protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        signIn(ana);
        server->recorder().clear();
        server->faults().clearAll();
        clients = engine::GameObject::create("Clients");
    }

    void TearDown() override {
        server->faults().releaseAll();
        harness.reset();
        StoreTest::TearDown();
    }

    static Account account(const std::string& email, const std::string& firstName) {
        const auto learner = server->learners().create(email, "pass-" + firstName, {{"firstName", firstName}});
        EXPECT_TRUE(learner.has_value());
        if (!learner) return {};
        const auto tokens = server->sessions().open(learner->id);
        return {learner->id, tokens.sessionID, tokens.sessionKey};
    }

    static GameDataSettings settingsFor(const std::string& base) {
        return testsupport::localServerSettings(GameSettingsManager::instance().gameDataSettings(), base);
    }
    // Nothing listens there: every request ends without an answer.
    static std::string unreachableBase() { return "http://127.0.0.1:1"; }

    static void signIn(const Account& account) {
        auto& data = UserDataManager::instance().userData();
        data = std::make_shared<UserDataModel>();
        data->userProfile->userID = account.id;
        data->userProfile->lastActive = 1700000000;
        data->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_FRE";
        data->userSession->sessionID = account.sessionID;
        data->userSession->sessionKey = account.sessionKey;
    }

    template <class T> T* addClient() { return clients->addComponent<T>(); }

    // Frames until the condition holds; false after `seconds` of wall time (transfers run in real time).
    bool driveUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until the server has received `count` requests in all.
    bool driveUntilReceived(size_t count) {
        return driveUntil([&] { return server->recorder().requests().size() >= count; });
    }
    // Lets every held reply go and drives frames until a probe request through the runtime has come
    // back, so that anything still due would have been reported.
    void settle() {
        server->faults().releaseAll();
        auto probe = engine::net::Request::get(server->baseAddress() + "/content/none");
        probe->send();
        driveUntil([&] { return probe->isDone(); });
        harness->step(5);
    }

    static std::string path(Service service, std::string_view name) {
        return quorvia::server::endpointPath(service, name);
    }
    static ReceivedRequest lastTo(const std::string& to) {
        const auto received = server->recorder().requestsTo(to);
        EXPECT_FALSE(received.empty()) << to;
        return received.empty() ? ReceivedRequest{} : received.back();
    }
    static std::vector<std::string> names(const ReceivedRequest& request) { return request.form.names(); }
    static std::string value(const ReceivedRequest& request, std::string_view name) {
        return request.form.valueOr(name, "<absent>");
    }

    inline static std::filesystem::path root;
    inline static std::unique_ptr<quorvia::server::Server> server;
    inline static Account ana, ben;

    std::unique_ptr<engine::testing::Harness> harness;
    engine::GameObject* clients = nullptr;
};

// What a client reported, in order.
struct Reports {
    std::vector<std::string> calls;
    std::function<void()> mark(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    std::function<void(const std::string&)> markWithReply(std::string name) {
        return [this, name](const std::string& reply) { calls.push_back(name + ":" + reply); };
    }
    size_t size() const { return calls.size(); }
};

}  // namespace clienttest
