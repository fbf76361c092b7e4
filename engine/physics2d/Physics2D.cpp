/*
 * Answers process-wide 2D queries by asking the PhysicsScene2D of each live scene that has one and
 * merging the results, and holds the gravity value those scenes share. Small accessors of the
 * contact and hit structs are here too, and give null when no collider is set.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {
Vector2& gravityValue() {
    static Vector2 value = Physics2D::defaultGravity();
    return value;
}

std::vector<PhysicsScene2D*> livePhysics() {
    std::vector<PhysicsScene2D*> out;
    for (Scene* scene : Runtime::instance().liveScenes()) {
        if (auto* physics = scene->findService<PhysicsScene2D>()) out.push_back(physics);
    }
    return out;
}
}  // namespace

Vector2 Physics2D::gravity() { return gravityValue(); }
// Only stores the value; each scene compares it with its own copy at its next step and updates its
// worlds then.
void Physics2D::setGravity(Vector2 value) { gravityValue() = value; }

RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    RaycastHit2D best;
    for (PhysicsScene2D* physics : livePhysics()) {
        RaycastHit2D hit = physics->raycast(origin, direction, distance, layerMask);
        // Only a strictly nearer hit replaces the best, so on equal distances the earlier scene in
        // the live list wins.
        if (hit && (!best || hit.distance < best.distance)) best = hit;
    }
    return best;
}

Collider2D* Physics2D::overlapPoint(Vector2 point, int32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    // Results are sorted within a scene only, so this is the first find of the earliest scene that
    // has one.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point, int32_t layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsScene2D* physics : livePhysics()) {
        auto found = physics->overlapPoint(point, layerMask);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
