#pragma once
// A bare HTTP server on loopback for what the local server does not do: redirects and header echoes.

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace enginetest {

class RawServer {
public:
    RawServer() {
        server.set_keep_alive_max_count(1);  // no idle connection delays stop()
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~RawServer() {
        server.stop();
        thread.join();
    }
    std::string address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::atomic<int> hits{0};

private:
    std::thread thread;
};

}  // namespace enginetest
