/*
 * Stores form parts with misleading client names and content types through UploadStore, then
 * compares the returned name and file with what lies on disk and with what find gives back. The
 * fixture hands each test an empty root in the temporary directory and removes it afterwards, so
 * no test sees another's files.
 */
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <gtest/gtest.h>

#include "server/UploadStore.h"

namespace quorvia::server {
namespace {

class UploadStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at once apart; the removal clears what an
    // earlier process with the same id left.
    root_ = std::filesystem::temp_directory_path() / ("quorvia-upload-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(UploadStoreTest, StoredNameIsTheServersOwnWhateverTheClientSent) {
  UploadStore store(root_ / "uploads");
  // The length is explicit because the literal holds a zero byte (1 + 3 + 1 + 4 = 9); without it
  // the string would end after "PNG".
  const std::string bytes("\x89PNG\0data", 9);
  for (const char* clientName : {"../../escape.png", "/etc/passwd", "a\\b.png", "photo.png"}) {
    SCOPED_TRACE(clientName);
    const auto stored = store.store("challenge-images", FormPart{"image", bytes, clientName, "image/png"});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->file.parent_path(), root_ / "uploads" / "challenge-images");
    EXPECT_EQ(stored->name.find(clientName), std::string::npos);
    EXPECT_TRUE(stored->name.ends_with(".png"));
    std::ifstream in(stored->file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    EXPECT_EQ(store.find("challenge-images", stored->name), stored->file);
  }
  // Where "../../escape.png" would land if joined to the kind's directory.
  EXPECT_FALSE(std::filesystem::exists(root_ / "escape.png"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "uploads" / "escape.png"));
}

TEST_F(UploadStoreTest, ExtensionComesFromTheContentTypeAndKindsAreChecked) {
  UploadStore store(root_);
  EXPECT_TRUE(store.store("audio", FormPart{"a", "x", "x.exe", "audio/wav"})->name.ends_with(".wav"));
  // The type decides even against a plausible client extension: text/html gives .bin, not .jpg.
  EXPECT_TRUE(store.store("audio", FormPart{"a", "x", "x.jpg", "text/html"})->name.ends_with(".bin"));
  EXPECT_TRUE(store.store("photos", FormPart{"a", "x", "x", "image/jpeg; q=1"})->name.ends_with(".jpg"));
  EXPECT_FALSE(store.store("../photos", FormPart{"a", "x", "x", "image/jpeg"}));
  EXPECT_FALSE(store.store("", FormPart{"a", "x", "x", "image/jpeg"}));
  EXPECT_FALSE(store.find("photos", "../../x.jpg"));
  EXPECT_FALSE(store.find("photos", "missing.jpg"));
}

}  // namespace
}  // namespace quorvia::server
