#pragma once
// Internal to the 2D physics module: the Box2D side of a scene's physics and the mapping between
// engine units and Box2D units. Only this module's sources include it.

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsScene2D.h"

namespace engine {

class Transform;

namespace physics2d {

// Interface objects keep Box2D's preferred sizes by counting this many canvas units as one unit.
constexpr float kCanvasUnitsPerBox2DUnit = 100;

// Where an object's body lives: the scene world, or the canvas of its top interface object.
struct Space {
    int index = 0;               // 0 scene, 1 canvas
    Transform* root = nullptr;   // the canvas root (canvas space only)
    float unitsPerMeter = 1;

    b2Vec2 toBox2D(Vector3 world) const;
    Vector3 toWorld(b2Vec2 point, float worldZ) const;
    // Angle about z in radians, relative to the canvas root in canvas space.
    float angleOf(const Transform* transform) const;
    void setPose(Transform* transform, b2Vec2 point, float angle) const;
    // Engine units (world or canvas) to Box2D units, for vectors.
    b2Vec2 vectorToBox2D(Vector2 v) const { return {v.x / unitsPerMeter, v.y / unitsPerMeter}; }
    Vector2 vectorFromBox2D(b2Vec2 v) const { return {v.x * unitsPerMeter, v.y * unitsPerMeter}; }
};

Space spaceOf(const GameObject* object);

inline Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace physics2d

struct PhysicsScene2D::Impl : public b2ContactListener {
    struct World {
        std::unique_ptr<b2World> world;
        b2Body* ground = nullptr;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind = EventKind::Enter;
        bool trigger = false;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        // Both colliders and their objects stay in memory until the event is delivered, also when one
        // of them was destroyed in the meantime.
        std::vector<std::shared_ptr<Object>> keep;
        std::vector<ContactPoint2D> contacts;  // as seen from a
        Vector2 relativeVelocity;              // b's minus a's
    };
    struct Pair {
        int32_t touching = 0;
        bool trigger = false;
        bool enteredThisStep = false;
        Ref<Collider2D> a, b;
    };
    using PairKey = std::pair<const Collider2D*, const Collider2D*>;

    World worlds[2];
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> joints;
    std::map<PairKey, Pair> pairs;
    std::vector<Event> events;
    Vector2 gravity{0, -9.81f};

    static Event makeEvent(EventKind kind, bool trigger, const Collider2D* a, const Collider2D* b);

    b2World& world(int index);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
};

}  // namespace engine
