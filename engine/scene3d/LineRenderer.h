#pragma once
// A band through points, turned towards the camera, its width and colour running from the start
// values to the end values. Points are world positions, or the object's own when
// `useWorldSpace` is off. `loop` joins the last point to the first.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::white(), endColor = Color::white();

    int32_t positionCount() const { return static_cast<int32_t>(positions.size()); }
    void setPositionCount(int32_t count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }
    void setPosition(int32_t index, Vector3 position);
    Vector3 getPosition(int32_t index) const;
    void setPositions(const std::vector<Vector3>& points) { positions = points; }
    void setWidth(float start, float end) { startWidth = start; endWidth = end; }
    void setColors(Color start, Color end) { startColor = start; endColor = end; }

    bool worldBounds(Vector3& centre, float& radius) const override;
    void draw(DrawList& list) override;

private:
    std::vector<Vector3> worldPoints() const;
};

}  // namespace engine
