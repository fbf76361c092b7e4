// The login throttle on its own, with a clock of the test's, and in front of the login endpoint
// against guesses sent all at once from many local addresses.
#include <malloc.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "server/Credentials.h"
#include "server/LoginThrottle.h"
#include "server/ServicePaths.h"
#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

using std::chrono::milliseconds;
using Wait = std::optional<milliseconds>;

TEST(LoginThrottle, RepeatedFailuresWaitLongerUntilASuccess) {
  LoginThrottle throttle;
  auto now = LoginThrottle::Clock::now();
  // Each attempt is made once the one before has been answered.
  const auto attemptInTurn = [&](const std::string& address, const std::string& client) {
    const Wait wait = throttle.attempt(address, client, now);
    if (wait) now += *wait;
    return wait;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(attemptInTurn("ana@example.com", "127.0.0.1"), milliseconds(0)) << i;
  EXPECT_EQ(attemptInTurn("ana@example.com", "127.0.0.1"), milliseconds(250));
  EXPECT_EQ(attemptInTurn("ana@example.com", "127.0.0.1"), milliseconds(500));
  EXPECT_EQ(attemptInTurn("ben@example.com", "127.0.0.1"), milliseconds(0));
  // A client guessing at many addresses is slowed down too, after a few more misses.
  for (int i = 0; i < 5; ++i) attemptInTurn("guess" + std::to_string(i) + "@example.com", "127.0.0.1");
  EXPECT_EQ(attemptInTurn("cleo@example.com", "127.0.0.1"), milliseconds(500));
  EXPECT_EQ(attemptInTurn("dan@example.com", "10.0.0.2"), milliseconds(0));
  for (int i = 0; i < 20; ++i) attemptInTurn("ana@example.com", "10.0.0." + std::to_string(i + 10));
  EXPECT_EQ(attemptInTurn("ana@example.com", "10.0.0.99"), LoginThrottle::maxDelay);
  // Failures are forgotten after the window.
  now += LoginThrottle::window + milliseconds(1);
  EXPECT_EQ(attemptInTurn("ana@example.com", "10.0.0.99"), milliseconds(0));
  // A right password clears the address's count.
  for (int i = 0; i < 3; ++i) attemptInTurn("eve@example.com", "10.0.0.3");
  throttle.succeeded("eve@example.com", "10.0.0.3");
  EXPECT_EQ(attemptInTurn("eve@example.com", "10.0.0.4"), milliseconds(0));
}

TEST(LoginThrottle, GuessesSentAtOnceWaitAsIfTheyCameInTurn) {
  LoginThrottle throttle;
  const auto now = LoginThrottle::Clock::now();
  std::vector<Wait> waits;
  // Every guess from an address of its own, as any local process can bind 127.0.0.x.
  for (int i = 0; i < 20; ++i) waits.push_back(throttle.attempt("ana@example.com", "127.0.0." + std::to_string(i + 2), now));
  // Three free guesses, then 250 ms, 500 ms, 1 s, 2 s and 4 s one after another: the fifth waits
  // 7.75 s in all. The next would wait beyond the cap and is turned away unchecked.
  const std::vector<Wait> expected{milliseconds(0),    milliseconds(0),    milliseconds(0),
                                   milliseconds(250),  milliseconds(750),  milliseconds(1750),
                                   milliseconds(3750), milliseconds(7750)};
  for (size_t i = 0; i < waits.size(); ++i) {
    EXPECT_EQ(waits[i], i < expected.size() ? expected[i] : Wait{}) << i;
  }
  // Once the last waiting guess has been checked, the next one takes its turn.
  EXPECT_EQ(throttle.attempt("ana@example.com", "127.0.0.50", now + milliseconds(7750)), LoginThrottle::maxDelay);
  EXPECT_EQ(throttle.attempt("ben@example.com", "127.0.0.50", now), milliseconds(0));
}

TEST(LoginThrottle, LongNamesAndManyNamesKeepItsMemoryFlat) {
  LoginThrottle throttle;
  const auto start = LoginThrottle::Clock::now();
  std::string name(1024 * 1024, 'x');
  const size_t heldBefore = mallinfo2().uordblks;
  for (int i = 0; i < 1000; ++i) {
    name.replace(0, 8, std::to_string(10000000 + i));
    throttle.attempt(name, name, start);
  }
  const size_t heldAfter = mallinfo2().uordblks;
  EXPECT_LT(heldAfter - std::min(heldBefore, heldAfter), size_t{1024 * 1024});
  EXPECT_EQ(throttle.remembered(), 2000u);

  // Past the window, the next attempt sweeps away every count that has expired.
  throttle.attempt("ana@example.com", "127.0.0.1", start + LoginThrottle::window + std::chrono::minutes(1));
  EXPECT_EQ(throttle.remembered(), 2u);

  // However many names come within the window, only so many are kept.
  for (size_t i = 0; i < LoginThrottle::maxKeys + 100; ++i) {
    throttle.attempt("guess" + std::to_string(i) + "@example.com", "127.0.0.1", start);
  }
  EXPECT_EQ(throttle.remembered(), LoginThrottle::maxKeys + 1);
}

TEST(LoginThrottle, SignUpsFromOneClientAreLimited) {
  LoginThrottle throttle;
  const auto now = LoginThrottle::Clock::now();
  for (int i = 0; i < LoginThrottle::signUpsPerWindow; ++i) EXPECT_TRUE(throttle.allowSignUp("127.0.0.1", now)) << i;
  EXPECT_FALSE(throttle.allowSignUp("127.0.0.1", now));
  EXPECT_TRUE(throttle.allowSignUp("10.0.0.2", now));
  EXPECT_TRUE(throttle.allowSignUp("127.0.0.1", now + LoginThrottle::window + std::chrono::seconds(1)));
}

class ThrottledLoginTest : public ServerFixture {};

TEST_F(ThrottledLoginTest, ParallelGuessesFromManyLocalAddressesAreCheckedNoFasterThanInTurn) {
  ASSERT_TRUE(server_->learners().create("ana@example.com", "pass-ana"));
  constexpr int guesses = 12;
  std::vector<std::string> replies(guesses);
  const int64_t checkedBefore = hashCounts().verified;
  std::vector<std::thread> senders;
  for (int i = 0; i < guesses; ++i) {
    senders.emplace_back([&, i] {
      httplib::Client http = client();
      // Each guess comes from 127.0.0.(2+i).
      http.set_socket_options([i](socket_t socket) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(i));
        ::bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from);
      });
      const auto reply = http.Post(endpointPath(Service::App, "loginv2"),
                                   httplib::Params{{"username", "ana@example.com"}, {"password", "guess " + std::to_string(i)}});
      if (reply) replies[i] = reply->body;
    });
  }
  for (auto& sender : senders) sender.join();
  // Three free guesses and five more within the cap were checked; the rest were turned away.
  EXPECT_EQ(hashCounts().verified - checkedBefore, 8);
  int incorrect = 0, tooMany = 0;
  for (const auto& reply : replies) {
    incorrect += reply == R"({"error":"Incorrect credentials."})";
    tooMany += reply == R"({"error":"Too many attempts. Please try again later."})";
  }
  EXPECT_EQ(incorrect, 8);
  EXPECT_EQ(tooMany, guesses - 8);
  // Those guesses did come from many addresses.
  std::set<std::string> sources;
  for (const auto& request : server_->recorder().requests()) sources.insert(request.remoteAddress);
  EXPECT_EQ(sources.size(), size_t{guesses});
}

}  // namespace
}  // namespace quorvia::server::testing
