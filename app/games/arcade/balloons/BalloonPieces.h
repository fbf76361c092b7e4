#pragma once
// The pieces of a balloon and of the Balloons scene: the balloon's record, its physics and its
// label, the walls that keep the balloons in view and the edge they rise through.

#include <cstdint>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/games/arcade/common/BoundaryEdges.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Text;
}  // namespace engine

class BalloonDataModel : public engine::Component {
public:
    std::string id = "";
    std::string value = "";
    Colour32 highlight{255, 255, 255, 102};
    Colour32 unhighlight{255, 255, 255, 0};
    bool highlighted = false;

    // The same word: ids compared as text.
    bool equals(const BalloonDataModel* other) const { return other && other->id == id; }
    // Hashed from the id's text, so that any id (not only a small number) hashes.
    size_t hash() const;
    std::string toString() const;
    // The balloon's own picture, which shows the highlight.
    void paint(Colour32 colour);

    // The shine follows the balloon's tilt.
    void Update() override;
};

// Sets the 2D gravity that lifts the balloons, and gives it back when the scene goes.
class BalloonComponent : public engine::Component {
public:
    // (v - 0.5) * 2 * max for v one of 0, 0.1 ... 1.
    static float getRandomPosition(float max);
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector2 _previousGravity{0, -9.81f};
    bool _changed = false;
};

// Keeps a label upright at a fixed offset from its balloon.
class BalloonRotation : public engine::Component {
public:
    engine::Vector3 start_pos;
    engine::Quaternion start_rot;
    void Start() override;
    void LateUpdate() override;
};

// Fits the side walls to the visible width: `height` is the camera's full view height and the walls
// stand at half of `currentWidth`.
class BoundaryAdjusterComponent : public BoundaryEdges {
public:
    void init();
    void updateSize();
};

// The edge the balloons rise through; solid once every balloon has passed it.
class EntryCollisionComponent : public engine::Component {
public:
    int32_t collided = 0;
    int32_t no_collisions = 8;
    bool is_colliding = false;
    bool is_active = false;
    std::vector<engine::Ref<engine::GameObject>> entries;

    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void Update() override;
};

class BalloonDescriptionComponent : public engine::Component {
public:
    engine::Ref<engine::Text> subText;
    engine::Ref<engine::Text> mainText;
    void Start() override;
};

// A burst where a pair popped: grows and fades, then goes.
class BalloonBurst : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    float _age = 0;
};
