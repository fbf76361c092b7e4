/*
 * Turns a capture source into a texture that follows the camera. play() picks a source by device
 * name, starts it and enters the camera in a shared list; a hook in the input phase polls the
 * cameras in that list, and poll() lets the source write into the texture. pause() only takes the
 * camera off the list, while stop() also ends and drops the source.
 */
#include "engine/capture/WebCamTexture.h"

#include <algorithm>

#include "engine/capture/CaptureSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ModuleHook.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Plain pointers that own nothing: the destructor reaches pause() through stop(), which removes
// the camera's entry.
std::vector<WebCamTexture*>& playing() {
    static std::vector<WebCamTexture*> cameras;
    return cameras;
}

void ensureHook() {
    ensureModuleHook(Phase::Input, "engine.capture", [] {
        const int64_t frame = Runtime::instance().frameCount();
        // Loops over a copy, so a change to the list during a poll does not disturb the iteration.
        for (WebCamTexture* camera : std::vector(playing())) camera->poll(frame);
    }, [] { return !playing().empty(); });
}

}  // namespace

WebCamTexture::WebCamTexture(std::string name, int32_t width, int32_t height, int32_t fps)
    : deviceName(std::move(name)), requestedWidth(width), requestedHeight(height), requestedFPS(fps) {}

WebCamTexture::WebCamTexture() = default;
WebCamTexture::~WebCamTexture() { stop(); }

// Same order as the search in play(), so an empty name takes the first device listed here.
std::vector<WebCamDevice> WebCamTexture::devices() {
    std::vector<WebCamDevice> out;
    for (const auto& still : stillDevices()) out.push_back({still.name, false});
    for (const auto& device : systemDevices()) out.push_back({device.name, false});
    return out;
}

void WebCamTexture::addStillDevice(const std::string& name, std::shared_ptr<Texture> picture) {
    auto& stills = stillDevices();
    // A name stays unique among the stills; the replacement moves to the end. A source already
    // made keeps its own pointer to the old picture.
    std::erase_if(stills, [&](const StillDevice& d) { return d.name == name; });
    stills.push_back({name, std::move(picture)});
}

void WebCamTexture::removeStillDevices() { stillDevices().clear(); }

int32_t WebCamTexture::width() const { return _updatedFrame > 0 && _texture ? _texture->width() : 16; }
int32_t WebCamTexture::height() const { return _updatedFrame > 0 && _texture ? _texture->height() : 16; }

bool WebCamTexture::play() {
    if (_playing) return true;
    _error.clear();
    // After a pause the source is still there and is started again without a new search.
    if (!_source) {
        for (const auto& still : stillDevices()) {
            if (deviceName.empty() || still.name == deviceName) {
                _source = makeStillSource(still.picture);
                // Written back, so a camera created without a name keeps to this device on later
                // plays.
                deviceName = still.name;
                break;
            }
        }
    }
    if (!_source) {
        for (const auto& device : systemDevices()) {
            if (deviceName.empty() || device.name == deviceName) {
                _source = makeV4l2Source(device.path);
                deviceName = device.name;
                break;
            }
        }
    }
    if (!_source) {
        _error = deviceName.empty() ? "No camera device is available." : "No camera device is named " + deviceName + ".";
        Debug::logWarning(_error);
        return false;
    }
    if (!_source->start(requestedWidth, requestedHeight, requestedFPS, _error)) {
        Debug::logWarning(_error);
        _source.reset();
        return false;
    }
    // Made once and kept across stop() and play(), so whoever shows it need not fetch it again.
    if (!_texture) _texture = std::make_shared<Texture>(16, 16);
    _playing = true;
    ensureHook();
    playing().push_back(this);
    return true;
}

void WebCamTexture::pause() {
    _playing = false;
    std::erase(playing(), this);
}

void WebCamTexture::stop() {
    pause();
    if (_source) _source->stop();
    _source.reset();
}

bool WebCamTexture::didUpdateThisFrame() const {
    // Zero means no picture has arrived yet, so it must not match a frame count of zero.
    return _updatedFrame > 0 && _updatedFrame == Runtime::instance().frameCount();
}

void WebCamTexture::poll(int64_t frame) {
    if (!_playing || !_source || !_texture) return;
    if (_source->grab(*_texture)) _updatedFrame = frame;
}

}  // namespace engine
