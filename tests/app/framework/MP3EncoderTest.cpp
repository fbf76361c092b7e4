#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/services/MP3Encoder.h"

namespace {

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
int16_t sample(const std::vector<uint8_t>& b, size_t index) { return static_cast<int16_t>(u16(b, 44 + index * 2)); }
std::string tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(MP3EncoderTest, WritesTheWavHeaderOfTheClip) {
    struct Case {
        const char* name;
        int32_t channels, frequency, frames;
        uint32_t dataLength, byteRate;
        uint16_t blockSize;
    };
    for (const Case c : {Case{"1 s mono 16 kHz", 1, 16000, 16000, 32000, 32000, 2},
                         Case{"0.5 s stereo 44.1 kHz", 2, 44100, 22050, 88200, 176400, 4},
                         Case{"empty", 1, 16000, 0, 0, 32000, 2}}) {
        SCOPED_TRACE(c.name);
        engine::AudioClip clip("recording", c.channels, c.frequency,
                               std::vector<float>(size_t(c.frames) * c.channels, 0.25f));
        const auto wav = MP3Encoder().convert(clip, 128);
        ASSERT_EQ(wav.size(), 44 + c.dataLength);
        EXPECT_EQ(tag(wav, 0), "RIFF");
        EXPECT_EQ(u32(wav, 4), 36 + c.dataLength);
        EXPECT_EQ(tag(wav, 8), "WAVE");
        EXPECT_EQ(tag(wav, 12), "fmt ");
        EXPECT_EQ(u32(wav, 16), 16u);
        EXPECT_EQ(u16(wav, 20), 1);
        EXPECT_EQ(u16(wav, 22), c.channels);
        EXPECT_EQ(u32(wav, 24), uint32_t(c.frequency));
        EXPECT_EQ(u32(wav, 28), c.byteRate);
        EXPECT_EQ(u16(wav, 32), c.blockSize);
        EXPECT_EQ(u16(wav, 34), 16);
        EXPECT_EQ(tag(wav, 36), "data");
        EXPECT_EQ(u32(wav, 40), c.dataLength);
    }
    EXPECT_EQ(MP3Encoder().convert(engine::AudioClip("second", 1, 16000, std::vector<float>(16000)), 128).size(), 32044u);
}

TEST(MP3EncoderTest, InterleavesChannelsAndScalesClampedSamples) {
    engine::AudioClip stereo(
        "stereo", 2, 8000, {1.0f, -1.0f, 0.5f, -0.5f, 0.0f, 2.5f, -7.0f, std::numeric_limits<float>::quiet_NaN()});
    const auto wav = MP3Encoder().convert(stereo, 128);
    const std::vector<int16_t> expected = {32767, -32767, 16383, -16383, 0, 32767, -32767, 0};
    ASSERT_EQ(wav.size(), 44 + expected.size() * 2);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sample(wav, i), expected[i]);
    }
}

TEST(MP3EncoderTest, APartialLastFrameIsDropped) {
    const auto wav = MP3Encoder().convert(engine::AudioClip("odd", 2, 8000, {0.1f, 0.2f, 0.3f}), 128);
    EXPECT_EQ(u32(wav, 40), 4u);
    EXPECT_EQ(wav.size(), 48u);
}

}  // namespace
