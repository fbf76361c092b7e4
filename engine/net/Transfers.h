#pragma once
// The transfers of every running request on one libcurl multi handle, advanced without blocking once a
// frame in the request phase (the "net" hook, registered again whenever a request starts, since a runtime
// reset drops hooks). Local files and refused addresses also finish there, never inside send().

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

class Request;

class Transfers {
public:
    static Transfers& instance();

    void start(Request& request);
    // Frees the transfer at once; the request never hears of it again.
    void cancel(Request& request);
    // One non-blocking pass: finishes what is due and calls back.
    void update();

    // Transfers still running, local reads and refusals included.
    size_t activeCount() const { return _transfers.size() + _pending.size(); }

private:
    struct Transfer;
    struct Pending {
        Request* request;
        uint64_t serial;
        std::string refusal;  // empty: a local read
    };

    Transfers();
    ~Transfers() = delete;  // lives for the whole process: requests may be dropped during exit

    void startCurl(Request& request, const std::string& url, bool loopback);
    void refuse(Request& request, std::string reason);
    void finishPending(const Pending& pending);
    void finishCurl(Transfer& transfer, int result);
    bool followRedirect(Transfer& transfer);
    void release(Request& request);

    void* _multi;
    std::map<Request*, std::unique_ptr<Transfer>> _transfers;
    std::vector<Pending> _pending;  // local reads and refusals, finished at the next update
    uint64_t _nextSerial = 1;
};

}  // namespace engine::net
