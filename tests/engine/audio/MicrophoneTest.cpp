/*
 * Records from a test clip set as the microphone and compares the recording sample by sample with
 * what should have been heard. The source repeats when it runs out, and recording time comes from
 * stepping the harness, so positions can be worked out exactly. An empty device name stands for
 * the default device, which is the test source once one is set.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioClip;
using engine::Microphone;

// Frame k of the test source holds (k + 1) / 1000, so every heard sample tells where it came from.
std::shared_ptr<AudioClip> rampClip(int32_t frames, int32_t frequency) {
    std::vector<float> samples;
    // Starting at 1 keeps each sample above zero, so a zero in a recording means that frame was
    // not written yet.
    for (int32_t k = 0; k < frames; ++k) samples.push_back(static_cast<float>(k + 1) / 1000.0f);
    return std::make_shared<AudioClip>("ramp", 1, frequency, std::move(samples));
}

// The value expected at recorded frame k when the source repeats: frame 499 of a 300-frame ramp is
// source frame 199, so 0.2.
float heard(int32_t k, int32_t sourceFrames) { return static_cast<float>(k % sourceFrames + 1) / 1000.0f; }

class Microphones : public ::testing::Test {
protected:
    // The test source is static state and would otherwise stay for the next test.
    ~Microphones() override { Microphone::clearTestSource(); }
    engine::testing::Harness harness;
};

TEST_F(Microphones, WithoutTestSourceOrWindowThereIsNoDevice) {
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::start("", true, 1, 1000), nullptr);
    EXPECT_FALSE(Microphone::isRecording(""));
}

TEST_F(Microphones, TestSourceFillsTheLoopingClipAndWraps) {
    Microphone::setTestSource(rampClip(300, 1000));
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{Microphone::kTestDeviceName});
    auto clip = Microphone::start("", true, 1, 1000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 1000);
    EXPECT_EQ(clip->channels(), 1);

    // Ten frames of 0.05 s are 0.5 s, or 500 samples at 1000 Hz.
    harness.step(10, 0.05);
    EXPECT_EQ(Microphone::getPosition(""), 500);
    EXPECT_EQ(clip->data()[0], heard(0, 300));
    EXPECT_EQ(clip->data()[499], heard(499, 300));
    EXPECT_EQ(clip->data()[500], 0.0f);  // not heard yet

    harness.step(12, 0.05);  // 1100 frames heard: the first 100 are written again
    EXPECT_TRUE(Microphone::isRecording(Microphone::kTestDeviceName));
    EXPECT_EQ(Microphone::getPosition(""), 100);
    // Recorded frame 1000 lands on index 0 and holds 0.101, where the first pass had left 0.001.
    EXPECT_EQ(clip->data()[0], heard(1000, 300));
    EXPECT_EQ(clip->data()[99], heard(1099, 300));
    // Index 100 is the next to be written, so it still holds the first pass.
    EXPECT_EQ(clip->data()[100], heard(100, 300));

    Microphone::end("");
    EXPECT_FALSE(Microphone::isRecording(""));
    harness.step(5, 0.05);
    // Another 250 samples would have put heard(1100), which is 0.201, here if the recording had
    // gone on.
    EXPECT_EQ(clip->data()[100], heard(100, 300));
}

TEST_F(Microphones, RecordingThatDoesNotLoopEndsWhenTheClipIsFull) {
    Microphone::setTestSource(rampClip(300, 1000));
    auto clip = Microphone::start("", false, 1, 1000);
    ASSERT_NE(clip, nullptr);
    // 24 frames are 1.2 s, past the end of the one-second clip.
    harness.step(24, 0.05);
    EXPECT_FALSE(Microphone::isRecording(""));
    EXPECT_EQ(Microphone::getPosition(""), 0);
    EXPECT_EQ(clip->data()[999], heard(999, 300));
}

TEST_F(Microphones, TestSourceIsHeardAtTheRecordingFrequencyInMono) {
    std::vector<float> stereo;
    for (int32_t k = 0; k < 400; ++k) {
        stereo.push_back(static_cast<float>(k) / 1000.0f);
        stereo.push_back(0.0f);
    }
    Microphone::setTestSource(std::make_shared<AudioClip>("stereo", 2, 2000, std::move(stereo)));
    auto clip = Microphone::start("", true, 1, 1000);
    ASSERT_NE(clip, nullptr);
    harness.step(2, 0.05);
    // At half the source's rate, recorded frame 10 is source frame 20. Mixing 0.020 on the left
    // with 0 on the right gives 0.010.
    EXPECT_FLOAT_EQ(clip->data()[10], 20.0f / 1000.0f / 2.0f);
}

TEST_F(Microphones, StartRefusesUnknownDevicesAndBadLengths) {
    Microphone::setTestSource(rampClip(10, 1000));
    EXPECT_EQ(Microphone::start("No such microphone", true, 1, 1000), nullptr);
    EXPECT_EQ(Microphone::start("", true, 0, 1000), nullptr);
    EXPECT_EQ(Microphone::start("", true, 1, 0), nullptr);
    // 1048576 s at 192000 Hz would be about 201 billion samples, far beyond a 32-bit count.
    EXPECT_EQ(Microphone::start("", true, 1 << 20, 192000), nullptr);
    EXPECT_FALSE(Microphone::isRecording(""));
}

TEST_F(Microphones, TestSourceFromAWavFile) {
    std::string error;
    EXPECT_FALSE(Microphone::setTestSource("/nonexistent/voice.wav", error));
    EXPECT_FALSE(error.empty());

    const auto path = std::filesystem::temp_directory_path() / ("mic-" + std::to_string(getpid()) + ".wav");
    {
        std::ofstream out(path, std::ios::binary);
        out << "not a wav file";
    }
    // Cleared so that the next check cannot pass on the message of the missing file.
    error.clear();
    EXPECT_FALSE(Microphone::setTestSource(path.string(), error));
    EXPECT_FALSE(error.empty());
    // A failed load leaves no test device behind.
    EXPECT_TRUE(Microphone::devices().empty());

    // 16-bit mono PCM, four frames at 8000 Hz.
    const std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                      16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
                                      'd', 'a', 't', 'a', 8, 0, 0, 0, 0, 0x40, 0, 0x40, 0, 0x40, 0, 0x40};
    {
        // The stream's own block closes the file, so its bytes are written out before
        // setTestSource reads them.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    ASSERT_TRUE(Microphone::setTestSource(path.string(), error)) << error;
    auto clip = Microphone::start(Microphone::kTestDeviceName, true, 1, 8000);
    ASSERT_NE(clip, nullptr);
    harness.step(1, 0.01);
    // The four samples are 0x4000, or 16384, which is half of full scale.
    EXPECT_NEAR(clip->data()[3], 0.5f, 1e-3);
    std::filesystem::remove(path);
}

}  // namespace
