#pragma once
// What one camera draws in one pass. Renderers add world-space triangles in items; each item is
// clipped to the view (near and far planes, and a band around the sides), projected to the
// camera's pixels and painted as a whole. Items paint in order of sorting order, then from the
// farthest to the nearest, then in the order they were added.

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

class DrawList {
public:
    explicit DrawList(const CameraView& view)
        : _view(view), _toView(view.rotation.inverse()), _halfAtOne(view.halfExtentsAt(1)) {}

    const CameraView& view() const { return _view; }
    // The view-space depth of a world point, for items' depths.
    float depthOf(Vector3 world) const { return (_toView * (world - _view.position)).z; }

    // Starts an item; what is added until the next item belongs to it.
    void beginItem(int32_t sortingOrder, float depth);
    // Triangles in threes. Texture coordinates outside 0..1 repeat when `repeat` is set, and are
    // clamped otherwise. `clip` limits the pixels (the camera's pixels, y up).
    void addTriangles(Texture* texture, const WorldVertex* vertices, size_t count, Faces faces = Faces::Both,
                      bool repeat = false, const std::optional<Rect>& clip = std::nullopt);
    // Each triangle becomes an item of its own at its own depth, so that shapes interleave.
    void addSortedTriangles(int32_t sortingOrder, Texture* texture, const WorldVertex* vertices, size_t count,
                            Faces faces, bool repeat);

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
    };
    struct Item {
        int32_t sortingOrder;
        float depth;
        uint32_t sequence;
        uint32_t firstBatch, batchCount;
    };

    void addTriangle(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip);
    // Textures are painted without perspective: a textured triangle that runs far into the view is
    // split until its parts are shallow enough to look right.
    void addShallow(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip, int32_t level);
    void addRepeating(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip);
    void appendBatch(Texture* texture, uint32_t first, const std::optional<Rect>& clip);

    ClipPoint toClip(Vector3 world) const;

    CameraView _view;
    Quaternion _toView;
    Vector2 _halfAtOne;
    std::vector<Vertex> _vertices;  // in threes
    std::vector<Batch> _batches;
    std::vector<Item> _items;
};

}  // namespace engine
