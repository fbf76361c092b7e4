// The sound check itself: it finds a clip where and as loud as it was played, even under another
// sound, and it fails on a wrong clip, on a clip that never stops and on a mute that does not mute.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/app/SoundCheck.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Deterministic noise: unlike a tone, it matches itself only where it starts.
std::shared_ptr<AudioClip> noiseClip(const char* name, uint32_t seed, float seconds, int32_t rate = 22050) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    uint32_t state = seed * 2654435761u + 1;
    for (float& s : samples) {
        state = state * 1664525u + 1013904223u;
        s = (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f) * 0.8f;
    }
    return std::make_shared<AudioClip>(name, 1, rate, std::move(samples));
}

class SoundCheck : public ::testing::Test {
protected:
    AudioSource* source(std::shared_ptr<AudioClip> clip, float volume = 1.0f) {
        auto* s = engine::GameObject::create("Speaker")->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->setClip(std::move(clip));
        s->setVolume(volume);
        return s;
    }

    engine::testing::Harness harness;
    std::shared_ptr<AudioClip> word = noiseClip("word", 1, 0.4f);
    std::shared_ptr<AudioClip> other = noiseClip("other", 2, 0.4f);
};

TEST_F(SoundCheck, FindsAClipWhereItStartsAndAtTheVolumeItWasPlayedAt) {
    soundcheck::SoundRecording recording;
    harness.step(12);
    const double playedAt = recording.seconds();
    source(word, 0.5f)->play();
    harness.step(60);

    EXPECT_TRUE(soundcheck::heardOnce(recording, *word, 0, recording.seconds(), 0.5f));
    EXPECT_NEAR(soundcheck::startOf(recording, *word, 0, recording.seconds()), playedAt, 1.0 / 60);
    EXPECT_TRUE(soundcheck::silent(recording, 0, playedAt));
    EXPECT_TRUE(soundcheck::silent(recording, playedAt + 0.45, recording.seconds()));
    // The wrong volume and the wrong clip both fail.
    EXPECT_FALSE(soundcheck::heardOnce(recording, *word, 0, recording.seconds(), 1.0f));
    EXPECT_FALSE(soundcheck::heardOnce(recording, *other, 0, recording.seconds(), 0.5f));
    EXPECT_TRUE(soundcheck::notHeard(recording, *other));
}

TEST_F(SoundCheck, FindsEachOfTwoClipsThatSoundTogetherAndAClipPlayedTwice) {
    soundcheck::SoundRecording recording;
    AudioSource* words = source(word, 1.0f);
    words->play();
    harness.step(6);
    source(other, 0.7f)->play();
    harness.step(40);
    words->play();
    harness.step(40);

    const auto heard = engine::testing::findClip(recording, *word);
    ASSERT_EQ(heard.size(), 2u) << soundcheck::describe(heard);
    EXPECT_NEAR(heard[1].start - heard[0].start, 46.0 / 60, 1.0 / 60);
    EXPECT_TRUE(soundcheck::heardOnce(recording, *other, 0, recording.seconds(), 0.7f));
}

TEST_F(SoundCheck, AClipPlayedFasterIsFoundOnlyAtItsOwnPitch) {
    soundcheck::SoundRecording recording;
    AudioSource* fast = source(word);
    fast->setPitch(1.25f);
    fast->play();
    harness.step(40);

    EXPECT_TRUE(soundcheck::heardOnce(recording, *word, 0, recording.seconds(), 1.0f, 1.25f));
    EXPECT_FALSE(soundcheck::heardOnce(recording, *word, 0, recording.seconds(), 1.0f, 1.0f));
}

