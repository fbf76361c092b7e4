/*
 * Checks the path of a picture from bytes or a file to a texture and back: pixel order, encoding,
 * decoding, the reasons given on failure, and loading by name through Resources. A small
 * two-coloured picture serves as the common sample, and fixed byte strings stand for formats the
 * encoder is not asked to write here. The tests that load by name write their own files below the
 * temporary folder and point the process-wide resource root at it, then put the former root back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Builds a picture 4 wide and 2 high, with one colour to a row. A flip from top to bottom swaps
// the colours and so shows at once, while a flip from left to right would go unseen.
std::shared_ptr<Texture> quadrants() {
    auto t = std::make_shared<Texture>(4, 2);
    for (int x = 0; x < 4; ++x) {
        t->setPixel(x, 0, {1, 0, 0});  // bottom row red
        t->setPixel(x, 1, {0, 0, 1});  // top row blue
    }
    return t;
}

// Coordinates count rows from the bottom while the raw bytes begin with the top row. Byte 2 is the
// blue channel of the first stored pixel: 255 if that is the blue top row, 0 if it were the red
// bottom row.
TEST(Pictures, PixelsHaveTheirOriginAtTheBottomLeft) {
    auto t = quadrants();
    EXPECT_EQ(t->getPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t->getPixel(3, 1), Color(0, 0, 1, 1));
    // The raw bytes are top row first.
    EXPECT_EQ(t->rawPixels()[2], 255);
    EXPECT_EQ(t->getPixels().size(), 8u);
}

// PNG is lossless, so all pixels must compare equal after the round trip. JPEG is lossy, so only
// one pixel of an evenly filled picture is compared, and with a tolerance.
TEST(Pictures, PngRoundTripsExactlyAndJpegApproximately) {
    auto t = quadrants();
    const std::string png = t->encodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // The PNG signature has one byte before the letters, so they start at index 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = Texture::decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->getPixels(), t->getPixels());

    auto big = std::make_shared<Texture>(16, 16);
    big->fill({0, 1, 0});
    const std::string jpg = big->encodeToJPG(90);
    ASSERT_GT(jpg.size(), 2u);
    // Plain char may be signed, in which case this byte would read as -1 and never equal 0xFF; the
    // cast prevents that.
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    auto decoded = Texture::decode(jpg);
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->getPixel(8, 8).g, 1.0f, 0.05f);
}

TEST(Pictures, BytesThatDoNotDecodeGiveNoneAndLeaveATextureAlone) {
    EXPECT_FALSE(Texture::decode(""));
    EXPECT_FALSE(Texture::decode("not a picture"));
    // Twenty bytes keep the 8-byte signature and end inside the header chunk: 8 for its length and
    // type, then 4 of its data. The bytes are thus recognisable as PNG but cannot be decoded.
    const std::string truncated = quadrants()->encodeToPNG().substr(0, 20);
    EXPECT_FALSE(Texture::decode(truncated));
    auto t = quadrants();
    // A failed load must leave the old picture in place, so the width is still 4 afterwards.
    EXPECT_FALSE(t->loadImage("garbage"));
    EXPECT_EQ(t->width(), 4);
}

// Small pictures as other programs write them (palette with transparency, grey, 16 bits a channel,
// a grey JPEG): the kinds the content's and the learners' pictures come in.
const std::string kGreyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x00\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x08\xd7\x63\x60\xf8\x0f\x00"
    "\x01\x02\x01\x00\xda\xc6\x12\xcc\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    68);
// The length is passed explicitly because the literal contains zero bytes, where a string built
// from the bare literal would end. It must be changed along with the bytes.
const std::string kDeepPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x10\x02\x00\x00\x00\x2b\xd0\x34\x9e\x00\x00\x00\x10\x49\x44\x41\x54\x08\xd7\x63\xf8\xff\x9f\x01"
    "\x0a\xfe\xff\x07\x00\x19\xf3\x03\xfd\x83\x66\x6f\xeb\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
    "\x82",
    73);
const std::string kPalettePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x00\x00\xff\xff\x00\x00\xc5"
    "\xfa\x8b\xd3\x00\x00\x00\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00\x00\x0b\x49\x44\x41\x54"
    "\x08\xd7\x63\x60\x64\x00\x00\x00\x05\x00\x02\x49\x1e\x9d\xdc\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
    "\x42\x60\x82",
    99);
const std::string kGreyJpeg(
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
    "\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02\x02\x02\x05\x04"
    "\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09\x07\x06\x06\x08\x0b\x08"
    "\x09\x0a\x0a\x0a\x0a\x0a\x06\x08\x0b\x0c\x0b\x0a\x0c\x09\x0a\x0a\x0a\xff\xc0\x00\x0b\x08\x00\x08"
    "\x00\x08\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x03\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x37\xff\xd9",
    159);

TEST(Pictures, DecodesThePngAndJpegKindsTheAppMeets) {
    struct Case {
        const char* name;
        // Only a reference is kept, which is fine for the constants above but would dangle if a
        // case were given a temporary string.
        const std::string& bytes;
        int32_t width, height;
        int32_t x;
        Color expected;
    };
    const Case cases[] = {
        {"grey PNG, black", kGreyPng, 2, 1, 0, {0, 0, 0, 1}},
        {"grey PNG, white", kGreyPng, 2, 1, 1, {1, 1, 1, 1}},
        {"16-bit PNG, red", kDeepPng, 2, 1, 0, {1, 0, 0, 1}},
        {"16-bit PNG, blue", kDeepPng, 2, 1, 1, {0, 0, 1, 1}},
        {"palette PNG, red", kPalettePng, 2, 1, 0, {1, 0, 0, 1}},
        {"palette PNG, see-through", kPalettePng, 2, 1, 1, {0, 0, 1, 0}},
        {"grey JPEG, mid grey", kGreyJpeg, 8, 8, 4, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        // This overload also fills in a reason, which is printed with the case's name if decoding
        // fails.
        std::string error;
        auto picture = Texture::decode(c.bytes, error);
        ASSERT_TRUE(picture) << c.name << ": " << error;
        EXPECT_EQ(picture->width(), c.width) << c.name;
        EXPECT_EQ(picture->height(), c.height) << c.name;
        const Color got = picture->getPixel(c.x, 0);
        // The small tolerance covers rounding: a mid grey stored in 8 bits is 127 or 128 of 255,
        // never exactly 0.5.
        EXPECT_NEAR(got.r, c.expected.r, 0.02f) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 0.02f) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 0.02f) << c.name;
        // Alpha is compared apart from the colour. The see-through palette entry must come back as
        // blue with alpha 0, so the decoder may not blacken or premultiply hidden colours.
        EXPECT_NEAR(got.a, c.expected.a, 0.02f) << c.name;
    }
}

// Each failure has its own wording. The 40-byte PNG gets further than a cut header: signature and
// header chunk take 8 + 25 = 33 bytes, so it breaks off 7 bytes into the next chunk.
TEST(Pictures, SaysWhyAPictureDoesNotDecode) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"", "The picture is empty."},
        {"GIF89a\x01\x00\x01\x00", "The picture is neither PNG nor JPEG."},
        {quadrants()->encodeToPNG().substr(0, 40), "The PNG picture does not decode: "},
        {kGreyJpeg.substr(0, 20), "The JPEG picture does not decode: "},
        {"\xff\xd8\xff\xe0 not the rest of a JPEG", "The JPEG picture does not decode: "},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Texture::decode(c.bytes, error)) << c.reason;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The reasons ending in a colon and a space leave the decoder's own detail after them
        // open.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(Texture::loadFile("/nonexistent/quorvia/picture.png", error));
    EXPECT_EQ(error, "The picture file cannot be read: /nonexistent/quorvia/picture.png");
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
    // The root is shared by the whole process, so it is remembered here and restored at the end
    // for later tests.
    const auto previous = Resources::root();
    Resources::setRoot(root);
    auto sprite = Resources::load<Sprite>("Pictures/Flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    // The texture is named after the file alone, without folder or extension.
    EXPECT_EQ(sprite->texture()->name, "Flag");
    EXPECT_FALSE(Resources::load<Texture>("Pictures/Missing"));
    EXPECT_FALSE(Resources::load<Texture>("Pictures/Broken"));
    EXPECT_FALSE(Resources::load<Texture>("../Pictures/Flag"));
    Resources::setRoot(previous);
}

TEST(Pictures, LoadsOfOneFileShareOneTextureUntilTheLastHolderLetsGo) {
    engine::testing::Harness harness;
    const auto root = std::filesystem::temp_directory_path() / "quorvia-render-shared-assets";
    std::filesystem::create_directories(root / "Pictures");
    const auto file = root / "Pictures" / "Tile.png";
    // Replaces the file's whole content; the stream is closed when the lambda returns, so the next
    // load sees the complete picture.
    auto write = [&](const std::shared_ptr<Texture>& picture) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << picture->encodeToPNG();
    };
    write(quadrants());
    const auto previous = Resources::root();
    Resources::setRoot(root);

    auto first = Resources::load<Texture>("Pictures/Tile");
    auto second = Resources::load<Texture>("Pictures/Tile");
    auto sprite = Resources::load<Sprite>("Pictures/Tile");
    ASSERT_TRUE(first);
    // Pointers are compared, not pixels: both loads must give the same object, and the sprite must
    // hold that object too.
    EXPECT_EQ(first, second);
    EXPECT_EQ(sprite->texture(), first);

    // While it is held, a new file is not read again.
    auto wide = std::make_shared<Texture>(8, 1);
    // The new picture is 8 wide and the old one 4, so the width alone tells which of the two a
    // load returned.
    write(wide);
    EXPECT_EQ(Resources::load<Texture>("Pictures/Tile")->width(), 4);

    // A weak pointer watches without holding. The texture is gone only after both textures and the
    // sprite are released; the result of the load just above was a temporary and has already let
    // go.
    std::weak_ptr<Texture> watched = first;
    first.reset();
    second.reset();
    sprite.reset();
    EXPECT_TRUE(watched.expired());
    // Once no one holds it, the next load reads the file as it is now.
    auto again = Resources::load<Texture>("Pictures/Tile");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 8);
    Resources::setRoot(previous);
}

}  // namespace
