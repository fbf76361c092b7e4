/*
 * Checks what the server hands out from the content folder: media files to anyone, other files
 * only with a session, and nothing from outside the folder. Tests put files into the folder, or
 * beside it under root_, then fetch them over HTTP and look at status and body. Malformed paths
 * give 400, missing files and links leading outside give 404, and a document without a session
 * gives 401. The last test calls the path check directly.
 */
#include <fstream>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "server/StaticFiles.h"
#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

class StaticFilesTest : public ServerFixture {
 protected:
  // Creates missing parent folders first. The stream is a temporary that closes at the end of its
  // statement, so the bytes are in the file before a request asks for it.
  void write(const std::filesystem::path& relative, const std::string& bytes) {
    const auto file = contentDir() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Each file is refused without a session, showing nothing of the document, and served with one.
  void expectServedOnlyWithASession(std::initializer_list<const char*> files) {
    // Call this once per test: it creates Ana, and a second learner with the same address would be
    // refused.
    const auto learner = server_->learners().create("ana@example.com", "pass-ana");
    ASSERT_TRUE(learner);
    const auto tokens = server_->sessions().open(learner->id);
    auto http = client();
    for (const char* file : files) {
      SCOPED_TRACE(file);
      const auto anonymous = http.Get(std::string(mediaPath) + file);
      ASSERT_TRUE(anonymous);
      EXPECT_EQ(anonymous->status, 401);
      // SECRET is the marker the tests write into their documents, so finding it would mean that
      // content leaked into the refusal.
      EXPECT_EQ(anonymous->body.find("SECRET"), std::string::npos);
      // For files the session travels in two headers, not in form fields.
      const auto signedIn = http.Get(std::string(mediaPath) + file,
                                     {{"X-Session-ID", tokens.sessionID}, {"X-Session-Key", tokens.sessionKey}});
      ASSERT_TRUE(signedIn);
      EXPECT_EQ(signedIn->status, 200);
    }
  }
};

TEST_F(StaticFilesTest, ServesFilesWithTheirContentTypes) {
  // The length is given because the data contains a zero byte; without it the string would end
  // after 8 of the 10 bytes.
  const std::string binary("\x89PNG\r\n\x1a\n\0\x01", 10);
  // Contents such as "jpeg" are no real media, so the type has to come from the file name. The
  // ending in dog.JPG shows that case does not matter.
  const struct {
    const char* file;
    std::string bytes;
    const char* type;
  } cases[] = {
      {"pictures/cat.png", binary, "image/png"},
      {"pictures/dog.JPG", "jpeg", "image/jpeg"},
      {"audio/en/cat.ogg", "ogg", "audio/ogg"},
      {"audio/en/dog.wav", "wav", "audio/wav"},
      {"video/cat.mp4", "mp4", "video/mp4"},
      {"videos/FRE_coffee.mkv", "mkv", "video/x-matroska"},
  };
  auto http = client();
  for (const auto& item : cases) {
    SCOPED_TRACE(item.file);
    write(item.file, item.bytes);
    // No session is sent: media files are open to anyone.
    const auto reply = http.Get(std::string(mediaPath) + item.file);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, item.bytes);
    EXPECT_EQ(reply->get_header_value("Content-Type"), item.type);
  }
}

TEST_F(StaticFilesTest, MissingFileAndFolderAreNotFound) {
  write("pictures/cat.png", "png");
  // A folder with a picture's name passes as a picture by its ending, but there is no file to
  // serve.
  std::filesystem::create_directories(contentDir() / "pictures" / "folder.png");
  auto http = client();
  for (const char* path : {"pictures/none.png", "pictures/folder.png", "nofolder/cat.png"}) {
    SCOPED_TRACE(path);
    const auto reply = http.Get(std::string(mediaPath) + path);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
  }
}

TEST_F(StaticFilesTest, PathsLeavingTheContentFolderAreRefused) {
  // A secret beside the content folder that a traversal would reach.
  std::ofstream(root_ / "secret.txt") << "secret";
  // This file exists, so the rows that reach for it with a backslash, a control character or a
  // double slash are refused for their spelling and not because nothing is there.
  write("pictures/cat.png", "png");
  auto http = client();
  // The client sends these paths unchanged, so the server has to judge them after decoding:
  // %2e%2e/secret.txt becomes ../secret.txt, and %5c becomes a backslash.
  for (const char* path : {
           "../secret.txt", "pictures/../../secret.txt", "%2e%2e/secret.txt", "pictures/%2E%2E/%2e%2e/secret.txt",
           "/etc/passwd", "%2fetc%2fpasswd", "pictures\\cat.png", "pictures%5ccat.png", "..%5csecret.txt",
           "pictures/cat.png%00.txt", "pictures/%0acat.png", "pictures/%7fcat.png", "pictures//cat.png", "..",
       }) {
    SCOPED_TRACE(path);
    const auto reply = http.Get(std::string(mediaPath) + path);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_EQ(reply->body.find("secret\""), std::string::npos);
    EXPECT_NE(reply->body, "secret");
  }
}

