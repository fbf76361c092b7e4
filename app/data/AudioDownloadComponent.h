#pragma once
// Gives the screens an audio clip for an address through the media cache: downloaded once, then
// played from the device.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

class AudioDownloadComponent : public engine::Component {
public:
    using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip> clip)>;

    // `audioDownloaded` receives the clip, or none when it could not be had; nothing after this
    // component's steps were stopped.
    void downloadAudio(const std::string& URL, const std::string& subfolder, AudioCallback audioDownloaded);
};
