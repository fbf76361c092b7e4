#pragma once
// What the request layer lets through. Certificate and host checks are always on and are not settings.

namespace engine::net {

struct Policy {
    // Plain http to 127.0.0.0/8, ::1 and localhost, for the local environment and tests.
    // Every other plain http address is refused before any connection is made.
    bool allowPlainHttpForLoopback = true;

    static Policy& current();
};

}  // namespace engine::net
