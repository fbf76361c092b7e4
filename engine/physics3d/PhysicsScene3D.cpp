/*
 * Runs a Bullet world for one scene and keeps it in line with the scene's transforms. A step
 * pushes changes made by code into Bullet, simulates, writes the poses of moving bodies back,
 * moves the cloth, and then compares the touching pairs with those of the step before to raise
 * enter, stay and exit callbacks. A solid collider with an attached body becomes a child of that
 * body's compound shape, while triggers and colliders without a body get a collision object of
 * their own. Bullet holds raw pointers to the shapes, so a shape leaves its compound or the world
 * before it is deleted.
 */
#include "engine/physics3d/PhysicsScene3D.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ModuleHook.h"
#include "engine/physics3d/BulletSpace.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

using physics3d::fromBullet;
using physics3d::pose;
using physics3d::toBullet;

namespace physics3d {
// The collision objects built here have a compound as root, and its children name their Collider
// through the user pointer. An index outside the compound, such as -1, falls back to child 0. A
// body's placeholder sphere has no user pointer set, so it gives null and callers must check for
// that.
Collider* colliderAt(const btCollisionObject* object, int index) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape || !shape->isCompound()) return nullptr;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() == 0) return nullptr;
    if (index < 0 || index >= compound->getNumChildShapes()) index = 0;
    return static_cast<Collider*>(compound->getChildShape(index)->getUserPointer());
}
}  // namespace physics3d

namespace {

// Logs an exception from a callback instead of passing it on, so the remaining receivers and
// events of the step still get their turn.
template <class Fn> void guardedCall(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::logError(e.what());
    } catch (...) {
        Debug::logError("Unknown exception");
    }
}

bool nearlySame(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; }
// q and -q are the same rotation, hence the absolute value of the dot product. Turns under roughly
// a thousandth of a radian count as no change.
bool nearlySame(Quaternion a, Quaternion b) {
    return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-7f;
}

