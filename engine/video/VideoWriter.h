#pragma once
// Writes 8-bit RGBA pictures as a video file (MPEG-4 in the container its name asks for, ".mp4",
// ".mkv", ".mov" or ".avi"), with sound (16-bit PCM, not in ".mp4") when asked: for media made at
// build time and for tests.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Width and height must be even; a sound frequency above 0 adds a sound track. False, with the
    // reason in error(), when the file cannot be made.
    bool open(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
              int32_t soundFrequency = 0, int32_t soundChannels = 1);
    // One picture, top row first, `pitch` bytes a row.
    bool write(const uint8_t* rgba, int32_t pitch);
    // Interleaved samples in -1..1, `frames` of them per channel.
    bool writeSound(const float* samples, int32_t frames);
    // Finishes the file; also done by the destructor.
    bool close();
    const std::string& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
