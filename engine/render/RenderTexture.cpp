#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include "engine/render/Graphics.h"

namespace engine {

namespace {
std::weak_ptr<RenderTexture>& activeTexture() {
    static std::weak_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth) : Texture(width, height), _depth(depth) {}

RenderTexture::~RenderTexture() { dropTarget(); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return activeTexture().lock(); }
void RenderTexture::setActive(const std::shared_ptr<RenderTexture>& texture) { activeTexture() = texture; }

void RenderTexture::dropTarget() {
    if (_target && Graphics::rendererAlive(_targetRenderer, _targetSerial)) SDL_DestroyTexture(_target);
    _target = nullptr;
    _targetRenderer = nullptr;
}

SDL_Texture* RenderTexture::sdlTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    const uint64_t serial = Graphics::rendererSerial(renderer);
    if (_targetRenderer != renderer || _targetSerial != serial) dropTarget();
    if (_target) return _target;
    _target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width(), height());
    if (!_target) return nullptr;
    _targetRenderer = renderer;
    _targetSerial = serial;
    SDL_SetTextureBlendMode(_target, SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, _target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    return _target;
}

}  // namespace engine