// Mask 5 has bits 0 and 2 set, so it admits layers 0 and 2 and refuses layer 1. A layer outside 0
// to 31 has no bit and passes whatever the mask; testing that first also keeps the shift within
// its defined range.
bool layerAllowed(const Collider* collider, int32_t mask) {
    const int32_t layer = collider->gameObject()->layer;
    return layer < 0 || layer > 31 || (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

// Returns a snapshot of owning pointers, so a callback may add, remove or destroy components
// without upsetting the caller's loop. The collider's own object comes first, then the body's
// object if it is a different one, which keeps components from being told twice.
std::vector<std::shared_ptr<Component>> receiversOf(Collider* collider) {
    std::vector<std::shared_ptr<Component>> out;
    auto add = [&](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        for (auto& c : go->components()) {
            if (!c->isDestroyed() && c->enabled()) out.push_back(c);
        }
    };
    add(collider->gameObject());
    if (Rigidbody* body = collider->attachedRigidbody(); body && body->gameObject() != collider->gameObject()) {
        add(body->gameObject());
    }
    return out;
}

bool isDynamic(const Collider* c) {
    Rigidbody* body = c->attachedRigidbody();
    return body && !body->isKinematic() && !c->isTrigger();
}

}  // namespace

PhysicsScene3D::PhysicsScene3D() : _impl(std::make_unique<Impl>()) {
    _impl->gravity = Physics::gravity();
    _impl->world.setGravity(toBullet(_impl->gravity));
    _impl->softInfo.m_gravity = toBullet(_impl->gravity);
    // Soft bodies work from this info block rather than from the world, so it needs its own
    // gravity and pointers to the same broadphase and dispatcher. The sparse distance field has to
    // be initialised before a soft body uses it.
    _impl->softInfo.m_broadphase = &_impl->broadphase;
    _impl->softInfo.m_dispatcher = &_impl->dispatcher;
    _impl->softInfo.m_sparsesdf.Initialize();
}

PhysicsScene3D::~PhysicsScene3D() {
    // Colliders go first, while the compounds that hold their shapes still exist.
    for (Collider* c : std::vector(_impl->colliders)) dropCollider(c);
    // Must come before the bodies are detached: detach(body) syncs child colliders whose _scene is
    // still this one, and would build new objects in a world that is being torn down.
    for (Collider* c : _impl->colliders) c->_scene = nullptr;
    // detach erases from the list being walked, so this loop and the next go over copies.
    for (Cloth* cloth : std::vector(_impl->cloths)) detach(cloth);
    for (Rigidbody* body : std::vector(_impl->bodies)) detach(body);
}

PhysicsScene3D* PhysicsScene3D::of(const GameObject* object) {
    if (!object || !object->scene() || !object->scene()->isLive()) return nullptr;
    // The hook's functions capture nothing and look the scenes up at each call, so they hold no
    // pointer to a scene that may have ended.
    ensureModuleHook(Phase::Physics, "engine.physics3d", [] {
        for (Scene* scene : Runtime::instance().liveScenes()) {
            if (auto* physics = scene->findService<PhysicsScene3D>()) {
                physics->step(static_cast<float>(Runtime::fixedDeltaTime()));
            }
        }
    }, [] {
        // Bodies move at every step while a scene has a world.
        const auto scenes = Runtime::instance().liveScenes();
        return std::any_of(scenes.begin(), scenes.end(), [](Scene* scene) { return scene->findService<PhysicsScene3D>() != nullptr; });
    });
    return &object->scene()->service<PhysicsScene3D>();
}

// ---- bodies ----

void PhysicsScene3D::attach(Rigidbody* body) {
    if (std::find(_impl->bodies.begin(), _impl->bodies.end(), body) == _impl->bodies.end()) {
        _impl->bodies.push_back(body);
    }
    // Attaching again is harmless: the list entry and the Bullet body are both made once.
    if (body->_body) return;
    auto& parts = _impl->parts[body];
    parts.shape = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body->_mass, nullptr, parts.shape.get());
    parts.body = std::make_unique<btRigidBody>(info);
    parts.body->setUserPointer(body);
    // Without this flag addRigidBody would overwrite the body's gravity with the world's, and
    // _useGravity would have no effect.
    parts.body->setFlags(parts.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    Transform* t = body->transform();
    parts.body->setWorldTransform(pose(t->position(), t->rotation()));
    // Records the pose Bullet starts from, so that the next syncBody doesn't take it for a move
    // made by code.
    body->_writtenPosition = t->position();
    body->_writtenRotation = t->rotation();
    body->_body = parts.body.get();
    body->_scene = this;
    body->_shapeDirty = true;
    _impl->world.addRigidBody(parts.body.get());
    body->applySettings();
    // Brings back the velocity saved by detach or set before there was a body. rebuildBodyShape
    // below runs applySettings again, which clears frozen axes and stops a kinematic body.
    parts.body->setLinearVelocity(toBullet(body->_pendingVelocity));
    parts.body->setAngularVelocity(toBullet(body->_pendingAngularVelocity));
    // Colliders that came first stand in the world as static objects. syncCollider accepts a
    // carrier only once its _body and _scene are set, so they can move over to this body now and
    // not earlier.
    for (Collider* c : body->gameObject()->getComponentsInChildren<Collider>()) {
        if (c->_scene == this) syncCollider(c);
    }
    rebuildBodyShape(body);
}

void PhysicsScene3D::detach(Rigidbody* body) {
    std::erase(_impl->bodies, body);
    auto found = _impl->parts.find(body);
    if (found == _impl->parts.end()) return;
    // Saved so that disabling and enabling the component again keeps the motion.
    body->_pendingVelocity = fromBullet(found->second.body->getLinearVelocity());
    body->_pendingAngularVelocity = fromBullet(found->second.body->getAngularVelocity());
    // Carried shapes must leave before the erase below frees the compound that refers to them.
    for (Collider* c : _impl->colliders) {
        if (c->_carrier == body) dropCollider(c);
    }
    _impl->world.removeRigidBody(found->second.body.get());
    _impl->parts.erase(found);
    body->_body = nullptr;
    body->_scene = nullptr;
    // With _body cleared, syncCollider no longer finds a carrier here, so the active solid
    // colliders come back as static objects.
    for (Collider* c : body->gameObject()->getComponentsInChildren<Collider>()) {
        if (c->_scene == this) syncCollider(c);
    }
}

void PhysicsScene3D::rebuildBodyShape(Rigidbody* body) {
    auto found = _impl->parts.find(body);
    if (found == _impl->parts.end()) return;
    body->_shapeDirty = false;
    btCompoundShape* compound = found->second.shape.get();
    btRigidBody* rb = found->second.body.get();
    // The body leaves the world while its children change, so Bullet drops the broadphase entry
    // and contacts of the old shape and makes new ones on return.
    _impl->world.removeRigidBody(rb);
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    const btTransform bodyPose = rb->getWorldTransform();
    for (Collider* c : _impl->colliders) {
        if (c->_carrier != body || !c->_shape) continue;
        Transform* t = c->transform();
        btTransform childWorld = pose(t->transformPoint(c->localCenter()), t->rotation());
        // Child poses are relative to the body: with an unrotated body at (10, 0, 0), a collider
        // centred at (12, 1, 0) becomes a child at (2, 1, 0).
        compound->addChildShape(bodyPose.inverse() * childWorld, c->_shape);
    }
    // Cleared at each rebuild, so a body that had no solid collider starts to collide once it gets
    // one.
    int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A body without solid colliders still needs a shape to have bounds and inertia, so it gets a
    // sphere that pushes nothing. The body's parts own the sphere, and dropCollider doesn't touch
    // it.
    if (compound->getNumChildShapes() == 0) {
        auto& placeholder = found->second.placeholder;
        if (!placeholder) placeholder = std::make_unique<btSphereShape>(btScalar(0.5));
        compound->addChildShape(btTransform::getIdentity(), placeholder.get());
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    rb->setCollisionFlags(flags);
    body->applySettings();  // mass and inertia follow the new shape
    // Added back after the settings, because Bullet picks the filter group and mask from the
    // static and kinematic flags at this moment.
    _impl->world.addRigidBody(rb);
}

void PhysicsScene3D::syncBody(Rigidbody* body) {
    if (!body->_body) return;
    if (body->_shapeDirty) rebuildBodyShape(body);
    // Compared first, because setting gravity also wakes the body: doing it at every sync would
    // keep resting bodies from falling asleep. This is how bodies pick up a change of the global
    // gravity.
    if (!nearlySame(fromBullet(body->_body->getGravity()), body->_useGravity ? _impl->gravity : Vector3{})) {
        body->_body->setGravity(toBullet(body->_useGravity ? _impl->gravity : Vector3{}));
        body->_body->activate(true);
    }
    Transform* t = body->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // The written pose is the last one that Bullet and the transform agreed on. A difference
    // therefore means that code moved the object, not the simulation.
    if (nearlySame(position, body->_writtenPosition) && nearlySame(rotation, body->_writtenRotation)) return;
    // Code moved the object: the body follows.
    body->_body->setWorldTransform(pose(position, rotation));
    // Both transforms get the new pose, so the move is a jump and Bullet sees no distance
    // travelled between them.
    body->_body->setInterpolationWorldTransform(body->_body->getWorldTransform());
    body->_body->activate(true);
    body->_writtenPosition = position;
    body->_writtenRotation = rotation;
}

void PhysicsScene3D::writeBack(Rigidbody* body) {
    // Code owns the pose of a kinematic body, and a sleeping one has not moved, so neither is
    // written.
    if (!body->_body || body->_isKinematic || !body->_body->isActive()) return;
    Transform* t = body->transform();
    const btTransform& p = body->_body->getWorldTransform();
    t->setPosition(fromBullet(p.getOrigin()));
    t->setRotation(physics3d::fromBullet(p.getRotation()));
    // Read back from the transform instead of copied from Bullet, since setting a world pose under
    // a parent may round it. syncBody compares against what the transform returns.
    body->_writtenPosition = t->position();
    body->_writtenRotation = t->rotation();
}

// ---- colliders ----

void PhysicsScene3D::attach(Collider* collider) {
    // A collider that isn't active stays in the list without a shape; a later sync builds it once
    // it is active.
    if (std::find(_impl->colliders.begin(), _impl->colliders.end(), collider) == _impl->colliders.end()) {
        _impl->colliders.push_back(collider);
    }
    collider->_scene = this;
    syncCollider(collider);
}

void PhysicsScene3D::detach(Collider* collider) {
    dropCollider(collider);
    std::erase(_impl->colliders, collider);
    collider->_scene = nullptr;
}

// Frees what syncCollider built but leaves the collider registered, so the next sync can build it
// again. Calling it with nothing built does no harm.
void PhysicsScene3D::dropCollider(Collider* collider) {
    if (collider->_carrier) {
        collider->_carrier->_shapeDirty = true;
        // The compound must not keep a shape that is about to go.
        auto found = _impl->parts.find(collider->_carrier);
        if (found != _impl->parts.end() && collider->_shape) found->second.shape->removeChildShape(collider->_shape);
    }
    if (collider->_object) {
        _impl->world.removeCollisionObject(collider->_object);
        // This is the wrapper compound, which doesn't own its child; the child shape is deleted
        // separately below.
        delete collider->_object->getCollisionShape();
        delete collider->_object;
    }
    delete collider->_shape;
    collider->_shape = nullptr;
    collider->_object = nullptr;
    collider->_carrier = nullptr;
}

void PhysicsScene3D::syncCollider(Collider* collider) {
    if (!collider->isActiveAndEnabled()) return;
    // Triggers aren't carried even when a body is attached. They keep their own object, which
    // follows the transform here.
    Rigidbody* carrier = collider->_isTrigger ? nullptr : collider->attachedRigidbody();
    // A body that has not joined this world yet can't carry. The collider stands as a static
    // object until attach(body) syncs it again.
    if (carrier && (!carrier->_body || carrier->_scene != this)) carrier = nullptr;
    Transform* t = collider->transform();
    const Vector3 scale = t->lossyScale();
    // The scale is built into the shape, so a new scale means a new shape, just as a new carrier
    // does.
    const bool fresh = !collider->_shape || collider->_carrier != carrier || !nearlySame(scale, collider->_builtScale);
    if (fresh) {
        dropCollider(collider);
        collider->_shape = collider->makeShape(scale);
        collider->_shape->setUserPointer(collider);
        collider->_builtScale = scale;
        collider->_carrier = carrier;
        if (carrier) {
            // The shape enters the compound when syncBody finds the dirty mark. That is why
            // colliders are synced before bodies in step and raycast.
            carrier->_shapeDirty = true;
            return;
        }
        auto* compound = new btCompoundShape();
        // The object's pose holds no scale, so the centre is scaled by hand: scale (2, 1, 1) and
        // centre (0.5, 0, 0) give an offset of (1, 0, 0).
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(Vector3::scale(scale, collider->localCenter()))),
                                collider->_shape);
        collider->_object = new btCollisionObject();
        collider->_object->setCollisionShape(compound);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        int group = btBroadphaseProxy::StaticFilter;
        // The XOR takes the static bit out of the mask, so static colliders aren't paired with one
        // another.
        int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        if (collider->_isTrigger) {
            // A trigger meets everything, also colliders that only code moves.
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            group = btBroadphaseProxy::DefaultFilter;
            mask = btBroadphaseProxy::AllFilter;
            // Bullet skips a pair in which both objects are inactive. A trigger that stays active
            // goes on meeting sleeping bodies.
            collider->_object->setActivationState(DISABLE_DEACTIVATION);
        }
        collider->_object->setCollisionFlags(flags);
        collider->_object->setWorldTransform(pose(t->position(), t->rotation()));
        collider->_writtenPosition = t->position();
        collider->_writtenRotation = t->rotation();
        _impl->world.addCollisionObject(collider->_object, group, mask);
        return;
    }
    if (collider->_object) {
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (nearlySame(position, collider->_writtenPosition) && nearlySame(rotation, collider->_writtenRotation)) return;
        collider->_object->setWorldTransform(pose(position, rotation));
        collider->_writtenPosition = position;
        collider->_writtenRotation = rotation;
    }
}

