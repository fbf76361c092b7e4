/*
 * Checks the server's basic behaviour over real HTTP: the ping, refusals of unknown paths and
 * wrong methods, endpoints added by a test, a handler that throws, and starting and stopping.
 * Tests on the fixture find a running server and reach it through client(). The last test builds
 * its own servers, because it needs one that is never started and several at the same time.
 */
#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

using ServerTest = ServerFixture;

TEST_F(ServerTest, PingAnswersOnTheEphemeralPort) {
  auto http = client();
  const auto reply = http.Get(std::string(pingPath));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(server_->baseAddress(), "http://127.0.0.1:" + std::to_string(server_->port()));
  // A service address already ends with the slash, so an endpoint name is appended directly.
  EXPECT_EQ(server_->serviceAddress(Service::App) + "ping",
            server_->baseAddress() + std::string(pingPath));
}

TEST_F(ServerTest, UnknownPathIsNotFoundAndWrongMethodIsRefused) {
  auto http = client();
  const auto missing = http.Post("/index.php/app/nosuchendpoint", "a=1", "application/x-www-form-urlencoded");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  const auto wrongMethod = http.Post(std::string(pingPath), "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(wrongMethod);
  EXPECT_EQ(wrongMethod->status, 405);
}

TEST_F(ServerTest, EndpointAddedUnderItsServiceAnswersWithItsReply) {
  // The endpoint is added while the server is already running and must answer from then on.
  server_->addEndpoint(Service::Content, "getapptext", [](const ReceivedRequest& request) {
    return Reply::json({{"source", request.form.valueOr("source")}});
  });
  auto http = client();
  const auto reply =
      http.Post("/index.php/content/getapptext", "source=en", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(reply->body, R"({"source":"en"})");
}

TEST_F(ServerTest, HandlerThatThrowsGives500AndTheServerKeepsServing) {
  server_->addEndpoint(Service::App, "broken",
                       [](const ReceivedRequest&) -> Reply { throw std::runtime_error("boom"); });
  auto http = client();
  const auto broken = http.Post("/index.php/app/broken", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 500);
  // The exception's text stays inside the server; the client learns only the status.
  EXPECT_EQ(broken->body.find("boom"), std::string::npos);
  const auto ping = http.Get(std::string(pingPath));
  ASSERT_TRUE(ping);
  EXPECT_EQ(ping->status, 200);
}

TEST_F(ServerTest, StopIsIdempotentAndRefusesARestart) {
  server_->stop();
  server_->stop();
  EXPECT_FALSE(server_->running());
  // A stopped server stays stopped. Whoever needs another one builds a new Server object.
  EXPECT_FALSE(server_->start());
  auto http = client();
  http.set_connection_timeout(1, 0);
  EXPECT_FALSE(http.Get(std::string(pingPath)));
}

TEST(ServerLifecycle, StopWithoutStartAndTwoServersSideBySide) {
  const auto root = std::filesystem::temp_directory_path() /
                    ("quorvia-server-lifecycle-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  {
    // The inner block destroys the servers before their folders are deleted. Port 0 lets the
    // system pick a free port for each.
    Server unstarted(ServerOptions{0, root / "a", root / "content"});
    // Stopping a server that never started must simply return.
    unstarted.stop();

    Server first(ServerOptions{0, root / "b", root / "content"});
    Server second(ServerOptions{0, root / "c", root / "content"});
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    EXPECT_NE(first.port(), second.port());
    // The first server still holds this port, so start() has to report failure by returning false.
    Server samePort(ServerOptions{first.port(), root / "d", root / "content"});
    EXPECT_FALSE(samePort.start());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace quorvia::server::testing
