#pragma once
// Draws triangles, textured or plain, onto the screen or a render texture with OpenGL. The same
// code draws in the window and headless. Positions are in pixels with y up; texture coordinates
// have v up. Draws in a row that share their state are sent to the GPU together. Colours given to it
// are straight; a target keeps its colour multiplied by its alpha, and a render texture drawn in turn
// is blended as such, so that what it holds shows as if drawn where it is drawn.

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

// What a painter sends to the GPU, as plain values: one draw in its state, or a clear.
struct PaintOp {
    enum class Kind : uint8_t { Draw, Clear, ClearRect, ClearDepth };
    enum class Pass : uint8_t { Draw, Mark, Unmark };
    Kind kind = Kind::Draw;
    uint32_t framebuffer = 0;
    int32_t width = 0, height = 0;
    Texture* texture = nullptr;
    uint64_t textureVersion = 0;
    std::optional<Rect> clip;
    DepthMode depth = DepthMode::Off;
    Pass pass = Pass::Draw;
    int32_t maskLevel = 0;
    bool outsideMask = false;
    // Every pixel drawn is fully opaque: drawn without blending.
    bool opaque = false;
    // Texels map one to one onto pixel centres: sampled nearest, whatever the texture's filter.
    bool nearest = false;
    Color color;
    Rect rect;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool operator==(const PaintOp& other) const;
};

// While a recording is open, painters keep what they send instead of drawing it; `replay` draws it
// afterwards. Two recordings that compare equal draw the same pixels, so a frame that records what
// the last one presented need not be drawn at all.
class PaintRecording {
public:
    PaintRecording() = default;
    ~PaintRecording();
    PaintRecording(PaintRecording&&) = default;
    PaintRecording& operator=(PaintRecording&&) = default;

    // One recording at a time; painters of the frame should be gone before it ends.
    void begin();
    void end();
    void replay() const;
    bool operator==(const PaintRecording& other) const { return _ops == other._ops; }
    bool empty() const { return _ops.empty(); }

private:
    friend class Painter;
    std::vector<PaintOp> _ops;
};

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
    // Indices name vertices in threes; none means the vertices are already in threes. `texelsOpaque`
    // tells that every texel the triangles show is opaque though the rest of the texture may not be.
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices = {},
                       bool texelsOpaque = false);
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

    // A layer of flat draws, as an interface's: the draws between beginLayer and endLayer are kept
    // and sent in their order when it ends, each without the pixels that opaque rectangles drawn
    // after it cover (cut away with the scissor; one wholly hidden is not sent), so that fewer
    // pixels are shaded for the same picture. A clear sends what the layer holds first.
    void beginLayer();
    void endLayer();

    // Sends what is waiting to the GPU.
    void flush();

private:
    using Pass = PaintOp::Pass;
    // Sends another painter's waiting draw first, so that what is drawn keeps its order.
    void takeTurn();
    PaintOp op(PaintOp::Kind kind) const;
    // Adds triangles to the waiting draw, sending it first when they differ from it in state.
    void append(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, bool opaque,
                bool nearest);
    // Sends the layer's draws, keeping it open.
    void sendLayer();
    // Records the op when a recording is open, else draws it now.
    static void send(PaintOp&& op);

    uint32_t _framebuffer;
    int32_t _width, _height;
    std::optional<Rect> _clip;
    DepthMode _depth = DepthMode::Off;
    Pass _pass = Pass::Draw;
    int32_t _maskLevel = 0;
    bool _outsideMask = false;
    // The draws of an open layer, each in its state.
    std::optional<std::vector<PaintOp>> _layer;
    // The waiting draw.
    Texture* _texture = nullptr;
    bool _opaque = false, _nearest = false;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
