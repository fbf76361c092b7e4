/*
 * Records mono sound into a clip, a little each frame, from a test clip or an SDL capture device.
 * One process-wide state holds the source, the open device and the single recording.
 * Microphone::start fills it in and hooks onFrame into the input phase; onFrame fetches what was
 * heard since the last frame and passes it to write. A recording ends through stopRecording, which
 * closes the device too.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ModuleHook.h"

namespace engine {

namespace {

// Together these limits keep the clip length within int32_t: 3600 * 192000 is 691,200,000 frames.
constexpr int32_t kHighestFrequency = 192000;
constexpr int32_t kLongestSeconds = 3600;

// `position` counts frames of `clip` and stays below its length between writes. The clip is mono,
// so frames and samples are the same number here.
struct Recording {
    bool active = false;
    bool loop = false;
    std::string device;
    std::shared_ptr<AudioClip> clip;
    int32_t position = 0;
    double owedFrames = 0;      // test source: the fraction of a frame not yet heard
    double sourcePosition = 0;  // test source: where in its clip it is
};

// `capture` is nonzero exactly while a device is open. `captureFailed` is not set back, so after
// one failure no capture device is offered again; a test source still works.
struct MicrophoneState {
    std::shared_ptr<AudioClip> testSource;
    Recording recording;
    SDL_AudioDeviceID capture = 0;
    bool captureFailed = false;
    bool audioStarted = false;
};

MicrophoneState& state() {
    static MicrophoneState s;
    return s;
}

// Starts SDL audio on first need. Being headless or without a window is not recorded as a failure,
// so a later call can succeed once a window exists.
bool mayUseCaptureDevices() {
    MicrophoneState& s = state();
    if (s.captureFailed || Application::isHeadless() || !Application::window()) return false;
    if (!s.audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::logWarning(std::string("No microphone: ") + SDL_GetError());
            s.captureFailed = true;
            return false;
        }
        s.audioStarted = true;
    }
    return true;
}

// Zeroing the id lets this be called again with nothing open, and makes onFrame stop reading from
// the device.
void closeCapture() {
    MicrophoneState& s = state();
    if (s.capture != 0) SDL_CloseAudioDevice(s.capture);
    s.capture = 0;
}

// Leaves the clip and its samples alone, as the caller of start may still hold it.
void stopRecording() {
    state().recording.active = false;
    closeCapture();
}

// Writes heard samples at the recording position, wrapping or ending when the clip is full.
void write(const std::vector<float>& samples) {
    Recording& r = state().recording;
    const int32_t length = r.clip->samples();
    size_t done = 0;
    // `active` is tested on each pass because a full clip without loop stops the recording inside
    // this loop; the samples left over are dropped.
    while (r.active && done < samples.size()) {
        // Position is below the length, so room is at least 1 and every pass makes progress. In a
        // looping clip of 48000 frames at position 47900, 250 samples go in as 100 up to the end
        // and 150 from the start.
        const size_t room = static_cast<size_t>(length - r.position);
        const size_t count = std::min(room, samples.size() - done);
        r.clip->setData(std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(done),
                                           samples.begin() + static_cast<std::ptrdiff_t>(done + count)),
                        r.position);
        done += count;
        r.position += static_cast<int32_t>(count);
        if (r.position >= length) {
            r.position = 0;
            if (!r.loop) stopRecording();
        }
    }
}

// The test source heard for `frames` frames at the recording's frequency, mixed down to mono.
std::vector<float> hearTestSource(int32_t frames) {
    MicrophoneState& s = state();
    Recording& r = s.recording;
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    const AudioClip* source = s.testSource.get();
    // Without a usable source the result is silence of the full length, so the recording still
    // moves on in time.
    if (!source || source->samples() == 0 || source->frequency() <= 0) return out;
    const int32_t channels = source->channels();
    // Source frames per recorded frame: a 44100 Hz source recorded at 22050 Hz steps by 2. The
    // fraction is cut off when reading, without interpolation.
    const double step = static_cast<double>(source->frequency()) / r.clip->frequency();
    for (float& sample : out) {
        const auto frame = static_cast<size_t>(r.sourcePosition);
        float sum = 0;
        for (int32_t c = 0; c < channels; ++c) sum += source->data()[frame * channels + c];
        // The average of the channels, not their sum, keeps the level in range: 0.4 and 0.2 give
        // 0.3.
        sample = sum / channels;
        // Wrapping after each step keeps the position below the source's length, so the next read
        // stays inside the data.
        r.sourcePosition = std::fmod(r.sourcePosition + step, source->samples());
    }
    return out;
}

std::vector<float> hearCaptureDevice() {
    const SDL_AudioDeviceID device = state().capture;
    // Sized for everything queued so far; the dequeue may return less, so the vector is trimmed to
    // what arrived.
    std::vector<float> out(SDL_GetQueuedAudioSize(device) / sizeof(float));
    if (out.empty()) return out;
    const Uint32 got = SDL_DequeueAudio(device, out.data(), static_cast<Uint32>(out.size() * sizeof(float)));
    out.resize(got / sizeof(float));
    return out;
}

void onFrame() {
    MicrophoneState& s = state();
    Recording& r = s.recording;
    if (!r.active) return;
    // A capture device sets its own pace, so its queue is simply emptied; the test source has to
    // be paced by real time below.
    if (s.capture != 0) {
        write(hearCaptureDevice());
        return;
    }
    r.owedFrames += Runtime::instance().unscaledDeltaTime() * r.clip->frequency();
    // Only whole frames are heard and the rest is carried over. At 16000 Hz a frame of 1/60 s owes
    // 266.67, so 266 are taken now and 267 next time, and the recording does not drift.
    const auto frames = static_cast<int32_t>(std::floor(r.owedFrames));
    r.owedFrames -= frames;
    write(hearTestSource(frames));
}

bool openCapture(const std::string& device, int32_t frequency) {
    MicrophoneState& s = state();
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // The last 0 allows no changes, so SDL converts to mono float at the asked rate, and
    // hearCaptureDevice can read the bytes as they come. With no callback set, the sound is
    // queued.
    s.capture = SDL_OpenAudioDevice(device.c_str(), 1, &wanted, &obtained, 0);
    if (s.capture == 0) {
        Debug::logWarning("Cannot open the microphone '" + device + "': " + SDL_GetError());
        s.captureFailed = true;
        return false;
    }
    // SDL opens devices paused, so nothing is captured until this call.
    SDL_PauseAudioDevice(s.capture, 0);
    return true;
}

// An empty name matches whichever recording is active; once it has ended nothing matches, so
// getPosition then gives 0.
bool matches(const std::string& device) {
    const Recording& r = state().recording;
    return r.active && (device.empty() || device == r.device);
}

}  // namespace

std::vector<std::string> Microphone::devices() {
    // A test source hides the real devices and works headless, because it is tested before SDL is
    // touched.
    if (state().testSource) return {kTestDeviceName};
    if (!mayUseCaptureDevices()) return {};
    std::vector<std::string> names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    }
    return names;
}

std::shared_ptr<AudioClip> Microphone::start(const std::string& device, bool loop, int32_t lengthSec,
                                             int32_t frequency) {
    if (lengthSec <= 0 || lengthSec > kLongestSeconds || frequency <= 0 || frequency > kHighestFrequency) {
        Debug::logError("Microphone: a recording needs 1 to 3600 seconds at 1 to 192000 Hz");
        return nullptr;
    }
    const auto names = devices();
    if (names.empty()) return nullptr;
    const std::string name = device.empty() ? names.front() : device;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        Debug::logWarning("Microphone: no device '" + name + "'");
        return nullptr;
    }
    // Comes after the name check, so an unknown device leaves a running recording alone, and
    // before openCapture, which would overwrite the id of a device still open.
    stopRecording();
    if (!state().testSource && !openCapture(name, frequency)) return nullptr;

    Recording& r = state().recording;
    // Also resets the write position, the owed fraction and the place in the test source, so each
    // recording hears that source from its beginning.
    r = Recording{};
    r.active = true;
    r.loop = loop;
    r.device = name;
    r.clip = AudioClip::create("Microphone", lengthSec * frequency, 1, frequency);
    // The hook may outlive the recording, as onFrame returns at once while none is active.
    ensureModuleHook(Phase::Input, "audio.microphone", [] { onFrame(); });
    // The caller shares this clip with the recorder and sees samples appear in it as frames pass.
    return r.clip;
}

int32_t Microphone::getPosition(const std::string& device) {
    return matches(device) ? state().recording.position : 0;
}

bool Microphone::isRecording(const std::string& device) { return matches(device); }

void Microphone::end(const std::string& device) {
    if (matches(device)) stopRecording();
}

bool Microphone::setTestSource(const std::string& wavPath, std::string& error) {
    std::ifstream in(wavPath, std::ios::binary);
    if (!in) {
        error = "cannot read " + wavPath;
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Decoded before anything is replaced, so a bad file leaves the current test source and
    // recording as they were.
    auto clip = AudioClip::decode(bytes, error, "Test microphone");
    if (!clip) return false;
    setTestSource(std::move(clip));
    return true;
}

void Microphone::setTestSource(std::shared_ptr<AudioClip> clip) {
    // The recording's place in the old source could lie past the end of a shorter new one, so it
    // must not carry on across the change.
    stopRecording();
    state().testSource = std::move(clip);
}

void Microphone::clearTestSource() {
    // Without this, a recording from the test source would go on and fill up with silence.
    stopRecording();
    state().testSource.reset();
}

}  // namespace engine
