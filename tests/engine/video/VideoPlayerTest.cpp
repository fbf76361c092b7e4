// The video player component and the full-screen movie.

#include <gtest/gtest.h>

#include <unistd.h>

#include "TestClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoWriter.h"

namespace engine {
namespace {

// Gives each test a fresh harness, a 48-frame clip at 24 frames a second and a player whose url
// points at it but which is not prepared yet. The player is a borrowed pointer: the component
// belongs to its game object.
class VideoPlayerFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    std::string clip;
    VideoPlayer* player = nullptr;
    void SetUp() override {
        clip = testclip::make();
        ASSERT_FALSE(clip.empty());
        player = GameObject::create("Player")->addComponent<VideoPlayer>();
        player->url = "file://" + clip;
    }
    // Turns the red at the centre of the shown picture back into a frame index. Without a texture
    // it gives -1, which cannot be mistaken for frame 0.
    int32_t shownIndex() const {
        auto texture = player->texture();
        return texture ? testclip::indexOfRed(texture->getPixel(texture->width() / 2, texture->height() / 2).r) : -1;
    }
};

// The player is prepared as soon as prepare() returns, but the event waits for the next update.
// Code that adds its listener right after the call can therefore still hear it.
TEST_F(VideoPlayerFixture, PrepareReportsAtTheNextUpdate) {
    int prepared = 0;
    player->prepareCompleted.addListener([&](VideoPlayer& p) {
        ++prepared;
        EXPECT_EQ(p.frameCount(), testclip::kFrames);
    });
    player->prepare();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 0);
    harness.step(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->width(), testclip::kWidth);
    EXPECT_EQ(player->texture()->width(), testclip::kWidth);
    EXPECT_FALSE(player->isPlaying());
}

// Each step lasts 1/24 of a second, exactly one frame of the clip, so steps and frame numbers can
// be compared directly.
TEST_F(VideoPlayerFixture, PlaysWithRealTimeAndReportsFrames) {
    std::vector<int64_t> ready;
    player->sendFrameReadyEvents = true;
    player->frameReady.addListener([&](VideoPlayer&, int64_t frame) { ready.push_back(frame); });
    int startedCount = 0;
    player->started.addListener([&](VideoPlayer&) { ++startedCount; });
    player->play();
    harness.step(1, 1.0 / 24);
    // The first step shows frame 0 and does not advance past it; twelve more steps then lead to
    // frame 12.
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(startedCount, 1);
    harness.step(12, 1.0 / 24);
    EXPECT_EQ(player->frame(), 12);
    EXPECT_NEAR(shownIndex(), 12, 2);
    // Frames 0 to 12 make thirteen reports. The loop below also demands strictly rising numbers,
    // so no frame is reported twice or out of order.
    ASSERT_GE(ready.size(), 13u);
    for (size_t i = 1; i < ready.size(); ++i) EXPECT_GT(ready[i], ready[i - 1]);
    // The time scale does not slow a video.
    Runtime::instance().setTimeScale(0);
    harness.step(12, 1.0 / 24);
    // The runtime is a shared instance, so the scale is put back before anything else is checked.
    // Twelve steps at scale 0 still carried the video from frame 12 to 24.
    Runtime::instance().setTimeScale(1);
    EXPECT_EQ(player->frame(), 24);
}

TEST_F(VideoPlayerFixture, SeekShowsThatFrame) {
    player->prepare();
    player->sendFrameReadyEvents = true;
    int64_t reported = -1;
    player->frameReady.addListener([&](VideoPlayer&, int64_t f) { reported = f; });
    // No harness step follows, so the frame number, the report and the new picture must all be
    // there when setFrame returns.
    player->setFrame(38);
    EXPECT_EQ(player->frame(), 38);
    EXPECT_EQ(reported, 38);
    EXPECT_NEAR(shownIndex(), 38, 2);
    player->setFrame(500);  // past the end: the last picture
    EXPECT_EQ(player->frame(), testclip::kFrames - 1);
}

TEST_F(VideoPlayerFixture, APictureOfAnOddWidthIsCopiedWithinItsRows) {
    // 360 pixels a row is no whole number of the scaler's blocks; every row, the last one too, is
    // filled and nothing is written past the picture.
    const std::string path = (testclip::folder() / "odd.mp4").string();
    {
        // The writer lives in its own block and is closed there, so the file is finished before
        // the player opens it.
        VideoWriter writer;
        ASSERT_TRUE(writer.open(path, 360, 64, testclip::kFps));
        std::vector<uint8_t> pixels(static_cast<size_t>(360 * 64 * 4));
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 200;
            pixels[i + 1] = 40;
            pixels[i + 2] = 90;
            pixels[i + 3] = 255;
        }
        // Every frame has the same colour, so it does not matter for the check below which one is
        // shown. A row is 360 * 4 = 1440 bytes.
        for (int32_t f = 0; f < 4; ++f) ASSERT_TRUE(writer.write(pixels.data(), 360 * 4));
        ASSERT_TRUE(writer.close());
    }
    player->url = "file://" + path;
    player->prepare();
    player->setFrame(3);
    auto texture = player->texture();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), 360);
    // The points are three corners, among them the last pixel of the last row, and the centre. The
    // tolerance of 0.06 is about 15 of 255 levels, which leaves room for the colour conversion.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{359, 0}, std::pair{359, 63}, std::pair{180, 32}}) {
        EXPECT_NEAR(texture->getPixel(x, y).r, 200 / 255.0f, 0.06f) << x << "," << y;
    }
}

