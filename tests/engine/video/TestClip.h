#pragma once
// A small clip made for the tests: every picture is one flat colour whose red channel tells its
// index (index × 5), so a decoded picture shows which one it is.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/video/VideoWriter.h"

namespace engine::testclip {

constexpr int32_t kWidth = 64, kHeight = 48, kFrames = 48, kFps = 24;

inline std::filesystem::path folderPath() {
    return std::filesystem::temp_directory_path() / ("quorvia-video-" + std::to_string(::getpid()));
}

inline std::filesystem::path folder() {
    std::filesystem::create_directories(folderPath());
    return folderPath();
}

// The clips go with the test process.
inline const struct FolderCleanup {
    ~FolderCleanup() {
        std::error_code ignored;
        std::filesystem::remove_all(folderPath(), ignored);
    }
} folderCleanup;

// With a sound frequency, the clip also holds a mono tone of its length (give a ".mkv" name).
inline std::string make(const std::string& name = "clip.mp4", int32_t frames = kFrames, int32_t soundFrequency = 0,
                        int32_t redStep = 5) {
    const std::string path = (folder() / name).string();
    VideoWriter writer;
    if (!writer.open(path, kWidth, kHeight, kFps, soundFrequency, 1)) return {};
    if (soundFrequency > 0) {
        std::vector<float> tone(static_cast<size_t>(soundFrequency * frames / kFps));
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 20) % 2 ? 0.5f : -0.5f;
        if (!writer.writeSound(tone.data(), static_cast<int32_t>(tone.size()))) return {};
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth * kHeight * 4));
    for (int32_t f = 0; f < frames; ++f) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<uint8_t>(f * redStep);
            pixels[i + 1] = 64;
            pixels[i + 2] = 200;
            pixels[i + 3] = 255;
        }
        if (!writer.write(pixels.data(), kWidth * 4)) return {};
    }
    return writer.close() ? path : std::string();
}

// The index a picture's red channel stands for.
inline int32_t indexOfRed(float red) { return static_cast<int32_t>(red * 255.0f / 5.0f + 0.5f); }

}  // namespace engine::testclip
