/*
 * Plays constant-valued clips through audio sources and checks either the mixed samples or the
 * reported play time. Tests of loudness call the mixer directly for a few frames, which also moves
 * the sources forward. Tests of timing step the harness instead, and allow a small tolerance
 * because time moves in whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;

// A clip at the mixer's rate whose every frame holds `frame` (one value per channel).
std::shared_ptr<AudioClip> steadyClip(const std::vector<float>& frame, float seconds) {
    // Using the mixer's own rate avoids resampling, so expected output can be worked out by plain
    // multiplication.
    const int32_t rate = AudioMixer::instance().outputRate();
    // The cast drops any part of a frame, so 0.001 s at 44100 Hz gives 44 frames.
    const auto frames = static_cast<int32_t>(seconds * static_cast<float>(rate));
    std::vector<float> samples;
    for (int32_t i = 0; i < frames; ++i) samples.insert(samples.end(), frame.begin(), frame.end());
    return std::make_shared<AudioClip>("steady", static_cast<int32_t>(frame.size()), rate, std::move(samples));
}

class AudioSources : public ::testing::Test {
protected:
    // Puts each source on an object of its own. A null clip is allowed and gives a source with
    // nothing to play.
    AudioSource* source(std::shared_ptr<AudioClip> clip, float volume = 1.0f) {
        auto* s = engine::GameObject::create("Speaker")->addComponent<AudioSource>();
        s->setClip(std::move(clip));
        s->setVolume(volume);
        return s;
    }

    engine::testing::Harness harness;
};

TEST_F(AudioSources, MixerSumsSourcesByVolumeIntoStereoAndClamps) {
    source(steadyClip({0.5f}, 1), 0.5f)->play();               // mono: both sides
    source(steadyClip({0.25f, -0.25f}, 1), 1.0f)->play();      // stereo: each side its own
    const auto& out = AudioMixer::instance().mix(64);
    ASSERT_EQ(out.size(), 128u);
    for (size_t i = 0; i < out.size(); i += 2) {
        // Left is 0.5 * 0.5 + 0.25 = 0.5, and right is 0.25 - 0.25 = 0.
        ASSERT_FLOAT_EQ(out[i], 0.5f);
        ASSERT_FLOAT_EQ(out[i + 1], 0.0f);
    }

    source(steadyClip({0.9f}, 1))->play();
    const auto& loud = AudioMixer::instance().mix(8);
    // Left would be 0.5 + 0.9 = 1.4 and is cut to 1, while right stays at 0 + 0.9.
    EXPECT_FLOAT_EQ(loud[0], 1.0f);
    EXPECT_FLOAT_EQ(loud[1], 0.9f);
}

TEST_F(AudioSources, MutedPausedAndStoppedSourcesAreSilent) {
    auto* muted = source(steadyClip({0.5f}, 1));
    muted->mute = true;
    muted->play();
    auto* paused = source(steadyClip({0.5f}, 1));
    paused->play();
    paused->pause();
    auto* stopped = source(steadyClip({0.5f}, 1));
    stopped->play();
    stopped->stop();
    for (float sample : AudioMixer::instance().mix(32)) ASSERT_EQ(sample, 0.0f);
    EXPECT_TRUE(muted->isPlaying());
    EXPECT_GT(muted->timeSamples(), 0);  // a muted source keeps its place
    // Paused before the first mix, so it never moved from frame 0.
    EXPECT_EQ(paused->timeSamples(), 0);
}

TEST_F(AudioSources, OneShotPlaysOverTheClipAtItsScaleAndEnds) {
    auto* s = source(steadyClip({0.2f}, 1), 0.5f);
    s->play();
    s->playOneShot(steadyClip({0.4f}, 0.001f), 0.5f);  // 44 frames
    const auto& out = AudioMixer::instance().mix(200);
    // The clip gives 0.2 * 0.5, and the one-shot 0.4 * 0.5 * 0.5, since the source volume and the
    // shot's own scale both apply.
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.1f);
    // Index 398 is the left side of frame 199, long after the one-shot's 44 frames, so only the
    // clip remains.
    EXPECT_FLOAT_EQ(out[2 * 199], 0.1f);
}

TEST_F(AudioSources, OneShotOnAnIdleSourceLeavesItNotPlaying) {
    auto* s = source(nullptr);
    s->playOneShot(steadyClip({0.4f}, 1));
    // isPlaying() tells about the source's own clip only, though the one-shot is heard in the next
    // line.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(AudioMixer::instance().mix(4)[0], 0.4f);
}

TEST_F(AudioSources, SourceWithoutClipDoesNotPlay) {
    auto* s = source(nullptr);
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSources, ClipThatDoesNotLoopStopsAtItsEndAndRewinds) {
    auto* s = source(steadyClip({0.1f}, 0.5f));
    s->play();
    harness.stepSeconds(0.4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4, 0.02);
    // 0.6 s in total passes the clip's 0.5 s end.
    harness.stepSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSources, LoopingClipWrapsAndGoesOn) {
    auto* s = source(steadyClip({0.1f}, 0.5f));
    s->loop = true;
    s->play();
    harness.stepSeconds(0.6);
    EXPECT_TRUE(s->isPlaying());
    // 0.6 s played minus one full pass of 0.5 s leaves 0.1 s.
    EXPECT_NEAR(s->time(), 0.1, 0.02);
}

TEST_F(AudioSources, PitchTwoHalvesTheDuration) {
    auto* s = source(steadyClip({0.1f}, 1));
    s->setPitch(2);
    s->play();
    harness.stepSeconds(0.45);
    EXPECT_TRUE(s->isPlaying());
    // 0.45 s at double pitch covers 0.9 s of the clip. The tolerance is doubled as well, since
    // each frame moves twice as far.
    EXPECT_NEAR(s->time(), 0.9, 0.04);
    harness.stepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, PauseKeepsTheTimeAndUnPauseGoesOnFromIt) {
    auto* s = source(steadyClip({0.1f}, 2));
    s->play();
    harness.stepSeconds(0.25);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    const float pausedAt = s->time();
    harness.stepSeconds(0.5);
    // Compared exactly, because a paused source must not move at all.
    EXPECT_EQ(s->time(), pausedAt);
    s->unPause();
    harness.stepSeconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    // 0.25 s before the pause and 0.25 s after it. Counting the paused half second would give 1.0.
    EXPECT_NEAR(s->time(), 0.5, 0.03);
}

TEST_F(AudioSources, TimeSetBeforePlayIsWherePlayBegins) {
    auto* s = source(steadyClip({0.1f}, 1));
    s->setTime(0.75f);
    s->play();
    EXPECT_NEAR(s->time(), 0.75, 1e-3);
    s->setTime(5.0f);  // past the end: the last frame
    EXPECT_EQ(s->timeSamples(), s->clip()->samples() - 1);
    s->play();  // while playing: from the start
    EXPECT_EQ(s->timeSamples(), 0);
}

TEST_F(AudioSources, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto* go = engine::GameObject::create("Speaker");
    // The object is switched off before the component is added, so the clip is in place when the
    // source is first enabled. Nothing here calls play().
    go->setActive(false);
    auto* s = go->addComponent<AudioSource>();
    s->setClip(steadyClip({0.1f}, 1));
    go->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->setActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, DestroyedSourceLeavesTheMixer) {
    auto* go = engine::GameObject::create("Speaker");
    auto* s = go->addComponent<AudioSource>();
    s->setClip(steadyClip({0.3f}, 1));
    s->play();
    engine::destroyImmediate(go);
    // Stepping and mixing after the destruction would reach the dead source if the mixer still
    // listed it.
    harness.step(2);
    EXPECT_EQ(AudioMixer::instance().mix(4)[0], 0.0f);
}

}  // namespace
