#include "engine/platform/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::platform {

namespace {

constexpr const char* secretServiceName = "org.freedesktop.secrets";

const SecretSchema* credentialSchema() {
    static const SecretSchema schema = {
        "org.quorvia.Credential",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Without an address gio would try to autolaunch a bus (and might spawn one); only a bus that is
// already there is used.
bool sessionBusAddressKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && address[0] != '\0') {
        return true;
    }
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder == nullptr || runtimeFolder[0] == '\0') {
        return false;
    }
    struct stat info {};
    const std::string socketPath = std::string(runtimeFolder) + "/bus";
    return ::stat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Cancels a blocking call that runs past its time.
class Watchdog {
public:
    Watchdog(GCancellable* cancellable, std::chrono::milliseconds timeout)
        : _thread([this, cancellable, timeout] {
              std::unique_lock lock(_mutex);
              if (!_done.wait_for(lock, timeout, [this] { return _finished; })) {
                  g_cancellable_cancel(cancellable);
              }
          }) {}

    ~Watchdog() {
        {
            std::lock_guard lock(_mutex);
            _finished = true;
        }
        _done.notify_one();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _finished = false;
    std::thread _thread;
};

struct CancellableHandle {
    GCancellable* cancellable = g_cancellable_new();
    ~CancellableHandle() { g_object_unref(cancellable); }
};

CredentialStatus statusOf(GError* error) {
    if (error == nullptr) {
        return CredentialStatus::Ok;
    }
    const bool unavailable = error->domain == G_IO_ERROR || error->domain == G_DBUS_ERROR;
    g_error_free(error);
    return unavailable ? CredentialStatus::Unavailable : CredentialStatus::Failed;
}

bool nameOnBus(GDBusConnection* bus, const char* method, const char* name, int timeoutMs, bool list) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        list ? nullptr : g_variant_new("(s)", name), list ? G_VARIANT_TYPE("(as)") : G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, &error);
    if (reply == nullptr) {
        g_error_free(error);
        return false;
    }
    bool found = false;
    if (list) {
        GVariantIter* names = nullptr;
        const gchar* each = nullptr;
        g_variant_get(reply, "(as)", &names);
        while (!found && g_variant_iter_next(names, "&s", &each)) {
            found = g_strcmp0(each, name) == 0;
        }
        g_variant_iter_free(names);
    } else {
        gboolean owned = false;
        g_variant_get(reply, "(b)", &owned);
        found = owned;
    }
    g_variant_unref(reply);
    return found;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string service, std::chrono::milliseconds timeout)
    : _service(std::move(service)), _timeout(timeout) {}

bool SecretServiceCredentialStore::available() {
    if (!sessionBusAddressKnown()) {
        return false;
    }
    CancellableHandle handle;
    GError* error = nullptr;
    GDBusConnection* bus = nullptr;
    {
        Watchdog watchdog(handle.cancellable, _timeout);
        bus = g_bus_get_sync(G_BUS_TYPE_SESSION, handle.cancellable, &error);
    }
    if (bus == nullptr) {
        g_error_free(error);
        return false;
    }
    const int timeoutMs = static_cast<int>(_timeout.count());
    const bool found = nameOnBus(bus, "NameHasOwner", secretServiceName, timeoutMs, false) ||
                       nameOnBus(bus, "ListActivatableNames", secretServiceName, timeoutMs, true);
    g_object_unref(bus);
    return found;
}

CredentialResult SecretServiceCredentialStore::get(const std::string& key) {
    if (!available()) {
        return {CredentialStatus::Unavailable, {}};
    }
    CancellableHandle handle;
    GError* error = nullptr;
    gchar* secret = nullptr;
    {
        Watchdog watchdog(handle.cancellable, _timeout);
        secret = secret_password_lookup_sync(credentialSchema(), handle.cancellable, &error, "service",
                                             _service.c_str(), "key", key.c_str(), nullptr);
    }
    if (error != nullptr) {
        return {statusOf(error), {}};
    }
    if (secret == nullptr) {
        return {CredentialStatus::NotFound, {}};
    }
    CredentialResult result{CredentialStatus::Ok, secret};
    secret_password_free(secret);
    return result;
}

CredentialStatus SecretServiceCredentialStore::set(const std::string& key, const std::string& value) {
    // The service keeps text secrets only.
    if (!g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr)) {
        return CredentialStatus::Failed;
    }
    if (!available()) {
        return CredentialStatus::Unavailable;
    }
    CancellableHandle handle;
    GError* error = nullptr;
    const std::string label = "Quorvia " + key;
    gboolean stored = false;
    {
        Watchdog watchdog(handle.cancellable, _timeout);
        stored = secret_password_store_sync(credentialSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                            value.c_str(), handle.cancellable, &error, "service", _service.c_str(),
                                            "key", key.c_str(), nullptr);
    }
    if (error != nullptr) {
        return statusOf(error);
    }
    return stored ? CredentialStatus::Ok : CredentialStatus::Failed;
}

CredentialStatus SecretServiceCredentialStore::remove(const std::string& key) {
    if (!available()) {
        return CredentialStatus::Unavailable;
    }
    CancellableHandle handle;
    GError* error = nullptr;
    {
        Watchdog watchdog(handle.cancellable, _timeout);
        // False without an error only means there was nothing to remove.
        secret_password_clear_sync(credentialSchema(), handle.cancellable, &error, "service", _service.c_str(),
                                   "key", key.c_str(), nullptr);
    }
    return statusOf(error);
}

}  // namespace engine::platform
