// The sign-in's loopback receiver against the browser's redirect and other local programs.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/social/LoopbackReceiver.h"

namespace {

using engine::social::LoopbackReceiver;

// The two pages given to poll(): the first answers an accepted redirect, the second a refused one,
// so the reply text shows which way a request went.
constexpr const char* kPage = "signed in";
constexpr const char* kRefused = "not this sign-in";

// A local client of the receiver's port.
class LocalClient {
public:
    explicit LocalClient(const std::string& redirectAddress) {
        // The port follows the last colon, and stoi stops at the first non-digit: "8123/signed-in"
        // gives 8123.
        const size_t colon = redirectAddress.rfind(':');
        const uint16_t port = static_cast<uint16_t>(std::stoi(redirectAddress.substr(colon + 1)));
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The system completes the connection from the listening queue, so this succeeds before
        // the receiver has been polled. That matters as client and receiver share one thread.
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Receiving gives up after 10 ms. A blocking read would stall the loop that also drives
        // the receiver, and the awaited reply would never come.
        timeval wait{0, 10000};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~LocalClient() { ::close(_socket); }

    bool connected() const { return _connected; }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test process.
    void send(const std::string& bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // What has arrived so far; `closed` once the receiver has ended the connection.
    std::string read() {
        char buffer[4096];
        // Zero means the other side closed and a negative result usually that nothing came in
        // time. Text accumulates, so a read after closing still returns the whole reply.
        const ssize_t got = ::recv(_socket, buffer, sizeof buffer, 0);
        if (got == 0) closed = true;
        if (got > 0) _received.append(buffer, static_cast<size_t>(got));
        return _received;
    }
    bool closed = false;

private:
    int _socket = -1;
    bool _connected = false;
    std::string _received;
};

std::string redirect(const std::string& query) { return "GET /signed-in?" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

// Polls as the frame loop does until the receiver hands over a redirect or `done` holds; bounded.
template <class Done>
std::optional<std::map<std::string, std::string>> pollUntil(LoopbackReceiver& receiver, Done done) {
    // At least 10 seconds in all: 2000 rounds of 5 ms. An empty result means either that `done`
    // held or that the rounds ran out, so callers check their own condition afterwards.
    for (int frame = 0; frame < 2000; ++frame) {
        if (auto query = receiver.poll("the-state", kPage, kRefused)) return query;
        if (done()) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST(LoopbackReceiver, AConnectionHeldOpenDoesNotKeepTheRedirectOut) {
    auto receiver = LoopbackReceiver::open("/signed-in", std::chrono::milliseconds(300));
    ASSERT_TRUE(receiver);
    LocalClient holder(receiver->redirectAddress());
    ASSERT_TRUE(holder.connected());
    holder.send("GET /signed-in?state=the-");  // and never more
    // An unfinished request yields nothing, and poll() returns instead of waiting for the rest.
    EXPECT_FALSE(receiver->poll("the-state", kPage, kRefused));

    LocalClient browser(receiver->redirectAddress());
    ASSERT_TRUE(browser.connected());
    browser.send(redirect("code=abc&state=the-state"));
    const auto query = pollUntil(*receiver, [] { return false; });
    ASSERT_TRUE(query);
    EXPECT_EQ(query->at("code"), "abc");
    EXPECT_NE(browser.read().find(kPage), std::string::npos);

    // The held connection is closed once its time to read is up.
    pollUntil(*receiver, [&] {
        holder.read();
        return holder.closed;
    });
    EXPECT_TRUE(holder.closed);
    // Closed without a reply, as its request never became complete.
    EXPECT_EQ(holder.read(), "");
}

TEST(LoopbackReceiver, ARedirectWithAnotherStateIsRefusedAndTheSignInWaitsOn) {
    auto receiver = LoopbackReceiver::open("/signed-in");
    ASSERT_TRUE(receiver);
    // One query carries a wrong state, the other none at all; both must be refused.
    for (const char* query : {"code=stolen&state=not-this-one", "code=stolen"}) {
        SCOPED_TRACE(query);
        LocalClient foreign(receiver->redirectAddress());
        foreign.send(redirect(query));
        // Polling ends when the receiver closes the foreign connection; a redirect handed over
        // here would fail the test.
        EXPECT_FALSE(pollUntil(*receiver, [&] {
            foreign.read();
            return foreign.closed;
        }));
        const std::string reply = foreign.read();
        // rfind with position 0 matches only at the start, so this tests the status line's prefix.
        EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
        EXPECT_NE(reply.find(kRefused), std::string::npos);
        EXPECT_EQ(reply.find(kPage), std::string::npos);
    }
    // The same receiver still accepts the right redirect after two refusals.
    LocalClient browser(receiver->redirectAddress());
    browser.send(redirect("code=abc&state=the-state"));
    const auto query = pollUntil(*receiver, [] { return false; });
    ASSERT_TRUE(query);
    EXPECT_EQ(query->at("code"), "abc");
    EXPECT_EQ(browser.read().rfind("HTTP/1.1 200", 0), 0u);
}

}  // namespace
