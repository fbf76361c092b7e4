#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "RawServer.h"
#include "engine/net/Form.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using quorvia::server::FormPart;
using quorvia::server::Method;
using testing::ElementsAre;
using testing::StartsWith;

namespace enginetest {
namespace {

class FormPost : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        server->addRoute(Method::Post, "/form", [](const quorvia::server::ReceivedRequest&) {
            return quorvia::server::Reply::text("stored");
        });
    }
    quorvia::server::ReceivedRequest received() {
        auto requests = server->recorder().requestsTo("/form");
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? quorvia::server::ReceivedRequest{} : requests.front();
    }
};

std::vector<std::string> namesOf(const quorvia::server::Form& form) { return form.names(); }

TEST(FormEncoding, EscapesEverythingButUnreservedBytes) {
    Form form;
    form.add("source", "en").add("a b", "x y+z&=é%").add("empty", "");
    EXPECT_EQ(form.urlEncoded(), "source=en&a+b=x+y%2Bz%26%3D%C3%A9%25&empty=");
    EXPECT_FALSE(form.isMultipart());
    form.addFile("photo", {1, 2}, "p.png", "image/png");
    EXPECT_TRUE(form.isMultipart());
}

TEST_F(FormPost, UrlEncodedFieldsArriveInOrder) {
    auto request = Request::post(address("/form"), Form()
                                                       .add("sessionID", "7")
                                                       .add("userID", "ann & bob")
                                                       .add("source", "Ελληνικά")
                                                       .add("flag", "True")
                                                       .add("empty", ""));
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::Success);
    EXPECT_EQ(request->text(), "stored");

    auto got = received();
    EXPECT_EQ(got.method, Method::Post);
    EXPECT_EQ(got.mediaType(), "application/x-www-form-urlencoded");
    EXPECT_THAT(namesOf(got.form), ElementsAre("sessionID", "userID", "source", "flag", "empty"));
    EXPECT_EQ(got.form.valueOr("userID"), "ann & bob");
    EXPECT_EQ(got.form.valueOr("source"), "Ελληνικά");
    EXPECT_TRUE(got.form.has("empty"));
}

TEST_F(FormPost, MultipartKeepsPartOrderFileNamesAndTypes) {
    const std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0xFF, '\r', '\n', '-', '-'};
    auto request = Request::post(address("/form"), Form()
                                                       .add("userID", "42")
                                                       .addFile("audio", wav, "answer.wav", "audio/wav")
                                                       .add("note", "ça va")
                                                       .addFile("photo", {0x89, 'P', 'N', 'G'}, "me.png", "image/png"));
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::Success);

    auto got = received();
    EXPECT_EQ(got.mediaType(), "multipart/form-data");
    EXPECT_THAT(got.contentType, testing::HasSubstr("boundary="));
    ASSERT_EQ(got.form.parts.size(), 4u);
    EXPECT_THAT(namesOf(got.form), ElementsAre("userID", "audio", "note", "photo"));

    const FormPart& user = got.form.parts[0];
    EXPECT_FALSE(user.isFile());
    EXPECT_EQ(user.value, "42");
    EXPECT_THAT(user.contentType, StartsWith("text/plain"));
    EXPECT_EQ(got.form.parts[2].value, "ça va");

    const FormPart& audio = got.form.parts[1];
    ASSERT_TRUE(audio.isFile());
    EXPECT_EQ(*audio.fileName, "answer.wav");
    EXPECT_EQ(audio.contentType, "audio/wav");
    EXPECT_EQ(audio.value, std::string(wav.begin(), wav.end()));
    EXPECT_EQ(*got.form.parts[3].fileName, "me.png");
    EXPECT_EQ(got.form.parts[3].contentType, "image/png");
}

TEST_F(FormPost, GetSendsItsHeadersAndNoBody) {
    RawServer raw;
    raw.server.Get("/headers", [](const httplib::Request& r, httplib::Response& reply) {
        reply.set_content(r.get_header_value("X-Quorvia-Test") + "|" + r.get_header_value("Content-Length") + "|" + r.body,
                          "text/plain");
    });
    auto request = Request::get(raw.address("/headers"));
    request->setHeader("X-Quorvia-Test", "one");
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::Success);
    EXPECT_EQ(request->text(), "one||");
}

TEST_F(FormPost, HeaderWithLineBreakIsRefusedBeforeSending) {
    auto request = Request::get(address("/headers"));
    request->setHeader("X-Test", "a\r\nX-Injected: 1");
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_TRUE(server->recorder().requests().empty());
}

}  // namespace
}  // namespace enginetest
