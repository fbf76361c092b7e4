/*
 * Checks how the data folder is chosen and how the system name and a device id are obtained. The
 * folder tests first resolve plain strings, then set the process-wide override, which they clear
 * again with an empty string because it outlives a single test. The id tests run in fresh
 * temporary folders, so an id found there can only come from the test itself.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::platform {
namespace {

using testing::TempFolder;

TEST(DataFolderTest, PrefersTheCommandLineThenXdgThenHome) {
    EXPECT_EQ(DataFolder::resolve("/tmp/run/", "/xdg", "/home/me"), "/tmp/run");
    EXPECT_EQ(DataFolder::resolve("", "/xdg/", "/home/me"), "/xdg/quorvia");
    // A null, empty or relative second argument is passed over, and the path is then built from
    // the home folder.
    EXPECT_EQ(DataFolder::resolve("", nullptr, "/home/me"), "/home/me/.local/share/quorvia");
    EXPECT_EQ(DataFolder::resolve("", "", "/home/me"), "/home/me/.local/share/quorvia");
    EXPECT_EQ(DataFolder::resolve("", "relative", "/home/me"), "/home/me/.local/share/quorvia");
}

TEST(DataFolderTest, TheOverrideIsCreatedAndUsed) {
    TempFolder folder;
    const std::string data = folder / "data";
    DataFolder::setOverride(data);
    EXPECT_EQ(DataFolder::path(), data);
    EXPECT_TRUE(Files::folderExists(data));
    DataFolder::setOverride("");
}

TEST(DataFolderTest, ARelativeOverrideIsMadeAbsoluteAtOnce) {
    TempFolder folder;
    const std::filesystem::path started = std::filesystem::current_path();
    // The current folder must be the temporary one while the override is set, and is put back
    // before path() is asked. An override resolved only on use would then point below the starting
    // folder.
    std::filesystem::current_path(folder.path());
    DataFolder::setOverride("app-data/");
    // Later changes of the current folder do not move it.
    std::filesystem::current_path(started);
    EXPECT_EQ(DataFolder::path(), folder / "app-data");
    EXPECT_TRUE(Files::folderExists(folder / "app-data"));
    DataFolder::setOverride("");
}

TEST(SystemInfoTest, ReadsThePrettyName) {
    EXPECT_EQ(SystemInfo::prettyNameFromOsRelease("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(SystemInfo::prettyNameFromOsRelease("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(SystemInfo::prettyNameFromOsRelease("PRETTY_NAME=\"Say \\\"hi\\\"\"\n"), "Say \"hi\"");
    EXPECT_EQ(SystemInfo::prettyNameFromOsRelease("NAME=x\n"), "");
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

TEST(SystemInfoTest, TheDeviceIdIsMadeOnceAndKept) {
    TempFolder folder;
    const std::string first = SystemInfo::loadOrCreateDeviceId(folder.path());
    EXPECT_EQ(first.size(), 32u);
    // The second call must find the id the first one stored; a newly made one would differ.
    EXPECT_EQ(SystemInfo::loadOrCreateDeviceId(folder.path()), first);
    EXPECT_EQ(Files::readFirstLine(folder / "deviceID.dat"), first);

    TempFolder other;
    EXPECT_NE(SystemInfo::loadOrCreateDeviceId(other.path()), first);
}

TEST(SystemInfoTest, AMalformedStoredIdIsReplaced) {
    TempFolder folder;
    // The stored line has 7 characters where an id has 32, so it cannot be taken over.
    ASSERT_TRUE(Files::writeLine(folder / "deviceID.dat", "garbage"));
    const std::string id = SystemInfo::loadOrCreateDeviceId(folder.path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Files::readFirstLine(folder / "deviceID.dat"), id);
}

}  // namespace
}  // namespace engine::platform
