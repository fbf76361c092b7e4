#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "RawServer.h"
#include "engine/net/Address.h"
#include "engine/net/Policy.h"

using engine::net::Address;
using engine::net::addressForLog;
using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using quorvia::server::Fault;
using testing::HasSubstr;
using testing::Not;

namespace enginetest {
namespace {

class Safety : public NetFixture {
protected:
    void TearDown() override {
        engine::net::Policy::current() = {};
        NetFixture::TearDown();
    }
};

TEST(Addresses, LoopbackHosts) {
    for (const char* host : {"127.0.0.1", "127.255.3.4", "::1", "0:0:0:0:0:0:0:1", "localhost", "LocalHost"}) {
        EXPECT_TRUE(Address::isLoopbackHost(host)) << host;
    }
    for (const char* host : {"128.0.0.1", "127.0.0.1.example.invalid", "localhost.example.invalid", "0.0.0.0", "::",
                             "::ffff:8.8.8.8", "example.invalid", ""}) {
        EXPECT_FALSE(Address::isLoopbackHost(host)) << host;
    }
}

TEST(Addresses, ParsedAsTheTransferWouldConnect) {
    auto v6 = Address::parse("http://[::1]:8080/a?b=1");
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->scheme(), "http");
    EXPECT_EQ(v6->host(), "::1");
    EXPECT_EQ(v6->port(), 8080);
    EXPECT_TRUE(v6->isLoopback());
    auto https = Address::parse("HTTPS://Example.Invalid/x");
    ASSERT_TRUE(https);
    EXPECT_EQ(https->scheme(), "https");
    EXPECT_EQ(https->port(), 443);
    auto tricky = Address::parse("http://127.0.0.1@example.invalid/");
    ASSERT_TRUE(tricky);
    EXPECT_FALSE(tricky->isLoopback());
    EXPECT_FALSE(Address::parse("not an address"));
}

TEST(Addresses, LogFormDropsCredentialsQueryAndFragment) {
    EXPECT_EQ(addressForLog("https://u:secret@host.invalid/a/b?sessionKey=k#f"), "https://host.invalid/a/b");
    EXPECT_EQ(addressForLog("https://host.invalid/a@b?x"), "https://host.invalid/a@b");
    EXPECT_EQ(addressForLog("http://127.0.0.1:80/p#frag"), "http://127.0.0.1:80/p");
    EXPECT_EQ(addressForLog("/local/file?x"), "/local/file");
}

TEST_F(Safety, PlainHttpToAnotherHostIsRefusedBeforeConnecting) {
    for (const char* url : {"http://example.invalid/getapptext", "http://127.0.0.1.example.invalid/",
                            "http://10.0.0.1/", "ftp://example.invalid/file", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        auto request = Request::post(url, Form().add("source", "en"));
        request->send();
        EXPECT_EQ(engine::net::Transfers::instance().activeCount(), 1u);
        harness.step();  // refusals finish at the next frame, as every other outcome
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
        // A policy refusal, not a failed lookup or connect: nothing was attempted.
        EXPECT_THAT(request->error(), Not(HasSubstr("resolve")));
        EXPECT_THAT(request->error(), Not(HasSubstr("connect")));
        EXPECT_EQ(request->statusCode(), 0);
    }
}

TEST_F(Safety, LoopbackPlainHttpOnlyWhileThePolicyAllowsIt) {
    engine::net::Policy::current().allowPlainHttpForLoopback = false;
    auto refused = Request::get(address("/index.php/app/ping"));
    ASSERT_TRUE(finish(refused));
    EXPECT_EQ(refused->outcome(), Outcome::ConnectionError);
    EXPECT_TRUE(server->recorder().requests().empty());

    engine::net::Policy::current().allowPlainHttpForLoopback = true;
    auto allowed = Request::get("http://localhost:" + std::to_string(server->port()) + "/index.php/app/ping");
    ASSERT_TRUE(finish(allowed));
    EXPECT_EQ(allowed->outcome(), Outcome::Success);
}

TEST_F(Safety, LogLinesCarryNoQueryFormValueOrHeader) {
    server->faults().setNext("/post", Fault::error(500, "down"));
    auto post = Request::post(address("/post?sessionKey=QUERYSECRET"),
                              Form().add("password", "FORMSECRET").add("sessionID", "SESSIONSECRET"));
    post->setHeader("Authorization", "HEADERSECRET");
    auto get = Request::get("http://user:URLPASSWORD@127.0.0.1:" + std::to_string(server->port()) +
                            "/missing?sessionID=QUERYSECRET2");
    auto refused = Request::get("http://example.invalid/x?key=QUERYSECRET3");
    ASSERT_TRUE(finish(post));
    ASSERT_TRUE(finish(get));
    ASSERT_TRUE(finish(refused));

    ASSERT_GE(harness.log().size(), 3u);
    EXPECT_TRUE(harness.logContains("POST " + address("/post") + ": ProtocolError (HTTP status 500)"));
    EXPECT_TRUE(harness.logContains("/missing: ProtocolError (HTTP status 404)"));
    EXPECT_TRUE(harness.logContains("http://example.invalid/x: ConnectionError"));
    for (const auto& line : harness.log()) {
        for (const char* secret : {"SECRET", "URLPASSWORD", "user:"}) EXPECT_THAT(line.text, Not(HasSubstr(secret)));
    }
}

class Redirects : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        raw.server.Get("/target", [this](const httplib::Request&, httplib::Response& reply) {
            ++raw.hits;
            reply.set_content("arrived", "text/plain");
        });
        auto redirect = [this](std::string location, int status) {
            return [this, location, status](const httplib::Request&, httplib::Response& reply) {
                ++raw.hits;
                reply.status = status;
                reply.set_header("Location", location);
            };
        };
        raw.server.Get("/same-host", redirect("/target", 302));
        raw.server.Get("/other-host", redirect("http://127.0.0.2:" + std::to_string(raw.port) + "/target", 302));
        raw.server.Get("/other-port", redirect("http://127.0.0.1:" + std::to_string(other.port) + "/target", 302));
        other.server.Get("/target", [this](const httplib::Request&, httplib::Response& reply) {
            ++other.hits;
            reply.set_content("elsewhere", "text/plain");
        });
        raw.server.Get("/loop", redirect("/loop", 307));
        raw.server.Post("/posted", redirect("/target", 307));
        raw.server.Post("/posted-303", redirect("/target", 303));
    }
    RawServer raw;
    RawServer other;  // the same host on another port
};

