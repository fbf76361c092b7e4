#pragma once
// Loads the video codec module (see VideoCodecs.h). The one the build made is loaded on its first use
// and stays loaded for the life of the process; what failed to load says why in error().

#include <string>

#include "engine/video/VideoCodecs.h"

namespace engine::video {

class VideoCodecModule {
public:
    explicit VideoCodecModule(const std::string& path);
    VideoCodecModule(const VideoCodecModule&) = delete;
    VideoCodecModule& operator=(const VideoCodecModule&) = delete;

    // The module of this build.
    static const VideoCodecModule& shared();

    // None when the module did not load.
    const Codecs* codecs() const { return _codecs; }
    const std::string& error() const { return _error; }

private:
    const Codecs* _codecs = nullptr;
    std::string _error;
};

}  // namespace engine::video