// ---- stepping ----

void PhysicsScene3D::step(float seconds) {
    const Vector3 g = Physics::gravity();
    // The bodies follow in syncBody, as each carries its own gravity; the cloth reads the info
    // block.
    if (!nearlySame(g, _impl->gravity)) {
        _impl->gravity = g;
        _impl->softInfo.m_gravity = toBullet(g);
    }
    for (Collider* c : std::vector(_impl->colliders)) syncCollider(c);
    for (Rigidbody* body : std::vector(_impl->bodies)) syncBody(body);
    // Taken before the solver changes them. A ball that lands at 5 units per second may already be
    // at rest after the step, and the callbacks need the speed of the impact.
    _impl->velocityBefore.clear();
    for (auto& [owner, parts] : _impl->parts) {
        _impl->velocityBefore[parts.body.get()] = fromBullet(parts.body->getLinearVelocity());
    }
    // With zero substeps Bullet advances by exactly `seconds` in one go, without saving up time or
    // interpolating.
    _impl->world.stepSimulation(seconds, 0, seconds);
    for (Rigidbody* body : std::vector(_impl->bodies)) writeBack(body);
    // Cloth comes after the write-back, so its pinned ring and spheres use this step's poses.
    // Events come last, so callbacks see the finished step.
    for (Cloth* cloth : std::vector(_impl->cloths)) stepCloth(cloth, seconds);
    findContacts();
    dispatchEvents();
}

