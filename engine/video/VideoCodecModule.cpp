/*
 * Opens a shared library, asks its entry function for the codec table and keeps the table only if
 * its version matches. Otherwise codecs() stays null and the error text tells which step failed.
 */
#include "engine/video/VideoCodecModule.h"

#include <dlfcn.h>

namespace engine::video {

VideoCodecModule::VideoCodecModule(const std::string& path) {
    // Never unloaded: readers and writers made by the module may outlive any owner here.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        _error = "The video module cannot be loaded: " + std::string(why ? why : path);
        return;
    }
    const auto entry = reinterpret_cast<CodecsEntry>(dlsym(module, kCodecsEntry));
    const Codecs* codecs = entry ? entry() : nullptr;
    if (!codecs) {
        _error = "The file is not a video module: " + path;
        return;
    }
    if (codecs->version != kCodecsVersion) {
        _error = "The video module belongs to another build: " + path;
        return;
    }
    _codecs = codecs;
}

const VideoCodecModule& VideoCodecModule::shared() {
    // Built once, on the first call; a failed load is kept too and not tried again.
    static const VideoCodecModule module(QUORVIA_VIDEO_MODULE_PATH);
    return module;
}

}  // namespace engine::video
