#pragma once
// A texture that cameras draw into and that images and materials show like any other. What it
// shows lives on the drawing back end: read it with Texture::readPixels while it is the active
// render texture. Its own CPU pixels are not what it shows. The depth value is kept for callers;
// drawing sorts back to front and needs no depth buffer.

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth = 24);
    ~RenderTexture() override;

    int32_t depth() const { return _depth; }

    // What Texture::readPixels reads from; none reads the screen.
    static std::shared_ptr<RenderTexture> active();
    static void setActive(const std::shared_ptr<RenderTexture>& texture);

    // The drawing target on this back end, made (cleared to transparent) on first use.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer) override;

private:
    void dropTarget();

    int32_t _depth;
    SDL_Texture* _target = nullptr;
    SDL_Renderer* _targetRenderer = nullptr;
    uint64_t _targetSerial = 0;
};

}  // namespace engine
