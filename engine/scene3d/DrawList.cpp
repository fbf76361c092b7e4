/*
 * Turns world triangles into screen vertices for one camera and paints them in as few draw calls
 * as their order allows. Each triangle is culled, clipped in clip space, projected and appended to
 * one shared vertex array; batches name ranges of that array, and items name ranges of batches.
 * Sorting moves only the items, so those ranges stay valid. Adding must be finished before sort,
 * because new triangles and mask steps go to the last item in the array, and paint relies on sort
 * for the order within the opaque and the see-through group.
 */
#include "engine/scene3d/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// How far past the sides of the view triangles are kept before the painter's own clipping; keeps
// pixel coordinates small for triangles that reach far off screen.
constexpr float kGuardBand = 8;
// Cutting a convex polygon by one plane adds at most one corner, so a triangle has at most 9 after
// the six planes of addTriangle and 7 after the four cell borders of addRepeating.
constexpr size_t kMaxCorners = 16;
// Counts cells of the bounding box in texture space: 8 by 8 is still split, 9 by 8 is not.
constexpr int32_t kMaxRepeatCells = 64;

struct Corner {
    ClipPoint p;
    Color color;
    Vector2 uv;
};

Corner mix(const Corner& a, const Corner& b, float t) {
    return {{a.p.x + (b.p.x - a.p.x) * t, a.p.y + (b.p.y - a.p.y) * t, a.p.z + (b.p.z - a.p.z) * t, a.p.w + (b.p.w - a.p.w) * t},
            Color::lerp(a.color, b.color, t), Vector2::lerp(a.uv, b.uv, t)};
}

WorldVertex mixWorld(const WorldVertex& a, const WorldVertex& b, float t) {
    return {Vector3::lerp(a.position, b.position, t), Color::lerp(a.color, b.color, t), Vector2::lerp(a.uv, b.uv, t)};
}

// Keeps the part of a polygon where `side` is not negative.
template <class V, class Side, class Mix>
size_t clipPolygon(std::array<V, kMaxCorners>& poly, size_t count, Side side, Mix mixer) {
    // Walks the edges in order, keeping inside corners and adding a new one where an edge crosses
    // the plane. The result stays convex and keeps its turn, which the fans built from it need.
    if (count == 0) return 0;
    bool allInside = true;
    for (size_t i = 0; i < count && allInside; ++i) allInside = side(poly[i]) >= 0;
    if (allInside) return count;
    std::array<V, kMaxCorners> out;
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        const V& a = poly[i];
        const V& b = poly[(i + 1) % count];
        const float da = side(a), db = side(b);
        if (da >= 0 && n < kMaxCorners) out[n++] = a;
        // The signs differ here, so da - db is never zero. With da 3 and db -1 the crossing lies
        // at t = 3 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0) && n < kMaxCorners) out[n++] = mixer(a, b, da / (da - db));
    }
    poly = out;
    return n;
}

// The result always holds a value, which paint relies on when it reads the width and height.
// Rectangles that don't meet give a size of 0, not a negative one.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The same mapping as CameraView::viewToClip, with the inverse rotation and the extents taken once
// in the constructor instead of for each corner. The two must agree, because clipToScreen finishes
// the projection for both.
ClipPoint DrawList::toClip(Vector3 world) const {
    const Vector3 v = _toView * (world - _view.position);
    return {v.x / _halfAtOne.x, v.y / _halfAtOne.y, v.z, _view.orthographic ? 1.0f : v.z};
}

bool DrawList::outsideView(const ClipPoint& a, const ClipPoint& b, const ClipPoint& c) const {
    // Each side of the view is a plane in clip space: a triangle whose corners all lie beyond one
    // of them shows no pixel.
    auto beyond = [&](auto side) { return side(a) > 0 && side(b) > 0 && side(c) > 0; };
    const float nearPlane = _view.nearClipPlane, farPlane = _view.farClipPlane;
    return beyond([](const ClipPoint& p) { return p.x - p.w; }) || beyond([](const ClipPoint& p) { return -p.x - p.w; }) ||
           beyond([](const ClipPoint& p) { return p.y - p.w; }) || beyond([](const ClipPoint& p) { return -p.y - p.w; }) ||
           beyond([&](const ClipPoint& p) { return nearPlane - p.z; }) || beyond([&](const ClipPoint& p) { return p.z - farPlane; });
}

