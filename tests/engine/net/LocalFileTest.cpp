#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "engine/net/Address.h"

using engine::net::localFilePath;
using engine::net::Outcome;
using engine::net::Request;

namespace enginetest {
namespace {

using LocalFiles = NetFixture;

TEST(LocalFilePaths, FileAddressesAndAbsolutePaths) {
    EXPECT_EQ(localFilePath("file:///data/a%20b.png"), "/data/a b.png");
    EXPECT_EQ(localFilePath("FILE://localhost/data/x.ogg"), "/data/x.ogg");
    EXPECT_EQ(localFilePath("/data/x%20y.ogg"), "/data/x%20y.ogg");
    EXPECT_EQ(localFilePath("https://example.invalid/a.png"), std::nullopt);
    EXPECT_EQ(localFilePath("file://otherhost/a.png"), std::nullopt);
    EXPECT_EQ(localFilePath("relative/a.png"), std::nullopt);
    EXPECT_EQ(localFilePath("file:///a%00b"), std::nullopt);
}

TEST_F(LocalFiles, ReadsFilesByAddressOrPathAtTheNextFrame) {
    const std::string bytes("clip\0data\xff", 10);
    writeFile(root / "with space.ogg", bytes);
    for (const std::string& url : {"file://" + (root / "with%20space.ogg").string(), (root / "with space.ogg").string()}) {
        SCOPED_TRACE(url);
        auto request = Request::get(url);
        request->send();
        EXPECT_FALSE(request->isDone());  // never inside send()
        harness.step();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->outcome(), Outcome::Success);
        EXPECT_EQ(request->text(), bytes);
        EXPECT_EQ(request->bytes().size(), 10u);
    }
    EXPECT_TRUE(server->recorder().requests().empty());
}

TEST_F(LocalFiles, AMissingFileIsAConnectionErrorAndAFolderToo) {
    for (const std::string& url : {"file://" + (root / "missing.png").string(), root.string()}) {
        SCOPED_TRACE(url);
        auto request = Request::get(url);
        ASSERT_TRUE(finish(request));
        EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
        EXPECT_FALSE(request->error().empty());
        EXPECT_TRUE(request->bytes().empty());
    }
}

TEST_F(LocalFiles, DecodeRulesApplyToLocalFiles) {
    writeFile(root / "broken.png", "not a picture");
    auto request = Request::get((root / "broken.png").string());
    request->setDecoder([](const std::vector<uint8_t>&, std::string& error) -> std::any {
        error = "bad header";
        return {};
    });
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::DataProcessingError);
    EXPECT_EQ(request->error(), "bad header");
    EXPECT_EQ(request->text(), "not a picture");
}

TEST_F(LocalFiles, AFormIsNeverPostedToAFile) {
    writeFile(root / "target.txt", "kept");
    auto request = Request::post((root / "target.txt").string(), engine::net::Form().add("a", "1"));
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
}

}  // namespace
}  // namespace enginetest
