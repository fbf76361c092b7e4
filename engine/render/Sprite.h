#pragma once
// A rectangle of a texture with a pivot, pixels per unit and a border for nine-slice drawing
// (left, bottom, right, top, in texture pixels).

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const Border&) const = default;
    bool isZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Border border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);

    std::string name;
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Border border() const { return _border; }
    // The rectangle's corners as texture coordinates (0..1, v up).
    Vector2 uvMin() const;
    Vector2 uvMax() const;
    // What the texels of one of the nine parts that the border cuts hold (column and row 0..2 from
    // the bottom-left), with the texels around it that filtering blends in; worked out once for each
    // change of the texture.
    struct PartTexels {
        bool opaque = false;
        std::optional<Color> colour;  // when all are one colour
    };
    const PartTexels& partTexels(int32_t column, int32_t row) const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100;
    Border _border;
    mutable uint64_t _partsVersion = 0;
    mutable PartTexels _parts[3][3];
};

// The whole picture at the path, as a sprite.
template <> struct ResourceLoader<Sprite> {
    static std::shared_ptr<Sprite> load(const std::string& path);
};

}  // namespace engine
