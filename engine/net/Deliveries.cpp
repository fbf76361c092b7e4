#include "engine/net/Deliveries.h"

#include <utility>

namespace engine::net {

Deliveries& Deliveries::instance() {
    static Deliveries* deliveries = new Deliveries();
    return *deliveries;
}

void Deliveries::send(RequestPtr request, Request::Callback finished) {
    if (!request || request->isDone()) return;
    const Request* key = request.get();
    request->onFinished([this, key, finished = std::move(finished)](Request& done) {
        // The transfer holds its own reference while it calls back; this one can go first.
        RequestPtr held = std::move(_held[key]);
        _held.erase(key);
        if (finished) finished(done);
    });
    _held[key] = request;
    request->send();
}

}  // namespace engine::net
