#pragma once
// The redirect of a browser sign-in, received on a loopback port that the system picks. Polled once a
// frame on the main thread: it never waits. Only GETs of its own path count; anything else gets a 404.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine::social {

class LoopbackReceiver {
public:
    // None when no listening socket could be opened.
    static std::unique_ptr<LoopbackReceiver> open(std::string path);
    ~LoopbackReceiver();
    LoopbackReceiver(const LoopbackReceiver&) = delete;
    LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

    // "http://127.0.0.1:PORT/path": the redirect address to register with the sign-in.
    std::string redirectAddress() const;

    // The query of a redirect that has come whole, answered with `page`; none while none has.
    std::optional<std::map<std::string, std::string>> poll(const std::string& page);

private:
    LoopbackReceiver(int listener, uint16_t port, std::string path);
    void _dropConnection();

    int _listener = -1;
    int _connection = -1;
    uint16_t _port = 0;
    std::string _path;
    std::string _received;
};

// "a=1&b=x%20y" to its decoded pairs; a name given twice keeps its first value.
std::map<std::string, std::string> parseQuery(const std::string& query);

}  // namespace engine::social
