#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "NetFixture.h"

using engine::net::Outcome;
using engine::net::Request;
using engine::net::RequestPtr;
using engine::net::Timeouts;
using quorvia::server::Fault;

namespace enginetest {

// A picture format for the tests: bodies that begin with "PIC".
struct TestPicture {
    std::string pixels;
};

}  // namespace enginetest

template <> struct engine::net::ReplyDecoder<enginetest::TestPicture> {
    static std::shared_ptr<enginetest::TestPicture> decode(const std::vector<uint8_t>& bytes, std::string& error) {
        const std::string text(bytes.begin(), bytes.end());
        if (text.rfind("PIC", 0) != 0) {
            error = "not a picture";
            return nullptr;
        }
        return std::make_shared<enginetest::TestPicture>(enginetest::TestPicture{text.substr(3)});
    }
};

namespace enginetest {
namespace {

// A port on loopback that nothing listens on.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

using Outcomes = NetFixture;

TEST(OutcomeNames, AreTheNamesLogLinesQuote) {
    EXPECT_EQ(engine::net::outcomeName(Outcome::InProgress), "InProgress");
    EXPECT_EQ(engine::net::outcomeName(Outcome::Success), "Success");
    EXPECT_EQ(engine::net::outcomeName(Outcome::ConnectionError), "ConnectionError");
    EXPECT_EQ(engine::net::outcomeName(Outcome::ProtocolError), "ProtocolError");
    EXPECT_EQ(engine::net::outcomeName(Outcome::DataProcessingError), "DataProcessingError");
}

TEST_F(Outcomes, EachWayARequestEnds) {
    writeFile(contentDir() / "good.png", "PICrgb");
    writeFile(contentDir() / "broken.png", "\x89PNG truncated");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<RequestPtr()> make;
        Outcome outcome;
        int32_t status;
        std::string body;  // "*": any non-empty body
    };
    const std::string ping = "/index.php/app/ping";
    const Case cases[] = {
        {"success", [] {}, [&] { return Request::get(address(ping)); }, Outcome::Success, 200, "*"},
        {"empty success", [&] { server->faults().setNext(ping, Fault::empty()); },
         [&] { return Request::get(address(ping)); }, Outcome::Success, 200, ""},
        {"404 with body", [&] { server->faults().setNext(ping, Fault::error(404, "no such page")); },
         [&] { return Request::get(address(ping)); }, Outcome::ProtocolError, 404, "no such page"},
        {"404 without body", [&] { server->faults().setNext(ping, Fault::error(404)); },
         [&] { return Request::get(address(ping)); }, Outcome::ProtocolError, 404, ""},
        {"500 after a post", [&] { server->faults().setNext("/post", Fault::error(500, "down")); },
         [&] { return Request::post(address("/post"), engine::net::Form().add("a", "1")); }, Outcome::ProtocolError, 500,
         "down"},
        {"refused connection", [] {},
         [&] { return Request::get("http://127.0.0.1:" + std::to_string(closedPort()) + "/x"); }, Outcome::ConnectionError,
         0, ""},
        {"picture decodes", [] {},
         [&] {
             auto r = Request::get(address("/content/good.png"));
             r->decodeAs<TestPicture>();
             return r;
         },
         Outcome::Success, 200, "PICrgb"},
        {"undecodable picture", [] {},
         [&] {
             auto r = Request::get(address("/content/broken.png"));
             r->decodeAs<TestPicture>();
             return r;
         },
         Outcome::DataProcessingError, 200, "\x89PNG truncated"},
        {"missing picture is a protocol error, not a decode error", [] {},
         [&] {
             auto r = Request::get(address("/content/missing.png"));
             r->decodeAs<TestPicture>();
             return r;
         },
         Outcome::ProtocolError, 404, "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        auto request = c.make();
        EXPECT_EQ(request->outcome(), Outcome::InProgress);
        ASSERT_TRUE(finish(request));
        EXPECT_EQ(request->outcome(), c.outcome) << request->error();
        EXPECT_EQ(request->statusCode(), c.status);
        if (c.body == "*") {
            EXPECT_FALSE(request->text().empty());
        } else {
            EXPECT_EQ(request->text(), c.body);
        }
        if (c.outcome != Outcome::Success) {
            EXPECT_FALSE(request->error().empty());
        }
        EXPECT_EQ(request->media<TestPicture>() != nullptr, std::string(c.name) == "picture decodes");
    }
    EXPECT_EQ(engine::net::Transfers::instance().activeCount(), 0u);
}

TEST_F(Outcomes, DecodedMediaIsReadByItsType) {
    writeFile(contentDir() / "good.png", "PICrgb");
    auto request = Request::get(address("/content/good.png"));
    request->decodeAs<TestPicture>();
    EXPECT_EQ(request->timeouts().overallSeconds, 120);
    ASSERT_TRUE(finish(request));
    ASSERT_NE(request->media<TestPicture>(), nullptr);
    EXPECT_EQ(request->media<TestPicture>()->pixels, "rgb");
    EXPECT_EQ(request->media<std::string>(), nullptr);
}

TEST_F(Outcomes, OverallTimeOutIsAConnectionError) {
    const std::string path = "/index.php/app/ping";
    server->faults().setNext(path, Fault::stall());
    auto request = Request::get(address(path));
    request->setTimeouts({5, 0.3});
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_THAT(request->error(), testing::HasSubstr("timed out"));
    server->faults().releaseAll();
}

TEST_F(Outcomes, TimeOutsDefaultByKind) {
    EXPECT_EQ(Request::get("https://example.invalid/")->timeouts().connectSeconds, 15);
    EXPECT_EQ(Request::get("https://example.invalid/")->timeouts().overallSeconds, 60);
    EXPECT_EQ(Request::post("https://example.invalid/", {})->timeouts().overallSeconds, 60);
    EXPECT_EQ(Request::getMedia("https://example.invalid/v.mp4")->timeouts().overallSeconds, 120);
}

TEST_F(Outcomes, FinishedCallbackRunsOnceBeforeTheAwaitingStepResumes) {
    std::vector<std::string> journal;
    auto request = Request::get(address("/index.php/app/ping"));
    request->onFinished([&](engine::net::Request& r) { journal.push_back("callback " + std::string(outcomeName(r.outcome()))); });
    auto* owner = engine::GameObject::create("Owner")->addComponent<engine::Component>();
    owner->startStep([](RequestPtr r, std::vector<std::string>* out) -> engine::Step {
        engine::net::Request& done = co_await r->send();
        out->push_back("resumed " + std::string(outcomeName(done.outcome())));
    }(request, &journal));
    ASSERT_TRUE(driveUntil([&] { return journal.size() >= 2; }));
    harness.step(3);
    EXPECT_THAT(journal, testing::ElementsAre("callback Success", "resumed Success"));
}

TEST_F(Outcomes, RequestsRunSideBySideEachWithItsOwnReply) {
    writeFile(contentDir() / "a.ogg", "first");
    writeFile(contentDir() / "b.ogg", "second");
    server->faults().setNext("/content/a.ogg", Fault::stall());
    auto slow = Request::get(address("/content/a.ogg"));
    auto fast = Request::get(address("/content/b.ogg"));
    slow->send();
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount("/content/a.ogg") == 1; }));
    ASSERT_TRUE(finish(fast));
    EXPECT_FALSE(slow->isDone());
    server->faults().releaseAll();
    ASSERT_TRUE(finish(slow));
    EXPECT_EQ(slow->text(), "first");
    EXPECT_EQ(fast->text(), "second");
}

}  // namespace
}  // namespace enginetest