// Collects the pairs that touch now, keyed by collider pair, and queues events from the difference
// to _impl->touching. No callback runs here.
void PhysicsScene3D::findContacts() {
    std::map<Impl::PairKey, Impl::Contact> now;
    const int manifolds = _impl->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = _impl->dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* objectA = m->getBody0();
        const btCollisionObject* objectB = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& point = m->getContactPoint(j);
            // Bullet keeps points that are close but apart. A gap of 0.02 is skipped; a distance
            // of -0.01, which is an overlap, counts.
            if (point.getDistance() > 1e-3f) continue;
            Collider* a = physics3d::colliderAt(objectA, point.m_index0);
            Collider* b = physics3d::colliderAt(objectB, point.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // Solid contacts count only where something moves by physics.
            if (!trigger && !isDynamic(a) && !isDynamic(b)) continue;
            // Ordering the key by address puts a pair in one entry whichever way round Bullet
            // reports it.
            const bool swapped = a > b;
            Impl::PairKey key = swapped ? Impl::PairKey{b, a} : Impl::PairKey{a, b};
            auto [entry, added] = now.try_emplace(key);
            Impl::Contact& contact = entry->second;
            // A pair can have many points. The first sets the pair's data, and later ones only add
            // to contact.points.
            if (added) {
                contact.trigger = trigger;
                contact.a = const_cast<Collider*>(key.first);
                contact.b = const_cast<Collider*>(key.second);
                auto velocity = [&](const btCollisionObject* o) {
                    auto before = _impl->velocityBefore.find(o);
                    // Static colliders and triggers have no entry and count as standing still.
                    return before != _impl->velocityBefore.end() ? before->second : Vector3{};
                };
                const Vector3 va = velocity(swapped ? objectB : objectA);
                const Vector3 vb = velocity(swapped ? objectA : objectB);
                contact.relativeVelocity = va - vb;
            }
            // Bullet's normal points from B towards A.
            Vector3 normal = fromBullet(point.m_normalWorldOnB);
            // After a swap contact.a is Bullet's B, so the normal is turned to point from
            // contact.b towards contact.a again.
            if (swapped) normal = -normal;
            contact.points.push_back({fromBullet(point.getPositionWorldOnB()), normal});
        }
    }
    for (auto& [key, contact] : now) {
        auto old = _impl->touching.find(key);
        // If a collider became a trigger, or stopped being one, while touching, the pair gets an
        // exit of the old kind and an enter of the new.
        const bool kept = old != _impl->touching.end() && old->second.trigger == contact.trigger;
        if (old != _impl->touching.end() && !kept) _impl->events.push_back({Impl::EventKind::Exit, old->second});
        for (Collider* c : {contact.a, contact.b}) {
            // Owning pointers keep the raw a and b valid until the exit event has been sent, even
            // if the objects are destroyed in between. They must be in place before the contact is
            // copied into the event.
            contact.keep.push_back(c->shared_from_this());
            contact.keep.push_back(c->gameObject()->shared_from_this());
        }
        _impl->events.push_back({kept ? Impl::EventKind::Stay : Impl::EventKind::Enter, contact});
    }
    for (auto& [key, contact] : _impl->touching) {
        if (!now.count(key)) _impl->events.push_back({Impl::EventKind::Exit, contact});
    }
    _impl->touching = std::move(now);
}

