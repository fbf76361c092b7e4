#include "engine/render/Sprite.h"

namespace engine {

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

Vector2 Sprite::uvMin() const {
    if (!_texture) return {};
    return {_rect.x / float(_texture->width()), _rect.y / float(_texture->height())};
}

Vector2 Sprite::uvMax() const {
    if (!_texture) return {1, 1};
    return {(_rect.x + _rect.width) / float(_texture->width()), (_rect.y + _rect.height) / float(_texture->height())};
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::load(const std::string& path) {
    return Sprite::create(ResourceLoader<Texture>::load(path));
}

}  // namespace engine
