/*
 * Plays a video by keeping a clock in video seconds and decoding until the picture due at that
 * time is reached. prepare and play both open the file through openFile; after that Update calls
 * advance, which moves _clock, pulls pictures from the decoder and has show copy the last one into
 * the texture. _frame is the index of the picture shown, and -1 marks an open file that has shown
 * none yet. The sound is decoded whole at opening and is positioned only when playback starts,
 * resumes, jumps or loops. Errors and the prepared notice wait in fields until the next Update.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {
// The local file an address names; empty for any other kind of address.
std::string localPath(const std::string& url) {
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) == 0) return url.substr(scheme.size());
    if (url.find("://") != std::string::npos) return {};
    return url;
}
}  // namespace

VideoPlayer::VideoPlayer() : _decoder(std::make_unique<VideoDecoder>()) {}

// Takes over the settings and signals but not the playback: the copy gets a decoder of its own and
// starts unprepared, with no texture or sound of its own.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), url(other.url), playOnAwake(other.playOnAwake), isLooping(other.isLooping),
      sendFrameReadyEvents(other.sendFrameReadyEvents), playbackSpeed(other.playbackSpeed),
      audioOutputMode(other.audioOutputMode), aspectRatio(other.aspectRatio), targetTexture(other.targetTexture), prepareCompleted(other.prepareCompleted),
      started(other.started), loopPointReached(other.loopPointReached), frameReady(other.frameReady),
      errorReceived(other.errorReceived), _decoder(std::make_unique<VideoDecoder>()) {}

VideoPlayer::~VideoPlayer() = default;

// Logs at once but leaves the signal to the next Update. A second failure before then replaces the
// first message.
void VideoPlayer::fail(const std::string& message) {
    Debug::logError("VideoPlayer: " + message);
    _pendingError = message;
    _playing = _paused = false;
}

bool VideoPlayer::openFile() {
    const std::string path = localPath(url);
    if (path.empty()) {
        fail(url.empty() ? "No video address is set." : "Only local video files can be played: " + url);
        return false;
    }
    if (!_decoder->open(path)) {
        fail(_decoder->error());
        return false;
    }
    if (targetTexture) {
        _texture = targetTexture;
    } else if (!_texture || _texture->width() != _decoder->width() || _texture->height() != _decoder->height()) {
        _texture = std::make_shared<Texture>(_decoder->width(), _decoder->height());
        _texture->fill(Color::black());
        _texture->apply();
    }
    _sound.reset();
    if (audioOutputMode != VideoAudioOutputMode::None) {
        int32_t channels = 0, frequency = 0;
        std::vector<float> samples;
        std::string why;
        // An empty `why` means the file simply has no sound, which deserves no warning.
        if (VideoDecoder::decodeAudio(path, channels, frequency, samples, why)) {
            _sound = std::make_shared<AudioClip>(url, channels, frequency, std::move(samples));
        } else if (!why.empty()) {
            Debug::logWarning("VideoPlayer: " + why);  // the pictures still play
        }
    }
    _prepared = true;
    _frame = -1;
    _clock = 0;
    return true;
}

// Adds the audio source on first need, with playOnAwake off so that only this player starts it.
AudioSource* VideoPlayer::soundAt(double seconds) {
    if (!_sound || audioOutputMode == VideoAudioOutputMode::None || !gameObject()) return nullptr;
    auto* source = getComponent<AudioSource>();
    if (!source) {
        source = gameObject()->addComponent<AudioSource>();
        source->playOnAwake = false;
    }
    if (source->clip() != _sound) source->setClip(_sound);
    source->loop = false;
    // The sound can be shorter than the pictures; beyond its end the source stops while the video
    // goes on.
    if (seconds >= _sound->length()) {
        source->stop();
        return source;
    }
    source->setTime(static_cast<float>(seconds));
    if (_playing && !source->isPlaying()) source->play();
    if (_playing) source->setTime(static_cast<float>(seconds));
    return source;
}

// Touches the source only while it still holds this player's sound, so a clip that other code has
// put there plays on.
void VideoPlayer::silence(bool pauseOnly) {
    if (!_sound || !gameObject()) return;
    auto* source = getComponent<AudioSource>();
    if (!source || source->clip() != _sound) return;
    if (pauseOnly) source->pause();
    else source->stop();
}

void VideoPlayer::prepare() {
    if (_prepared) return;
    if (openFile()) _announcePrepared = true;
}

void VideoPlayer::play() {
    if (!_prepared && !openFile()) return;
    if (!_playing) _announceStarted = true;
    const bool resumed = _paused;
    _playing = true;
    _paused = false;
    // Only a resume places the sound here. On a first play _frame is still -1, and advance starts
    // the sound together with the first picture.
    if (resumed && _frame >= 0) soundAt(_clock);
}

void VideoPlayer::pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    silence(true);
}

void VideoPlayer::stop() {
    silence(false);
    _playing = _paused = false;
    // Forces the next play to open the file again, which is what makes it start from the
    // beginning. The texture is not cleared.
    _prepared = false;
    _announceStarted = false;
    _frame = -1;
    _clock = 0;
    _decoder->close();
}

int64_t VideoPlayer::frameCount() const { return _prepared ? _decoder->frameCount() : 0; }
float VideoPlayer::frameRate() const { return _prepared ? static_cast<float>(_decoder->frameRate()) : 0; }
double VideoPlayer::length() const { return _prepared ? _decoder->duration() : 0; }
int32_t VideoPlayer::width() const { return _prepared ? _decoder->width() : 0; }
int32_t VideoPlayer::height() const { return _prepared ? _decoder->height() : 0; }
double VideoPlayer::time() const { return _clock; }
std::shared_ptr<Texture> VideoPlayer::texture() const { return targetTexture ? targetTexture : _texture; }

// The pixels are written and applied before frameReady is raised, so a listener finds the new
// picture in the texture and its index in frame().
void VideoPlayer::show() {
    std::shared_ptr<Texture> into = texture();
    if (into && into->surface()) {
        SDL_Surface* surface = into->surface();
        SDL_LockSurface(surface);
        _decoder->copyRgba(static_cast<uint8_t*>(surface->pixels), surface->pitch, into->width(), into->height());
        SDL_UnlockSurface(surface);
        into->apply();
    }
    _frame = _decoder->frameIndex();
    if (sendFrameReadyEvents) frameReady.invoke(*this, _frame);
}

void VideoPlayer::setFrame(int64_t frame) {
    if (!_prepared || frame < 0) return;
    // With 250 pictures, asking for 400 shows picture 249.
    if (frameCount() > 0 && frame >= frameCount()) frame = frameCount() - 1;
    if (!_decoder->seek(frame)) return;
    // The clock follows the picture actually reached, which may differ from the one asked for. The
    // floor of 1 keeps the division valid when the rate is 0.
    _clock = static_cast<double>(_decoder->frameIndex()) / std::max(_decoder->frameRate(), 1.0);
    show();
    if (_playing) soundAt(_clock);
}

void VideoPlayer::advance(double seconds) {
    if (!_playing || !_prepared) return;
    // The first picture starts the clock at 0 and ignores `seconds`, so time spent opening the
    // file skips no pictures.
    if (_frame < 0) {
        if (!_decoder->next()) {
            fail("The video has no picture that decodes: " + url);
            return;
        }
        _clock = 0;
        show();
        soundAt(0);
        return;
    }
    _clock += seconds * playbackSpeed;
    // At 25 pictures a second, a clock of 0.1 gives 2.5, so picture 2 is due. The small addition
    // keeps a product such as 2.9999999 from falling back to picture 2 when 3 is meant.
    const auto due = static_cast<int64_t>(std::floor(_clock * _decoder->frameRate() + 1e-6));
    bool moved = false;
    bool ended = false;
    // A late update catches up: going from picture 2 to 5 decodes 3, 4 and 5 but shows, and
    // reports, only the last.
    while (_decoder->frameIndex() < due) {
        if (!_decoder->next()) {
            ended = true;
            break;
        }
        moved = true;
    }
    if (moved) show();
    if (!ended) return;
    // isLooping and _playing are read after this call because a listener may change them, for
    // instance by stopping the player.
    loopPointReached.invoke(*this);
    if (!isLooping) {
        _playing = false;
        return;
    }
    if (_playing && _decoder->seek(0)) {
        _clock = 0;
        show();
        soundAt(0);
    }
}

void VideoPlayer::Start() {
    if (playOnAwake) play();
}

void VideoPlayer::Update() {
    if (!_pendingError.empty()) {
        // The message is taken out before listeners run, so a failure they cause is kept for the
        // next Update instead of being wiped.
        std::string message = std::move(_pendingError);
        _pendingError.clear();
        errorReceived.invoke(*this, message);
    }
    if (_announcePrepared) {
        _announcePrepared = false;
        prepareCompleted.invoke(*this);
    }
    // Noted before advance, which changes _frame. So `started` follows the first picture and is
    // not raised on a resume.
    const bool firstPicture = _playing && _frame < 0;
    advance(Runtime::instance().unscaledDeltaTime());
    if (_announceStarted && firstPicture && _frame >= 0) {
        _announceStarted = false;
        started.invoke(*this);
    }
}

void VideoPlayer::OnDisable() {
    if (_playing) pause();
}

}  // namespace engine
