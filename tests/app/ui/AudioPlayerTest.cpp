/*
 * Drives the audio player widget through simulated frames, touches and clicks, and compares the
 * audio source with what the widget draws. The fixture builds the player inside a centred holder
 * and a separate source, and a test joins the two with bind before it steps time. The clip may be
 * set before or after binding, because the player keeps looking for one. The same position is read
 * in three ways that must agree: the source's time, the fill amount and the handle's anchors.
 */
#include <gtest/gtest.h>

#include "app/ui/AudioPlayerComponent.h"
#include "app/ui/MediaTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// Expected times are written as fractions of this length, so 0.25 of the track means 1 second.
constexpr float kClipSeconds = 4;

class AudioPlayer : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        holder = engine::GameObject::createRect("Holder", canvas->transform());
        kittest::placeAt(holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 120});
        player = MediaTemplates::makeAudioPlayer(holder->transform());
        source = engine::GameObject::create("Sound")->addComponent<engine::AudioSource>();
        // Switched off so that any playing seen in a test was started by the player and not by the
        // source itself.
        source->playOnAwake = false;
        harness.step();
    }

    static std::shared_ptr<engine::AudioClip> clip() {
        // 4 x 8000 = 32000 samples on one channel at 8000 a second last exactly kClipSeconds.
        return engine::AudioClip::create("Passage", static_cast<int32_t>(kClipSeconds * 8000), 1, 8000);
    }
    // The canvas affects the outcome too: under a world-space canvas the same call adds no aspect
    // fitter, even with canReadjust true.
    void bind(bool canReadjust = false) {
        player->Init(source, canvas->getComponent<engine::Canvas>(), "file:///passage.ogg", canReadjust);
    }
    // Where the handle should sit for a fraction of the clip (its minimum anchor), by the player's travel.
    float handleAt(float fraction) const { return player->_minX + fraction * player->barLength; }
    // A screen point on the track at `fraction` of its width (values outside 0..1 lie past its ends).
    engine::Vector2 trackPoint(float fraction) const {
        // The bounds are read on each call, so the point follows the current layout. A fraction of
        // 1.6 gives a point 0.6 of a width beyond the right end, at mid height.
        const engine::Rect r = engine::UiSystem::screenBounds(player->bar.get());
        return {r.x + fraction * r.width, r.y + r.height / 2};
    }
    engine::Vector2 handlePoint() const { return harness.screenPointOf("Canvas/Holder/AudioPlayer/Slider/Handle"); }

    engine::GameObject* holder = nullptr;
    AudioPlayerComponent* player = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioPlayer, ALateClipStartsFromTheBeginningAtTheNextLook) {
    bind();
    EXPECT_FLOAT_EQ(player->fill->fillAmount, 0);
    EXPECT_FLOAT_EQ(player->handle->anchorMin.x, handleAt(0));
    // The clip arrives at 1.05 s, and the later steps stop at 1.20 s and 1.30 s, on either side of
    // the look. Only about 0.05 s has been played by then, hence the limit of 0.1 on the time.
    harness.stepSeconds(1.05);
    source->setClip(clip());
    EXPECT_FALSE(source->isPlaying());
    harness.stepSeconds(0.15);  // the look at 1.25 s has not come yet
    EXPECT_FALSE(source->isPlaying());
    harness.stepSeconds(0.1);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.1f);
}

TEST_F(AudioPlayer, TheHandleAndFillFollowThePlayingTimeAndStopShortOfTheEnd) {
    source->setClip(clip());
    bind();
    harness.stepSeconds(kClipSeconds / 2);
    // Taken from the source and not assumed to be 0.5, because playing may start a few frames
    // late. The fill and handle can then be held to the tighter 0.01.
    const float half = source->time() / kClipSeconds;
    EXPECT_NEAR(half, 0.5f, 0.05f);
    EXPECT_NEAR(player->fill->fillAmount, half, 0.01f);
    EXPECT_NEAR(player->handle->anchorMin.x, handleAt(half), 0.01f);
    // Both anchors move together, so the handle keeps a width of one tenth of its parent wherever
    // it stands.
    EXPECT_NEAR(player->handle->anchorMax.x - player->handle->anchorMin.x, 0.1f, 1e-5f);

    // The last moments of the clip leave the handle short of the end of its travel.
    source->pause();
    // Pausing first holds the time at 3.992 s while the frame is drawn. That is 0.998 of the clip,
    // above the 0.99 cap, so fill and handle both stop at the cap.
    source->setTime(kClipSeconds * 0.998f);
    harness.step();
    EXPECT_FLOAT_EQ(player->fill->fillAmount, 0.99f);
    EXPECT_FLOAT_EQ(player->handle->anchorMin.x, handleAt(0.99f));
    for (const auto& [in, out] : {std::pair{-0.5f, 0.0f}, {0.5f, 0.5f}, {0.99f, 0.99f}, {1.0f, 0.99f}, {7.0f, 0.99f}}) {
        float fraction = in;
        // Changes its argument in place, so each input is copied to a local first. The result lies
        // between 0 and 0.99, and both limits are themselves allowed.
        AudioPlayerComponent::ClampFraction(fraction);
        EXPECT_FLOAT_EQ(fraction, out) << in;
    }
}