void PhysicsScene3D::dispatchEvents() {
    // The queue is moved out first, so the loop works on a list that callbacks can't change.
    auto events = std::move(_impl->events);
    _impl->events.clear();
    for (auto& event : events) {
        const Impl::Contact& contact = event.contact;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? contact.a : contact.b;
            Collider* other = side == 0 ? contact.b : contact.a;
            // A destroyed side isn't told, but the other side still hears about it. Checked for
            // each side, since an earlier callback may have destroyed the object.
            if (self->isDestroyed() || self->gameObject()->isDestroyed()) continue;
            if (contact.trigger) {
                for (auto& c : receiversOf(self)) {
                    guardedCall([&] {
                        switch (event.kind) {
                            case Impl::EventKind::Enter: c->OnTriggerEnter(other); break;
                            case Impl::EventKind::Stay: c->OnTriggerStay(other); break;
                            case Impl::EventKind::Exit: c->OnTriggerExit(other); break;
                        }
                    });
                }
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->isDestroyed() ? nullptr : other->attachedRigidbody();
            // The contact is stored as seen from a. For b the velocity and the normals change
            // sign, so a normal of (0, 1, 0) for a is (0, -1, 0) for b.
            collision.relativeVelocity = side == 0 ? contact.relativeVelocity : -contact.relativeVelocity;
            if (event.kind != Impl::EventKind::Exit) {
                for (const ContactPoint& p : contact.points) {
                    collision.contacts.push_back({p.point, side == 0 ? p.normal : -p.normal});
                }
            }
            for (auto& c : receiversOf(self)) {
                guardedCall([&] {
                    switch (event.kind) {
                        case Impl::EventKind::Enter: c->OnCollisionEnter(collision); break;
                        case Impl::EventKind::Stay: c->OnCollisionStay(collision); break;
                        case Impl::EventKind::Exit: c->OnCollisionExit(collision); break;
                    }
                });
            }
        }
    }
}

