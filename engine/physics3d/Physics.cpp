/*
 * Holds the gravity shared by the process and answers ray casts by asking the 3D world of each
 * live scene for its nearest hit, then keeping the nearest of those.
 */
#include "engine/physics3d/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsScene3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

namespace {
// A function-local static is built on first use, so callers don't depend on the order in which
// static objects start.
Vector3& gravityValue() {
    static Vector3 value = Physics::defaultGravity();
    return value;
}
}  // namespace

Vector3 Physics::gravity() { return gravityValue(); }
void Physics::setGravity(Vector3 value) { gravityValue() = value; }

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    bool any = false;
    for (Scene* scene : Runtime::instance().liveScenes()) {
        auto* physics = scene->findService<PhysicsScene3D>();
        RaycastHit found;
        if (!physics || !physics->raycast(ray, found, maxDistance, layerMask)) continue;
        // `hit` is written only on success. Hits at 7 and then 4 leave 4; on a tie the earlier
        // scene wins.
        if (!any || found.distance < hit.distance) hit = found;
        any = true;
    }
    return any;
}

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    return raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