TEST_F(StaticFilesTest, DocumentsOfTheFolderNeedASession) {
  write("documents/school.json", R"({"joinCode":"SECRET"})");
  // An ending the server has no media type for is treated like a document, so new kinds of files
  // start out private.
  write("other.xyz", "x");
  expectServedOnlyWithASession({"documents/school.json", "other.xyz"});
}

TEST_F(StaticFilesTest, ALinkWithAPicturesNameToADocumentNeedsASession) {
  write("documents/school.json", R"({"joinCode":"SECRET"})");
  write("pictures/cat.png", "png");
  // The name says picture but the target is a document. Going by the name alone would show the
  // document to anyone.
  std::filesystem::create_symlink(contentDir() / "documents" / "school.json", contentDir() / "school.png");
  // A document's name that leads to a picture stays private too.
  std::filesystem::create_symlink(contentDir() / "pictures" / "cat.png", contentDir() / "documents" / "cat.json");
  expectServedOnlyWithASession({"school.png", "documents/cat.json"});
  auto http = client();
  // The links change nothing for the picture itself, which is still served without a session under
  // its own name.
  const auto picture = http.Get(std::string(mediaPath) + "pictures/cat.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->body, "png");
}

TEST_F(StaticFilesTest, SessionValuesInTheAddressAreNotTaken) {
  write("documents/school.json", R"({"joinCode":"SECRET"})");
  const auto learner = server_->learners().create("ana@example.com", "pass-ana");
  ASSERT_TRUE(learner);
  const auto tokens = server_->sessions().open(learner->id);
  auto http = client();
  // The pair is valid and would be accepted in the headers. In the query it counts as no session
  // at all.
  const auto reply = http.Get(std::string(mediaPath) + "documents/school.json?sessionID=" + tokens.sessionID +
                              "&sessionKey=" + tokens.sessionKey);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 401);
  EXPECT_EQ(reply->body.find("SECRET"), std::string::npos);
}

TEST_F(StaticFilesTest, LinksOutOfTheFolderAreNotFollowed) {
  std::ofstream(root_ / "outside.png") << "secret picture";
  write("pictures/inside.png", "inside picture");
  std::filesystem::create_symlink(root_ / "outside.png", contentDir() / "pictures" / "leak.png");
  // Through this link up/outside.png leads to a file beside the content folder without any ".." in
  // the path, so checking the text of the path is not enough; the place it resolves to matters.
  std::filesystem::create_directory_symlink(root_, contentDir() / "up");
  std::filesystem::create_symlink(contentDir() / "pictures" / "inside.png", contentDir() / "pictures" / "alias.png");
  auto http = client();
  for (const char* path : {"pictures/leak.png", "up/outside.png"}) {
    SCOPED_TRACE(path);
    const auto reply = http.Get(std::string(mediaPath) + path);
    ASSERT_TRUE(reply);
    // A link leading outside looks to the client like a missing file.
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(reply->body.find("secret"), std::string::npos);
  }
  // A link that stays inside the folder still serves its file.
  const auto alias = http.Get(std::string(mediaPath) + "pictures/alias.png");
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->body, "inside picture");
}

TEST(SafeRelativePath, AcceptsPlainPathsOnly) {
  EXPECT_TRUE(isSafeRelativePath("cat.png"));
  EXPECT_TRUE(isSafeRelativePath("pictures/en/cat.v2.png"));
  // Only a whole component ".." is refused; a name that merely begins with two dots is fine.
  EXPECT_TRUE(isSafeRelativePath("pictures/..cat.png"));
  // Refused are the empty path, ".." in any place, a leading slash, backslashes, control
  // characters and empty components as in "a//b" and "a/". The row with the zero byte gives its
  // length, as it would otherwise shrink to a plain "a".
  for (const std::string_view bad : {
           std::string_view(""), std::string_view(".."), std::string_view("a/.."), std::string_view("../a"),
           std::string_view("a/../b"), std::string_view("/a"), std::string_view("a\\b"),
           std::string_view("a\0b", 3), std::string_view("a\tb"), std::string_view("a\x1f"),
           std::string_view("a//b"), std::string_view("a/"),
       }) {
    EXPECT_FALSE(isSafeRelativePath(bad)) << bad;
  }
}

}  // namespace
}  // namespace quorvia::server::testing