TEST_F(AudioPlayer, DraggingTheHandleSeeksAndClampsAtBothEnds) {
    source->setClip(clip());
    bind();
    harness.stepSeconds(0.5);
    ASSERT_TRUE(source->isPlaying());

    // The press must land on the handle and be given its own frame before any move, so that the
    // moves count as a drag of it.
    engine::Input::injectTouch(0, engine::TouchPhase::Began, handlePoint());
    harness.step();
    struct Case {
        float at;        // along the track
        // Points past the ends are clamped: 1.6 seeks to 0.99 x 4 = 3.96 s and -0.5 seeks to 0 s.
        float expected;  // fraction of the clip
    } cases[] = {{0.25f, 0.25f}, {0.75f, 0.75f}, {1.6f, 0.99f}, {-0.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        engine::Input::injectTouch(0, engine::TouchPhase::Moved, trackPoint(c.at));
        harness.step(2);
        // The audio is silent for as long as the finger is down, although it was playing when the
        // drag began.
        EXPECT_FALSE(source->isPlaying());
        EXPECT_NEAR(source->time(), c.expected * kClipSeconds, 0.05f);
        EXPECT_NEAR(player->fill->fillAmount, c.expected, 0.02f);
    }
    // The last case left the audio at 0, so the finger returns to the middle before it lifts. One
    // frame may play after the release, which the wider tolerance around 2 s allows for.
    engine::Input::injectTouch(0, engine::TouchPhase::Moved, trackPoint(0.5f));
    harness.step(2);
    engine::Input::injectTouch(0, engine::TouchPhase::Ended, trackPoint(0.5f));
    harness.step();
    EXPECT_TRUE(source->isPlaying()) << "a drag begun while playing plays on";
    EXPECT_NEAR(source->time(), 0.5f * kClipSeconds, 0.1f);
}

TEST_F(AudioPlayer, ADragBegunWhilePausedLeavesTheAudioStoppedAtTheNewPlace) {
    source->setClip(clip());
    bind();
    harness.stepSeconds(0.5);
    player->ToggleAudio();
    ASSERT_FALSE(source->isPlaying());
    // Press, move and release in one call, ending at 0.6 x 4 = 2.4 s. The half second that follows
    // shows that nothing resumes by itself; after the toggle the time runs on to about 2.9 s.
    harness.drag(handlePoint(), trackPoint(0.6f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f * kClipSeconds, 0.05f);
    harness.stepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.6f * kClipSeconds, 0.05f);

    player->ToggleAudio();
    EXPECT_TRUE(source->isPlaying());
    harness.stepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.6f * kClipSeconds + 0.5f, 0.1f);
}

TEST_F(AudioPlayer, ToggleAudioPausesResumesAndReplaysAFinishedPassage) {
    source->setClip(clip());
    bind();
    harness.stepSeconds(1);
    player->ToggleAudio();
    const float pausedAt = source->time();
    harness.stepSeconds(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), pausedAt);
    player->ToggleAudio();
    harness.stepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), pausedAt + 0.5f, 0.1f) << "a pause resumes where it was";

    // Playing stands near 1.5 s here, so four more seconds run past the end and the source stops
    // by itself. The next toggle must then rewind, leaving the time near 0.5 s and not at the end.
    harness.stepSeconds(kClipSeconds);
    ASSERT_FALSE(source->isPlaying());
    player->ToggleAudio();
    harness.stepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 1.0f) << "a finished passage plays again from the start";
}

TEST_F(AudioPlayer, ThePlayButtonPausesAndPlays) {
    source->setClip(clip());
    bind();
    harness.stepSeconds(0.5);
    // Pressed by its path and not through ToggleAudio, so the button's own wiring is covered as
    // well.
    ASSERT_TRUE(harness.click("Canvas/Holder/AudioPlayer/PlayButton"));
    EXPECT_FALSE(source->isPlaying());
    ASSERT_TRUE(harness.click("Canvas/Holder/AudioPlayer/PlayButton"));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioPlayer, ReadjustingStretchesTheHolderAndKeepsItAtTwoAndAHalfToOne) {
    // Saved before binding, because readjusting may stretch the holder sideways only and must
    // leave these two anchors alone.
    const auto vertical = std::make_pair(holder->rectTransform()->anchorMin.y, holder->rectTransform()->anchorMax.y);
    bind(true);
    harness.step();
    auto* rect = holder->rectTransform();
    EXPECT_EQ(rect->anchorMin.x, 0);
    EXPECT_EQ(rect->anchorMax.x, 1);
    EXPECT_EQ(std::make_pair(rect->anchorMin.y, rect->anchorMax.y), vertical);
    auto* fitter = holder->getComponent<engine::AspectRatioFitter>();
    ASSERT_NE(fitter, nullptr);
    // The width follows the height, so a holder 120 high becomes 300 wide in place of its first
    // 600.
    EXPECT_EQ(fitter->aspectMode, engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 2.5f);
    EXPECT_NEAR(rect->rect().width, 2.5f * rect->rect().height, 0.5f);
}

TEST_F(AudioPlayer, WithoutReadjustingOrOnAWorldCanvasTheHolderStays) {
    // The mode has to change before bind, which decides whether the holder gets its fitter.
    canvas->getComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    bind(true);
    EXPECT_EQ(holder->getComponent<engine::AspectRatioFitter>(), nullptr);
    source->setClip(clip());
    harness.stepSeconds(0.5);
    player->ToggleDrag(true);
    harness.step(2);
    // No frame is stepped between the end of the drag and the reading of the time, so playing
    // cannot have moved it from exactly 0.
    player->ToggleDrag(false);
    EXPECT_TRUE(harness.logContains(AudioPlayerComponent::worldSpaceError));
    EXPECT_FLOAT_EQ(source->time(), 0) << "the world canvas seeks to the start";
}

}  // namespace
