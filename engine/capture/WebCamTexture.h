#pragma once
// A camera as a live texture. Devices are the video-capture devices of the system (V4L2) and the
// still pictures registered as cameras for development and tests (also one named by the
// QUORVIA_STILL_CAMERA environment variable: a PNG or JPEG file). A playing camera's texture is
// refreshed at the start of each frame, before Update.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

class CaptureSource;

class WebCamTexture {
public:
    WebCamTexture();
    // An empty name takes the first device.
    explicit WebCamTexture(std::string deviceName, int32_t requestedWidth = 0, int32_t requestedHeight = 0,
                           int32_t requestedFPS = 0);
    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    static std::vector<WebCamDevice> devices();
    // A picture that acts as a camera of that name, listed before the system's devices.
    static void addStillDevice(const std::string& name, std::shared_ptr<Texture> picture);
    static void removeStillDevices();

    std::string deviceName;
    int32_t requestedWidth = 0;
    int32_t requestedHeight = 0;
    int32_t requestedFPS = 0;

    // False, with the reason in error(), when the device cannot be started.
    bool play();
    void pause();
    void stop();
    bool isPlaying() const { return _playing; }
    const std::string& error() const { return _error; }

    // The picture's size; 16 x 16 until the camera has delivered its first picture.
    int32_t width() const;
    int32_t height() const;
    bool videoVerticallyMirrored() const { return false; }
    // Degrees the picture must turn to stand upright.
    int32_t videoRotationAngle() const { return 0; }
    bool didUpdateThisFrame() const;

    std::shared_ptr<Texture> texture() const { return _texture; }

    // Takes a new picture from the device when there is one; the frame hook calls it.
    void poll(int64_t frame);

private:
    std::unique_ptr<CaptureSource> _source;
    std::shared_ptr<Texture> _texture;
    bool _playing = false;
    std::string _error;
    int64_t _updatedFrame = 0;
};

}  // namespace engine
