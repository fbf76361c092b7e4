/*
 * Builds the meshes for sprite and raw texture images in the rectangle's local space.
 * Image::populateMesh() fits the rectangle to the sprite's aspect if asked, then chooses between a
 * nine-part grid, repeated tiles, a partial fill and one plain quad. spriteUnitsPerPixel() ties
 * sprite pixels to canvas units and is shared by the borders, the tiles and the preferred and
 * native sizes, so these agree with each other. Positions and texture coordinates are cut in the
 * same proportion for tiles and fills, so a partial shape shows part of the picture and does not
 * squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 uvAt(Rect r, Vector2 p, Vector2 uvMin, Vector2 uvMax) {
    // A flat rectangle has no proportion to measure, so the coordinate stays at its minimum.
    const float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v};
}

// Where a ray from `c` (inside or on the rectangle) leaves it.
Vector2 exitPoint(Rect r, Vector2 c, Vector2 d) {
    // The nearest side in the ray's direction wins. From (50, 50) in a 100 x 100 rectangle at 0
    // degrees, t is 50 and the exit (100, 50). Components near zero are skipped, as that side
    // would lie almost infinitely far away.
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t == std::numeric_limits<float>::max()) t = 0;
    return {c.x + d.x * t, c.y + d.y * t};
}

Vector2 direction(float degrees) {
    const float a = degrees * math::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

// A wedge of the rectangle seen from `center`, from `start` degrees turning by `sweep` (negative: clockwise).
void addWedge(MeshBatch& batch, Rect r, Vector2 center, float start, float sweep, Color c, Vector2 uvMin, Vector2 uvMax) {
    if (std::fabs(sweep) < 1e-4f) return;
    std::vector<std::pair<float, Vector2>> points;
    points.push_back({0, exitPoint(r, center, direction(start))});
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - center;
        // A corner that is itself the centre, as in a 90 degree fill, has no angle.
        if (d.magnitude() < 1e-5f) continue;
        float angle = std::atan2(d.y, d.x) * math::Rad2Deg;
        float progress = sweep < 0 ? start - angle : angle - start;
        // Brings the angle travelled into 0 to 360: from 90 degrees clockwise, a corner at 135
        // gives -45, hence 315, so it comes late in the sweep. The inner fmod can be negative,
        // which is why 360 is added before the second.
        progress = std::fmod(std::fmod(progress, 360.0f) + 360.0f, 360.0f);
        // Corners at either end of the sweep are left out, as the exit points already stand there.
        if (progress > 1e-3f && progress < std::fabs(sweep) - 1e-3f) points.push_back({progress, corner});
    }
    points.push_back({std::fabs(sweep), exitPoint(r, center, direction(start + sweep))});
    // The fan joins neighbours in the list, so points must follow the sweep and not the order of
    // the corners.
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const auto base = static_cast<int32_t>(batch.vertices.size());
    batch.vertices.push_back({center, c, uvAt(r, center, uvMin, uvMax)});
    for (auto& [progress, p] : points) batch.vertices.push_back({p, c, uvAt(r, p, uvMin, uvMax)});
    const auto count = static_cast<int32_t>(points.size());
    for (int32_t i = 1; i < count; ++i) {
        batch.indices.push_back(base);
        batch.indices.push_back(base + i);
        batch.indices.push_back(base + i + 1);
    }
}

// More tiles than this stretch one picture instead, as a tiny tile over a large rectangle would
// cost more vertices than it is worth.
constexpr int32_t kMaxTiles = 10000;

// Fills `area` with copies of a picture part `tile` in size, from the bottom-left; the last row and
// column show as much of the part as fits.
void addTiles(MeshBatch& batch, Rect area, Vector2 tile, Color c, Vector2 uvMin, Vector2 uvMax) {
    if (area.width <= 0 || area.height <= 0) return;
    // A tile without size gives 0 and falls into the stretched quad below; the loops would
    // otherwise never advance. The counts stay floats, so a huge product cannot overflow an
    // integer.
    const float columns = tile.x > 0 ? std::ceil(area.width / tile.x) : 0, rows = tile.y > 0 ? std::ceil(area.height / tile.y) : 0;
    if (columns < 1 || rows < 1 || columns * rows > kMaxTiles) {
        batch.addQuad(area, c, uvMin, uvMax);
        return;
    }
    // The small margin stops rounding from adding a sliver of a tile at the far edge.
    for (float y = area.y; y < area.y + area.height - 1e-3f; y += tile.y) {
        const float h = std::min(tile.y, area.y + area.height - y);
        for (float x = area.x; x < area.x + area.width - 1e-3f; x += tile.x) {
            const float w = std::min(tile.x, area.x + area.width - x);
            // Cuts the texture range by the share of the tile that fits: tiles of 100 over a width
            // of 250 end with one 50 wide that shows half the range.
            const Vector2 partMax{uvMin.x + (uvMax.x - uvMin.x) * w / tile.x, uvMin.y + (uvMax.y - uvMin.y) * h / tile.y};
            batch.addQuad({x, y, w, h}, c, uvMin, partMax);
        }
    }
}

}  // namespace

float Image::spriteUnitsPerPixel() const {
    if (!sprite) return 1;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit : 100.0f;
    const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    // With a reference of 100, a sprite of 200 pixels per unit and a multiplier of 1, each sprite
    // pixel takes 0.5 canvas units.
    return reference / (sprite->pixelsPerUnit() * multiplier);
}

float Image::preferredWidth() const {
    if (!sprite) return 0;
    // The middle can stretch or repeat to any size, so only the borders ask for room.
    if (type == ImageType::Sliced || type == ImageType::Tiled) return (sprite->border().left + sprite->border().right) * spriteUnitsPerPixel();
    return sprite->rect().width * spriteUnitsPerPixel();
}

float Image::preferredHeight() const {
    if (!sprite) return 0;
    if (type == ImageType::Sliced || type == ImageType::Tiled) return (sprite->border().bottom + sprite->border().top) * spriteUnitsPerPixel();
    return sprite->rect().height * spriteUnitsPerPixel();
}

void Image::setNativeSize() {
    if (!sprite) return;
    auto* rect = rectTransform();
    // With both anchors at one point, sizeDelta is the size itself and no longer an addition to
    // the parent's.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {sprite->rect().width * spriteUnitsPerPixel(), sprite->rect().height * spriteUnitsPerPixel()};
}

void Image::populateMesh(UIMesh& mesh) {
    MeshBatch batch;
    batch.texture = sprite ? sprite->texture().get() : nullptr;
    Rect r = rectTransform()->rect();
    const Vector2 uvMin = sprite ? sprite->uvMin() : Vector2{0, 0};
    const Vector2 uvMax = sprite ? sprite->uvMax() : Vector2{1, 1};

    // The height tests guard the two divisions below.
    if (preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0 && (type == ImageType::Simple || type == ImageType::Filled)) {
        const float spriteRatio = sprite->rect().width / sprite->rect().height;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform()->pivot;
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            // The spare room is shared out by the pivot: a square sprite in a 200 x 100 rectangle
            // becomes 100 wide, and a pivot of 0.5 moves it right by 50.
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }

    // A sprite without borders has no grid to cut, so a tiled one repeats whole and a sliced one
    // becomes a plain quad.
    const bool sliced = (type == ImageType::Sliced || type == ImageType::Tiled) && sprite && !sprite->border().isZero();
    if (sliced) {
        const Border b = sprite->border();
        const float k = spriteUnitsPerPixel();
        float left = b.left * k, right = b.right * k, bottom = b.bottom * k, top = b.top * k;
        // Borders larger than the rectangle shrink in proportion.
        if (left + right > r.width && left + right > 0) {
            // Borders of 30 and 30 in a width of 40 become 20 and 20, leaving no middle. The
            // texture cuts below keep the full borders, so their pictures are squeezed and not
            // cropped.
            const float f = r.width / (left + right);
            left *= f;
            right *= f;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            const float f = r.height / (bottom + top);
            bottom *= f;
            top *= f;
        }
        const float tw = float(sprite->texture()->width()), th = float(sprite->texture()->height());
        // Four grid lines each way bound three columns and three rows; the texture lines use the
        // same indices, so part (x, y) runs from line x to x + 1 in both.
        const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
        const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
        const float us[4] = {uvMin.x, uvMin.x + b.left / tw, uvMax.x - b.right / tw, uvMax.x};
        const float vs[4] = {uvMin.y, uvMin.y + b.bottom / th, uvMax.y - b.top / th, uvMax.y};
        // Parts of one colour (a panel's middle and edges, as a rule) are drawn in that colour without
        // the picture, and opaque parts without blending: the software rasteriser pays for each.
        MeshBatch opaque, plain;
        opaque.texture = batch.texture;
        opaque.texelsOpaque = true;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                if (x == 1 && y == 1 && !fillCenter) continue;
                const Rect piece{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
                if (piece.width <= 0 || piece.height <= 0) continue;
                const Sprite::PartTexels& texels = sprite->partTexels(x, y);
                // One colour takes precedence over opaque; what is neither stays in the blended
                // batch.
                MeshBatch& into = texels.colour ? plain : texels.opaque ? opaque : batch;
                const Color tint = texels.colour ? color * *texels.colour : color;
                if (type == ImageType::Tiled && (x == 1 || y == 1)) {
                    // The middle and the edges repeat their part of the picture along their length.
                    const Vector2 tile{x == 1 ? (us[2] - us[1]) * tw * k : piece.width, y == 1 ? (vs[2] - vs[1]) * th * k : piece.height};
                    addTiles(into, piece, tile, tint, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
                    continue;
                }
                into.addQuad(piece, tint, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
            }
        }
        // The parts do not overlap, so drawing these batches before the blended one, which is
        // added at the end, does not change the picture.
        for (MeshBatch* part : {&opaque, &plain}) {
            if (!part->vertices.empty()) mesh.push_back(std::move(*part));
        }
    } else if (type == ImageType::Tiled && sprite) {
        const float k = spriteUnitsPerPixel();
        addTiles(batch, r, {sprite->rect().width * k, sprite->rect().height * k}, color, uvMin, uvMax);
    } else if (type == ImageType::Filled) {
        const float amount = math::clamp01(fillAmount);
        // An empty fill adds no batch at all.
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            Rect part = r;
            Vector2 partMin = uvMin, partMax = uvMax;
            if (fillMethod == FillMethod::Horizontal) {
                part.width = r.width * amount;
                if (fillOrigin == FillOrigin::Right) part.x = r.x + r.width - part.width;
                // A quarter fill from the right of a 200 wide rectangle starts 150 along, so it
                // shows the texture range from 0.75 to 1.
                partMin.x = uvMin.x + (uvMax.x - uvMin.x) * (part.x - r.x) / std::max(r.width, 1e-6f);
                partMax.x = uvMin.x + (uvMax.x - uvMin.x) * (part.x + part.width - r.x) / std::max(r.width, 1e-6f);
            } else {
                part.height = r.height * amount;
                if (fillOrigin == FillOrigin::Top) part.y = r.y + r.height - part.height;
                partMin.y = uvMin.y + (uvMax.y - uvMin.y) * (part.y - r.y) / std::max(r.height, 1e-6f);
                partMax.y = uvMin.y + (uvMax.y - uvMin.y) * (part.y + part.height - r.y) / std::max(r.height, 1e-6f);
            }
            batch.addQuad(part, color, partMin, partMax);
        } else {
            Vector2 center = r.center();
            float startClockwise = 0, range = 360;
            // Wraps values outside 0 to 3, negative ones included: -1 becomes 3. The remainder
            // alone would stay negative and index outside the tables.
            const int32_t origin = ((fillOrigin % 4) + 4) % 4;
            if (fillMethod == FillMethod::Radial90) {
                range = 90;
                const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
                // Each angle points along a side so that turning clockwise by 90 crosses the
                // rectangle: the bottom left corner starts upward at 90 and ends rightward at 0.
                const float starts[4] = {90, 0, 270, 180};
                center = corners[origin];
                startClockwise = starts[origin];
            } else if (fillMethod == FillMethod::Radial180) {
                range = 180;
                const Vector2 edges[4] = {{r.x + r.width / 2, r.y}, {r.x, r.y + r.height / 2}, {r.x + r.width / 2, r.y + r.height}, {r.x + r.width, r.y + r.height / 2}};
                // Same idea from the middle of a side: the bottom one starts leftward at 180 and
                // passes over the top to 0.
                const float starts[4] = {180, 90, 0, 270};
                center = edges[origin];
                startClockwise = starts[origin];
            } else {
                const float starts[4] = {270, 0, 90, 180};
                startClockwise = starts[origin];
            }
            const float sweep = range * amount;
            if (fillClockwise) {
                addWedge(batch, r, center, startClockwise, -sweep, color, uvMin, uvMax);
            } else {
                // The other direction starts where a full clockwise turn would end. For the bottom
                // left corner at half fill, clockwise covers 90 down to 45 and this covers 0 up to
                // 45.
                addWedge(batch, r, center, startClockwise - range, sweep, color, uvMin, uvMax);
            }
        }
    } else {
        batch.addQuad(r, color, uvMin, uvMax);
    }
    mesh.push_back(std::move(batch));
}

void RawImage::populateMesh(UIMesh& mesh) {
    MeshBatch batch;
    batch.texture = texture.get();
    batch.addQuad(rectTransform()->rect(), color, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.width, uvRect.y + uvRect.height});
    mesh.push_back(std::move(batch));
}

void RawImage::setNativeSize() {
    if (!texture) return;
    auto* rect = rectTransform();
    rect->anchorMax = rect->anchorMin;
    // The size counts the shown part of the texture alone: 256 pixels with a uvRect width of 0.5
    // gives 128.
    rect->sizeDelta = {float(texture->width()) * uvRect.width, float(texture->height()) * uvRect.height};
}

}  // namespace engine
