#include <future>

#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

constexpr const char* savePath = "/index.php/app/saveuserprofile";

class FaultSwitchesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    for (const char* name : {"saveuserprofile", "streaks"}) {
      server_->addEndpoint(Service::App, name,
                           [](const ReceivedRequest&) { return Reply::json({{"updateTime", 7}}); });
    }
  }

  httplib::Result post(const char* path = savePath) {
    auto http = client();
    return http.Post(path, "userID=u1", "application/x-www-form-urlencoded");
  }

  void expectNormalReply(const httplib::Result& reply) {
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"updateTime":7})");
  }
};

TEST_F(FaultSwitchesTest, EachFaultChangesOnlyTheNextReplyOfItsPath) {
  const struct {
    const char* name;
    Fault fault;
    int status;
    const char* body;
  } cases[] = {
      {"empty", Fault::empty(), 200, ""},
      {"error with body", Fault::error(503, "server down"), 503, "server down"},
      {"error without body", Fault::error(500), 500, ""},
      {"client error", Fault::error(404, "gone"), 404, "gone"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    server_->faults().setNext(savePath, item.fault);
    expectNormalReply(post("/index.php/app/streaks"));  // another path is untouched
    const auto faulty = post();
    ASSERT_TRUE(faulty);
    EXPECT_EQ(faulty->status, item.status);
    EXPECT_EQ(faulty->body, item.body);
    expectNormalReply(post());
  }
}

TEST_F(FaultSwitchesTest, StalledReplyIsHeldUntilReleasedAndOnlyTheNextOneStalls) {
  server_->faults().setNext(savePath, Fault::stall());
  auto stalled = std::async(std::launch::async, [this] { return post(); });
  ASSERT_TRUE(server_->faults().waitUntilHeld(savePath, 1, std::chrono::seconds(10)));

  expectNormalReply(post());  // the following request is not held
  EXPECT_EQ(stalled.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  server_->faults().release(savePath);
  expectNormalReply(stalled.get());
  EXPECT_EQ(server_->faults().heldCount(savePath), 0u);
}

TEST_F(FaultSwitchesTest, StopReleasesStalledRepliesWithoutHanging) {
  server_->faults().setNext(savePath, Fault::stall());
  server_->faults().setNext("/index.php/app/ping", Fault::stall());
  auto stalledPost = std::async(std::launch::async, [this] { return post(); });
  auto stalledPing = std::async(std::launch::async, [this] {
    auto http = client();
    return http.Get(std::string(pingPath));
  });
  ASSERT_TRUE(server_->faults().waitUntilHeld(savePath, 1, std::chrono::seconds(10)));
  ASSERT_TRUE(server_->faults().waitUntilHeld(std::string(pingPath), 1, std::chrono::seconds(10)));

  server_->stop();
  for (auto* stalled : {&stalledPost, &stalledPing}) {
    const auto reply = stalled->get();
    if (reply) {
      EXPECT_NE(reply->status, 200);  // answered as unavailable, or the connection closed
    }
  }
}

TEST_F(FaultSwitchesTest, ReleaseBeforeTheRequestArrivesCancelsThePendingStall) {
  server_->faults().setNext(savePath, Fault::stall());
  server_->faults().release(savePath);
  expectNormalReply(post());
}

TEST_F(FaultSwitchesTest, ControlEndpointDrivesTheSwitchesFromOutside) {
  auto http = client();
  const auto control = [&](const std::string& form) {
    const auto reply = http.Post(std::string(faultControlPath), form, "application/x-www-form-urlencoded");
    return reply ? reply->status : -1;
  };
  EXPECT_EQ(control("path=%2Findex.php%2Fapp%2Fsaveuserprofile&fault=error&status=502&body=bad+gateway"), 200);
  auto faulty = post();
  ASSERT_TRUE(faulty);
  EXPECT_EQ(faulty->status, 502);
  EXPECT_EQ(faulty->body, "bad gateway");
  expectNormalReply(post());

  EXPECT_EQ(control(std::string("path=") + savePath + "&fault=empty"), 200);
  EXPECT_EQ(control(std::string("path=") + savePath + "&fault=clear"), 200);
  expectNormalReply(post());

  EXPECT_EQ(control(std::string("path=") + savePath + "&fault=stall"), 200);
  auto stalled = std::async(std::launch::async, [this] { return post(); });
  ASSERT_TRUE(server_->faults().waitUntilHeld(savePath, 1, std::chrono::seconds(10)));
  EXPECT_EQ(control(std::string("path=") + savePath + "&fault=release"), 200);
  expectNormalReply(stalled.get());

  for (const char* bad : {"path=/x&fault=explode", "fault=empty", "path=/x&fault=error&status=42",
                          "path=/x&fault=error&status=abc", "path=relative&fault=empty"}) {
    EXPECT_EQ(control(bad), 400) << bad;
  }
  EXPECT_TRUE(server_->recorder().requestsTo(std::string(faultControlPath)).empty());
}

}  // namespace
}  // namespace quorvia::server::testing
