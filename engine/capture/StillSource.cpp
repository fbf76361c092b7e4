/*
 * Keeps the process-wide list of still pictures that act as cameras, and serves one of them
 * through the CaptureSource interface as a camera that delivers a single picture per start.
 */
#include <cstdlib>

#include "engine/capture/CaptureSource.h"
#include "engine/render/Texture.h"

namespace engine {

std::vector<StillDevice>& stillDevices() {
    // Filled once, on the first call; clearing the list later does not bring the environment
    // variable's picture back.
    static std::vector<StillDevice> devices = [] {
        std::vector<StillDevice> found;
        if (const char* file = std::getenv("QUORVIA_STILL_CAMERA"); file && *file) {
            if (auto picture = Texture::loadFile(file)) found.push_back({"Still camera", picture});
        }
        return found;
    }();
    return devices;
}

void resizeTexture(Texture& texture, int32_t width, int32_t height) {
    if (texture.width() == width && texture.height() == height) return;
    // Loading a blank PNG of the new size changes the existing object, so its holders need no new
    // pointer; the old pixels are lost.
    Texture blank(width, height);
    texture.loadImage(blank.encodeToPNG());
}

namespace {

class StillSource : public CaptureSource {
public:
    explicit StillSource(std::shared_ptr<Texture> picture) : _picture(std::move(picture)) {}

    bool start(int32_t, int32_t, int32_t, std::string& error) override {
        if (!_picture) {
            error = "The still camera has no picture.";
            return false;
        }
        _fresh = true;
        return true;
    }
    void stop() override { _fresh = false; }
    bool grab(Texture& into) override {
        if (!_fresh) return false;
        // Later grabs return false until start() runs again, so the pixels are not copied every
        // frame.
        _fresh = false;
        resizeTexture(into, _picture->width(), _picture->height());
        into.setPixels(_picture->getPixels());
        into.apply();
        return true;
    }

private:
    std::shared_ptr<Texture> _picture;
    bool _fresh = false;
};

}  // namespace

std::unique_ptr<CaptureSource> makeStillSource(std::shared_ptr<Texture> picture) {
    return std::make_unique<StillSource>(std::move(picture));
}

}  // namespace engine