// ---- queries ----

bool PhysicsScene3D::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    // Code may have moved, added or scaled objects since the last step, so the world is synced and
    // its bounds refreshed before the query.
    for (Collider* c : std::vector(_impl->colliders)) syncCollider(c);
    for (Rigidbody* body : std::vector(_impl->bodies)) syncBody(body);
    _impl->world.updateAabbs();
    const Vector3 direction = ray.direction.normalized();
    // A normalised direction has length 1, so a result below 0.5 means the direction had no usable
    // length. The negated test also refuses a NaN distance.
    if (direction.magnitude() < 0.5f || !(maxDistance > 0)) return false;
    // The end point must be finite, so the infinite default is cut to 1e6 units and nothing beyond
    // that is found.
    const float reach = std::min(maxDistance, 1e6f);
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + direction * reach);

    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        Closest(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
        int32_t mask = -1;
        Collider* found = nullptr;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            // For a compound Bullet passes the child's index in m_triangleIndex, which colliderAt
            // turns into the collider.
            const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            Collider* c = physics3d::colliderAt(result.m_collisionObject, index);
            // Returning the current fraction leaves the search as it was, so a collider on a
            // masked layer neither stops the ray nor hides what lies behind it.
            if (!c || !layerAllowed(c, mask) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            found = c;
            return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    } callback(from, to);
    callback.mask = layerMask;
    _impl->world.rayTest(from, to, callback);
    if (!callback.found) return false;
    hit.collider = callback.found;
    hit.point = fromBullet(callback.m_hitPointWorld);
    hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
    // The fraction runs along the whole ray: 0.25 of a reach of 40 is a distance of 10.
    hit.distance = static_cast<float>(callback.m_closestHitFraction) * reach;
    return true;
}

// ---- cloth ----

