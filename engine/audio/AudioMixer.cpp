#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ModuleHook.h"

namespace engine {

namespace {
// More queued than this and the device has fallen behind; dropping a frame's sound keeps the delay short.
constexpr double kMostQueuedSeconds = 0.25;
}  // namespace

AudioMixer& AudioMixer::instance() {
    // Never destroyed: sources may leave it while the process ends.
    static auto* mixer = new AudioMixer();
    return *mixer;
}

void AudioMixer::add(AudioSource* source) {
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
    ensureFrameHook();
}

void AudioMixer::remove(AudioSource* source) { std::erase(_sources, source); }

bool AudioMixer::playing() const {
    return std::any_of(_sources.begin(), _sources.end(), [](const AudioSource* s) { return s->isPlaying(); });
}

const std::vector<float>& AudioMixer::mix(int32_t frames) {
    frames = std::max(frames, 0);
    _output.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
    for (AudioSource* source : _sources) source->mixInto(_output.data(), frames, _rate);
    for (float& sample : _output) sample = std::clamp(sample, -1.0f, 1.0f);
    return _output;
}

void AudioMixer::setOutputTap(OutputTap tap) {
    _tap = std::move(tap);
    // A listener hears the silence before the first source too, so its times follow the frames.
    if (_tap) ensureFrameHook();
}

void AudioMixer::ensureFrameHook() {
    // While a source plays the loop keeps frames coming, so the device is fed.
    const bool added = ensureModuleHook(
        Phase::Render, "audio.mixer", [] { instance().onFrame(); }, [] { return instance().playing(); });
    if (added) _owedFrames = 0;
}

void AudioMixer::onFrame() {
    if (!_deviceTried && !Application::isHeadless() && Application::window()) openDevice();
    _owedFrames += Runtime::instance().unscaledDeltaTime() * _rate;
    const auto frames = static_cast<int32_t>(std::floor(_owedFrames));
    _owedFrames -= frames;
    mix(frames);
    if (_device == 0) {
        if (_tap) _tap(_output.data(), frames, _rate);
        return;
    }
    if (_output.empty()) return;
    const double queuedSeconds =
        static_cast<double>(SDL_GetQueuedAudioSize(_device)) / (sizeof(float) * kChannels * _rate);
    if (queuedSeconds > kMostQueuedSeconds) return;
    if (_tap) _tap(_output.data(), frames, _rate);
    SDL_QueueAudio(_device, _output.data(), static_cast<Uint32>(_output.size() * sizeof(float)));
}

void AudioMixer::openDevice() {
    _deviceTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::logWarning(std::string("No audio device: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kDefaultRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Debug::logWarning(std::string("No audio device: ") + SDL_GetError());
        return;
    }
    _rate = obtained.freq;
    SDL_PauseAudioDevice(_device, 0);
}

}  // namespace engine
