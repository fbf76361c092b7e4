#include "app/flows/lesson/LessonVideoPreviewComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace {
constexpr const char* frameListenerKey = "_onReadyFrame";
}

void LessonVideoPreviewComponent::setFrame(const std::string& path, std::function<void()> screenshotCallback,
                                           std::function<void()> playVideoCallback) {
    _stopped = false;
    _screenshotCallback = std::move(screenshotCallback);
    _playVideoCallback = std::move(playVideoCallback);
    auto* player = videoPlayer.get();
    if (!player) return;
    player->playOnAwake = false;
    player->audioOutputMode = engine::VideoAudioOutputMode::None;
    player->url = path;
    player->sendFrameReadyEvents = true;
    player->frameReady.addListener(this, frameListenerKey,
                                   [this](engine::VideoPlayer& source, int64_t frame) { _onReadyFrame(source, frame); });
    if (gameObject()->activeInHierarchy()) startStep(_startPlayback());
}

engine::Step LessonVideoPreviewComponent::_startPlayback() {
    co_await engine::seconds(0.1);
    if (auto* player = videoPlayer.get()) {
        player->play();
        player->aspectRatio = engine::VideoAspectRatio::FitVertically;
    }
}

void LessonVideoPreviewComponent::_onReadyFrame(engine::VideoPlayer& player, int64_t frame) {
    if (frame < stillFrame || _stopped) return;
    _stopped = true;
    player.frameReady.removeListener(this, frameListenerKey);
    if (auto picture = player.texture(); picture && previewImage) {
        auto still = std::make_shared<engine::Texture>(picture->width(), picture->height());
        still->setPixels(picture->getPixels());
        still->apply();
        previewImage->sprite = engine::Sprite::create(
            still, engine::Rect{0, 0, static_cast<float>(still->width()), static_cast<float>(still->height())},
            {0.5f, 0.5f});
    }
    player.stop();
    if (_screenshotCallback) _screenshotCallback();
}

void LessonVideoPreviewComponent::onPlay() {
    if (_playVideoCallback) _playVideoCallback();
}

void LessonVideoPreviewComponent::cleanupFrame() {
    if (previewImage) previewImage->sprite = nullptr;
}

void LessonVideoPreviewComponent::OnDestroy() {
    if (auto* player = videoPlayer.get()) player->frameReady.removeListener(this, frameListenerKey);
}
