#pragma once
// Internal to the capture module: where a camera's pictures come from.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // False, with the reason in `error`, when the device cannot start.
    virtual bool start(int32_t width, int32_t height, int32_t fps, std::string& error) = 0;
    virtual void stop() = 0;
    // Writes a new picture into `into` (resizing it when needed) when one is ready.
    virtual bool grab(Texture& into) = 0;
};

// Gives a texture another size, keeping it the same texture for whoever shows it.
void resizeTexture(Texture& texture, int32_t width, int32_t height);

struct StillDevice {
    std::string name;
    std::shared_ptr<Texture> picture;
};
std::vector<StillDevice>& stillDevices();

std::unique_ptr<CaptureSource> makeStillSource(std::shared_ptr<Texture> picture);

// The system's capture devices: names and device paths.
struct SystemDevice {
    std::string name;
    std::string path;
};
std::vector<SystemDevice> systemDevices();
std::unique_ptr<CaptureSource> makeV4l2Source(const std::string& path);

}  // namespace engine
