/*
 * Plays generated clips through the video panel and checks the pictures on screen, the timing of
 * the start, and what a close does. showVideo opens the panel and leads to a delayed start of the
 * player, while some tests call startVideo on the inner component to pass a completion of their
 * own. Stopping takes effect within the call, so those checks follow without another step. The
 * last test goes a different way, from a video icon through cached files to the full-screen movie.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/MediaTemplates.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/video/VideoPlayer.h"
#include "tests/app/ui/WidgetTestFixture.h"
#include "tests/engine/video/TestClip.h"

namespace {

namespace testclip = engine::testclip;

class VideoPanel : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = MediaTemplates::makeVideoPanel(canvas->transform());
        clip = "file://" + testclip::make("panel.mp4");
        // An empty path from make would leave just the scheme. A fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_NE(clip, "file://");
        harness.step();
    }

    engine::VideoPlayer* player() const { return panel->videoPlayer->videoPlayer.get(); }
    // The red of the drawn screen at the middle of the picture.
    float shownRed() const {
        const engine::Rect r = engine::UiSystem::screenBounds(harness.find("Canvas/VideoPanel/VideoPlayer")->rectTransform());
        // With no captured frame the result is -1, which lies outside the range of a colour
        // channel and so fails the comparisons.
        auto frame = engine::Graphics::captureFrame();
        return frame ? frame->getPixel(static_cast<int32_t>(r.x + r.width / 2), static_cast<int32_t>(r.y + r.height / 2)).r
                     : -1;
    }

    VideoPanelComponent* panel = nullptr;
    std::string clip;
};

TEST_F(VideoPanel, ShowsTheVideosPicturesHalfASecondAfterItOpens) {
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->showVideo(clip, false);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // 0.4 seconds is short of the half-second delay, and the further 0.2 takes it past.
    harness.stepSeconds(0.4);
    EXPECT_FALSE(player()->isPlaying());
    harness.stepSeconds(0.2);
    ASSERT_TRUE(player()->isPlaying());
    EXPECT_EQ(player()->aspectRatio, engine::VideoAspectRatio::FitVertically);

    harness.step(2);
    const float early = shownRed();
    // Read with no step after the colour, so both belong to the same moment. At frame 6 the red is
    // 30/255, and early * 255 / 5 gives 6 again.
    const int64_t earlyFrame = player()->frame();
    harness.stepSeconds(0.75);
    const float later = shownRed();
    EXPECT_GT(player()->frame(), earlyFrame);
    // Each picture is flat blue-green with a red that grows by 5/255 a frame.
    EXPECT_NEAR(early * 255 / 5, static_cast<float>(earlyFrame), 1.5f);
    // Asks for more than ten frames' worth of red, 50/255 or about 0.2, after 0.75 seconds.
    EXPECT_GT(later - early, 10 * 5 / 255.0f) << "the picture on the screen moves on with the video";
    const auto blue = engine::Graphics::captureFrame();
    const engine::Rect r = engine::UiSystem::screenBounds(harness.find("Canvas/VideoPanel/VideoPlayer")->rectTransform());
    EXPECT_NEAR(blue->getPixel(static_cast<int32_t>(r.x + r.width / 2), static_cast<int32_t>(r.y + r.height / 2)).b,
                200 / 255.0f, 0.05f);
    EXPECT_NEAR(r.width, r.height * testclip::kWidth / testclip::kHeight, 2) << "fitted to the height";
}

TEST_F(VideoPanel, ACloseFromEitherSideStopsThePlayerAndCompletesOnce) {
    // Both rounds use the same panel, so the second also shows that it can be opened again after a
    // close.
    for (bool fromPanel : {true, false}) {
        SCOPED_TRACE(fromPanel ? "panel" : "player");
        panel->showVideo(clip, true);
        harness.stepSeconds(0.7);
        ASSERT_TRUE(player()->isPlaying());
        // The canvas is moved off the overlay mode by hand, so that the close has something to put
        // back.
        canvas->getComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
        if (fromPanel) {
            ASSERT_TRUE(harness.click("Canvas/VideoPanel/CloseButton"));
        } else {
            panel->videoPlayer->stopVideo();
        }
        EXPECT_FALSE(player()->isPlaying());
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_TRUE(panel->videoPlayer->_videoStopped);
        EXPECT_EQ(canvas->getComponent<engine::Canvas>()->renderMode, engine::RenderMode::ScreenSpaceOverlay)
            << "the practice zone's canvas goes back to an overlay";
    }
}

TEST_F(VideoPanel, ThePlayersCompletionRunsOnceAndNotAtTheEndOfTheClip) {
    int completions = 0;
    // startVideo is called on the player directly, without showVideo to open the panel, so the
    // panel is activated here.
    panel->gameObject()->setActive(true);
    panel->videoPlayer->startVideo(clip, [&] { ++completions; });
    // The wait adds up the start delay with a little to spare, the clip's length as frames over
    // frame rate, and half a second more, so the clip is over by then.
    harness.stepSeconds(0.6 + double(testclip::kFrames) / testclip::kFps + 0.5);
    EXPECT_EQ(completions, 0) << "nothing reacts to the end of the clip itself";
    panel->videoPlayer->stopVideo();
    // The completion has already run, so the second stop must leave the count at 1.
    panel->videoPlayer->stopVideo();
    EXPECT_EQ(completions, 1);
}

TEST_F(VideoPanel, AStopBeforeThePlayerStartsKeepsItStopped) {
    int completions = 0;
    panel->gameObject()->setActive(true);
    panel->videoPlayer->startVideo(clip, [&] { ++completions; });
    // Still inside the half-second delay, so the stop comes before playback. The second that
    // follows runs past the moment the start was due, and the completion counts even though
    // nothing played.
    harness.stepSeconds(0.2);
    panel->videoPlayer->stopVideo();
    harness.stepSeconds(1);
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(VideoPanel, TheIconPlaysItsCachedVideoFullScreenAndShowsItsPicture) {
    auto& cache = CacheManager::instance();
    const auto& defs = DataDefsManager::instance().cacheDefs;
    // The files go into the cache folders under the names that end the two URLs, word.mp4 and
    // thumb.png, so the icon can be served from disk.
    const std::string videoFolder = cache.cacheLocation + defs.spVideoCache;
    std::filesystem::create_directories(videoFolder);
    // Without the overwrite option, copy_file throws when an earlier run has left the file behind.
    std::filesystem::copy_file(testclip::make("icon.mp4"), videoFolder + "word.mp4",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string pictureFolder = cache.cacheLocation + defs.wordPindletsCache;
    std::filesystem::create_directories(pictureFolder);
    auto picture = std::make_shared<engine::Texture>(4, 4);
    // One flat colour makes any pixel a valid sample when the loaded picture is checked.
    picture->fill({1, 0, 0, 1});
    ASSERT_TRUE(picture->savePNG(pictureFolder + "thumb.png"));

    auto* iconObject = engine::GameObject::createRect("VideoIcon", canvas->transform());
    auto* image = iconObject->addComponent<engine::RawImage>();
    auto* icon = iconObject->addComponent<VideoIconComponent>();
    auto data = std::make_shared<VideoMetaDataModel>();
    data->videoURL = "https://media.example/videos/word.mp4";
    data->videoIcon = "https://media.example/pictures/thumb.png";
    icon->setVideoData(data);
    EXPECT_EQ(icon->videoData(), data);
    icon->setVideoIcon();
    ASSERT_NE(image->texture, nullptr);
    EXPECT_EQ(image->texture->getPixel(1, 1), (engine::Color{1, 0, 0, 1}));

    icon->OnVideoIconClick();
    harness.step(3);
    EXPECT_TRUE(engine::FullScreenMovie::isPlaying());
    // The movie is controlled through static calls, not through an object the fixture owns, so it
    // is stopped here rather than left running for the next test.
    engine::FullScreenMovie::stop();
}

}  // namespace
