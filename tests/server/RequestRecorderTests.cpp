#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

using ::testing::ElementsAre;

class RequestRecorderTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    server_->addEndpoint(Service::App, "userphotoupload",
                         [](const ReceivedRequest&) { return Reply::json({{"success", true}}); });
  }
  static constexpr const char* path = "/index.php/app/userphotoupload";
};

TEST_F(RequestRecorderTest, UrlEncodedFieldsKeepTheirOrderAndDecoding) {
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
  EXPECT_EQ(request.form.valueOr("b", "unset"), "");
  EXPECT_EQ(request.form.valueOr("c", "unset"), "");
}

TEST_F(RequestRecorderTest, MultipartPartsKeepTheirOrderFileNamesAndTypes) {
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
  EXPECT_EQ(request.form.valueOr("sessionID"), "s");
  EXPECT_EQ(request.form.parts[1].contentType, "text/plain; charset=utf-8");
  EXPECT_FALSE(request.form.parts[2].isFile());
}

TEST_F(RequestRecorderTest, RecordsFaultedAndUnknownRequestsAndGetQueries) {
  server_->faults().setNext(path, Fault::error(500));
  auto http = client();
  ASSERT_TRUE(http.Post(path, "first=1", "application/x-www-form-urlencoded"));
  ASSERT_TRUE(http.Get("/index.php/content/checksourcelanguages?z=1&a=2"));
  ASSERT_TRUE(http.Post("/index.php/app/unknown", R"({"raw":true})", "application/json"));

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
  const auto reply = http.Post(path, "--b\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\nunterminated",
                               "multipart/form-data; boundary=b");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  EXPECT_TRUE(server_->recorder().requestsTo(path).empty());
  const auto ping = http.Get(std::string(pingPath));
  ASSERT_TRUE(ping);
  EXPECT_EQ(ping->status, 200);
}

}  // namespace
}  // namespace quorvia::server::testing