// Perspective example with near 1 and far 3: the value is 2 - 3 / depth, so depth 1 gives -1,
// depth 2 gives 0.5 and depth 3 gives 1. Depths short of the near plane count as the near plane,
// which keeps rounding after the clip from passing -1.
float DrawList::depthTestValue(float viewDepth) const {
    const float n = _view.nearClipPlane, f = _view.farClipPlane;
    if (!(f > n)) return 0;
    if (_view.orthographic) return 2 * (viewDepth - n) / (f - n) - 1;
    // What a perspective projection gives: even steps on screen, as the GPU interpolates it.
    return (f + n) / (f - n) - 2 * f * n / ((f - n) * std::max(viewDepth, n));
}

// The item starts with no batches and points at the next free one. Its batches must stay
// contiguous, so an earlier item can't be added to once a new one has begun.
void DrawList::beginItem(int32_t sortingOrder, float depth, bool opaque) {
    _items.push_back({sortingOrder, depth, static_cast<uint32_t>(_items.size()), static_cast<uint32_t>(_batches.size()), 0, opaque});
}

// Takes the vertices from `first` to the end of the array as one batch. The texture is kept as a
// plain pointer, so it must outlive the painting.
void DrawList::appendBatch(Texture* texture, uint32_t first, const std::optional<Rect>& clip) {
    if (_items.empty()) beginItem(0, 0);
    Item& item = _items.back();
    const auto count = static_cast<uint32_t>(_vertices.size()) - first;
    if (item.batchCount > 0) {
        Batch& last = _batches.back();
        // Growing the last batch is allowed only when it belongs to this item, shares all drawing
        // state and ends where the new vertices start. A mask step in between blocks it, so
        // triangles never move across a step.
        if (!last.maskStep && last.texture == texture && last.clip == clip && last.outsideMask == _outsideMask &&
            last.firstVertex + last.vertexCount == first) {
            last.vertexCount += count;
            return;
        }
    }
    _batches.push_back({texture, first, count, clip, _outsideMask, std::nullopt});
    ++item.batchCount;
}

void DrawList::addMaskStep(MaskStep step) {
    if (_items.empty()) beginItem(0, 0);
    _batches.push_back({nullptr, static_cast<uint32_t>(_vertices.size()), 0, std::nullopt, false, step});
    ++_items.back().batchCount;
}

void DrawList::addTriangle(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip) {
    std::array<Corner, kMaxCorners> poly;
    for (size_t i = 0; i < 3; ++i) {
        poly[i] = {toClip(corners[i].position), corners[i].color, corners[i].uv};
    }
    if (outsideView(poly[0].p, poly[1].p, poly[2].p)) return;
    if (faces != Faces::Both) {
        // The turn of the corners on screen, read in clip space (clipping keeps it): a triangle
        // turned away goes before it is clipped.
        const ClipPoint &a = poly[0].p, &b = poly[1].p, &c = poly[2].p;
        // The determinant of the corners' x, y and w. For (0, 0), (1, 0), (0, 1) with w 1 it is 1,
        // counter-clockwise. Triangles seen edge-on give 0 and are dropped in both one-sided
        // modes.
        const float turn = a.x * (b.y * c.w - c.y * b.w) - a.y * (b.x * c.w - c.x * b.w) + a.w * (b.x * c.y - c.x * b.y);
        if (faces == Faces::CounterClockwise ? turn <= 0 : turn >= 0) return;
    }
    size_t n = 3;
    const float nearPlane = _view.nearClipPlane, farPlane = _view.farClipPlane;
    // Clipping must come before clipToScreen: in perspective w is the depth, and corners at or
    // behind the eye can't be divided by it meaningfully. The near cut leaves only depths from the
    // near plane on.
    n = clipPolygon(poly, n, [&](const Corner& c) { return c.p.z - nearPlane; }, mix);
    n = clipPolygon(poly, n, [&](const Corner& c) { return farPlane - c.p.z; }, mix);
    n = clipPolygon(poly, n, [](const Corner& c) { return kGuardBand * c.p.w - c.p.x; }, mix);
    n = clipPolygon(poly, n, [](const Corner& c) { return kGuardBand * c.p.w + c.p.x; }, mix);
    n = clipPolygon(poly, n, [](const Corner& c) { return kGuardBand * c.p.w - c.p.y; }, mix);
    n = clipPolygon(poly, n, [](const Corner& c) { return kGuardBand * c.p.w + c.p.y; }, mix);
    if (n < 3) return;

    std::array<Vector3, kMaxCorners> screen;
    for (size_t i = 0; i < n; ++i) screen[i] = _view.clipToScreen(poly[i].p);

    const auto first = static_cast<uint32_t>(_vertices.size());
    // The clipped polygon is convex, so a fan from corner 0 covers it: 5 corners give 3 triangles,
    // 9 vertices.
    for (size_t i = 1; i + 1 < n; ++i) {
        for (size_t k : {size_t(0), i, i + 1}) {
            _vertices.push_back({screen[k].xy(), poly[k].color, poly[k].uv, depthTestValue(poly[k].p.z), poly[k].p.w});
        }
    }
    appendBatch(texture, first, clip);
}

