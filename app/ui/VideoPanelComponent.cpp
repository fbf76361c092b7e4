/*
 * Plays videos in two ways: on a panel inside the scene, and full screen from a thumbnail. The
 * panel hands a path and a completion callback to its player component, which starts after a short
 * delay and copies the player's texture to the screen image each frame. Stopping the player runs
 * the callback, which closes the panel; closing the panel also stops the player, so the two calls
 * meet and the stopped flag ends the circle.
 */
#include "app/ui/VideoPanelComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/CacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/video/VideoPlayer.h"

namespace {
// Seconds between startVideo and the actual start of playback.
constexpr double kStartDelay = 0.5;
}

// ---- the player on the panel ----

void StandaloneVideoComponent::startVideo(const std::string& path, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // Cleared for each new video; otherwise stopVideo would return early and the callback would
    // never run.
    _videoStopped = false;
    if (videoScreen) videoScreen->color = engine::Color::white();
    if (!videoPlayer) return;
    videoPlayer->playOnAwake = false;
    videoPlayer->url = path;
    startStep(_play());
}

engine::Step StandaloneVideoComponent::_play() {
    co_await engine::seconds(kStartDelay);
    _videoStopped = false;
    // Checked again because the player may have gone during the wait.
    if (!videoPlayer) co_return;
    videoPlayer->play();
    videoPlayer->aspectRatio = engine::VideoAspectRatio::FitVertically;
}

void StandaloneVideoComponent::stopVideo() {
    if (_videoStopped) return;
    // Set before the callback runs: the callback may call endVideo, which calls stopVideo again,
    // and that second call has to return at once.
    _videoStopped = true;
    // Cancels a start that is still waiting, so a video stopped within the first half second does
    // not begin afterwards.
    stopAllSteps();
    if (videoPlayer) videoPlayer->stop();
    if (_onComplete) _onComplete();
}

void StandaloneVideoComponent::LateUpdate() {
    if (!videoPlayer || !videoScreen) return;
    auto texture = videoPlayer->texture();
    if (videoScreen->texture != texture) videoScreen->texture = texture;
    // Fit vertically: the picture takes the screen's height and its own width.
    auto* fitter = videoScreen->gameObject()->getComponent<engine::AspectRatioFitter>();
    // The height is zero while no picture size is known, and the test prevents a division by it. A
    // 1920 x 1080 video gives a ratio of about 1.78.
    if (fitter && videoPlayer->aspectRatio == engine::VideoAspectRatio::FitVertically && videoPlayer->height() > 0) {
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
        fitter->aspectRatio = static_cast<float>(videoPlayer->width()) / static_cast<float>(videoPlayer->height());
    }
}

// ---- the panel ----

void VideoPanelComponent::showVideo(const std::string& path, bool isTestZone) {
    _isTestZone = isTestZone;
    gameObject()->setActive(true);
    if (!videoPlayer) return;
    // The callback checks this reference, as the panel may be destroyed before the video stops.
    engine::Ref<VideoPanelComponent> self(this);
    videoPlayer->startVideo(path, [self] {
        if (self) self->endVideo();
    });
}

void VideoPanelComponent::endVideo() {
    if (videoPlayer) videoPlayer->stopVideo();
    gameObject()->setActive(false);
    // Only a video opened from the test zone changes the render mode of the canvas that is found.
    if (!_isTestZone) return;
    if (auto* canvas = engine::GameObject::findObjectOfType<engine::Canvas>()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    }
}

// ---- the thumbnail ----

void VideoIconComponent::OnVideoIconClick() {
    if (!_videoData) return;
    const auto& cache = CacheManager::instance();
    const std::string file = CacheManager::getFileNamefromURL(_videoData->videoURL.value_or(""));
    // The parts are joined without separators, so the cache location and folder must bring their
    // own slashes. The file is expected to be in the cache already; nothing here fetches it.
    const std::string path = cache.cacheLocation + DataDefsManager::instance().cacheDefs.spVideoCache + file;
    const int32_t mode = cache.getHandheldVideoType(false);
    engine::FullScreenMovie::play("file://" + path, UserDataManager::instance().getVideoBGColour().toColor(),
                                  static_cast<engine::FullScreenMovieControlMode>(mode));
}

void VideoIconComponent::setVideoIcon() {
    auto* image = getComponent<engine::RawImage>();
    if (!_videoData || !image) return;
    const std::string& icon = _videoData->videoIcon;
    engine::Ref<engine::RawImage> ref(image);
    CacheManager::instance().getImageFromCache(icon, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(icon),
                                               [ref](std::shared_ptr<engine::Texture> texture) {
                                                   // The texture may arrive after the icon is gone,
                                                   // hence the check; a null texture leaves the present
                                                   // picture in place.
                                                   if (ref && texture) ref->texture = std::move(texture);
                                               });
}
