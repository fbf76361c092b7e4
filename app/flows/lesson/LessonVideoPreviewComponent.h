#pragma once
// A still of a video file with a play button: a muted playback is started and the picture of its
// 39th frame is kept, so that the video's first moments (often a black fade) are skipped. Until then
// the player's own raw image, when it has one, shows the playback.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

class LessonVideoPreviewComponent : public engine::Component {
public:
    // The frame whose picture becomes the still.
    static constexpr int64_t stillFrame = 38;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> previewImage;

    void setFrame(const std::string& path, std::function<void()> screenshotCallback,
                  std::function<void()> playVideoCallback);
    void onPlay();
    void cleanupFrame();
    bool stopped() const { return _stopped; }

    void OnDestroy() override;

private:
    void _onReadyFrame(engine::VideoPlayer& player, int64_t frame);
    void _finish(engine::VideoPlayer& player, bool keepPicture);
    void _stopListening(engine::VideoPlayer& player);
    void _showPlayerPicture(engine::VideoPlayer& player, bool show);
    engine::Step _startPlayback();

    bool _stopped = false;
    std::function<void()> _screenshotCallback;
    std::function<void()> _playVideoCallback;
};
