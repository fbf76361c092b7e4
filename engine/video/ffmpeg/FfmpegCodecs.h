#pragma once
// The video codec module's functions, as its entry hands them to the engine.

#include "engine/video/VideoCodecs.h"

namespace engine::video::ffmpeg {

std::unique_ptr<FrameReader> openReader(const std::string& path, std::string& error);
std::unique_ptr<FrameWriter> openWriter(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
                                        int32_t soundFrequency, int32_t soundChannels, std::string& error);
bool decodeAudio(const std::string& path, int32_t& channels, int32_t& frequency, std::vector<float>& samples,
                 std::string& error);

}  // namespace engine::video::ffmpeg
