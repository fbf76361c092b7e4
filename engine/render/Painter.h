#pragma once
// Draws triangles, textured or plain, onto the screen or a render texture with OpenGL. The same
// code draws in the window and headless. Positions are in pixels with y up; texture coordinates
// have v up. Draws in a row that share their state are sent to the GPU together.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
    // For 3D: depth in -1..1 (near..far, as the GPU tests it) and the perspective divisor, so that
    // textures and depth follow perspective across a triangle.
    float depth = 0;
    float w = 1;
};

enum class DepthMode { Off, TestAndWrite, Test };

class Painter {
public:
    // Draws onto the screen.
    Painter();
    // Draws into a frame buffer of the given size (a render texture's).
    Painter(uint32_t framebuffer, int32_t width, int32_t height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }
    uint32_t framebuffer() const { return _framebuffer; }

    // Clears colour, depth and masks everywhere.
    void clear(Color color);
    // Indices name vertices in threes; none means the vertices are already in threes.
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices = {});
    void fillRect(Rect rect, Color color);
    // Replaces a rectangle's pixels, alpha included, with a colour (no blending).
    void clearRect(Rect rect, Color color);
    // Resets the depth of a rectangle's pixels to the farthest.
    void clearDepth(Rect rect);
    // Limits drawing to a rectangle (pixels, y up); none draws everywhere.
    void setClip(std::optional<Rect> clip);
    std::optional<Rect> clip() const { return _clip; }
    void setDepthMode(DepthMode mode);

    // Masks, on the stencil. What is drawn between beginMask and endMask draws no colour but marks
    // its pixels (those with any alpha); what follows draws only there, within any outer mask.
    // The same shape drawn between beginUnmask and endUnmask removes the mark again. Masks nest.
    void beginMask();
    void endMask();
    void beginUnmask();
    void endUnmask();
    // Draws inside the innermost mask (the usual), or only outside it, within the outer ones.
    void setOutsideMask(bool outside);

    // Sends what is waiting to the GPU.
    void flush();

private:
    enum class Pass { Draw, Mark, Unmark };
    // Sends another painter's waiting draw first, so that what is drawn keeps its order.
    void takeTurn();
    int32_t contentReference() const;

    uint32_t _framebuffer;
    int32_t _width, _height;
    std::optional<Rect> _clip;
    DepthMode _depth = DepthMode::Off;
    Pass _pass = Pass::Draw;
    int32_t _maskLevel = 0;
    bool _outsideMask = false;
    // The waiting draw.
    Texture* _texture = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
