#pragma once
// The phone's short vibration; desktops have none.

namespace engine::platform {

struct Vibration {
    static void vibrate() {}
};

}  // namespace engine::platform
