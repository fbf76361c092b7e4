/*
 * Hands out one static table of the module's functions, valid while the module stays loaded.
 */
#include "engine/video/ffmpeg/FfmpegCodecs.h"

// C linkage keeps the name unmangled, so it matches kCodecsEntry.
extern "C" __attribute__((visibility("default"))) const engine::video::Codecs* quorvia_video_codecs() {
    using namespace engine::video;
    static const Codecs codecs{kCodecsVersion, ffmpeg::openReader, ffmpeg::openWriter, ffmpeg::decodeAudio};
    return &codecs;
}
