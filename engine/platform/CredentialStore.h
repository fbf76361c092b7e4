#pragma once
// The protected store for secrets such as the session values, kept out of the app's data files.
// Every outcome is a value: an unavailable store is reported, never thrown or waited on for long.

#include <memory>
#include <string>
#include <string_view>

namespace engine::platform {

enum class CredentialStatus { Ok, NotFound, Unavailable, Failed };

const char* credentialStatusName(CredentialStatus status);
bool parseCredentialStatus(std::string_view name, CredentialStatus& status);  // case-insensitive

struct CredentialResult {
    CredentialStatus status = CredentialStatus::Failed;
    std::string value;  // set only with Ok

    bool ok() const { return status == CredentialStatus::Ok; }
};

class CredentialStore {
public:
    static constexpr const char* defaultService = "quorvia";

    virtual ~CredentialStore() = default;

    virtual CredentialResult get(const std::string& key) = 0;
    // Ok when stored; an empty value is stored as such.
    virtual CredentialStatus set(const std::string& key, const std::string& value) = 0;
    // Ok also when there was nothing to remove.
    virtual CredentialStatus remove(const std::string& key) = 0;

    // The process-wide store: the system's secret service unless one was set (a file store given with
    // --dev-credentials, or a test's fake).
    static CredentialStore& current();
    // Null goes back to the system's secret service.
    static void setCurrent(std::shared_ptr<CredentialStore> store);
};

}  // namespace engine::platform
