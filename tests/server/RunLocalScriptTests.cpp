// tools/run-local.sh, run from a copy of the tools folder with stand-ins for the server and the app.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace quorvia::server::testing {
namespace {

namespace fs = std::filesystem;

class RunLocalScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("quorvia-run-local-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tools");
    fs::copy_file(fs::path(QUORVIA_SOURCE_DIR) / "tools" / "run-local.sh", root_ / "tools" / "run-local.sh");
    // The server says it listens and waits to be stopped; the app quits at once.
    executable("fake-build/server/quorvia-server", "echo listening on\nexec sleep 30\n");
    executable("fake-build/app/quorvia", "exit 0\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  void executable(const fs::path& relative, const std::string& body) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << "#!/bin/sh\n" << body;
    fs::permissions(root_ / relative, fs::perms::owner_all);
  }

  int run() {
    const std::string command = "bash '" + (root_ / "tools" / "run-local.sh").string() + "' '" +
                                (root_ / "fake-build").string() + "' > /dev/null 2>&1";
    return std::system(command.c_str());
  }

  fs::perms dataFolderMode() const {
    return fs::status(root_ / "build" / "local" / "server-data").permissions() & fs::perms::all;
  }

  fs::path root_;
};

TEST_F(RunLocalScriptTest, TheServersDataFolderIsTheUsersAlone) {
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(dataFolderMode(), fs::perms::owner_all);
  // A folder an older run left open is closed.
  fs::permissions(root_ / "build" / "local" / "server-data", fs::perms::owner_all | fs::perms::group_read |
                                                                 fs::perms::group_exec | fs::perms::others_read |
                                                                 fs::perms::others_exec);
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(dataFolderMode(), fs::perms::owner_all);
}

}  // namespace
}  // namespace quorvia::server::testing
