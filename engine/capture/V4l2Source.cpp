/*
 * Reads pictures from Linux video devices through V4L2 and turns them from YUYV into four-byte
 * RGBA pixels in a texture. start() negotiates a format, maps the driver's buffers and queues
 * them; grab() takes a filled buffer, converts it and hands it back, so the same few buffers
 * circulate until stop(). A negative _fd means the device is closed, and stop() and grab() then do
 * nothing. systemDevices() lists the nodes that report both capture and streaming.
 */
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/capture/CaptureSource.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A signal can interrupt ioctl with EINTR, which says nothing about the device, so the call is
// repeated; other failures come back as -1 with errno set.
int retrying(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

class V4l2Source : public CaptureSource {
public:
    explicit V4l2Source(std::string path) : _path(std::move(path)) {}
    ~V4l2Source() override { stop(); }

    bool start(int32_t width, int32_t height, int32_t fps, std::string& error) override {
        // play() starts the same source again after a pause, so the earlier descriptor and
        // mappings are released first.
        stop();
        // Non-blocking, so that VIDIOC_DQBUF in grab() returns at once when no picture is ready
        // instead of holding up the frame.
        _fd = ::open(_path.c_str(), O_RDWR | O_NONBLOCK);
        if (_fd < 0) return failed(error, "The camera cannot be opened: " + _path);
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = static_cast<uint32_t>(width > 0 ? width : 640);
        format.fmt.pix.height = static_cast<uint32_t>(height > 0 ? height : 480);
        format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        format.fmt.pix.field = V4L2_FIELD_ANY;
        if (retrying(_fd, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
            return failed(error, "The camera does not deliver YUYV pictures: " + _path);
        }
        // The driver may replace the requested size with one it supports, so the size it wrote
        // back is used from here on.
        _width = static_cast<int32_t>(format.fmt.pix.width);
        _height = static_cast<int32_t>(format.fmt.pix.height);
        // Rows may be padded: at two bytes per YUYV pixel a 640-pixel row takes at least 1280
        // bytes, but the driver may report more.
        _stride = static_cast<int32_t>(std::max<uint32_t>(format.fmt.pix.bytesperline, format.fmt.pix.width * 2));
        if (fps > 0) {
            v4l2_streamparm parm{};
            parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            parm.parm.capture.timeperframe = {1, static_cast<uint32_t>(fps)};
            retrying(_fd, VIDIOC_S_PARM, &parm);  // a camera that keeps its own rate is fine
        }
        v4l2_requestbuffers request{};
        request.count = 4;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        // The driver writes back how many buffers it granted, which need not be the four asked
        // for.
        if (retrying(_fd, VIDIOC_REQBUFS, &request) < 0 || request.count < 2) {
            return failed(error, "The camera gives no capture buffers: " + _path);
        }
        for (uint32_t i = 0; i < request.count; ++i) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = i;
            if (retrying(_fd, VIDIOC_QUERYBUF, &buffer) < 0) return failed(error, "The camera's buffers cannot be read.");
            void* at = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, _fd, buffer.m.offset);
            if (at == MAP_FAILED) return failed(error, "The camera's buffers cannot be mapped.");
            // Recorded before queuing, so that failed() also unmaps this buffer when VIDIOC_QBUF
            // fails.
            _buffers.push_back({at, buffer.length});
            if (retrying(_fd, VIDIOC_QBUF, &buffer) < 0) return failed(error, "The camera's buffers cannot be queued.");
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (retrying(_fd, VIDIOC_STREAMON, &type) < 0) return failed(error, "The camera does not start streaming.");
        return true;
    }

    void stop() override {
        if (_fd < 0) return;
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // Streaming ends first, so the driver is done with the buffers before they are unmapped.
        retrying(_fd, VIDIOC_STREAMOFF, &type);
        for (auto& b : _buffers) munmap(b.start, b.length);
        _buffers.clear();
        ::close(_fd);
        _fd = -1;
    }

    bool grab(Texture& into) override {
        if (_fd < 0) return false;
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (retrying(_fd, VIDIOC_DQBUF, &buffer) < 0) return false;  // none ready yet
        bool ok = false;
        // A picture shorter than stride times height (614400 bytes for 640 x 480 at stride 1280)
        // is skipped, as the loop below would read past its data.
        if (buffer.index < _buffers.size() && buffer.bytesused >= static_cast<uint32_t>(_stride * _height)) {
            resizeTexture(into, _width, _height);
            SDL_Surface* surface = into.surface();
            SDL_LockSurface(surface);
            const auto* yuyv = static_cast<const uint8_t*>(_buffers[buffer.index].start);
            for (int32_t y = 0; y < _height; ++y) {
                const uint8_t* in = yuyv + static_cast<ptrdiff_t>(y) * _stride;
                uint8_t* out = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
                // Four bytes, Y0 U Y1 V, describe two neighbouring pixels that share one U and one
                // V.
                for (int32_t x = 0; x + 1 < _width; x += 2, in += 4) {
                    const int u = in[1] - 128, v = in[3] - 128;
                    for (int k = 0; k < 2; ++k) {
                        // Video-range YUV to RGB in fixed point with 8 fractional bits; the added
                        // 128 rounds. With U and V at the neutral 128, Y 16 gives 0, and Y 235
                        // gives 219 * 298 = 65262, which plus 128 and shifted right by 8 is 255.
                        const int c = (in[k * 2] - 16) * 298;
                        *out++ = clampByte((c + 409 * v + 128) >> 8);
                        *out++ = clampByte((c - 100 * u - 208 * v + 128) >> 8);
                        *out++ = clampByte((c + 516 * u + 128) >> 8);
                        *out++ = 255;
                    }
                }
            }
            SDL_UnlockSurface(surface);
            into.apply();
            ok = true;
        }
        // Skipped pictures return their buffer too; otherwise the driver would run out of buffers
        // to fill.
        retrying(_fd, VIDIOC_QBUF, &buffer);
        return ok;
    }

private:
    // Releases whatever start() had acquired so far, so a failing step can simply return this
    // call's result.
    bool failed(std::string& error, const std::string& why) {
        error = why;
        stop();
        return false;
    }

    struct Mapped {
        void* start;
        size_t length;
    };
    std::string _path;
    int _fd = -1;
    int32_t _width = 0, _height = 0, _stride = 0;
    std::vector<Mapped> _buffers;
};

}  // namespace

std::vector<SystemDevice> systemDevices() {
    std::vector<SystemDevice> out;
    for (int i = 0; i < 64; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        // Device numbers can have gaps, so a missing one does not end the search.
        if (!std::filesystem::exists(path)) continue;
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        v4l2_capability caps{};
        if (retrying(fd, VIDIOC_QUERYCAP, &caps) == 0) {
            // capabilities describes the whole physical device and device_caps this node alone, so
            // a camera's second node that carries no pictures is left out when the driver reports
            // both.
            const uint32_t flags = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
            if ((flags & V4L2_CAP_VIDEO_CAPTURE) && (flags & V4L2_CAP_STREAMING)) {
                out.push_back({reinterpret_cast<const char*>(caps.card), path});
            }
        }
        ::close(fd);
    }
    return out;
}

std::unique_ptr<CaptureSource> makeV4l2Source(const std::string& path) { return std::make_unique<V4l2Source>(path); }

}  // namespace engine
