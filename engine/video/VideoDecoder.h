#pragma once
// Reads the pictures of a video file one after another, with seeking by frame index. Frames are
// handed out as 8-bit RGBA, top row first, scaled to the size asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with the reason in error(), when the file cannot be read as a video.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    const std::string& error() const;

    int32_t width() const;
    int32_t height() const;
    double frameRate() const;
    int64_t frameCount() const;
    double duration() const;

    // Decodes the next picture; false at the end of the stream or when it does not decode.
    bool next();
    // Decodes up to the picture at `frame` (counted from 0); false when there is none.
    bool seek(int64_t frame);
    // The index of the picture last decoded; -1 before the first.
    int64_t frameIndex() const;
    // Converts the picture last decoded into `pixels` (`pitch` bytes a row), at the given size.
    void copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const;

    // The whole sound of a file as interleaved float samples (at most two channels, at the file's
    // rate). False when the file has no sound or it does not decode (`error` then says which).
    static bool decodeAudio(const std::string& path, int32_t& channels, int32_t& frequency, std::vector<float>& samples,
                            std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
