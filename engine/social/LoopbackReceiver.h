#pragma once
// The redirect of a browser sign-in, received on a loopback port that the system picks. Polled once a
// frame on the main thread: it never waits. Only GETs of its own path count; anything else gets a 404.
// Several connections are served at once, and each must bring its request within `readLimit`, so a
// local program that holds a connection open cannot keep the browser's redirect out.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::social {

class LoopbackReceiver {
public:
    static constexpr std::chrono::milliseconds kReadLimit{5000};

    // None when no listening socket could be opened.
    static std::unique_ptr<LoopbackReceiver> open(std::string path,
                                                  std::chrono::milliseconds readLimit = kReadLimit);
    ~LoopbackReceiver();
    LoopbackReceiver(const LoopbackReceiver&) = delete;
    LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

    // "http://127.0.0.1:PORT/path": the redirect address to register with the sign-in.
    std::string redirectAddress() const;

    // The query of a redirect that has come whole with this `state`, answered with `page`; none while
    // none has. A redirect with another state is answered with `refusedPage` and waited past.
    std::optional<std::map<std::string, std::string>> poll(const std::string& state, const std::string& page,
                                                           const std::string& refusedPage);

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int socket = -1;
        std::string received;
        Clock::time_point deadline;
    };

    LoopbackReceiver(int listener, uint16_t port, std::string path, std::chrono::milliseconds readLimit);
    void _acceptWaiting();
    // The connection's request once it is whole; none while it is not. `closed` when it ended first.
    std::optional<std::string> _read(Connection& connection, bool& closed);

    int _listener = -1;
    uint16_t _port = 0;
    std::string _path;
    std::chrono::milliseconds _readLimit;
    std::vector<Connection> _connections;
};

// "a=1&b=x%20y" to its decoded pairs; a name given twice keeps its first value.
std::map<std::string, std::string> parseQuery(const std::string& query);

}  // namespace engine::social
