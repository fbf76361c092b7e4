/*
 * Passes pictures and sound to a FrameWriter made by the codec module. A file is opened, written
 * to and then closed, and close is what completes it; without an open file the write calls return
 * false.
 */
#include "engine/video/VideoWriter.h"

#include "engine/video/VideoCodecModule.h"

namespace engine {

struct VideoWriter::Impl {
    std::unique_ptr<video::FrameWriter> writer;
    std::string error;
};

VideoWriter::VideoWriter() : _impl(std::make_unique<Impl>()) {}
// The result of finishing is lost here; a caller who needs it must call close itself.
VideoWriter::~VideoWriter() { close(); }
const std::string& VideoWriter::error() const { return _impl->error; }

bool VideoWriter::open(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
                       int32_t soundFrequency, int32_t soundChannels) {
    // Finishes a file still being written before the next one begins.
    close();
    const auto& module = video::VideoCodecModule::shared();
    if (!module.codecs()) {
        _impl->error = module.error();
        return false;
    }
    _impl->writer = module.codecs()->openWriter(path, width, height, framesPerSecond, soundFrequency, soundChannels,
                                                _impl->error);
    return _impl->writer != nullptr;
}

bool VideoWriter::write(const uint8_t* rgba, int32_t pitch) { return _impl->writer && _impl->writer->write(rgba, pitch); }

bool VideoWriter::writeSound(const float* samples, int32_t frames) {
    return _impl->writer && _impl->writer->writeSound(samples, frames);
}

bool VideoWriter::close() {
    // False also means nothing was open, so a second close returns false even after a good first
    // one.
    if (!_impl->writer) return false;
    const bool finished = _impl->writer->finish();
    _impl->writer.reset();
    return finished;
}

}  // namespace engine
