#pragma once
// An in-memory credential store for tests; it can also play a store that is not available.

#include "engine/platform/CredentialStore.h"

#include <map>

namespace engine::platform {

class MemoryCredentialStore : public CredentialStore {
public:
    CredentialResult get(const std::string& key) override;
    CredentialStatus set(const std::string& key, const std::string& value) override;
    CredentialStatus remove(const std::string& key) override;

    // While unavailable, every call answers Unavailable and changes nothing.
    void setAvailable(bool available) { _available = available; }
    const std::map<std::string, std::string>& entries() const { return _entries; }

private:
    std::map<std::string, std::string> _entries;
    bool _available = true;
};

}  // namespace engine::platform
