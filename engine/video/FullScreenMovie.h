#pragma once
// A video played over the whole screen on a coloured background, above every canvas. It ends at the
// end of the clip or, unless its control mode is Hidden, at the first touch or click after it
// started; then its overlay goes and `onFinished` runs. A file that does not play ends it at the
// next frame; a scene load ends it without the call.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class RawImage;
class VideoPlayer;

enum class FullScreenMovieControlMode { Full, Minimal, CancelOnInput, Hidden };

class FullScreenMovie : public Component {
public:
    // The overlay object, in the active scene; one movie at a time (a new one ends the old one).
    static GameObject* play(const std::string& path, Color background, FullScreenMovieControlMode mode,
                            std::function<void()> onFinished = {});
    static bool isPlaying();
    // Ends the movie that plays, as a touch would.
    static void stop();

    FullScreenMovieControlMode mode = FullScreenMovieControlMode::CancelOnInput;
    std::function<void()> onFinished;

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void finish();

    VideoPlayer* _player = nullptr;
    RawImage* _picture = nullptr;
    int64_t _startFrame = 0;
    bool _finished = false;
};

}  // namespace engine
