/*
 * Checks that credential stores keep, separate and remove values, and that trouble comes back as a
 * status: NotFound for a missing entry, Failed for an unusable file or value, Unavailable for a
 * store that cannot be reached. The file tests work in a temporary folder. The secret service
 * tests steer the store through environment variables, which a scoped guard restores, and one of
 * them starts a bus daemon of its own.
 */
#include "engine/platform/CredentialStore.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/Files.h"
#include "engine/platform/MemoryCredentialStore.h"
#include "engine/platform/SecretServiceCredentialStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

// POSIX leaves this declaration to the program. The bus daemon started below inherits this
// environment.
extern char** environ;

namespace engine::platform {
namespace {

using testing::TempFolder;

// Sets an environment variable (or unsets it for null) and puts the old value back.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive the guard; the string
    // literals used here do.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before the change, because setenv and unsetenv may invalidate the pointer
            // that getenv returned.
            _old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // No old value means the variable was not set, which is different from being set to an empty
    // string, so it is unset again.
    ~ScopedEnvironment() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(FileCredentialStoreTest, KeepsValuesAcrossInstancesInAnOwnerOnlyFile) {
    TempFolder folder;
    const std::string path = folder / "credentials.json";
    {
        // This instance is gone before the next one opens the same path, so the values read later
        // must come from the file.
        FileCredentialStore store(path);
        EXPECT_EQ(store.get("sessionID").status, CredentialStatus::NotFound);
        EXPECT_EQ(store.set("sessionID", "id-1"), CredentialStatus::Ok);
        EXPECT_EQ(store.set("sessionKey", ""), CredentialStatus::Ok);
    }
    FileCredentialStore reopened(path);
    EXPECT_EQ(reopened.get("sessionID").value, "id-1");
    // An empty value is still an entry: the status is ok, where a missing one would give NotFound.
    EXPECT_TRUE(reopened.get("sessionKey").ok());
    EXPECT_EQ(reopened.get("sessionKey").value, "");

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits. What remains must be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(reopened.remove("sessionID"), CredentialStatus::Ok);
    // Removing an entry that is already gone counts as success, so a caller may repeat it.
    EXPECT_EQ(reopened.remove("sessionID"), CredentialStatus::Ok);
    EXPECT_EQ(reopened.get("sessionID").status, CredentialStatus::NotFound);
}

TEST(FileCredentialStoreTest, KeepsServicesApart) {
    TempFolder folder;
    FileCredentialStore quorvia(folder / "credentials.json");
    // Both stores use the same file and the same key; only the service name keeps their entries
    // apart.
    FileCredentialStore other(folder / "credentials.json", "other");
    ASSERT_EQ(quorvia.set("sessionID", "mine"), CredentialStatus::Ok);
    EXPECT_EQ(other.get("sessionID").status, CredentialStatus::NotFound);
    ASSERT_EQ(other.set("sessionID", "theirs"), CredentialStatus::Ok);
    // The second store's write has to carry over the first one's entry, or this value would be
    // lost from the shared file.
    EXPECT_EQ(quorvia.get("sessionID").value, "mine");
}

TEST(FileCredentialStoreTest, AFileThatDoesNotParseIsReportedAndLeftAlone) {
    TempFolder folder;
    const std::string path = folder / "credentials.json";
    // The JSON breaks off inside a string, as after a write that was cut short.
    ASSERT_TRUE(Files::writeText(path, "{\"quorvia\": {\"sessionID\": \"trunc"));
    FileCredentialStore store(path);
    // Failed rather than NotFound, so a caller can tell a damaged file from one that has no such
    // entry.
    EXPECT_EQ(store.get("sessionID").status, CredentialStatus::Failed);
    EXPECT_EQ(store.set("sessionID", "x"), CredentialStatus::Failed);
    EXPECT_EQ(store.remove("sessionID"), CredentialStatus::Failed);
    // Neither set nor remove may replace the damaged text, since what is left of it could still be
    // recovered.
    EXPECT_EQ(Files::readText(path), "{\"quorvia\": {\"sessionID\": \"trunc");
}

TEST(FileCredentialStoreTest, RefusesAValueThatIsNotText) {
    TempFolder folder;
    FileCredentialStore store(folder / "credentials.json");
    // The bytes FF and FE occur nowhere in valid UTF-8, so this value cannot be written as JSON
    // text. Nothing may be stored for it.
    EXPECT_EQ(store.set("sessionKey", "\xFF\xFE"), CredentialStatus::Failed);
    EXPECT_EQ(store.get("sessionKey").status, CredentialStatus::NotFound);
}

TEST(MemoryCredentialStoreTest, CanPlayAnUnavailableStore) {
    MemoryCredentialStore store;
    ASSERT_EQ(store.set("sessionID", "id"), CredentialStatus::Ok);
    // Being unavailable hides the entries without dropping them: the value is there again once the
    // store is back.
    store.setAvailable(false);
    EXPECT_EQ(store.get("sessionID").status, CredentialStatus::Unavailable);
    EXPECT_EQ(store.remove("sessionID"), CredentialStatus::Unavailable);
    store.setAvailable(true);
    EXPECT_EQ(store.get("sessionID").value, "id");
}

TEST(CredentialStoreTest, CurrentIsReplaceable) {
    auto fake = std::make_shared<MemoryCredentialStore>();
    CredentialStore::setCurrent(fake);
    ASSERT_EQ(CredentialStore::current().set("sessionKey", "k"), CredentialStatus::Ok);
    EXPECT_EQ(fake->entries().at("sessionKey"), "k");
    // Null drops the fake, which would otherwise stay current for later tests. The test still owns
    // it, so its address cannot be reused and the comparison below is sound.
    CredentialStore::setCurrent(nullptr);
    EXPECT_NE(&CredentialStore::current(), fake.get());
}

TEST(CredentialStoreTest, StatusNamesParseBackIgnoringCase) {
    for (auto status : {CredentialStatus::Ok, CredentialStatus::NotFound, CredentialStatus::Unavailable,
                        CredentialStatus::Failed}) {
        // Starts as Ok, so for the other statuses the parser must really write its result to pass.
        CredentialStatus parsed = CredentialStatus::Ok;
        ASSERT_TRUE(parseCredentialStatus(credentialStatusName(status), parsed));
        EXPECT_EQ(parsed, status);
    }
    CredentialStatus parsed = CredentialStatus::Ok;
    EXPECT_TRUE(parseCredentialStatus("unavailable", parsed));
    EXPECT_EQ(parsed, CredentialStatus::Unavailable);
    EXPECT_FALSE(parseCredentialStatus("Missing", parsed));
}

TEST(SecretServiceCredentialStoreTest, WithoutASessionBusEveryCallReportsUnavailable) {
    ScopedEnvironment noAddress("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // The address variable alone is not enough, as a session bus can also be found through a
    // socket in the runtime folder.
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
    SecretServiceCredentialStore store;
    EXPECT_FALSE(store.available());
    EXPECT_EQ(store.get("sessionID").status, CredentialStatus::Unavailable);
    EXPECT_EQ(store.set("sessionID", "id"), CredentialStatus::Unavailable);
    EXPECT_EQ(store.remove("sessionID"), CredentialStatus::Unavailable);
}

TEST(SecretServiceCredentialStoreTest, ABusThatCannotBeReachedReportsUnavailable) {
    TempFolder folder;
    const std::string address = "unix:path=" + (folder / "no-such-socket");
    ScopedEnvironment deadAddress("DBUS_SESSION_BUS_ADDRESS", address.c_str());
    SecretServiceCredentialStore store("quorvia", std::chrono::milliseconds(500));
    EXPECT_EQ(store.get("sessionKey").status, CredentialStatus::Unavailable);
}

// A private session bus with nothing on it but the bus itself.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const std::string& socketPath) : _address("unix:path=" + socketPath) {
        std::string addressArgument = "--address=" + _address;
        // posix_spawnp wants an array of mutable pointers that ends with null. The address
        // argument points into a local string, which lives until the call is over.
        std::vector<char*> argv{const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                                const_cast<char*>("--nofork"), addressArgument.data(), nullptr};
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            // After a failed spawn the process id is not defined, so it goes back to 0, the value
            // that tells the destructor there is no child.
            _pid = 0;
            return;
        }
        // The daemon is ready once its socket exists.
        for (int i = 0; i < 500 && !std::filesystem::exists(socketPath); ++i) {
            // At most 500 waits of 10 ms, so a daemon that never opens its socket costs about five
            // seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The loop also ends when time runs out, so the socket is looked for once more.
        _ready = std::filesystem::exists(socketPath);
    }
    ~PrivateSessionBus() {
        // An id of 0 would make kill signal the test's own process group. Waiting after the signal
        // reaps the child, so no zombie stays behind.
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    bool ready() const { return _ready; }
    const std::string& address() const { return _address; }

private:
    std::string _address;
    pid_t _pid = 0;
    bool _ready = false;
};

TEST(SecretServiceCredentialStoreTest, ABusWithoutASecretServiceReportsUnavailable) {
    TempFolder folder;
    // Declared after the folder and so destroyed before it: the daemon has ended by the time its
    // socket's folder is removed.
    PrivateSessionBus bus(folder / "bus");
    if (!bus.ready()) {
        GTEST_SKIP() << "dbus-daemon could not be started";
    }
    ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
    SecretServiceCredentialStore store("quorvia", std::chrono::milliseconds(2000));
    // The bus itself answers here, but nothing on it provides the secret service, and that has to
    // look the same as having no bus.
    EXPECT_FALSE(store.available());
    EXPECT_EQ(store.get("sessionID").status, CredentialStatus::Unavailable);
    EXPECT_EQ(store.set("sessionID", "id"), CredentialStatus::Unavailable);
}

}  // namespace
}  // namespace engine::platform
