/*
 * Holds the play state of one source: a main voice for its clip and a list of one-shot voices,
 * which the mixer pulls through mixInto. Starting a sound registers the source with the mixer, and
 * it stays registered after it stops, adding nothing, until it is destroyed. Volume, pitch and
 * mute are read at mixing time, so a change is heard from the next mix on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

// The copy shares the clip but not the playback: it starts stopped at position 0, without
// one-shots and not yet known to the mixer.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      loop(other.loop),
      mute(other.mute),
      _volume(other._volume),
      _pitch(other._pitch) {
    _main.clip = other._main.clip;
}

// The mixer keeps raw pointers, so the source must leave it before its memory goes.
AudioSource::~AudioSource() { AudioMixer::instance().remove(this); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    _main.clip = std::move(clip);
}

void AudioSource::setVolume(float value) { _volume = std::clamp(value, 0.0f, 1.0f); }
void AudioSource::setPitch(float value) { _pitch = std::clamp(value, 0.0f, 3.0f); }

void AudioSource::play() {
    if (!_main.clip) return;
    // `_playing` stays true during a pause, so play on a paused source also restarts the clip;
    // unPause is the way to go on from the same place.
    if (_playing) _main.position = 0;
    _playing = true;
    _paused = false;
    AudioMixer::instance().add(this);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioVoice voice;
    voice.clip = std::move(clip);
    // Holds only the one-shot's own scale; the source's volume is multiplied in at each mix.
    voice.gain = std::max(volumeScale, 0.0f);
    _oneShots.push_back(std::move(voice));
    AudioMixer::instance().add(this);
}

void AudioSource::stop() {
    _playing = false;
    _paused = false;
    _main.position = 0;
    _oneShots.clear();
}

void AudioSource::pause() {
    if (_playing) _paused = true;
}

void AudioSource::unPause() { _paused = false; }

float AudioSource::time() const {
    if (!_main.clip || _main.clip->frequency() <= 0) return 0.0f;
    return static_cast<float>(_main.position / _main.clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (_main.clip) setPosition(static_cast<double>(seconds) * _main.clip->frequency());
}

void AudioSource::setTimeSamples(int32_t frames) { setPosition(frames); }

void AudioSource::setPosition(double frames) {
    if (!_main.clip) return;
    // The last valid frame, so a 1000-frame clip allows 0 to 999; an empty clip gives 0.
    const double last = std::max(0, _main.clip->samples() - 1);
    _main.position = std::clamp(frames, 0.0, last);
}

void AudioSource::OnEnable() {
    if (playOnAwake) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::mixInto(float* out, int32_t frames, int32_t outputRate) {
    // A pause holds the one-shots as well, since they are moved on only further down.
    if (_paused) return;
    const float gain = mute ? 0.0f : _volume;
    if (_playing) {
        _main.gain = gain;
        const bool going = mute ? _main.advance(frames, outputRate, _pitch, loop)
                                : _main.render(out, frames, outputRate, _pitch, loop);
        if (!going) {
            _playing = false;
            _main.position = 0;
        }
    }
    std::erase_if(_oneShots, [&](AudioVoice& voice) {
        // The gain is replaced for one mix and then put back. With scale 0.8 and volume 0.5 each
        // mix uses 0.4; without the restore the next would use 0.2 and the sound would fade away.
        const float scale = voice.gain;
        voice.gain = scale * gain;
        const bool going = mute ? voice.advance(frames, outputRate, _pitch, false)
                                : voice.render(out, frames, outputRate, _pitch, false);
        voice.gain = scale;
        return !going;
    });
}

}  // namespace engine
