#pragma once
// The arcade games' pictures, drawn from vector shapes when a template is first built: white
// shapes (tinted by their renderers) at 100 pixels per scene unit, pivot in the centre.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace ArcadePictures {

inline constexpr float pixelsPerUnit = 100;

// Coverage in [0, 1] of the pixel whose centre is at (x, y), in units from the picture's centre.
using Shape = std::function<float(float x, float y)>;

std::shared_ptr<engine::Sprite> draw(float width, float height, const Shape& shape, engine::Color colour = {1, 1, 1, 1});

// A picture of several colours: shapes painted one over another, each in its colour.
struct Layer {
    Shape shape;
    engine::Color colour;
};
std::shared_ptr<engine::Sprite> paint(float width, float height, const std::vector<Layer>& layers);

Shape roundedRect(float width, float height, float radius);
Shape ellipse(float radiusX, float radiusY, engine::Vector2 centre = {0, 0});
Shape polygon(std::vector<engine::Vector2> corners);
// Covered where any of the shapes covers.
Shape united(std::vector<Shape> shapes);

// The picture kept under `key` (a resource path, or a game's folder and a name), drawn by `draw` the
// first time it is asked for; a picture `draw` could not make is asked for again next time.
std::shared_ptr<engine::Sprite> drawnOnce(const std::string& key,
                                          const std::function<std::shared_ptr<engine::Sprite>()>& draw);

}  // namespace ArcadePictures
