#pragma once
// A texture that cameras draw into and that images and materials show like any other. What it
// shows lives on the GPU, in a frame buffer with its own depth and stencil: read it with
// Texture::readPixels while it is the active render texture. Its own CPU pixels are not what it shows.
// It keeps its colour multiplied by its alpha, as drawing leaves any target (see Painter): a pixel
// read back from where it is see-through holds that product.
// It is opaque once a camera has cleared all of it to an opaque colour, until a clear lets anything
// through: what is drawn over an opaque pixel, blended or not, leaves it opaque.

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth = 24);
    ~RenderTexture() override;

    // The bits of its depth buffer (0: none); a depth buffer is always there for drawing.
    int32_t depth() const { return _depth; }

    bool isOpaque() const override { return _opaque; }
    // A camera cleared `rect` (pixels, y up) to `color`.
    void noteClear(Rect rect, Color color);

    // What Texture::readPixels reads from; none reads the screen.
    static std::shared_ptr<RenderTexture> active();
    static void setActive(const std::shared_ptr<RenderTexture>& texture);

    // What it shows, made (cleared to transparent) on first use.
    uint32_t glTexture() override;
    // The frame buffer to draw into; 0 until glTexture() has made it.
    uint32_t framebuffer() const { return _framebuffer; }

private:
    void dropTarget();

    int32_t _depth;
    uint32_t _color = 0, _depthStencil = 0, _framebuffer = 0;
    uint64_t _serial = 0;
    TextureWrapMode _appliedWrapMode = TextureWrapMode::Clamp;
    bool _opaque = false;
};

}  // namespace engine
