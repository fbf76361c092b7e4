#pragma once
// Credentials in a JSON file readable by the owner only (mode 0600), for development and tests.
// Used only when asked for explicitly (--dev-credentials FILE); never a fallback for the secret service.

#include "engine/platform/CredentialStore.h"

namespace engine::platform {

class FileCredentialStore : public CredentialStore {
public:
    explicit FileCredentialStore(std::string path, std::string service = defaultService);

    CredentialResult get(const std::string& key) override;
    CredentialStatus set(const std::string& key, const std::string& value) override;
    CredentialStatus remove(const std::string& key) override;

    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::string _service;
};

}  // namespace engine::platform
