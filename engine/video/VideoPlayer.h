#pragma once
// Plays a local video file into a texture. `prepare` opens the file; the prepared (or error)
// notification comes at the player's next update, never inline. While playing, the picture follows
// real time (not the time scale); `frameReady` reports each picture shown when asked for.
//
//   player->url = "file://" + path;
//   player->frameReady.addListener([](engine::VideoPlayer& p, int64_t frame) { ... });
//   player->sendFrameReadyEvents = true;
//   player->play();

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Signal.h"

namespace engine {

class AudioClip;
class AudioSource;
class Texture;
class VideoDecoder;

// Where the video's sound goes: nowhere, or an audio source on the player's object (added when
// missing) that keeps pace with the pictures.
enum class VideoAudioOutputMode { None, AudioSource };

enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

class VideoPlayer : public Component {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    // A file path or a "file://" address; other addresses are refused.
    std::string url;
    bool playOnAwake = false;
    bool isLooping = false;
    bool sendFrameReadyEvents = false;
    float playbackSpeed = 1;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    // How whoever shows the texture should fit it; the player itself only keeps it.
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
    // When set, pictures are drawn into it at its size; otherwise into a texture of the video's size.
    std::shared_ptr<Texture> targetTexture;

    Signal<VideoPlayer&> prepareCompleted;
    Signal<VideoPlayer&> started;
    // At the end of the clip, looping or not.
    Signal<VideoPlayer&> loopPointReached;
    Signal<VideoPlayer&, int64_t> frameReady;
    Signal<VideoPlayer&, const std::string&> errorReceived;

    void prepare();
    bool isPrepared() const { return _prepared; }
    void play();
    void pause();
    // Ends playback and lets the file go; a later play starts from the beginning.
    void stop();
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }

    int64_t frameCount() const;
    float frameRate() const;
    double length() const;
    int32_t width() const;
    int32_t height() const;
    // The picture shown; -1 before the first.
    int64_t frame() const { return _frame; }
    // Shows that picture at once (and reports it when frame-ready events are on).
    void setFrame(int64_t frame);
    double time() const;

    // The current picture (the target texture when one is set); none before prepare.
    std::shared_ptr<Texture> texture() const;
    // The video's sound; none for a silent video or before prepare.
    const std::shared_ptr<AudioClip>& audioClip() const { return _sound; }

    // Moves playback on by `seconds` of real time; Update calls it.
    void advance(double seconds);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool openFile();
    void show();
    // The audio source that plays the sound, from `seconds` into it; none without sound.
    AudioSource* soundAt(double seconds);
    void silence(bool pauseOnly);
    void fail(const std::string& message);

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<AudioClip> _sound;
    bool _prepared = false;
    bool _playing = false;
    bool _paused = false;
    bool _announcePrepared = false;
    bool _announceStarted = false;
    std::string _pendingError;
    int64_t _frame = -1;
    double _clock = 0;
};

}  // namespace engine
