// Reading the pictures of a clip made by the writer.

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "TestClip.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

// Copies the current picture at the clip's own size into a tightly packed RGBA buffer, four bytes
// a pixel with no gap between rows, and returns the first byte of the centre pixel, its red. The
// value is the raw 0 to 255 byte, so a caller that wants testclip::indexOfRed must divide it by
// 255 first.
uint8_t redAt(const VideoDecoder& decoder) {
    std::vector<uint8_t> pixels(static_cast<size_t>(testclip::kWidth * testclip::kHeight * 4));
    decoder.copyRgba(pixels.data(), testclip::kWidth * 4, testclip::kWidth, testclip::kHeight);
    return pixels[static_cast<size_t>((testclip::kHeight / 2 * testclip::kWidth + testclip::kWidth / 2) * 4)];
}

TEST(VideoDecoder, CountsFramesAndReadsThemInOrder) {
    const std::string path = testclip::make();
    ASSERT_FALSE(path.empty());
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(path)) << decoder.error();
    EXPECT_EQ(decoder.width(), testclip::kWidth);
    EXPECT_EQ(decoder.height(), testclip::kHeight);
    EXPECT_EQ(decoder.frameCount(), testclip::kFrames);
    // The clip has 48 frames and lasts two seconds, which makes 24 frames a second.
    EXPECT_NEAR(decoder.frameRate(), testclip::kFps, 0.01);
    EXPECT_NEAR(decoder.duration(), 2.0, 0.01);
    int64_t seen = 0;
    while (decoder.next()) {
        // Indices start at 0 and the first next() lands on frame 0, so the index is compared
        // before the counter grows. After the last frame, 47, the counter stands at 48, which is
        // the frame count.
        EXPECT_EQ(decoder.frameIndex(), seen);
        ++seen;
    }
    EXPECT_EQ(seen, testclip::kFrames);
}

TEST(VideoDecoder, SeeksForwardAndBack) {
    const std::string path = testclip::make();
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(path));
    // The order mixes a forward jump, steps back, the last frame and the first one, so a decoder
    // that can just read onwards from where it stands would fail.
    const int64_t targets[] = {30, 5, 47, 0, 13};
    for (int64_t target : targets) {
        ASSERT_TRUE(decoder.seek(target)) << target;
        EXPECT_EQ(decoder.frameIndex(), target);
        // The index alone could be right while the picture is stale, so the red of the picture is
        // turned back into an index too. It may be off by two, as encoding shifts colours a
        // little.
        EXPECT_NEAR(testclip::indexOfRed(redAt(decoder) / 255.0f), target, 2) << target;
    }
    // Valid indices run from 0 to 47, so the frame count itself is already one past the end.
    EXPECT_FALSE(decoder.seek(48));
    EXPECT_FALSE(decoder.seek(-1));
}

TEST(VideoDecoder, SeeksFarInALongerClip) {
    // In this clip the red byte of a picture equals its frame index, so redAt is compared with the
    // target directly. 200 frames still fit into one byte.
    const std::string path = testclip::make("long.mp4", 200, 0, 1);
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(path));
    EXPECT_EQ(decoder.frameCount(), 200);
    // 190 to 20 is a long way back, 120 to 121 is the very next frame, and 199 is the last one.
    for (int64_t target : {190, 20, 120, 121, 199}) {
        ASSERT_TRUE(decoder.seek(target)) << target;
        EXPECT_EQ(decoder.frameIndex(), target);
        EXPECT_NEAR(redAt(decoder), target, 3) << target;
    }
}

TEST(VideoDecoder, RefusesWhatIsNotAVideo) {
    VideoDecoder decoder;
    EXPECT_FALSE(decoder.open((testclip::folder() / "missing.mp4").string()));
    EXPECT_NE(decoder.error().find("cannot be opened"), std::string::npos);
    const auto junk = testclip::folder() / "junk.mp4";
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before the decoder opens it.
    std::ofstream(junk) << "this is not a video at all";
    EXPECT_FALSE(decoder.open(junk.string()));
    // The same decoder has now failed twice; it must count as closed, and next() must say no
    // instead of reading.
    EXPECT_FALSE(decoder.isOpen());
    EXPECT_FALSE(decoder.next());
    // A cut-off file gives what it holds, or an error, never a crash.
    const std::string whole = testclip::make("whole.mp4");
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto cut = testclip::folder() / "cut.mp4";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    if (decoder.open(cut.string())) {
        while (decoder.next()) {}
    }
    SUCCEED();
}

TEST(VideoDecoder, ReadsTheSoundTrack) {
    const std::string path = testclip::make("sound.mkv", testclip::kFrames, 16000);
    ASSERT_FALSE(path.empty());
    int32_t channels = 0, frequency = 0;
    std::vector<float> samples;
    std::string error;
    ASSERT_TRUE(VideoDecoder::decodeAudio(path, channels, frequency, samples, error)) << error;
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(frequency, 16000);
    // 16000 samples a second for two seconds in one channel make 32000.
    EXPECT_EQ(samples.size(), 32000u);
    EXPECT_NEAR(samples[0], -0.5f, 1e-3f);
    EXPECT_NEAR(samples[25], 0.5f, 1e-3f);
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(path));
    // The sound track must not be counted among the pictures.
    EXPECT_EQ(decoder.frameCount(), testclip::kFrames);
    // A silent video has no sound and no error.
    EXPECT_FALSE(VideoDecoder::decodeAudio(testclip::make(), channels, frequency, samples, error));
    EXPECT_TRUE(error.empty());
}

// A width of 63 is refused at open. The writer then stays closed, so write must return false
// without touching the null pixels.
TEST(VideoWriter, RefusesOddSizes) {
    VideoWriter writer;
    EXPECT_FALSE(writer.open((testclip::folder() / "odd.mp4").string(), 63, 48, 24));
    EXPECT_FALSE(writer.error().empty());
    EXPECT_FALSE(writer.write(nullptr, 0));
}

}  // namespace
}  // namespace engine
