#pragma once
// Microphone capture into a clip that fills as time passes. With a test source set (a WAV file or a
// clip) that source is the only device and is "heard" in a loop at the frame's real pace; otherwise
// the first SDL capture device is used when the app has a window. A device that cannot be opened
// is reported as none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Microphone {
public:
    static constexpr const char* kTestDeviceName = "Test microphone";

    static std::vector<std::string> devices();
    // A mono clip of `lengthSec` seconds at `frequency` that the recording fills from its start; with
    // `loop` it wraps and goes on, without it the recording ends when the clip is full. An empty
    // device name means the first device. None when there is no such device or it cannot be opened.
    static std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int32_t lengthSec,
                                            int32_t frequency);
    // The frame of the clip the next sound is written to.
    static int32_t getPosition(const std::string& device);
    static bool isRecording(const std::string& device);
    static void end(const std::string& device);

    // Development and tests: false (with the reason) when the file does not decode.
    static bool setTestSource(const std::string& wavPath, std::string& error);
    static void setTestSource(std::shared_ptr<AudioClip> clip);
    static void clearTestSource();
};

}  // namespace engine
