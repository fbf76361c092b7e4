/*
 * Forwards every call to a FrameReader that the codec module makes, so this side needs no FFmpeg
 * types. open asks the shared module for its function table and keeps the reader it returns. While
 * no reader is held, the getters give neutral values and next and seek return false. decodeAudio
 * goes straight to the module and needs no open file.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/video/VideoCodecModule.h"

namespace engine {

struct VideoDecoder::Impl {
    std::unique_ptr<video::FrameReader> reader;
    std::string error;
};

VideoDecoder::VideoDecoder() : _impl(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const std::string& path) {
    // Closing first means that a failed open leaves no earlier file readable.
    close();
    _impl->error.clear();
    const auto& module = video::VideoCodecModule::shared();
    if (!module.codecs()) {
        _impl->error = module.error();
        return false;
    }
    _impl->reader = module.codecs()->openReader(path, _impl->error);
    return _impl->reader != nullptr;
}

void VideoDecoder::close() { _impl->reader.reset(); }
bool VideoDecoder::isOpen() const { return _impl->reader != nullptr; }
const std::string& VideoDecoder::error() const { return _impl->error; }
int32_t VideoDecoder::width() const { return _impl->reader ? _impl->reader->width() : 0; }
int32_t VideoDecoder::height() const { return _impl->reader ? _impl->reader->height() : 0; }
double VideoDecoder::frameRate() const { return _impl->reader ? _impl->reader->frameRate() : 0; }
int64_t VideoDecoder::frameCount() const { return _impl->reader ? _impl->reader->frameCount() : 0; }
// The answer without a reader is -1, since 0 would name the first picture.
int64_t VideoDecoder::frameIndex() const { return _impl->reader ? _impl->reader->frameIndex() : -1; }

// 250 pictures at 25 a second last 10 seconds; a rate of 0, as when nothing is open, gives 0
// instead of a division by zero.
double VideoDecoder::duration() const {
    const double fps = frameRate();
    return fps > 0 ? static_cast<double>(frameCount()) / fps : 0;
}

bool VideoDecoder::next() { return _impl->reader && _impl->reader->next(); }
bool VideoDecoder::seek(int64_t frame) { return _impl->reader && _impl->reader->seek(frame); }

void VideoDecoder::copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const {
    if (_impl->reader) _impl->reader->copyRgba(pixels, pitch, width, height);
}

bool VideoDecoder::decodeAudio(const std::string& path, int32_t& channels, int32_t& frequency,
                               std::vector<float>& samples, std::string& error) {
    // Cleared before the module check, so a caller never keeps old samples after a failure.
    samples.clear();
    const auto& module = video::VideoCodecModule::shared();
    if (!module.codecs()) {
        error = module.error();
        return false;
    }
    return module.codecs()->decodeAudio(path, channels, frequency, samples, error);
}

}  // namespace engine