void DrawList::addRepeating(Texture* texture, const WorldVertex* corners, Faces faces, const std::optional<Rect>& clip) {
    float u0 = corners[0].uv.x, u1 = u0, v0 = corners[0].uv.y, v1 = v0;
    for (size_t i = 1; i < 3; ++i) {
        u0 = std::min(u0, corners[i].uv.x);
        u1 = std::max(u1, corners[i].uv.x);
        v0 = std::min(v0, corners[i].uv.y);
        v1 = std::max(v1, corners[i].uv.y);
    }
    // The tolerance keeps coordinates that miss a border by rounding from opening another cell: u
    // from 0 to 1.00005 stays in cell 0, while 0.5 to 2.5 covers cells 0 to 2. When all corners
    // share a whole number, the last cell comes out below the first, hence the max calls further
    // down.
    const float eps = 1e-4f;
    const auto i0 = static_cast<int32_t>(std::floor(u0 + eps)), i1 = static_cast<int32_t>(std::ceil(u1 - eps)) - 1;
    const auto j0 = static_cast<int32_t>(std::floor(v0 + eps)), j1 = static_cast<int32_t>(std::ceil(v1 - eps)) - 1;
    const bool tooMany = int64_t(std::max(i1 - i0 + 1, 1)) * int64_t(std::max(j1 - j0 + 1, 1)) > kMaxRepeatCells;
    if (tooMany || (i0 >= i1 && j0 >= j1)) {
        // One cell (or too many to split): shift into 0..1 and clamp what is left over.
        const float du = float(i0), dv = float(j0);
        std::array<WorldVertex, 3> shifted;
        for (size_t k = 0; k < 3; ++k) {
            shifted[k] = corners[k];
            shifted[k].uv = {math::clamp01(corners[k].uv.x - du), math::clamp01(corners[k].uv.y - dv)};
        }
        addTriangle(texture, shifted.data(), faces, clip);
        return;
    }
    // Each cell cuts the original triangle afresh, in world space before projection, so positions
    // and colours interpolate linearly. Cells of the bounding box that the triangle misses leave
    // fewer than three corners and add nothing.
    for (int32_t j = j0; j <= std::max(j0, j1); ++j) {
        for (int32_t i = i0; i <= std::max(i0, i1); ++i) {
            std::array<WorldVertex, kMaxCorners> poly;
            for (size_t k = 0; k < 3; ++k) poly[k] = corners[k];
            size_t n = 3;
            const float fi = float(i), fj = float(j);
            n = clipPolygon(poly, n, [&](const WorldVertex& w) { return w.uv.x - fi; }, mixWorld);
            n = clipPolygon(poly, n, [&](const WorldVertex& w) { return fi + 1 - w.uv.x; }, mixWorld);
            n = clipPolygon(poly, n, [&](const WorldVertex& w) { return w.uv.y - fj; }, mixWorld);
            n = clipPolygon(poly, n, [&](const WorldVertex& w) { return fj + 1 - w.uv.y; }, mixWorld);
            for (size_t k = 0; k < n; ++k) poly[k].uv = {math::clamp01(poly[k].uv.x - fi), math::clamp01(poly[k].uv.y - fj)};
            for (size_t k = 1; k + 1 < n; ++k) {
                const WorldVertex piece[3] = {poly[0], poly[k], poly[k + 1]};
                addTriangle(texture, piece, faces, clip);
            }
        }
    }
}

void DrawList::addTriangles(Texture* texture, const WorldVertex* vertices, size_t count, Faces faces, bool repeat,
                            const std::optional<Rect>& clip) {
    // A texture that repeats by itself repeats on the GPU; any other is cut at its cells' borders.
    const bool wraps = repeat && texture && texture->wrapMode == TextureWrapMode::Repeat;
    // Leftover vertices that don't make a full triangle are ignored.
    for (size_t t = 0; t + 2 < count; t += 3) {
        if (repeat && !wraps) {
            addRepeating(texture, vertices + t, faces, clip);
            continue;
        }
        std::array<WorldVertex, 3> corners = {vertices[t], vertices[t + 1], vertices[t + 2]};
        if (wraps) {
            // Moved by whole cells to start in the first, which shows the same texels: small
            // coordinates keep their precision across the triangle.
            const float du = std::floor(std::min({corners[0].uv.x, corners[1].uv.x, corners[2].uv.x}));
            const float dv = std::floor(std::min({corners[0].uv.y, corners[1].uv.y, corners[2].uv.y}));
            for (auto& v : corners) v.uv -= Vector2{du, dv};
        } else {
            for (auto& v : corners) v.uv = {math::clamp01(v.uv.x), math::clamp01(v.uv.y)};
        }
        addTriangle(texture, corners.data(), faces, clip);
    }
}

