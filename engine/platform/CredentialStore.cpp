/*
 * Converts credential statuses to and from their names and holds the process-wide store. The
 * secret service store is built on the first call of current() that finds none set, so a store
 * installed earlier keeps it from being created. One mutex guards the slot, not the calls made on
 * the store.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/platform/SecretServiceCredentialStore.h"

#include <array>
#include <cctype>
#include <mutex>
#include <utility>

namespace engine::platform {

namespace {

// Read in both directions, so a new status needs a row here and a larger array size.
constexpr std::array<std::pair<CredentialStatus, const char*>, 4> statusNames{{
    {CredentialStatus::Ok, "Ok"},
    {CredentialStatus::NotFound, "NotFound"},
    {CredentialStatus::Unavailable, "Unavailable"},
    {CredentialStatus::Failed, "Failed"},
}};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<CredentialStore>& currentStore() {
    static std::shared_ptr<CredentialStore> store;
    return store;
}

}  // namespace

const char* credentialStatusName(CredentialStatus status) {
    for (const auto& [value, name] : statusNames) {
        if (value == status) {
            return name;
        }
    }
    // A value outside the table reads as a failure.
    return "Failed";
}

bool parseCredentialStatus(std::string_view name, CredentialStatus& status) {
    for (const auto& [value, text] : statusNames) {
        if (equalsIgnoringAsciiCase(name, text)) {
            // Written only on a match; an unknown name leaves the caller's value as it was.
            status = value;
            return true;
        }
    }
    return false;
}

CredentialStore& CredentialStore::current() {
    std::lock_guard lock(currentMutex());
    auto& store = currentStore();
    if (!store) {
        store = std::make_shared<SecretServiceCredentialStore>();
    }
    // The reference carries no ownership: setCurrent drops the slot's hold on the old store, so
    // fetch it anew instead of keeping it.
    return *store;
}

void CredentialStore::setCurrent(std::shared_ptr<CredentialStore> store) {
    std::lock_guard lock(currentMutex());
    currentStore() = std::move(store);
}

}  // namespace engine::platform
