#pragma once
// Credentials in the desktop's secret service (libsecret over the D-Bus session bus).
// Without a session bus or a secret service on it, every call answers Unavailable at once; a service
// that does not answer is given up on after a short wait.

#include "engine/platform/CredentialStore.h"

#include <chrono>

namespace engine::platform {

class SecretServiceCredentialStore : public CredentialStore {
public:
    explicit SecretServiceCredentialStore(std::string service = defaultService,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(5));

    CredentialResult get(const std::string& key) override;
    CredentialStatus set(const std::string& key, const std::string& value) override;
    CredentialStatus remove(const std::string& key) override;

    // Whether a session bus is reachable and a secret service is on it (or can be started by it).
    bool available();

private:
    std::string _service;
    std::chrono::milliseconds _timeout;
};

}  // namespace engine::platform
