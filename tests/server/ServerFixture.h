/*
 * Gives each test a started server of its own and a temporary folder named after the process id
 * and the test, so test processes running side by side do not share data. SetUp clears leftovers
 * of an earlier run before the server starts, and TearDown destroys the server before deleting the
 * folder its data lives in.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "server/Server.h"
#include "tests/server/TestServerOptions.h"

namespace quorvia::server::testing {

// A server on an ephemeral loopback port with fresh data and content folders.
class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("quorvia-server-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(contentDir());
    server_ = std::make_unique<Server>(testServerOptions(root_ / "data", contentDir()));
    // A fatal failure here makes GoogleTest skip the test body, so tests use server_ without
    // checking it.
    ASSERT_TRUE(server_->start());
    ASSERT_NE(server_->port(), 0);
  }

  void TearDown() override {
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path contentDir() const { return root_ / "content"; }

  httplib::Client client() const {
    httplib::Client client("127.0.0.1", server_->port());
    client.set_read_timeout(10, 0);
    client.set_url_encode(false);  // paths go out exactly as the tests write them
    return client;
  }

  std::filesystem::path root_;
  std::unique_ptr<Server> server_;
};

}  // namespace quorvia::server::testing
