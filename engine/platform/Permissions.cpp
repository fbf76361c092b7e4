#include "engine/platform/Permissions.h"

#include <utility>

namespace engine::platform {

Permissions& Permissions::current() {
    static Permissions permissions;
    return permissions;
}

bool Permissions::hasPermission(const std::string& permission) const {
    return _granted.contains(permission);
}

void Permissions::request(const std::string& permission, Answer answer) {
    _pending.push_back({permission, std::move(answer)});
}

void Permissions::deliverPending() {
    std::vector<Pending> answering;
    answering.swap(_pending);
    for (auto& pending : answering) {
        const bool granted = !_grants || _grants(pending.permission);
        if (granted) {
            _granted.insert(pending.permission);
        } else {
            _granted.erase(pending.permission);
        }
        if (pending.answer) {
            pending.answer(granted);
        }
    }
}

void Permissions::setGrantPolicyForTests(Policy grants) {
    _grants = std::move(grants);
}

void Permissions::resetForTests() {
    _granted.clear();
    _pending.clear();
    _grants = nullptr;
}

}  // namespace engine::platform
