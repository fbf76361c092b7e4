#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void Painter::clear(Color c) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderClear(_renderer);
    setClip(_clip);
}

void Painter::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices) {
    if (vertices.empty()) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        out.push_back({SDL_FPoint{v.position.x, float(_height) - v.position.y},
                       SDL_Color{byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                       SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
    }
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture(_renderer) : nullptr;
    if (texture && !sdlTexture) return;
    // A texture being drawn into cannot be read at the same time: what it shows is left out.
    if (sdlTexture && sdlTexture == SDL_GetRenderTarget(_renderer)) return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    static_assert(sizeof(int32_t) == sizeof(int));
    SDL_RenderGeometry(_renderer, sdlTexture, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : reinterpret_cast<const int*>(indices.data()), static_cast<int>(indices.size()));
}

void Painter::fillRect(Rect r, Color color) {
    const std::vector<Vertex> quad = {{{r.x, r.y}, color, {}}, {{r.x, r.y + r.height}, color, {}},
                                      {{r.x + r.width, r.y + r.height}, color, {}}, {{r.x + r.width, r.y}, color, {}}};
    drawTriangles(nullptr, quad, {0, 1, 2, 0, 2, 3});
}

void Painter::clearRect(Rect r, Color c) {
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int top = static_cast<int>(std::floor(float(_height) - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(float(_height) - r.y));
    if (x1 <= x0 || bottom <= top) return;
    const SDL_Rect rect{x0, top, x1 - x0, bottom - top};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderFillRect(_renderer, &rect);
}

void Painter::setClip(std::optional<Rect> clip) {
    _clip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    const int top = static_cast<int>(std::floor(float(_height) - (clip->y + clip->height)));
    const int bottom = static_cast<int>(std::ceil(float(_height) - clip->y));
    // An empty clip rectangle means "no clip" to SDL, so a fully clipped area becomes one off-screen pixel.
    SDL_Rect rect{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}

}  // namespace engine
