// Another learner's photo: the session values go with it only to the app server itself.

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// Has no behaviour of its own; it gives the fixture a component on which startStep can run the
// fetch.
struct StepRunner : engine::Component {};

// A server that records the session headers of the photo requests it gets.
class PhotoServer {
public:
    // Returns once the server is accepting requests, so a test can fetch straight away. The port
    // has to be bound before the thread starts, since listen_after_bind serves the socket bound
    // here and port() must already be known.
    PhotoServer() {
        _server.Get(R"(/userphotos/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            // An absent header reads as an empty string, so a request without session values is
            // recorded as "|".
            _sessionHeaders.push_back(request.get_header_value("X-Session-ID") + "|" +
                                      request.get_header_value("X-Session-Key"));
            // No image is needed: the fetch has to report back after a failed answer too.
            response.status = 404;
        });
        // One request per connection, so no idle connection is left open between fetches.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // stop makes listen_after_bind return; joining first would wait for ever.
    ~PhotoServer() {
        _server.stop();
        _thread.join();
    }
    int port() const { return _port; }
    std::vector<std::string> sessionHeaders() {
        // The handler appends on a server thread, so the list is copied out under the same lock.
        std::lock_guard lock(_mutex);
        return _sessionHeaders;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::vector<std::string> _sessionHeaders;
};

class UserPhotoFetch : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        auto& user = UserDataManager::instance();
        user.startSession();
        user.userData()->userSession->sessionID = "sid-of-ana";
        user.userData()->userSession->sessionKey = "skey-of-ana";
        runner = engine::GameObject::create("Runner")->addComponent<StepRunner>();
    }
    // Undoes SetUp in reverse: the harness goes before the store it was built on top of.
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }
    // Points the app server and the photo address at the given places, then fetches one photo. The
    // step advances only as the harness is stepped, so the loop drives it, pausing a millisecond
    // to let the network work, until the callback fires or ten seconds pass.
    void fetchPhoto(const std::string& appServer, const std::string& photos) {
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        settings.userDataURL = appServer + "/index.php/app/";
        settings.userPhotosURL = photos + "/userphotos";
        GameSettingsManager::instance().setGameDataSettings(settings);
        bool reported = false;
        auto handle = runner->startStep(
            CacheManager::instance().getDifferentUserImage("ben", [&](std::shared_ptr<engine::Texture>) { reported = true; }));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            harness->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(reported);
    }

    std::unique_ptr<engine::testing::Harness> harness;
    StepRunner* runner = nullptr;
};

// The photo address stays the same while the app server's address varies in one part at a time:
// port, host or scheme. Nothing has to listen at the varied addresses, as the request goes to the
// photo server in each case. localhost counts as another host even though it usually names the
// same machine.
TEST_F(UserPhotoFetch, TheSessionGoesOnlyToTheAppServersSchemeHostAndPort) {
    PhotoServer photos;
    const std::string at = "http://127.0.0.1:" + std::to_string(photos.port());
    struct Case {
        std::string name;
        std::string appServer;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"the app server's own photos", at, "sid-of-ana|skey-of-ana"},
        {"photos on another port", "http://127.0.0.1:1", "|"},
        {"photos on another host", "http://localhost:" + std::to_string(photos.port()), "|"},
        {"photos under another scheme", "https://127.0.0.1:" + std::to_string(photos.port()), "|"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        fetchPhoto(cases[i].appServer, at);
        const auto received = photos.sessionHeaders();
        // Each fetch must reach the server exactly once, though the user is the same each time.
        // Stopping here on a mismatch keeps back() from reading an earlier case's entry.
        ASSERT_EQ(received.size(), i + 1);
        EXPECT_EQ(received.back(), cases[i].sent);
    }
}

}  // namespace
