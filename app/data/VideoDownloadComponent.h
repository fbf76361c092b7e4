#pragma once
// A plain download of a video or of a video's icon. The step is the caller's to run; its callback
// receives its own finished request, whatever the outcome.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Step.h"
#include "engine/net/Request.h"

class VideoDownloadComponent : public engine::Component {
public:
    using DownloadCallback = std::function<void(const engine::net::Request& request)>;

    engine::net::RequestPtr webRequestVideo;
    engine::net::RequestPtr webRequestVideoIcon;

    engine::Step startVideoDownload(std::string URL, DownloadCallback videoDownloaded);
    engine::Step startVideoIconDownload(std::string URL, DownloadCallback videoIconDownloaded);
};
