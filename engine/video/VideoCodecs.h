#pragma once
// What the video codec module offers the engine. The module (engine/video/ffmpeg, a shared object of
// its own) holds everything that uses FFmpeg; VideoCodecModule loads it on first use, so that a start
// which plays no video loads none of FFmpeg's libraries. Both sides are built together: the version
// only guards against a module left over from another build.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::video {

// The interfaces keep default visibility so that both sides see one type of each.
#define QUORVIA_VIDEO_INTERFACE __attribute__((visibility("default")))

// An open video file, read picture by picture (see VideoDecoder for the meaning of each call).
class QUORVIA_VIDEO_INTERFACE FrameReader {
public:
    virtual ~FrameReader() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual double frameRate() const = 0;
    virtual int64_t frameCount() const = 0;
    virtual int64_t frameIndex() const = 0;
    virtual bool next() = 0;
    virtual bool seek(int64_t frame) = 0;
    virtual void copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const = 0;
};

// A video file being written (see VideoWriter).
class QUORVIA_VIDEO_INTERFACE FrameWriter {
public:
    virtual ~FrameWriter() = default;
    virtual bool write(const uint8_t* rgba, int32_t pitch) = 0;
    virtual bool writeSound(const float* samples, int32_t frames) = 0;
    // Ends the file; false when its end could not be written.
    virtual bool finish() = 0;
};

struct Codecs {
    int32_t version;
    // None, with the reason in `error`, when the file cannot be read or made.
    std::unique_ptr<FrameReader> (*openReader)(const std::string& path, std::string& error);
    std::unique_ptr<FrameWriter> (*openWriter)(const std::string& path, int32_t width, int32_t height,
                                               int32_t framesPerSecond, int32_t soundFrequency,
                                               int32_t soundChannels, std::string& error);
    bool (*decodeAudio)(const std::string& path, int32_t& channels, int32_t& frequency, std::vector<float>& samples,
                        std::string& error);
};

constexpr int32_t kCodecsVersion = 1;
// The module's one exported function: `const Codecs* quorvia_video_codecs()`.
constexpr const char* kCodecsEntry = "quorvia_video_codecs";
using CodecsEntry = const Codecs* (*)();

}  // namespace engine::video
