#pragma once
// Videos inside the app's layout: the video panel (`VideoPanelComponent`) shows a cached file through
// the player on it (`StandaloneVideoComponent`) until either side closes it; `VideoIconComponent` is a
// thumbnail that plays its video full screen when tapped.

#include <functional>
#include <memory>
#include <string>

#include "app/data/models/LessonExerciseDataModels.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Step.h"
#include "engine/net/Request.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

class StandaloneVideoComponent : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    bool _videoStopped = false;
    std::function<void()> _onComplete;
    // The picture that shows the player's frames (the player draws into no renderer of its own).
    engine::Ref<engine::RawImage> videoScreen;

    void startVideo(const std::string& path, std::function<void()> onComplete);
    // Stops the player and calls the completion, once however often it is called.
    void stopVideo();

    void LateUpdate() override;

private:
    engine::Step _play();
};

class VideoPanelComponent : public engine::Component {
public:
    engine::Ref<StandaloneVideoComponent> videoPlayer;
    bool _isTestZone = false;

    // `path` is the "file://" address of a cached video.
    void showVideo(const std::string& path, bool isTestZone);
    void endVideo();
};

class VideoIconComponent : public engine::Component {
public:
    std::shared_ptr<VideoMetaDataModel> _videoData;
    engine::net::RequestPtr _videoIconData;

    const std::shared_ptr<VideoMetaDataModel>& videoData() const { return _videoData; }
    void setVideoData(std::shared_ptr<VideoMetaDataModel> data) { _videoData = std::move(data); }

    void OnVideoIconClick();
    void setVideoIcon();
};
