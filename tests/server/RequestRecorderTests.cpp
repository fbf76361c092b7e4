/*
 * Sends real HTTP requests to a test server and compares what its recorder kept with what went
 * over the wire. The fixture registers a trivial endpoint, so most tests post to it and then read
 * the recorded form, headers and body back through the server's recorder. They pin down field
 * order and decoding, which requests are recorded at all, and how secrets are replaced before
 * storage. The last test drives a recorder directly, without a server, to check how many requests
 * it holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

using ::testing::ElementsAre;

class RequestRecorderTest : public ServerFixture {
 protected:
  // The base SetUp has to run first, because the registration below goes through server_. The
  // handler ignores its request and reports success, so the tests depend on the recorder and not
  // on endpoint logic.
  void SetUp() override {
    ServerFixture::SetUp();
    server_->addEndpoint(Service::App, "userphotoupload",
                         [](const ReceivedRequest&) { return Reply::json({{"success", true}}); });
  }
  static constexpr const char* path = "/index.php/app/userphotoupload";
};

TEST_F(RequestRecorderTest, UrlEncodedFieldsKeepTheirOrderAndDecoding) {
  // Splitting comes before decoding: in a=x+y%26z the plus becomes a space and %26 becomes an
  // ampersand inside the value, giving "x y&z" instead of starting a new field. The last field, c,
  // has no equals sign and must still be listed.
  auto http = client();
  ASSERT_TRUE(http.Post(path, "userID=u%201&sessionID=s&sessionKey=k&platform=android&a=x+y%26z&b=&c",
                        "application/x-www-form-urlencoded"));
  const auto recorded = server_->recorder().requestsTo(path);
  ASSERT_EQ(recorded.size(), 1u);
  const auto& request = recorded.front();
  EXPECT_EQ(request.method, Method::Post);
  EXPECT_EQ(request.mediaType(), "application/x-www-form-urlencoded");
  EXPECT_THAT(request.form.names(), ElementsAre("userID", "sessionID", "sessionKey", "platform", "a", "b", "c"));
  EXPECT_EQ(request.form.valueOr("userID"), "u 1");
  EXPECT_EQ(request.form.valueOr("a"), "x y&z");
  // The fallback "unset" tells an empty field from an absent one: both b and c must be present
  // with an empty value.
  EXPECT_EQ(request.form.valueOr("b", "unset"), "");
  EXPECT_EQ(request.form.valueOr("c", "unset"), "");
}

TEST_F(RequestRecorderTest, MultipartPartsKeepTheirOrderFileNamesAndTypes) {
  // The explicit length of 8 is needed because the fourth byte is zero. Without it the string
  // would stop after three bytes and the comparison of the stored file would prove little.
  const std::string photo("\xff\xd8\xff\x00jpeg", 8);
  httplib::MultipartFormDataItems items{
      {"userPhoto", photo, "u1.jpg", "image/jpeg"},
      {"sessionID", "s", "", "text/plain; charset=utf-8"},
      {"sessionKey", "k", "", ""},
      {"platform", "android", "", "text/plain; charset=utf-8"},
  };
  auto http = client();
  ASSERT_TRUE(http.Post(path, items));
  const auto recorded = server_->recorder().requestsTo(path);
  ASSERT_EQ(recorded.size(), 1u);
  const auto& request = recorded.front();
  EXPECT_EQ(request.mediaType(), "multipart/form-data");
  EXPECT_THAT(request.form.names(), ElementsAre("userPhoto", "sessionID", "sessionKey", "platform"));
  const FormPart* file = request.form.file("userPhoto");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->fileName, "u1.jpg");
  EXPECT_EQ(file->contentType, "image/jpeg");
  EXPECT_EQ(file->value, photo);
  EXPECT_EQ(request.form.value("userPhoto"), nullptr);  // a file is not a text field
  // Session fields are recorded as a fingerprint even when they arrive as multipart text, so the
  // plain "s" is not what comes back.
  EXPECT_EQ(request.form.valueOr("sessionID"), RequestRecorder::fingerprint("s"));
  EXPECT_EQ(request.form.parts[1].contentType, "text/plain; charset=utf-8");
  // Index 2 is sessionKey, sent with neither a file name nor a type, so it must count as a text
  // field.
  EXPECT_FALSE(request.form.parts[2].isFile());
}

TEST_F(RequestRecorderTest, RecordsFaultedAndUnknownRequestsAndGetQueries) {
  // The fault makes the server answer the next request on this path with an error, yet that
  // request must still appear in the record.
  server_->faults().setNext(path, Fault::error(500));
  auto http = client();
  ASSERT_TRUE(http.Post(path, "first=1", "application/x-www-form-urlencoded"));
  ASSERT_TRUE(http.Get("/index.php/content/checksourcelanguages?z=1&a=2"));
  ASSERT_TRUE(http.Post("/index.php/app/unknown", R"({"raw":true})", "application/json"));

  // Requests come back in order of arrival, so the indexes below match the three calls above.
  // Query parameters of a GET land in the form in the order sent, z before a, while a JSON body
  // leaves the form empty and is kept as raw text.
  const auto all = server_->recorder().requests();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].form.valueOr("first"), "1");
  EXPECT_EQ(all[1].method, Method::Get);
  EXPECT_EQ(all[1].path, "/index.php/content/checksourcelanguages");
  EXPECT_THAT(all[1].form.names(), ElementsAre("z", "a"));
  EXPECT_EQ(all[2].body, R"({"raw":true})");
  EXPECT_TRUE(all[2].form.parts.empty());

  server_->recorder().clear();
  EXPECT_TRUE(server_->recorder().requests().empty());
}

TEST_F(RequestRecorderTest, MalformedMultipartIsRefusedAndTheServerKeepsServing) {
  auto http = client();
  // The body never reaches a closing --b-- boundary. It must be answered with 400 and leave no
  // record, and the ping that follows shows that the server still answers.
  const auto reply = http.Post(path, "--b\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\nunterminated",
                               "multipart/form-data; boundary=b");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  EXPECT_TRUE(server_->recorder().requestsTo(path).empty());
  const auto ping = http.Get(std::string(pingPath));
  ASSERT_TRUE(ping);
  EXPECT_EQ(ping->status, 200);
}

TEST_F(RequestRecorderTest, PasswordsAndSessionValuesAreNeverKept) {
  auto http = client();
  ASSERT_TRUE(http.Post("/index.php/app/loginv2", "username=ana%40example.com&password=hunter2&platform=android",
                        "application/x-www-form-urlencoded"));
  ASSERT_TRUE(http.Post(path, "sessionID=the-id&sessionKey=the-key", "application/x-www-form-urlencoded"));
  ASSERT_TRUE(http.Get(std::string(pingPath), {{"X-Session-ID", "the-id"}, {"X-Session-Key", "the-key"}}));

  const auto recorded = server_->recorder().requests();
  ASSERT_EQ(recorded.size(), 3u);
  // Each recorded form value is searched for all three secrets, so a secret that ended up under
  // another field name would be found too. The raw body is searched separately because it could
  // repeat the password outside the parsed form.
  for (const auto& request : recorded) {
    for (const auto& part : request.form.parts) {
      for (const char* secret : {"hunter2", "the-id", "the-key"}) {
        EXPECT_EQ(part.value.find(secret), std::string::npos) << part.name;
      }
    }
    for (const auto& header : request.headers.parts) EXPECT_EQ(header.value.find("the-key"), std::string::npos);
    EXPECT_EQ(request.body.find("hunter2"), std::string::npos);
  }
  EXPECT_EQ(recorded[0].form.valueOr("username"), "ana@example.com");
  // A password becomes one fixed marker, which reveals nothing about it, whereas a session key
  // becomes a fingerprint that can be compared with a known key.
  EXPECT_EQ(recorded[0].form.valueOr("password"), RequestRecorder::redacted);
  // A test can still tell which session was sent.
  EXPECT_EQ(recorded[1].form.valueOr("sessionKey"), RequestRecorder::fingerprint("the-key"));
  EXPECT_NE(RequestRecorder::fingerprint("the-key"), RequestRecorder::fingerprint("another-key"));
}

TEST(RequestRecorderBound, KeepsOnlyTheLatestRequests) {
  // A recorder built without a capacity keeps nothing, so recording has to be asked for.
  RequestRecorder off;
  ReceivedRequest request;
  request.path = "/a";
  off.record(request);
  EXPECT_TRUE(off.requests().empty());

  // With room for three, recording /0 to /4 drops the two oldest and leaves /2, /3 and /4, oldest
  // first.
  RequestRecorder recorder(3);
  for (int i = 0; i < 5; ++i) {
    request.path = "/" + std::to_string(i);
    recorder.record(request);
  }
  const auto kept = recorder.requests();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.front().path, "/2");
  EXPECT_EQ(kept.back().path, "/4");
  // The count includes requests already dropped: five were recorded though three remain. The zero
  // timeout means the answer must be true at once.
  EXPECT_TRUE(recorder.waitForCount(5, std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace quorvia::server::testing
