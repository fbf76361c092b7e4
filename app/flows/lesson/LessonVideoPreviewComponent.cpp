/*
 * Plays a video muted just long enough to copy one frame into previewImage, then reports that the
 * still is ready. setFrame registers three listeners and starts the delayed playback; the wanted
 * frame, the end of the video and an error all lead to _finish, and _stopped lets only the first
 * of them act. _finish copies the picture before it stops the player and runs the callback last.
 * The play button goes through onPlay, which depends only on the callback stored by setFrame.
 */
#include "app/flows/lesson/LessonVideoPreviewComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/video/VideoPlayer.h"

namespace {
// Each key names one registration of this component on one player event, so setFrame and
// _stopListening have to use the same three.
constexpr const char* frameListenerKey = "_onReadyFrame";
constexpr const char* endListenerKey = "_onVideoEnd";
constexpr const char* errorListenerKey = "_onVideoError";
}

void LessonVideoPreviewComponent::setFrame(const std::string& path, std::function<void()> screenshotCallback,
                                           std::function<void()> playVideoCallback) {
    // Reset on every call, otherwise a second setFrame would be ignored by _finish. The callbacks
    // are stored before the player check, so onPlay works without a player too.
    _stopped = false;
    _screenshotCallback = std::move(screenshotCallback);
    _playVideoCallback = std::move(playVideoCallback);
    auto* player = videoPlayer.get();
    if (!player) return;
    _showPlayerPicture(*player, false);
    player->playOnAwake = false;
    player->audioOutputMode = engine::VideoAudioOutputMode::None;
    player->url = path;
    player->sendFrameReadyEvents = true;
    player->frameReady.addListener(this, frameListenerKey,
                                   [this](engine::VideoPlayer& source, int64_t frame) { _onReadyFrame(source, frame); });
    // A video shorter than the still's frame keeps its last picture; one that cannot be read keeps
    // none. Either way the caller hears that the preview is done.
    player->loopPointReached.addListener(this, endListenerKey, [this](engine::VideoPlayer& source) { _finish(source, true); });
    player->errorReceived.addListener(this, errorListenerKey,
                                      [this](engine::VideoPlayer& source, const std::string&) { _finish(source, false); });
    // The listeners are in place before playback starts, so an early error is heard as well.
    if (gameObject()->activeInHierarchy()) startStep(_startPlayback());
}

engine::Step LessonVideoPreviewComponent::_startPlayback() {
    co_await engine::seconds(0.1);
    // The reference is read again after the wait, because the player may have gone in the
    // meantime.
    if (auto* player = videoPlayer.get()) {
        player->play();
        player->aspectRatio = engine::VideoAspectRatio::FitVertically;
        _showPlayerPicture(*player, true);
    }
}

void LessonVideoPreviewComponent::_showPlayerPicture(engine::VideoPlayer& player, bool show) {
    auto* picture = player.getComponent<engine::RawImage>();
    if (!picture) return;
    // Drawn only once the player has a picture to draw: a raw image without one would be a white box.
    picture->texture = show ? player.texture() : nullptr;
    // The colour follows the texture and not the flag: if the player has no texture yet, the raw
    // image stays transparent even when show is true.
    picture->color = picture->texture ? engine::Color::white() : engine::Color::clear();
    auto* fitter = player.getComponent<engine::AspectRatioFitter>();
    // The height check guards the division; 1920 x 1080 gives a ratio of about 1.78.
    if (fitter && picture->texture && player.height() > 0) {
        fitter->aspectRatio = static_cast<float>(player.width()) / static_cast<float>(player.height());
    }
}

void LessonVideoPreviewComponent::_onReadyFrame(engine::VideoPlayer& player, int64_t frame) {
    // Frames count from 0, so 0 to 37 are passed over and 38 is the 39th. Comparing with less-than
    // also accepts a later frame if 38 itself is never reported.
    if (frame < stillFrame) return;
    _finish(player, true);
}

void LessonVideoPreviewComponent::_finish(engine::VideoPlayer& player, bool keepPicture) {
    if (_stopped) return;
    _stopped = true;
    _stopListening(player);
    if (auto picture = keepPicture ? player.texture() : nullptr; picture && previewImage) {
        // The pixels are copied into a texture of the still's own, so it does not depend on what
        // the player does with its texture after stop.
        auto still = std::make_shared<engine::Texture>(picture->width(), picture->height());
        still->setPixels(picture->getPixels());
        still->apply();
        previewImage->sprite = engine::Sprite::create(
            still, engine::Rect{0, 0, static_cast<float>(still->width()), static_cast<float>(still->height())},
            {0.5f, 0.5f});
        previewImage->color = engine::Color{1, 1, 1, 1};
    }
    player.stop();
    if (_screenshotCallback) _screenshotCallback();
}

void LessonVideoPreviewComponent::_stopListening(engine::VideoPlayer& player) {
    player.frameReady.removeListener(this, frameListenerKey);
    player.loopPointReached.removeListener(this, endListenerKey);
    player.errorReceived.removeListener(this, errorListenerKey);
}

void LessonVideoPreviewComponent::onPlay() {
    if (_playVideoCallback) _playVideoCallback();
}

// Hides both pictures by making them transparent as well as empty. Listeners and playback are left
// as they are.
void LessonVideoPreviewComponent::cleanupFrame() {
    if (auto* player = videoPlayer.get()) _showPlayerPicture(*player, false);
    if (!previewImage) return;
    previewImage->sprite = nullptr;
    previewImage->color = engine::Color::clear();
}

void LessonVideoPreviewComponent::OnDestroy() {
    // The listeners capture this component, so they must not outlive it.
    if (auto* player = videoPlayer.get()) _stopListening(*player);
}
