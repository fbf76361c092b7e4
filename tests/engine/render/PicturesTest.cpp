#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> quadrants() {
    auto t = std::make_shared<Texture>(4, 2);
    for (int x = 0; x < 4; ++x) {
        t->setPixel(x, 0, {1, 0, 0});  // bottom row red
        t->setPixel(x, 1, {0, 0, 1});  // top row blue
    }
    return t;
}

TEST(Pictures, PixelsHaveTheirOriginAtTheBottomLeft) {
    auto t = quadrants();
    EXPECT_EQ(t->getPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t->getPixel(3, 1), Color(0, 0, 1, 1));
    // The raw bytes are top row first.
    EXPECT_EQ(t->rawPixels()[2], 255);
    EXPECT_EQ(t->getPixels().size(), 8u);
}

TEST(Pictures, PngRoundTripsExactlyAndJpegApproximately) {
    auto t = quadrants();
    const std::string png = t->encodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = Texture::decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->getPixels(), t->getPixels());

    auto big = std::make_shared<Texture>(16, 16);
    big->fill({0, 1, 0});
    const std::string jpg = big->encodeToJPG(90);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    auto decoded = Texture::decode(jpg);
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->getPixel(8, 8).g, 1.0f, 0.05f);
}

TEST(Pictures, BytesThatDoNotDecodeGiveNoneAndLeaveATextureAlone) {
    EXPECT_FALSE(Texture::decode(""));
    EXPECT_FALSE(Texture::decode("not a picture"));
    const std::string truncated = quadrants()->encodeToPNG().substr(0, 20);
    EXPECT_FALSE(Texture::decode(truncated));
    auto t = quadrants();
    EXPECT_FALSE(t->loadImage("garbage"));
    EXPECT_EQ(t->width(), 4);
}

TEST(Pictures, TexturesAndSpritesLoadFromTheAssetsFolder) {
    engine::testing::Harness harness;
    const auto root = std::filesystem::temp_directory_path() / "quorvia-render-assets";
    std::filesystem::create_directories(root / "Pictures");
    {
        std::ofstream out(root / "Pictures" / "Flag.png", std::ios::binary);
        out << quadrants()->encodeToPNG();
        std::ofstream bad(root / "Pictures" / "Broken.png", std::ios::binary);
        bad << "broken";
    }
    const auto previous = Resources::root();
    Resources::setRoot(root);
    auto sprite = Resources::load<Sprite>("Pictures/Flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->texture()->name, "Flag");
    EXPECT_FALSE(Resources::load<Texture>("Pictures/Missing"));
    EXPECT_FALSE(Resources::load<Texture>("Pictures/Broken"));
    EXPECT_FALSE(Resources::load<Texture>("../Pictures/Flag"));
    Resources::setRoot(previous);
}

}  // namespace
