/*
 * Checks that sound bytes become clips of interleaved floats, and that bad input gives a null clip
 * with an error text. WAV input is assembled in memory by small little-endian writers, while Ogg
 * Vorbis input comes from the sox command line tool, and that test is skipped where sox cannot
 * write it. Clips made empty are checked for the bounds of reading and writing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"

namespace {

// Writes the low byte first whatever the machine's byte order: 16000 is 0x3E80 and goes out as
// 0x80, 0x3E.
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// A 16-bit PCM WAV file holding the given frames.
std::vector<uint8_t> wav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate) {
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data header make 36. Four samples add 8 bytes, giving 44.
    put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    put32(out, dataBytes);
    // The cast keeps the bit pattern, so -16384 becomes 0xC000 and is written as 0x00, 0xC0.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

TEST(AudioClipTest, DecodesWavIntoInterleavedFloats) {
    std::string error;
    auto clip = engine::AudioClip::decode(wav({0, 16384, -16384, 32767}, 2, 16000), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    // samples() counts frames, not values: four values in two channels make two.
    EXPECT_EQ(clip->samples(), 2);
    ASSERT_EQ(clip->data().size(), 4u);
    // 16-bit values are divided by 32768, so 16384 reads as 0.5.
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->data()[2], -0.5f);
}

TEST(AudioClipTest, RefusesWhatDoesNotDecode) {
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {'n', 'o', 'p', 'e'}, {'R', 'I', 'F', 'F', 1, 2}, {'O', 'g', 'g', 'S', 0, 0, 0}};
    for (const auto& bytes : bad) {
        // Declared inside the loop, so a message from an earlier input cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_EQ(engine::AudioClip::decode(bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClipTest, DecodesOggVorbis) {
    // The process id keeps test processes running side by side from sharing the file.
    auto file = std::filesystem::temp_directory_path() / ("quorvia-tone-" + std::to_string(::getpid()) + ".ogg");
    const std::string command = "sox -n -r 22050 -c 1 " + file.string() + " synth 0.25 sine 440 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "sox cannot write Ogg Vorbis here";
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::string error;
    auto clip = engine::AudioClip::decode(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // 0.25 s at 22050 Hz is 5512.5 frames, so the length cannot be exact.
    EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
    // Damaging the stream after its headers is reported, not crashed on.
    bytes.resize(bytes.size() / 2);
    std::string truncatedError;
    auto truncated = engine::AudioClip::decode(bytes, truncatedError);
    // Either outcome is accepted: a shorter clip from the part that still decodes, or no clip and
    // a reason.
    if (truncated) {
        EXPECT_LT(truncated->length(), 0.25f);
    } else {
        EXPECT_FALSE(truncatedError.empty());
    }
}

TEST(AudioClipTest, CreatedClipsTakeAndGiveSamplesWithinBounds) {
    auto clip = engine::AudioClip::create("mic", 4, 1, 16000);
    ASSERT_TRUE(clip);
    // Two values from frame 2 end exactly at the clip's four frames. From frame 3 they would need
    // a fifth, and the write is refused.
    EXPECT_TRUE(clip->setData({0.1f, 0.2f}, 2));
    EXPECT_FALSE(clip->setData({0.1f, 0.2f}, 3));
    std::vector<float> out(2);
    EXPECT_TRUE(clip->getData(out, 2));
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_EQ(engine::AudioClip::create("bad", 4, 0, 16000), nullptr);
}

}  // namespace