TEST_F(VideoPlayerFixture, EndsOnceOrLoops) {
    int ends = 0;
    player->loopPointReached.addListener([&](VideoPlayer&) { ++ends; });
    player->play();
    // Three seconds run one second past the end of the clip. The end must still be reported once,
    // and the last picture stays on show.
    harness.stepSeconds(3, 1.0 / 24);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), testclip::kFrames - 1);

    player->stop();
    player->isLooping = true;
    player->play();
    // The clip ends after 2 and after 4 seconds, which adds two ends to the one counted above. At
    // 4.5 seconds the third round is under way.
    harness.stepSeconds(4.5, 1.0 / 24);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->isPlaying());
}

// Pausing keeps the frame while time goes on. Stopping also drops the prepared state, so the next
// play prepares again and begins at frame 0.
TEST_F(VideoPlayerFixture, PauseHoldsAndStopStartsOver) {
    player->play();
    harness.step(10, 1.0 / 24);
    player->pause();
    const int64_t held = player->frame();
    harness.step(10, 1.0 / 24);
    EXPECT_EQ(player->frame(), held);
    EXPECT_TRUE(player->isPaused());
    player->stop();
    EXPECT_FALSE(player->isPrepared());
    player->play();
    harness.step(1, 1.0 / 24);
    EXPECT_EQ(player->frame(), 0);
}

TEST_F(VideoPlayerFixture, TargetTextureGetsThePictureAtItsSize) {
    player->targetTexture = std::make_shared<Texture>(32, 24);
    player->play();
    harness.step(5, 1.0 / 24);
    // With a target set, texture() returns that very object and not a copy. The picture is scaled
    // to its 32 by 24 pixels, whose centre is (16, 12).
    EXPECT_EQ(player->texture(), player->targetTexture);
    EXPECT_NEAR(testclip::indexOfRed(player->targetTexture->getPixel(16, 12).r), player->frame(), 2);
}

TEST_F(VideoPlayerFixture, BadAddressesReportAnError) {
    std::vector<std::string> errors;
    player->errorReceived.addListener([&](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    // Two different failures: an address that is not a local file, met by play, and a local file
    // that does not exist, met by prepare.
    player->url = "https://example.invalid/video.mp4";
    player->play();
    harness.step(1);
    player->url = "file:///nonexistent/video.mp4";
    player->prepare();
    harness.step(1);
    // Exactly one error for each failure. This has to be an ASSERT, since the next line reads
    // errors[0].
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Only local video files"), std::string::npos);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerFixture, SoundPlaysThroughAnAudioSourceInStep) {
    player->url = testclip::make("voice.mkv", testclip::kFrames, 16000);
    player->play();
    harness.step(1, 1.0 / 24);
    ASSERT_NE(player->audioClip(), nullptr);
    EXPECT_NEAR(player->audioClip()->length(), 2.0f, 0.01f);
    // The test adds no AudioSource itself, so the one found here was put on the game object by the
    // player.
    auto* source = player->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), player->audioClip());
    EXPECT_TRUE(source->isPlaying());
    // Frame 24 at 24 frames a second lies at 1.0 second, and a seek must move the sound there
    // along with the picture.
    player->setFrame(24);
    EXPECT_NEAR(source->time(), 1.0f, 0.01f);
    player->pause();
    EXPECT_FALSE(source->isPlaying());
    player->stop();
    EXPECT_FALSE(source->isPlaying());

    // Without an audio output the sound is not even read.
    player->audioOutputMode = VideoAudioOutputMode::None;
    player->play();
    // The clip of the earlier run must be gone as well, not just left unplayed.
    EXPECT_EQ(player->audioClip(), nullptr);
}

TEST_F(VideoPlayerFixture, FullScreenMovieEndsOnATouch) {
    int finished = 0;
    GameObject* overlay = FullScreenMovie::play(clip, Color(0.1f, 0.2f, 0.3f), FullScreenMovieControlMode::CancelOnInput,
                                                [&] { ++finished; });
    ASSERT_NE(overlay, nullptr);
    harness.step(3, 1.0 / 24);
    EXPECT_TRUE(FullScreenMovie::isPlaying());
    EXPECT_EQ(finished, 0);
    harness.tap({100, 100});
    harness.step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(FullScreenMovie::isPlaying());
    // The overlay object is destroyed when the movie ends, so the pointer returned by play must
    // not be used from here on.
    EXPECT_EQ(harness.find("FullScreenMovie"), nullptr);
}

TEST_F(VideoPlayerFixture, FullScreenMovieEndsWithItsClipOrAtOnceWhenMissing) {
    int finished = 0;
    FullScreenMovie::play(clip, Color::black(), FullScreenMovieControlMode::Hidden, [&] { ++finished; });
    // In Hidden mode a tap is ignored, so the callback stays silent until the two-second clip has
    // run out.
    harness.tap({100, 100});
    harness.step(1);
    EXPECT_EQ(finished, 0);
    harness.stepSeconds(2.5, 1.0 / 24);
    EXPECT_EQ(finished, 1);

    // A missing file also calls the callback, so a game that waits for the movie to finish goes
    // on. The counter is shared with the first movie, hence 2.
    FullScreenMovie::play("/nonexistent.mp4", Color::black(), FullScreenMovieControlMode::Hidden, [&] { ++finished; });
    harness.step(2);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace engine
