#pragma once
// What one camera draws in one pass. Renderers add world-space triangles in items; each item is
// clipped to the view (near and far planes, and a band around the sides), projected to the
// camera's pixels and painted as a whole, with a depth buffer; triangles wholly outside the view
// are left out. Opaque items paint first, from the nearest to the farthest, testing and writing
// depth (the depth buffer orders them, whatever their sorting order); the others then paint in
// order of sorting order, then from the farthest to the nearest, then in the order they were
// added, testing depth without writing it.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/scene3d/CameraView.h"

namespace engine {

class Texture;

struct WorldVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

// Which triangles are kept, by their turn on screen.
enum class Faces { Both, CounterClockwise, Clockwise };

// The steps of a mask within an item, as the painter takes them (see Painter::beginMask).
enum class MaskStep { BeginMask, EndMask, BeginUnmask, EndUnmask };

class DrawList {
public:
    explicit DrawList(const CameraView& view)
        : _view(view), _toView(view.rotation.inverse()), _halfAtOne(view.halfExtentsAt(1)) {}

    const CameraView& view() const { return _view; }
    // The view-space depth of a world point, for items' depths.
    float depthOf(Vector3 world) const { return (_toView * (world - _view.position)).z; }

    // Starts an item; what is added until the next item belongs to it. Only an opaque item (no
    // pixel of it lets what is behind show through) writes depth.
    void beginItem(int32_t sortingOrder, float depth, bool opaque = false);
    // Triangles in threes. Texture coordinates outside 0..1 repeat when `repeat` is set (on the GPU
    // for a texture whose wrap mode repeats), and are clamped otherwise. `clip` limits the pixels
    // (the camera's pixels, y up).
    void addTriangles(Texture* texture, const WorldVertex* vertices, size_t count, Faces faces = Faces::Both,
                      bool repeat = false, const std::optional<Rect>& clip = std::nullopt);
    // A mesh's triangles: one opaque item when nothing of it is see-through, else each triangle an
    // item of its own at its own depth, so that see-through shapes interleave.
    void addSortedTriangles(int32_t sortingOrder, Texture* texture, const WorldVertex* vertices, size_t count,
                            Faces faces, bool repeat);

    // Mask steps, and where the triangles added after draw: inside the innermost mask or outside it.
    void addMaskStep(MaskStep step);
    void setOutsideMask(bool outside) { _outsideMask = outside; }

    size_t itemCount() const { return _items.size(); }
    size_t vertexCount() const { return _vertices.size(); }
    void sort();
    // Paints the sorted items within `viewport` (pixels of the painter's target).
    void paint(Painter& painter, Rect viewport) const;

private:
    struct Batch {
        Texture* texture;
        uint32_t firstVertex, vertexCount;
        std::optional<Rect> clip;
        bool outsideMask = false;
        std::optional<MaskStep> maskStep;  // a step has no triangles
    };
    struct Item {
        int32_t sortingOrder;
        float depth;
        uint32_t sequence;
        uint32_t firstBatch, batchCount;
        bool opaque;
    };

    void addTriangle(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip);
    void addRepeating(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip);
    void appendBatch(Texture* texture, uint32_t first, const std::optional<Rect>& clip);

    ClipPoint toClip(Vector3 world) const;
    bool outsideView(const ClipPoint& a, const ClipPoint& b, const ClipPoint& c) const;
    // The value the depth test compares for a view-space depth (-1 at the near plane, 1 at the far).
    float depthTestValue(float viewDepth) const;

    CameraView _view;
    Quaternion _toView;
    Vector2 _halfAtOne;
    std::vector<Vertex> _vertices;  // in threes
    std::vector<Batch> _batches;
    std::vector<Item> _items;
    bool _outsideMask = false;
};

}  // namespace engine
