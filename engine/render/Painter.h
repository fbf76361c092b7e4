#pragma once
// Draws triangles, textured or plain, onto one drawing back end. Both back ends (the window's
// renderer and the headless software renderer on a surface) are SDL renderers, so every frame is
// drawn by the same code. Positions are in pixels with y up; texture coordinates have v up.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Texture;

struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, int32_t width, int32_t height) : _renderer(renderer), _width(width), _height(height) {}

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }
    SDL_Renderer* renderer() const { return _renderer; }

    void clear(Color color);
    // Indices name vertices in threes; none means the vertices are already in threes.
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices = {});
    void fillRect(Rect rect, Color color);
    // Replaces a rectangle's pixels, alpha included, with a colour (no blending).
    void clearRect(Rect rect, Color color);
    // Limits drawing to a rectangle (pixels, y up); none draws everywhere.
    void setClip(std::optional<Rect> clip);
    std::optional<Rect> clip() const { return _clip; }

private:
    SDL_Renderer* _renderer;
    int32_t _width, _height;
    std::optional<Rect> _clip;
};

}  // namespace engine
