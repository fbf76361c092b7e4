/*
 * Builds sprites over a shared texture and answers where they lie in it and what their nine parts
 * hold. Both create functions and the resource loader end in the first create, which turns a
 * missing texture into a null sprite. The nine answers are cached together against the texture's
 * version, so repeated queries between changes cost a lookup.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The name is read before the texture is moved from. A pixelsPerUnit of zero or less becomes 100,
// so that dividing by it stays possible.
std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Border border) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->_border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Rect whole{0, 0, float(texture->width()), float(texture->height())};
    return create(std::move(texture), whole);
}

// A rectangle starting at x 16 in a texture 64 wide gives u 0.25.
Vector2 Sprite::uvMin() const {
    if (!_texture) return {};
    return {_rect.x / float(_texture->width()), _rect.y / float(_texture->height())};
}

Vector2 Sprite::uvMax() const {
    if (!_texture) return {1, 1};
    return {(_rect.x + _rect.width) / float(_texture->width()), (_rect.y + _rect.height) / float(_texture->height())};
}

// Column and row are clamped to 0..2. The reference points into the cache, so its content changes
// when a later call finds a new texture version.
const Sprite::PartTexels& Sprite::partTexels(int32_t column, int32_t row) const {
    column = std::clamp(column, 0, 2);
    row = std::clamp(row, 0, 2);
    if (!_texture) return _parts[column][row];
    if (_partsVersion != _texture->version()) {
        _partsVersion = _texture->version();
        // The four cut lines on each axis. With x 10, width 30 and borders of 8, xs is 10, 18, 32,
        // 40, so the middle column spans 18 to 32, or 17 to 33 with bilinear filtering.
        const float xs[4] = {_rect.x, _rect.x + _border.left, _rect.x + _rect.width - _border.right, _rect.x + _rect.width};
        const float ys[4] = {_rect.y, _rect.y + _border.bottom, _rect.y + _rect.height - _border.top, _rect.y + _rect.height};
        // Filtering blends in a texel around each part.
        const int32_t reach = _texture->filterMode == TextureFilterMode::Bilinear ? 1 : 0;
        for (int32_t c = 0; c < 3; ++c) {
            for (int32_t r = 0; r < 3; ++r) {
                // Rounded outwards, so a texel that a cut line only partly covers counts for the
                // parts on both sides.
                const auto x0 = static_cast<int32_t>(std::floor(xs[c])) - reach, y0 = static_cast<int32_t>(std::floor(ys[r])) - reach;
                const auto x1 = static_cast<int32_t>(std::ceil(xs[c + 1])) + reach, y1 = static_cast<int32_t>(std::ceil(ys[r + 1])) + reach;
                PartTexels& part = _parts[c][r];
                part = {};
                // A part without width or height, as a zero border gives without filtering, keeps
                // the defaults: not opaque and no single colour.
                if (x1 <= x0 || y1 <= y0) continue;
                part.opaque = _texture->isOpaqueWithin(x0, y0, x1 - x0, y1 - y0);
                part.colour = _texture->colourWithin(x0, y0, x1 - x0, y1 - y0);
            }
        }
    }
    return _parts[column][row];
}

// A picture that does not load gives a null texture, which create turns into a null sprite.
std::shared_ptr<Sprite> ResourceLoader<Sprite>::load(const std::string& path) {
    return Sprite::create(ResourceLoader<Texture>::load(path));
}

}  // namespace engine
