#pragma once
// Runtime permissions (camera, microphone, shared storage). On a phone the system asks the user in its
// own dialog and the app learns the answer when it regains focus; the desktop grants at once, but the
// answer keeps that timing: it is held until the main loop reports focus regained (deliverPending).
// Main thread only.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine::platform {

class Permissions {
public:
    using Answer = std::function<void(bool granted)>;
    // Tests decide which permissions the user refuses.
    using Policy = std::function<bool(const std::string& permission)>;

    static Permissions& current();

    // Granted by an earlier answer.
    bool hasPermission(const std::string& permission) const;
    // Asks; `answer` runs once, on the next deliverPending.
    void request(const std::string& permission, Answer answer);
    bool hasPending() const { return !_pending.empty(); }
    // Focus regained: records and delivers every answer asked for until now. An answer that asks again
    // waits for the next focus.
    void deliverPending();

    // Null grants everything (the desktop's behaviour).
    void setGrantPolicyForTests(Policy grants);
    // Forgets grants, pending questions and the policy.
    void resetForTests();

private:
    struct Pending {
        std::string permission;
        Answer answer;
    };

    std::set<std::string> _granted;
    std::vector<Pending> _pending;
    Policy _grants;
};

}  // namespace engine::platform
