/*
 * Turns Ogg Vorbis or WAV bytes into clips of interleaved floats, and copies blocks of samples
 * into and out of a clip by frame offset. AudioClip::decode picks a decoder from the leading
 * bytes; a failed decode gives a null pointer and a reason in `error`. The decoders keep the
 * channel count and rate of the data, because resampling happens later, when a voice plays the
 * clip. The resource loader reads a whole file into memory and goes through the same decode.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// The size test comes first, so memcmp never reads past the end of a short or empty vector.
bool startsWith(const std::vector<uint8_t>& bytes, const char* magic) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

std::shared_ptr<AudioClip> decodeWav(const std::vector<uint8_t>& bytes, std::string& error, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 hands `rw` over to SDL, which closes it whether or not the load succeeds, so
    // no path here closes it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("the WAV data did not decode: ") + SDL_GetError();
        return nullptr;
    }
    // Convert whatever the file holds to interleaved floats at its own rate.
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes. Data that
    // is already float leaves `cvt.needed` at 0.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        error = "the WAV sample format is not supported";
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest stage of the conversion,
    // `len_mult` times the input. 16-bit samples, for example, double in size as floats.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = "the WAV samples did not convert";
        return nullptr;
    }
    // `len_cvt` is set by the conversion alone; without one the byte count is still `length`. For
    // example, 1000 bytes of 16-bit sound convert to 2000 bytes, which makes 500 floats.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(name, spec.channels, spec.freq, std::move(samples));
}

// A read cursor over bytes it does not own, so the vector must outlive it. `position` stays
// between 0 and the size, both included; readMemory subtracts it from the size without a check and
// relies on that.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

// Follows fread: the result counts whole items, not bytes, and a read at the end gives 0, which
// vorbisfile takes as the end of the data.
size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const size_t wanted = size * count;
    const size_t left = file->bytes->size() - file->position;
    const size_t n = std::min(wanted, left);
    std::memcpy(out, file->bytes->data() + file->position, n);
    file->position += n;
    return size ? n / size : 0;
}

// Follows fseek: 0 on success, -1 with the position unchanged when the target lies outside the
// data. In 100 bytes, -20 from the end lands on 80, while -120 gives -20 and is refused. The end
// itself is a valid target, which lets vorbisfile measure the length.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->position)
                                                                    : static_cast<ogg_int64_t>(file->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes->size())) return -1;
    file->position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

std::shared_ptr<AudioClip> decodeOgg(const std::vector<uint8_t>& bytes, std::string& error, const std::string& name) {
    MemoryFile file{&bytes};
    OggVorbis_File vf;
    // The close callback is null because the bytes belong to the caller; ov_clear then frees only
    // the decoder's own memory.
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
        error = "the Ogg Vorbis data did not decode";
        return nullptr;
    }
    // `info` points into memory owned by `vf`, so the channel count and rate are copied out before
    // ov_clear.
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    const int frequency = static_cast<int>(info->rate);
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // One call may give fewer than 4096 frames, so only 0 means the end; a negative count is
        // an error. `pcm` points to the decoder's own buffers, which hold these samples only until
        // the next call.
        long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            ov_clear(&vf);
            error = "the Ogg Vorbis stream is damaged";
            return nullptr;
        }
        // Vorbis gives one array per channel; the clip wants them interleaved, so stereo goes in
        // as left 0, right 0, left 1, right 1.
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
        }
    }
    ov_clear(&vf);
    return std::make_shared<AudioClip>(name, channels, frequency, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _data(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::create(const std::string& name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency) {
    // A length of 0 is accepted and gives an empty clip.
    if (lengthSamples < 0 || channels < 1 || frequency < 1) return nullptr;
    return std::make_shared<AudioClip>(name, channels, frequency,
                                       std::vector<float>(static_cast<size_t>(lengthSamples) * channels, 0.0f));
}

std::shared_ptr<AudioClip> AudioClip::decode(const std::vector<uint8_t>& bytes, std::string& error, const std::string& name) {
    if (startsWith(bytes, "OggS")) return decodeOgg(bytes, error, name);
    if (startsWith(bytes, "RIFF")) return decodeWav(bytes, error, name);
    error = "the data is neither Ogg Vorbis nor WAV";
    return nullptr;
}

// All or nothing: the whole block must fit before a sample is copied. A stereo clip of 100 frames
// holds 200 samples, so offset 90 starts at sample 180 and takes 20 samples, but refuses 21.
bool AudioClip::setData(const std::vector<float>& samples, int32_t offsetFrames) {
    if (offsetFrames < 0) return false;
    const size_t start = static_cast<size_t>(offsetFrames) * _channels;
    if (start + samples.size() > _data.size()) return false;
    std::copy(samples.begin(), samples.end(), _data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

// The caller sizes `out` beforehand, counting samples rather than frames; it is not resized here,
// and a refused read leaves it untouched.
bool AudioClip::getData(std::vector<float>& out, int32_t offsetFrames) const {
    if (offsetFrames < 0) return false;
    const size_t start = static_cast<size_t>(offsetFrames) * _channels;
    if (start + out.size() > _data.size()) return false;
    std::copy_n(_data.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

// A missing file and one that does not decode both give null. The clip is named after the file
// without its extension, so "step.ogg" becomes "step".
std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::load(const std::string& path) {
    auto file = Resources::findFile(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return AudioClip::decode(bytes, error, file->stem().string());
}

}  // namespace engine
