// The pack generator's update stamps: a document keeps its "lastUpdate" while its content is the
// same and gets a later one when it changes, so that an install holding the old pack, whose
// update check compares stamps, downloads the new one.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json readJson(const fs::path& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Json::parse(text, nullptr, false);
}

void writeJson(const fs::path& file, const Json& document) {
  std::ofstream(file, std::ios::trunc) << document.dump(1) << '\n';
}

class PackStamps : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quorvia-pack-stamps-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::copy(EndpointSuite::packDir() / "documents", folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the generator on the copy; the paths are our own, quoted for the shell.
  bool generate() const {
    const std::string command = "python3 '" + (EndpointSuite::packDir() / "make-documents.py").string() +
                                "' --out '" + folder_.string() + "'";
    return std::system(command.c_str()) == 0;
  }

  std::map<std::string, Json> stamps() const {
    std::map<std::string, Json> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const Json document = readJson(entry.path());
      if (document.is_object() && document.contains("lastUpdate")) {
        found[entry.path().filename().string()] = document["lastUpdate"];
      }
    }
    return found;
  }

  fs::path folder_;
};

TEST_F(PackStamps, TheCommittedDocumentsAreWhatTheGeneratorWrites) {
  const auto before = stamps();
  ASSERT_EQ(before.size(), 11u);
  ASSERT_TRUE(generate());
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const auto name = entry.path().filename();
    EXPECT_EQ(readJson(entry.path()), readJson(EndpointSuite::packDir() / "documents" / name)) << name;
  }
  EXPECT_EQ(stamps(), before);
}

TEST_F(PackStamps, AChangedDocumentGetsALaterStampAndTheOthersKeepTheirs) {
  // The copy stands for the pack an install holds: one document's content differs from today's.
  const fs::path changed = folder_ / "categories-ENG_FRE.json";
  Json old = readJson(changed);
  old["levelCategories"][0]["categories"][0]["categoryName"] = "Yesterday's name";
  writeJson(changed, old);
  const auto before = stamps();
  const auto started = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();

  ASSERT_TRUE(generate());
  const auto after = stamps();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, stamp] : after) {
    ASSERT_TRUE(stamp.is_number_integer()) << name;
    if (name == "categories-ENG_FRE.json") {
      EXPECT_GT(stamp.get<int64_t>(), before.at(name).get<int64_t>());
      EXPECT_GE(stamp.get<int64_t>(), started);
      // The app reads the stamp as a 32-bit number.
      EXPECT_LE(stamp.get<int64_t>(), INT32_MAX);
    } else {
      EXPECT_EQ(stamp, before.at(name)) << name;
    }
  }
  EXPECT_NE(readJson(changed)["levelCategories"][0]["categories"][0]["categoryName"], "Yesterday's name");
}

TEST_F(PackStamps, AStampFromTheFutureStillRises) {
  // A pack stamped later than this machine's clock must not have its stamp fall back to now.
  const fs::path changed = folder_ / "languages-ENG.json";
  Json old = readJson(changed);
  old["languages"][0]["presentationName"] = "Old French";
  old["lastUpdate"] = 2000000000;
  writeJson(changed, old);
  ASSERT_TRUE(generate());
  EXPECT_EQ(readJson(changed)["lastUpdate"], 2000000001);
}

}  // namespace
}  // namespace quorvia::server::testing