void PhysicsScene3D::attach(Cloth* cloth) {
    if (std::find(_impl->cloths.begin(), _impl->cloths.end(), cloth) == _impl->cloths.end()) {
        _impl->cloths.push_back(cloth);
    }
    cloth->_scene = this;
    if (cloth->_softBody) return;
    const int32_t segments = std::max(cloth->segments, 3);
    const int32_t rings = std::max(cloth->rings, 2);
    // The raised counts are stored back, because stepCloth uses cloth->segments to find the pinned
    // nodes.
    cloth->segments = segments;
    cloth->rings = rings;
    std::vector<btVector3> positions;
    std::vector<btScalar> masses;
    Transform* t = cloth->transform();
    for (Vector3 local : cloth->restPositions()) {
        positions.push_back(toBullet(t->transformPoint(local)));
        // Mass 0 pins a node. The position is already counted here, so with 8 segments nodes 0 to
        // 7 are pinned and node 8 is the first to move.
        masses.push_back(positions.size() <= static_cast<size_t>(segments) ? 0 : 1);
    }
    // The soft body isn't added to the world; stepCloth drives it by hand, so stepSimulation
    // leaves it alone.
    auto* soft = new btSoftBody(&_impl->softInfo, static_cast<int>(positions.size()), positions.data(), masses.data());
    for (auto [i, j] : cloth->links()) soft->appendLink(i, j);
    // Bullet divides by the link stiffness, so it must stay above zero.
    soft->m_materials[0]->m_kLST = std::clamp(cloth->stiffness, 0.01f, 1.0f);
    soft->m_cfg.kDP = std::clamp(cloth->damping, 0.0f, 1.0f);
    soft->m_cfg.piterations = 8;
    cloth->_softBody = soft;
}

void PhysicsScene3D::detach(Cloth* cloth) {
    std::erase(_impl->cloths, cloth);
    delete cloth->_softBody;
    cloth->_softBody = nullptr;
    cloth->_scene = nullptr;
}

void PhysicsScene3D::stepCloth(Cloth* cloth, float seconds) {
    btSoftBody* soft = cloth->_softBody;
    if (!soft || !cloth->isActiveAndEnabled()) return;
    // The pinned ring goes where the object is.
    Transform* t = cloth->transform();
    const auto rest = cloth->restPositions();
    for (int32_t i = 0; i < cloth->segments && i < soft->m_nodes.size(); ++i) {
        btSoftBody::Node& n = soft->m_nodes[i];
        // The current and previous positions are set together, so moving the pin isn't taken for
        // velocity.
        n.m_x = n.m_q = toBullet(t->transformPoint(rest[static_cast<size_t>(i)]));
        n.m_v.setZero();
    }
    // These calls depend on their order: forces move the nodes, the links pull them back, and the
    // result is then completed.
    soft->predictMotion(seconds);
    soft->solveConstraints();
    soft->integrateMotion();

    // The world doesn't know the cloth, so spheres push nodes out here. They act one after
    // another, and where two overlap the later one decides.
    for (const ClothSphereColliderPair& pair : cloth->sphereColliders) {
        for (SphereCollider* sphere : {pair.first.get(), pair.second.get()}) {
            if (!sphere || !sphere->isActiveAndEnabled()) continue;
            const btVector3 center = toBullet(sphere->worldCenter());
            const btScalar radius = sphere->worldRadius();
            for (int i = 0; i < soft->m_nodes.size(); ++i) {
                btSoftBody::Node& n = soft->m_nodes[i];
                // Zero inverse mass marks a pinned node, which must stay with the object.
                if (n.m_im <= 0) continue;
                btVector3 d = n.m_x - center;
                const btScalar length = d.length();
                if (length >= radius) continue;
                // A node at the very centre has no direction to leave by, so it goes straight
                // down. Otherwise, with radius 1, a node 0.4 from the centre moves out to 1 along
                // the same line.
                const btVector3 normal = length > 1e-6f ? d / length : btVector3(0, -1, 0);
                n.m_x = center + normal * radius;
                const btScalar inward = n.m_v.dot(normal);
                // Removes the inward part and keeps the sliding: with normal (1, 0, 0), velocity
                // (-3, 2, 0) becomes (0, 2, 0).
                if (inward < 0) n.m_v -= normal * inward;
            }
        }
    }
}

}  // namespace engine