TEST_F(Redirects, FollowedOnlyForGetToTheSameHost) {
    struct Case {
        const char* name;
        bool post;
        const char* path;
        Outcome outcome;
        int hits;
    };
    const Case cases[] = {
        {"same host", false, "/same-host", Outcome::Success, 2},
        {"another host", false, "/other-host", Outcome::ConnectionError, 1},
        {"another port", false, "/other-port", Outcome::ConnectionError, 1},
        {"endless", false, "/loop", Outcome::ConnectionError, 6},
        {"post, 307", true, "/posted", Outcome::ConnectionError, 1},
        {"post, 303", true, "/posted-303", Outcome::ConnectionError, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raw.hits = 0;
        auto request = c.post ? Request::post(raw.address(c.path), Form().add("a", "1")) : Request::get(raw.address(c.path));
        ASSERT_TRUE(finish(request));
        EXPECT_EQ(request->outcome(), c.outcome) << request->error();
        EXPECT_EQ(raw.hits, c.hits);
        if (c.outcome == Outcome::Success) {
            EXPECT_EQ(request->text(), "arrived");
        }
    }
    EXPECT_EQ(other.hits, 0);
}

class BodyLimits : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // One body with its length declared, one sent in chunks without it.
        raw.server.Get("/declared", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(std::string(std::stoul(request.get_param_value("bytes")), 'x'), "application/json");
        });
        raw.server.Get("/chunked", [](const httplib::Request& request, httplib::Response& reply) {
            const size_t total = std::stoul(request.get_param_value("bytes"));
            reply.set_chunked_content_provider("application/octet-stream",
                                               [total, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                   const std::string chunk(std::min<size_t>(1 << 16, total - sent), 'x');
                                                   sent += chunk.size();
                                                   sink.write(chunk.data(), chunk.size());
                                                   if (sent == total) sink.done();
                                                   return true;
                                               });
        });
    }
    RawServer raw;
};

TEST_F(BodyLimits, AReplyBeyondItsKindsLimitFailsAndKeepsNothing) {
    const size_t overDocument = engine::net::BodyLimits::document + 1;
    const auto at = [&](const char* path, size_t bytes) { return raw.address(path) + "?bytes=" + std::to_string(bytes); };
    struct Case {
        const char* name;
        std::function<engine::net::RequestPtr()> make;
        Outcome outcome;
    };
    const Case cases[] = {
        {"document, declared", [&] { return Request::get(at("/declared", overDocument)); }, Outcome::ConnectionError},
        {"document, chunked", [&] { return Request::get(at("/chunked", overDocument)); }, Outcome::ConnectionError},
        {"document at its limit", [&] { return Request::get(at("/chunked", engine::net::BodyLimits::document)); },
         Outcome::Success},
        {"media", [&] { return Request::getMedia(at("/chunked", overDocument)); }, Outcome::Success},
        {"own limit",
         [&] {
             auto request = Request::get(at("/chunked", 1001));
             request->setBodyLimit(1000);
             return request;
         },
         Outcome::ConnectionError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = c.make();
        ASSERT_TRUE(finish(request, 30));
        EXPECT_EQ(request->outcome(), c.outcome) << request->error();
        if (c.outcome == Outcome::ConnectionError) {
            EXPECT_TRUE(request->bytes().empty());
            EXPECT_THAT(request->error(), HasSubstr("larger than"));
        }
    }
}

TEST(RequestTimeouts, UploadsGetTheMediaTimeOut) {
    EXPECT_EQ(Request::post("https://example.invalid/a", Form())->timeouts().overallSeconds,
              engine::net::Timeouts::standard().overallSeconds);
    EXPECT_EQ(Request::upload("https://example.invalid/a", Form())->timeouts().overallSeconds,
              engine::net::Timeouts::media().overallSeconds);
    EXPECT_EQ(Request::getMedia("https://example.invalid/a")->timeouts().overallSeconds,
              engine::net::Timeouts::media().overallSeconds);
}

}  // namespace
}  // namespace enginetest
