#pragma once
// A component that plays an audio clip through the mixer: play, one-shots, stop, pause, loop, volume,
// pitch (read rate; 2 plays twice as fast and an octave up), mute and the play position.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Fields.
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;

    const std::shared_ptr<AudioClip>& clip() const { return _main.clip; }
    // A new clip stops the source and starts from its beginning.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void setVolume(float value);  // 0..1
    float pitch() const { return _pitch; }
    void setPitch(float value);  // 0..3

    // Playing the clip from the start; a stopped source keeps a position set before play.
    void play();
    // Plays `clip` once over whatever else this source plays, at `volumeScale` times its volume.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void stop();
    void pause();
    void unPause();
    // The clip is sounding (not paused, not stopped, not at its end).
    bool isPlaying() const { return _playing && !_paused; }

    // The play position in seconds and in frames of the clip.
    float time() const;
    void setTime(float seconds);
    int32_t timeSamples() const { return static_cast<int32_t>(_main.position); }
    void setTimeSamples(int32_t frames);

    void OnEnable() override;
    void OnDisable() override;

    // Mixer: adds this source's sound for `frames` stereo frames and moves its position on.
    void mixInto(float* out, int32_t frames, int32_t outputRate);

private:
    void setPosition(double frames);

    AudioVoice _main;
    std::vector<AudioVoice> _oneShots;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine
