#pragma once
// A fresh runtime driven by the harness, and the local server on an ephemeral loopback port.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/Request.h"
#include "engine/net/Transfers.h"
#include "engine/testing/Harness.h"
#include "server/Server.h"
#include "tests/server/TestServerOptions.h"

namespace enginetest {

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("quorvia-net-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(contentDir());
        server = std::make_unique<quorvia::server::Server>(quorvia::server::testing::testServerOptions(root / "data", contentDir()));
        ASSERT_TRUE(server->start());
    }

    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path contentDir() const { return root / "content"; }
    std::string address(const std::string& path) const { return server->baseAddress() + path; }

    void writeFile(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Frames until the condition holds; false after `realSeconds` of wall time (transfers run in real time).
    bool driveUntil(const std::function<bool()>& done, double realSeconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool finish(const engine::net::RequestPtr& request, double realSeconds = 10) {
        request->send();
        return driveUntil([&] { return request->isDone(); }, realSeconds);
    }

    engine::testing::Harness harness;
    std::filesystem::path root;
    std::unique_ptr<quorvia::server::Server> server;
};

}  // namespace enginetest