void DrawList::addSortedTriangles(int32_t sortingOrder, Texture* texture, const WorldVertex* vertices, size_t count,
                                  Faces faces, bool repeat) {
    // One vertex with alpha below 1 makes the whole mesh see-through, since an opaque item writes
    // depth and would hide what should show through it.
    bool opaque = !texture || texture->isOpaque();
    for (size_t i = 0; i < count && opaque; ++i) opaque = vertices[i].color.a >= 1;
    if (opaque) {
        // The depth buffer orders opaque triangles; the item's depth only places it among the others.
        float depth = 0;
        for (size_t i = 0; i < count; ++i) depth += depthOf(vertices[i].position) / float(count);
        beginItem(sortingOrder, depth, true);
        addTriangles(texture, vertices, count, faces, repeat);
        return;
    }
    for (size_t t = 0; t + 2 < count; t += 3) {
        const float depth = (depthOf(vertices[t].position) + depthOf(vertices[t + 1].position) + depthOf(vertices[t + 2].position)) / 3;
        beginItem(sortingOrder, depth);
        const size_t before = _vertices.size();
        addTriangles(texture, vertices + t, 3, faces, repeat);
        // A triangle that was culled added no vertices and so no batch, which means its item can
        // go without leaving a batch behind.
        if (_vertices.size() == before) _items.pop_back();
    }
}

void DrawList::sort() {
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.opaque != b.opaque) return a.opaque;
        if (a.opaque) {
            // From the nearest: what an opaque item covers fails the depth test before it is shaded.
            if (a.depth != b.depth) return a.depth < b.depth;
        } else {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
        }
        // std::sort doesn't keep the order of equal elements; the sequence number does, and so
        // ties paint in the order they were added.
        return a.sequence < b.sequence;
    });
}

void DrawList::paint(Painter& painter, Rect viewport) const {
    std::vector<Vertex> run;
    Texture* runTexture = nullptr;
    std::optional<Rect> runClip;
    bool runOutside = false;
    // Draws the gathered vertices with the state they were gathered under. Neighbouring batches
    // with equal state share one call, even across items.
    auto flush = [&] {
        if (run.empty()) return;
        painter.setClip(runClip);
        painter.setOutsideMask(runOutside);
        painter.drawTriangles(runTexture, run);
        run.clear();
    };
    auto paintItem = [&](const Item& item) {
        for (uint32_t b = item.firstBatch; b < item.firstBatch + item.batchCount; ++b) {
            const Batch& batch = _batches[b];
            if (batch.maskStep) {
                // Triangles gathered so far belong before the step, so they must be drawn before
                // the mask changes.
                flush();
                switch (*batch.maskStep) {
                    case MaskStep::BeginMask: painter.beginMask(); break;
                    case MaskStep::EndMask: painter.endMask(); break;
                    case MaskStep::BeginUnmask: painter.beginUnmask(); break;
                    case MaskStep::EndUnmask: painter.endUnmask(); break;
                }
                continue;
            }
            const std::optional<Rect> clip = intersect(batch.clip, viewport);
            // Only triangles are skipped for an empty clip. Mask steps are handled above, so their
            // begin and end calls stay paired.
            if (clip->width <= 0 || clip->height <= 0) continue;
            if (!run.empty() && (batch.texture != runTexture || clip != runClip || batch.outsideMask != runOutside)) flush();
            runTexture = batch.texture;
            runClip = clip;
            runOutside = batch.outsideMask;
            run.insert(run.end(), _vertices.begin() + batch.firstVertex, _vertices.begin() + batch.firstVertex + batch.vertexCount);
        }
    };
    // Opaque items first, testing and writing depth; then the others in their order, behind what is nearer.
    painter.setDepthMode(DepthMode::TestAndWrite);
    for (const Item& item : _items) {
        if (item.opaque) paintItem(item);
    }
    // The run must be drawn before the depth mode changes, or the last opaque triangles would be
    // painted without writing depth.
    flush();
    painter.setDepthMode(DepthMode::Test);
    for (const Item& item : _items) {
        if (!item.opaque) paintItem(item);
    }
    flush();
    // Leaves depth testing and outside-mask drawing off for whatever uses the painter next.
    painter.setDepthMode(DepthMode::Off);
    painter.setOutsideMask(false);
}

}  // namespace engine
