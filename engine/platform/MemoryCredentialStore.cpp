#include "engine/platform/MemoryCredentialStore.h"

namespace engine::platform {

CredentialResult MemoryCredentialStore::get(const std::string& key) {
    if (!_available) {
        return {CredentialStatus::Unavailable, {}};
    }
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        return {CredentialStatus::NotFound, {}};
    }
    return {CredentialStatus::Ok, found->second};
}

CredentialStatus MemoryCredentialStore::set(const std::string& key, const std::string& value) {
    if (!_available) {
        return CredentialStatus::Unavailable;
    }
    _entries[key] = value;
    return CredentialStatus::Ok;
}

CredentialStatus MemoryCredentialStore::remove(const std::string& key) {
    if (!_available) {
        return CredentialStatus::Unavailable;
    }
    _entries.erase(key);
    return CredentialStatus::Ok;
}

}  // namespace engine::platform