TEST_F(SoundCheck, AQuieterSoundUnderALouderOneIsHeardOnceTheLouderIsTakenOut) {
    soundcheck::SoundRecording recording;
    source(other)->play();
    source(word, 0.3f)->play();
    harness.step(40);
    const double end = recording.seconds();
    EXPECT_FALSE(soundcheck::heardOnce(recording, *word, 0, end, 0.3f)) << "under a sound ten times as strong";
    ASSERT_TRUE(soundcheck::takenOut(recording, *other, 0, end));
    EXPECT_TRUE(soundcheck::heardOnce(recording, *word, 0, end, 0.3f));
    EXPECT_FALSE(soundcheck::takenOut(recording, *other, 0, end)) << "nothing of it is left";

    // The same clip twice within its length: both starts are found and taken out.
    soundcheck::SoundRecording twice;
    source(other)->play();
    harness.step(6);
    source(other)->play();
    harness.step(40);
    EXPECT_EQ(engine::testing::findClip(twice, *other).size(), 1u) << "one start per clip length";
    const float heard = engine::testing::loudness(twice, 0, twice.seconds());
    EXPECT_EQ(soundcheck::takenOutEach(twice, *other, 0, twice.seconds()), 2u);
    // Each gain is read with the other start over it: a trace is left, not the sound.
    EXPECT_LT(engine::testing::loudness(twice, 0, twice.seconds()), heard / 50);

    // Taking a sound out reveals nothing that was not played.
    soundcheck::SoundRecording alone;
    source(other)->play();
    harness.step(40);
    ASSERT_TRUE(soundcheck::takenOut(alone, *other, 0, alone.seconds()));
    EXPECT_TRUE(soundcheck::notHeard(alone, *word));
    EXPECT_TRUE(soundcheck::silent(alone, 0, alone.seconds()));
}

TEST_F(SoundCheck, ALoopIsFollowedThroughRepeatsThatEndWithinAFrameAndAcrossItsSilences) {
    // A burst then silence, 0.41 s long: its repeats do not fall on the 60 Hz frame starts.
    auto burst = noiseClip("burst", 3, 0.41f);
    std::vector<float> samples = burst->data();
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 4), samples.end(), 0.0f);
    auto bubbles = std::make_shared<AudioClip>("bubbles", 1, burst->frequency(), std::move(samples));
    soundcheck::SoundRecording recording;
    harness.step(7);
    AudioSource* loop = source(bubbles);
    loop->loop = true;
    loop->play();
    harness.step(120);
    const double stopped = recording.seconds();
    loop->stop();
    harness.step(30);

    EXPECT_EQ(engine::testing::findClip(recording, *bubbles).size(), 1u) << "only the first start is a frame's";
    EXPECT_GT(engine::testing::loopMatch(recording, *bubbles, 0, stopped), 0.99f);
    EXPECT_GT(engine::testing::loopMatch(recording, *bubbles, 1.0, stopped), 0.99f) << "a stretch of it";
    EXPECT_LT(engine::testing::loopMatch(recording, *word, 0, stopped), 0.2f) << "another loop";
    EXPECT_LT(engine::testing::loopMatch(recording, *bubbles, stopped, recording.seconds()), 0.01f) << "once stopped";
    // The loop cut short: the span where it should go on matches it no better than at random.
    EXPECT_LT(engine::testing::loopMatch(recording, *bubbles, 0, recording.seconds()), 0.95f);
}

TEST_F(SoundCheck, ALoopThatIsNeverStoppedFailsTheSilenceAfterItsScreen) {
    soundcheck::SoundRecording recording;
    AudioSource* music = source(word);
    music->loop = true;
    music->play();
    harness.step(30);
    const double left = recording.seconds();  // the screen goes; its loop should go with it
    harness.step(60);
    EXPECT_FALSE(soundcheck::silent(recording, left, recording.seconds()));

    music->stop();
    const double stopped = recording.seconds();
    harness.step(30);
    EXPECT_TRUE(soundcheck::silent(recording, stopped, recording.seconds()));
}

TEST_F(SoundCheck, AMuteThatDoesNotMuteIsHeard) {
    // A sound-effects switch: it must mute the source it names. The broken one only records the choice.
    struct Switch {
        AudioSource* effects;
        bool off = false;
        void turnOff(bool works) {
            off = true;
            if (works) effects->mute = true;
        }
    };
    for (const bool works : {true, false}) {
        soundcheck::SoundRecording recording;
        Switch sound{source(word)};
        sound.turnOff(works);
        const double from = recording.seconds();
        sound.effects->play();
        harness.step(40);
        EXPECT_EQ(static_cast<bool>(soundcheck::notHeard(recording, *word, from)), works);
        EXPECT_EQ(static_cast<bool>(soundcheck::silent(recording, from, recording.seconds())), works);
        engine::destroyImmediate(sound.effects->gameObject());
    }
}

}  // namespace
