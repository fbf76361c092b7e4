#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An upright rectangle of one colour showing an upright part of a picture is drawn as a copy: the
// software back end's textured-triangle filler has crashed on large pictures, its copy never has.
bool drawAsCopy(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& v, const std::vector<int32_t>& indices) {
    if (v.size() != 4 || indices.size() != 6) return false;
    const float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
    const float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
    const float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
    const float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
    if (!(x1 > x0 && y1 > y0)) return false;
    float u[2] = {-1, -1}, t[2] = {-1, -1};  // texture coordinates at the left/right and top/bottom edges
    for (const SDL_Vertex& p : v) {
        if (!sameColor(p.color, v[0].color)) return false;
        const bool left = p.position.x == x0, top = p.position.y == y0;
        if (!left && p.position.x != x1) return false;
        if (!top && p.position.y != y1) return false;
        float& uEdge = u[left ? 0 : 1];
        float& tEdge = t[top ? 0 : 1];
        if ((uEdge >= 0 && uEdge != p.tex_coord.x) || (tEdge >= 0 && tEdge != p.tex_coord.y)) return false;
        uEdge = p.tex_coord.x;
        tEdge = p.tex_coord.y;
    }
    for (float c : {u[0], u[1], t[0], t[1]}) {
        if (c < 0 || c > 1) return false;
    }
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    const SDL_Rect source{static_cast<int>(std::lround(std::min(u[0], u[1]) * w)), static_cast<int>(std::lround(std::min(t[0], t[1]) * h)),
                          static_cast<int>(std::lround(std::fabs(u[1] - u[0]) * w)), static_cast<int>(std::lround(std::fabs(t[1] - t[0]) * h))};
    if (source.w <= 0 || source.h <= 0) return false;
    const SDL_FRect target{x0, y0, x1 - x0, y1 - y0};
    const int flip = (u[0] > u[1] ? SDL_FLIP_HORIZONTAL : 0) | (t[0] > t[1] ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(texture, v[0].color.a);
    const bool drawn = SDL_RenderCopyExF(renderer, texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return drawn;
}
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
    if (sdlTexture && drawAsCopy(_renderer, sdlTexture, out, indices)) return;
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
