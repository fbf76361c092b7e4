/*
 * Round-trips a small picture through PNG bytes and the reply decoder, then gives the decoder
 * input it must refuse, where a null result has to come with a reason.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureReplyDecoder.h"

namespace {

TEST(TextureReplyDecoderTest, DecodesPicturesAndExplainsWhatDoesNot) {
    engine::Texture picture(3, 2);
    picture.fill(engine::Color(1, 0, 0, 1));
    const std::string png = picture.encodeToPNG();
    std::string error;
    auto decoded = engine::net::ReplyDecoder<engine::Texture>::decode(std::vector<uint8_t>(png.begin(), png.end()), error);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->getPixel(0, 0), engine::Color(1, 0, 0, 1));

    // Half the bytes still begin with the PNG signature, so checking the signature alone would not
    // reject this case.
    const std::string truncated = png.substr(0, png.size() / 2);
    for (const std::string& bad : {std::string(), std::string("not a picture"), truncated}) {
        std::string why;
        EXPECT_EQ(engine::net::ReplyDecoder<engine::Texture>::decode(std::vector<uint8_t>(bad.begin(), bad.end()), why), nullptr);
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
