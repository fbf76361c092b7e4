#pragma once
// Requests whose answer no screen waits for (reports, analytics, the learner's saves). The process holds
// each one until it has finished, so a scene change or a dropped component never cuts one off; their own
// time-outs bound how long that takes. A request handed over here is never cancelled by its sender.
//
//   engine::net::Deliveries::instance().send(Request::post(url, form));

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/net/Request.h"

namespace engine::net {

class Deliveries {
public:
    static Deliveries& instance();

    // Sends the request and holds it until it finishes; then `finished` runs, in the frame's request phase.
    void send(RequestPtr request, Request::Callback finished = nullptr);
    // Requests sent and not finished yet.
    size_t pendingCount() const { return _held.size(); }

private:
    Deliveries() = default;
    ~Deliveries() = delete;  // lives for the whole process, like the transfers it waits on

    std::unordered_map<const Request*, RequestPtr> _held;
};

}  // namespace engine::net
