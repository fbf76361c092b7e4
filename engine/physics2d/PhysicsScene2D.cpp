/*
 * Runs Box2D for one scene in two worlds: index 0 for scene objects and index 1 for objects under
 * a RectTransform, whose lengths are divided by kCanvasUnitsPerBox2DUnit. Components register
 * through attach and leave through detach, and the Box2D handles they carry are filled and cleared
 * here. A step copies changed transforms, colliders and joints into Box2D, steps both worlds,
 * writes poses back and then delivers the contact events queued by the listener. Callbacks
 * therefore run after the worlds have finished stepping, when bodies and fixtures may be changed
 * again.
 */
#include "engine/physics2d/PhysicsScene2D.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ModuleHook.h"
#include "engine/physics2d/Box2DSpace.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonPieces.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace physics2d {

// Walks the whole parent chain and keeps the last RectTransform met, so nested interface objects
// share the topmost one as root. An object with none keeps the default Space.
Space spaceOf(const GameObject* object) {
    Space space;
    Transform* top = nullptr;
    for (Transform* t = object->transform(); t; t = t->parent()) {
        if (dynamic_cast<RectTransform*>(t)) top = t;
    }
    if (top) {
        space.index = 1;
        space.root = top;
        space.unitsPerMeter = kCanvasUnitsPerBox2DUnit;
    }
    return space;
}

b2Vec2 Space::toBox2D(Vector3 world) const {
    Vector3 p = root ? root->inverseTransformPoint(world) : world;
    return {p.x / unitsPerMeter, p.y / unitsPerMeter};
}

Vector3 Space::toWorld(b2Vec2 point, float worldZ) const {
    if (!root) return {point.x, point.y, worldZ};
    // Box2D has no depth, so the wanted world z is turned into a local z first. The point comes
    // back at that depth as long as the root is turned about z only.
    Vector3 local = root->inverseTransformPoint({0, 0, worldZ});
    return root->transformPoint({point.x * unitsPerMeter, point.y * unitsPerMeter, local.z});
}

float Space::angleOf(const Transform* transform) const {
    Quaternion q = transform->rotation();
    // Taking out the root's rotation makes the angle relative to the canvas, so turning the canvas
    // itself does not turn its bodies in Box2D.
    if (root) q = root->rotation().inverse() * q;
    return q.eulerAngles().z * math::Deg2Rad;
}

void Space::setPose(Transform* transform, b2Vec2 point, float angle) const {
    transform->setPosition(toWorld(point, transform->position().z));
    Quaternion relative = transform->rotation();
    if (root) relative = root->rotation().inverse() * relative;
    // Only the z angle comes from Box2D. The x and y angles are read from the transform and put
    // back, so a tilted object keeps its tilt.
    Vector3 e = relative.eulerAngles();
    Quaternion turned = Quaternion::euler(e.x, e.y, angle * math::Rad2Deg);
    transform->setRotation(root ? root->rotation() * turned : turned);
}

}  // namespace physics2d

namespace {

using physics2d::Space;
using physics2d::spaceOf;

// An exception from one callback is logged and stops here, so the remaining receivers and events
// are still served.
template <class Fn> void guardedCall(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::logError(e.what());
    } catch (...) {
        Debug::logError("Unknown exception");
    }
}

bool layerAllowed(const Collider2D* collider, int32_t mask) {
    const int32_t layer = collider->gameObject()->layer;
    // A layer outside 0 to 31 has no bit in the mask and is let through, which also avoids an
    // undefined shift. A mask of 5 admits layers 0 and 2 of those that have a bit.
    return layer < 0 || layer > 31 || (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

// The components that hear about a collider's contacts: those on its object and, when the body is
// on another object, those on the body's object.
std::vector<std::shared_ptr<Component>> receiversOf(Collider2D* collider) {
    // Shared pointers in a separate list keep the receivers alive and the loop valid while their
    // callbacks add, remove or destroy components.
    std::vector<std::shared_ptr<Component>> out;
    auto add = [&](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        for (auto& c : go->components()) {
            if (!c->isDestroyed() && c->enabled()) out.push_back(c);
        }
    };
    add(collider->gameObject());
    if (Rigidbody2D* body = collider->attachedRigidbody(); body && body->gameObject() != collider->gameObject()) {
        add(body->gameObject());
    }
    return out;
}

bool nearlySame(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; }
bool nearlySame(Quaternion a, Quaternion b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, hence the absolute value. Turns of up to a few hundredths of
    // a degree count as no change.
    return std::fabs(dot) > 1 - 1e-7f;
}

}  // namespace

// ---- contacts ----

b2World& PhysicsScene2D::Impl::world(int index) { return *worlds[index].world; }

PhysicsScene2D::Impl::Event PhysicsScene2D::Impl::makeEvent(EventKind kind, bool trigger, const Collider2D* a,
                                                            const Collider2D* b) {
    Event event;
    event.kind = kind;
    event.trigger = trigger;
    event.a = const_cast<Collider2D*>(a);
    event.b = const_cast<Collider2D*>(b);
    // The event shares ownership of both colliders and their objects, so its raw pointers stay
    // valid until delivery even if a callback destroys one of them. Both colliders must already be
    // held by a shared_ptr.
    for (const Collider2D* c : {a, b}) {
        event.keep.push_back(const_cast<Collider2D*>(c)->shared_from_this());
        if (c->gameObject()) event.keep.push_back(c->gameObject()->shared_from_this());
    }
    return event;
}

// Box2D calls this during Step, while the world is locked, so it only counts and queues.
void PhysicsScene2D::Impl::BeginContact(b2Contact* contact) {
    Collider2D* a = physics2d::colliderOf(contact->GetFixtureA());
    Collider2D* b = physics2d::colliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Ordering by address makes A-B and B-A the same key. When swapped, Box2D's normal and the
    // velocity difference run from the key's second collider to its first and are negated below.
    bool swapped = a > b;
    PairKey key = swapped ? PairKey{b, a} : PairKey{a, b};
    Pair& pair = pairs[key];
    // A collider can have several fixtures, so this counts touching fixture pairs and only the
    // first makes an Enter. If two pieces of a polygon touch the same box, the count goes 1, 2 and
    // one event is queued.
    if (++pair.touching > 1) return;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Holds back the Stay event in the step that already sends Enter.
    pair.enteredThisStep = true;
    pair.a = key.first;
    pair.b = key.second;

    Event event = makeEvent(EventKind::Enter, pair.trigger, key.first, key.second);
    if (!pair.trigger) {
        const Space space = spaceOf(a->gameObject());
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int32 count = contact->GetManifold()->pointCount;
        b2Vec2 normal = swapped ? -manifold.normal : manifold.normal;  // from the key's a to its b
        for (int32 i = 0; i < count; ++i) {
            Vector2 p = space.vectorFromBox2D(manifold.points[i]);
            event.contacts.push_back({p, {normal.x, normal.y}});
        }
        b2Body* bodyA = contact->GetFixtureA()->GetBody();
        b2Body* bodyB = contact->GetFixtureB()->GetBody();
        // These are the velocities of the centres of mass; what spin adds at the contact point is
        // not included.
        b2Vec2 relative = bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity();
        if (swapped) relative = -relative;
        event.relativeVelocity = space.vectorFromBox2D(relative);
    }
    events.push_back(std::move(event));
}

// Box2D also calls this when a fixture with a touching contact is destroyed, so a collider removed
// outside a step still queues an Exit for the next dispatch.
void PhysicsScene2D::Impl::EndContact(b2Contact* contact) {
    Collider2D* a = physics2d::colliderOf(contact->GetFixtureA());
    Collider2D* b = physics2d::colliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    PairKey key = a > b ? PairKey{b, a} : PairKey{a, b};
    auto found = pairs.find(key);
    if (found == pairs.end()) return;
    // The pair ends only when its last touching fixture pair parts: with a count of 2, the first
    // call leaves 1 and sends nothing.
    if (--found->second.touching > 0) return;
    events.push_back(makeEvent(EventKind::Exit, found->second.trigger, key.first, key.second));
    pairs.erase(found);
}

// ---- the scene's physics ----

PhysicsScene2D::PhysicsScene2D() : _impl(std::make_unique<Impl>()) {
    const Vector2 g = _impl->gravity = Physics2D::gravity();
    for (auto& w : _impl->worlds) {
        // Gravity is given in the units of each world's objects, so for the canvas world it must
        // be divided down to Box2D units.
        const float units = &w == &_impl->worlds[0] ? 1 : physics2d::kCanvasUnitsPerBox2DUnit;
        w.world = std::make_unique<b2World>(b2Vec2(g.x / units, g.y / units));
        w.world->SetContactListener(_impl.get());
        b2BodyDef def;
        // A default b2BodyDef is a static body at the origin with no turn. Hinges without a
        // connected body use it as their body B.
        w.ground = w.world->CreateBody(&def);
    }
}

PhysicsScene2D::~PhysicsScene2D() {
    // Components that outlive the scene's physics (moved to another scene) forget their handles.
    for (Rigidbody2D* body : _impl->bodies) {
        // Handles are cleared rather than destroyed one by one, because the worlds free their own
        // bodies, fixtures and joints.
        body->_body = nullptr;
        body->_scene = nullptr;
    }
    for (Collider2D* collider : _impl->colliders) {
        collider->_body = collider->_ownBody = nullptr;
        collider->_fixtures.clear();
        collider->_scene = nullptr;
    }
    for (HingeJoint2D* joint : _impl->joints) {
        joint->_joint = nullptr;
        joint->_jointBodyA = joint->_jointBodyB = nullptr;
        joint->_scene = nullptr;
    }
    for (auto& w : _impl->worlds) w.world->SetContactListener(nullptr);
}

// Returns null for an object that is not in a live scene, so callers must check. The hook steps
// the physics of each live scene that has one by the fixed time step, and its second function
// tells whether there is such a scene.
PhysicsScene2D* PhysicsScene2D::of(const GameObject* object) {
    if (!object || !object->scene() || !object->scene()->isLive()) return nullptr;
    ensureModuleHook(Phase::Physics, "engine.physics2d", [] {
        for (Scene* scene : Runtime::instance().liveScenes()) {
            if (auto* physics = scene->findService<PhysicsScene2D>()) {
                physics->step(static_cast<float>(Runtime::fixedDeltaTime()));
            }
        }
    }, [] {
        // Bodies move at every step while a scene has a world.
        const auto scenes = Runtime::instance().liveScenes();
        return std::any_of(scenes.begin(), scenes.end(), [](Scene* scene) { return scene->findService<PhysicsScene2D>() != nullptr; });
    });
    return &object->scene()->service<PhysicsScene2D>();
}

int32_t PhysicsScene2D::bodyCount() const {
    // Leaves out the two ground bodies. Static bodies made for colliders without a Rigidbody2D are
    // counted.
    return _impl->worlds[0].world->GetBodyCount() + _impl->worlds[1].world->GetBodyCount() - 2;
}

// Needs seconds above zero, as kinematic moves divide by it.
void PhysicsScene2D::step(float seconds) {
    const Vector2 g = Physics2D::gravity();
    if (!(g == _impl->gravity)) {
        _impl->gravity = g;
        for (int i = 0; i < 2; ++i) {
            const float units = i == 0 ? 1 : physics2d::kCanvasUnitsPerBox2DUnit;
            _impl->world(i).SetGravity({g.x / units, g.y / units});
        }
        // Bodies resting under the old gravity must feel the new one.
        for (Rigidbody2D* body : _impl->bodies) {
            if (body->_body) body->_body->SetAwake(true);
        }
    }
    // Bodies go first because fixtures and joint anchors are worked out in the body's frame, and a
    // stale pose would misplace them. The loops run over copies, so a list that changes during a
    // sync does not break them.
    for (Rigidbody2D* body : std::vector(_impl->bodies)) syncBody(body);
    for (Collider2D* collider : std::vector(_impl->colliders)) syncCollider(collider);
    for (HingeJoint2D* joint : std::vector(_impl->joints)) syncJoint(joint);

    // Kinematic moves last one step: their velocity is put back afterwards.
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> moved;
    for (Rigidbody2D* body : _impl->bodies) {
        if (!body->_hasMoveTarget || !body->_body) continue;
        // A move target is used once; without a new one the body goes on by its own velocity.
        body->_hasMoveTarget = false;
        const Space space = spaceOf(body->gameObject());
        b2Vec2 target = space.vectorToBox2D(body->_moveTarget);
        // Box2D moves a body at most two units a step; a longer move is a jump.
        if (body->_bodyType == RigidbodyType2D::Kinematic && (target - body->_body->GetPosition()).Length() < 1.9f) {
            moved.emplace_back(body, body->_body->GetLinearVelocity());
            // This speed covers the gap in exactly one step, so the body pushes what it meets: 0.5
            // units in 0.02 s needs 25 units per second.
            body->_body->SetLinearVelocity((1.0f / seconds) * (target - body->_body->GetPosition()));
        } else {
            // Bodies that are not kinematic are placed here whatever the distance. They keep their
            // velocity and do not sweep through what lies between.
            body->_body->SetTransform(target, body->_body->GetAngle());
        }
    }

    // Eight velocity and three position iterations for each world.
    for (int i = 0; i < 2; ++i) _impl->world(i).Step(seconds, 8, 3);
    for (auto& [body, velocity] : moved) {
        if (body->_body) body->_body->SetLinearVelocity(velocity);
    }
    // Poses are written before events go out, so callbacks read transforms that match the finished
    // step.
    for (Rigidbody2D* body : std::vector(_impl->bodies)) writeBack(body);
    dispatchEvents();
}

// Sends queued Enter and Exit events first, then Stay for pairs that were touching before this
// step, then whatever those callbacks queued. Each event goes to both colliders of the pair, a
// first.
void PhysicsScene2D::dispatchEvents() {
    auto deliver = [](const Impl::Event& event) {
        Collider2D* a = event.a;
        Collider2D* b = event.b;
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? a : b;
            Collider2D* other = side == 0 ? b : a;
            // A collider removed during the step hears nothing more, but the other side hears it leave.
            if (self->isDestroyed() || !self->gameObject() || self->gameObject()->isDestroyed()) continue;
            if (event.trigger) {
                for (auto& c : receiversOf(self)) {
                    guardedCall([&] {
                        switch (event.kind) {
                            case Impl::EventKind::Enter: c->OnTriggerEnter2D(other); break;
                            case Impl::EventKind::Stay: c->OnTriggerStay2D(other); break;
                            case Impl::EventKind::Exit: c->OnTriggerExit2D(other); break;
                        }
                    });
                }
                continue;
            }
            Collision2D collision;
            collision.collider = other;
            collision.otherCollider = self;
            // The other collider may be destroyed already and be kept in memory only by the event,
            // so its body is not asked for.
            collision.rigidbody = other->isDestroyed() ? nullptr : other->attachedRigidbody();
            collision.otherRigidbody = self->attachedRigidbody();
            // The stored velocity is b minus a, which is what a should see. With a at rest and b
            // falling at (0, -3), a gets (0, -3) and b gets (0, 3). The normals flip in the same
            // way.
            collision.relativeVelocity = side == 0 ? event.relativeVelocity : -event.relativeVelocity;
            for (const ContactPoint2D& p : event.contacts) {
                collision.contacts.push_back({p.point, side == 0 ? p.normal : -p.normal});
            }
            for (auto& c : receiversOf(self)) {
                guardedCall([&] {
                    switch (event.kind) {
                        case Impl::EventKind::Enter: c->OnCollisionEnter2D(collision); break;
                        case Impl::EventKind::Stay: c->OnCollisionStay2D(collision); break;
                        case Impl::EventKind::Exit: c->OnCollisionExit2D(collision); break;
                    }
                });
            }
        }
    };
    auto drain = [&] {
        // Callbacks may remove colliders, whose exits arrive in the same step.
        for (int round = 0; round < 16 && !_impl->events.empty(); ++round) {
            // Taking the queue out first lets callbacks add events without invalidating the loop
            // over the current ones.
            auto events = std::move(_impl->events);
            _impl->events.clear();
            for (auto& e : events) deliver(e);
        }
    };
    drain();
    std::vector<Impl::Event> stays;
    // Stay events are collected before any is delivered, because a callback that removes a
    // collider makes EndContact erase from this map.
    for (auto& [key, pair] : _impl->pairs) {
        if (pair.enteredThisStep) {
            pair.enteredThisStep = false;
            continue;
        }
        if (pair.a && pair.b) stays.push_back(Impl::makeEvent(Impl::EventKind::Stay, pair.trigger, pair.a.get(), pair.b.get()));
    }
    for (auto& e : stays) deliver(e);
    drain();
}

// ---- bodies ----

void PhysicsScene2D::attach(Rigidbody2D* body) {
    if (std::find(_impl->bodies.begin(), _impl->bodies.end(), body) == _impl->bodies.end()) {
        _impl->bodies.push_back(body);
    }
    // Attaching again is harmless to the body: it is created only when missing, though the
    // colliders below are looked at each time.
    if (!body->_body) {
        const Space space = spaceOf(body->gameObject());
        b2BodyDef def;
        def.position = space.toBox2D(body->transform()->position());
        def.angle = space.angleOf(body->transform());
        body->_body = _impl->world(space.index).CreateBody(&def);
        body->_scene = this;
        // Recording the starting pose as written keeps the next syncBody from taking it for a move
        // made by code.
        body->_writtenPosition = body->transform()->position();
        body->_writtenRotation = body->transform()->rotation();
        // Must come before the velocities: a b2BodyDef starts out static, and Box2D ignores a
        // velocity set on a static body.
        body->applySettings();
        body->_body->SetLinearVelocity(space.vectorToBox2D(body->_pendingVelocity));
        body->_body->SetAngularVelocity(body->_pendingAngularVelocity * math::Deg2Rad);
    }
    // Colliders below it now hang on it.
    for (Collider2D* collider : body->gameObject()->getComponentsInChildren<Collider2D>()) {
        if (collider->_scene == this) syncCollider(collider);
    }
}

void PhysicsScene2D::detach(Rigidbody2D* body) {
    // Taken off the list first, so dropFixtures below finds no entry for this body and does not
    // work out its mass again.
    std::erase(_impl->bodies, body);
    if (!body->_body) return;
    // Joints and fixtures go before the body, because DestroyBody frees whatever still hangs on it
    // and the components would be left with dangling handles. The joints stay registered, so a
    // later step can make them again.
    for (HingeJoint2D* joint : _impl->joints) {
        if (joint->_jointBodyA == body->_body || joint->_jointBodyB == body->_body) dropJoint(joint);
    }
    for (Collider2D* collider : _impl->colliders) {
        if (collider->_body == body->_body) dropFixtures(collider);
    }
    b2Vec2 v = body->_body->GetLinearVelocity();
    // The speeds are kept so that a body attached again goes on as it was moving.
    body->_pendingVelocity = spaceOf(body->gameObject()).vectorFromBox2D(v);
    body->_pendingAngularVelocity = body->_body->GetAngularVelocity() * math::Rad2Deg;
    body->_body->GetWorld()->DestroyBody(body->_body);
    // Must be cleared before the colliders are synced: syncCollider treats an owner without a
    // _body as no owner and gives the collider a static body of its own.
    body->_body = nullptr;
    body->_scene = nullptr;
    // Its colliders stand still where they are from now on, or hang on a body further up.
    for (Collider2D* collider : body->gameObject()->getComponentsInChildren<Collider2D>()) {
        if (collider->_scene == this) syncCollider(collider);
    }
}

void PhysicsScene2D::syncBody(Rigidbody2D* body) {
    if (!body->_body) return;
    Transform* t = body->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // The comparison is with the pose last written, not with the last frame, so tiny moves by code
    // add up until they pass the tolerance.
    if (nearlySame(position, body->_writtenPosition) && nearlySame(rotation, body->_writtenRotation)) return;
    // Code moved the object: the body follows.
    const Space space = spaceOf(body->gameObject());
    body->_body->SetTransform(space.toBox2D(position), space.angleOf(t));
    body->_body->SetAwake(true);
    body->_writtenPosition = position;
    body->_writtenRotation = rotation;
}

void PhysicsScene2D::writeBack(Rigidbody2D* body) {
    if (!body->_body || body->_bodyType == RigidbodyType2D::Static || !body->_body->IsEnabled()) return;
    // A sleeping body does not move, so its transform is left alone.
    if (!body->_body->IsAwake()) return;
    Transform* t = body->transform();
    const Space space = spaceOf(body->gameObject());
    space.setPose(t, body->_body->GetPosition(), body->_body->GetAngle());
    // Read back from the transform rather than taken from Box2D: rounding on the way through the
    // parents would otherwise look like a move by code at the next step.
    body->_writtenPosition = t->position();
    body->_writtenRotation = t->rotation();
}

// Gives the body its set mass but keeps the inertia in proportion to its shapes. If the fixtures
// sum to mass 4 and inertia 2, a _mass of 10 gives inertia 2 * 10 / 4 = 5. It must run after
// fixtures are added or removed, since Box2D then computes the mass from density again.
void PhysicsScene2D::applyMass(Rigidbody2D* body) {
    b2Body* b = body->_body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    const float mass = std::max(body->_mass, 1e-4f);
    if (data.mass > 0) {
        data.I = data.I * mass / data.mass;
    } else {
        // Without mass from fixtures, such as with edges only, the centre is the body's origin.
        // Zero inertia means that torques do not turn the body.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    b->SetMassData(&data);
}

// ---- colliders ----

void PhysicsScene2D::attach(Collider2D* collider) {
    if (std::find(_impl->colliders.begin(), _impl->colliders.end(), collider) == _impl->colliders.end()) {
        _impl->colliders.push_back(collider);
    }
    collider->_scene = this;
    syncCollider(collider);
}

void PhysicsScene2D::detach(Collider2D* collider) {
    // Must run while the collider still has its handles. Contacts that were touching queue their
    // Exit here.
    dropFixtures(collider);
    std::erase(_impl->colliders, collider);
    collider->_scene = nullptr;
}

void PhysicsScene2D::dropFixtures(Collider2D* collider) {
    if (collider->_body) {
        for (b2Fixture* f : collider->_fixtures) collider->_body->DestroyFixture(f);
        // Destroying a fixture makes Box2D work out the mass of a shared body from what is left,
        // so the set mass has to be applied again. A body of the collider's own is static and is
        // destroyed below.
        if (collider->_body != collider->_ownBody) {
            for (Rigidbody2D* body : _impl->bodies) {
                if (body->_body == collider->_body) applyMass(body);
            }
        }
    }
    collider->_fixtures.clear();
    if (collider->_ownBody) collider->_ownBody->GetWorld()->DestroyBody(collider->_ownBody);
    collider->_ownBody = nullptr;
    collider->_body = nullptr;
}

void PhysicsScene2D::syncCollider(Collider2D* collider) {
    if (!collider->isActiveAndEnabled()) return;
    Rigidbody2D* owner = collider->attachedRigidbody();
    // An owner that has no Box2D body yet, or that belongs to another scene's physics, cannot
    // carry the fixtures.
    if (owner && (!owner->_body || owner->_scene != this)) owner = nullptr;
    // A collider that hung on a Rigidbody2D has no _ownBody, so when the owner goes away wanted is
    // null, differs from _body and forces a rebuild.
    b2Body* wanted = owner ? owner->_body : collider->_ownBody;
    // Scale is baked into the shapes, so a change of scale needs new fixtures, while a move of a
    // static collider only needs SetTransform.
    const bool scaleChanged = !nearlySame(collider->transform()->lossyScale(), collider->_builtScale);
    if (!collider->_body || collider->_body != wanted || scaleChanged) {
        buildFixtures(collider, owner);
        return;
    }
    if (collider->_ownBody) {
        Transform* t = collider->transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (nearlySame(position, collider->_ownPosition) && nearlySame(rotation, collider->_ownRotation)) return;
        const Space space = spaceOf(collider->gameObject());
        collider->_ownBody->SetTransform(space.toBox2D(position), space.angleOf(t));
        collider->_ownPosition = position;
        collider->_ownRotation = rotation;
    }
}

void PhysicsScene2D::buildFixtures(Collider2D* collider, Rigidbody2D* owner) {
    // Rebuilding a touching collider ends its contacts: the pair gets an Exit, and a new Enter if
    // the next step finds it still touching.
    dropFixtures(collider);
    Transform* t = collider->transform();
    const Space space = spaceOf(collider->gameObject());
    b2Body* body = nullptr;
    if (owner) {
        body = owner->_body;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = space.toBox2D(t->position());
        def.angle = space.angleOf(t);
        body = collider->_ownBody = _impl->world(space.index).CreateBody(&def);
        collider->_ownPosition = t->position();
        collider->_ownRotation = t->rotation();
    }
    collider->_body = body;
    collider->_builtScale = t->lossyScale();

    // Shape points go from the collider's local units to the body's frame in Box2D units.
    auto toBody = [&](Vector2 local) {
        // Going through world space bakes in the offset, turn and scale of objects between the
        // collider and its body.
        return body->GetLocalPoint(space.toBox2D(t->transformPoint(Vector3(local + collider->_offset))));
    };
    std::vector<b2FixtureDef> defs;
    // Owns the shapes until CreateFixture has cloned them; the definitions below only point at
    // them.
    std::vector<std::unique_ptr<b2Shape>> shapes;
    auto addPolygon = [&](const std::vector<b2Vec2>& points, float radius) {
        if (!physics2d::isUsablePolygon(points)) return;
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(points.data(), static_cast<int32>(points.size()));
        // Added to the thin skin radius that a b2PolygonShape already has, so a rounded edge
        // widens the shape outwards.
        shape->m_radius += radius;
        shapes.push_back(std::move(shape));
    };
    // A radius cannot be stretched unevenly, so the larger axis counts: in a scene without a
    // canvas, scale (2, 3) turns a radius of 0.5 into 1.5. The root's own scale is divided out
    // because canvas bodies live in its local units.
    const float radiusScale = [&] {
        Vector3 s = t->lossyScale();
        if (space.root) s = Vector3::scale(s, Vector3{1 / space.root->lossyScale().x, 1 / space.root->lossyScale().y, 1});
        return std::max(std::fabs(s.x), std::fabs(s.y)) / space.unitsPerMeter;
    }();

    if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) {
        const Vector2 h = box->size() * 0.5f;
        addPolygon({toBody({-h.x, -h.y}), toBody({h.x, -h.y}), toBody({h.x, h.y}), toBody({-h.x, h.y})},
                   box->edgeRadius() * radiusScale);
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) {
        const float radius = circle->radius() * radiusScale;
        // A circle no larger than Box2D's length tolerance gets no fixture; the collider keeps its
        // body but touches nothing.
        if (radius > b2_linearSlop) {
            auto shape = std::make_unique<b2CircleShape>();
            shape->m_p = toBody({0, 0});
            shape->m_radius = radius;
            shapes.push_back(std::move(shape));
        }
    } else if (auto* polygon = dynamic_cast<PolygonCollider2D*>(collider)) {
        std::vector<b2Vec2> points;
        for (Vector2 p : polygon->points()) points.push_back(toBody(p));
        // Box2D polygons are convex, so a concave outline becomes several fixtures of one
        // collider. This is why contacts are counted per pair and queries filter duplicates.
        for (auto& piece : physics2d::convexPieces(points)) addPolygon(piece, 0);
    } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(collider)) {
        const auto& points = edge->points();
        // Writing i + 1 < size avoids the unsigned wrap of size() - 1 on an empty list. Four
        // points give three segments; none or one gives nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            b2Vec2 v1 = toBody(points[i]), v2 = toBody(points[i + 1]);
            if ((v2 - v1).Length() < b2_linearSlop) continue;
            auto shape = std::make_unique<b2EdgeShape>();
            // Two-sided edges stop bodies coming from either side.
            shape->SetTwoSided(v1, v2);
            shape->m_radius = edge->edgeRadius() * radiusScale;
            shapes.push_back(std::move(shape));
        }
    }
    for (auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = shape.get();
        // Density only sets how mass is spread over the shapes; applyMass then scales the total to
        // the body's set mass.
        def.density = 1;
        def.friction = collider->_friction;
        def.restitution = collider->_bounciness;
        def.isSensor = collider->_isTrigger;
        // Contacts and queries find the collider again through this pointer, so the fixtures must
        // be dropped before the collider is freed.
        def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
        collider->_fixtures.push_back(body->CreateFixture(&def));
    }
    if (owner) applyMass(owner);
}

// ---- joints ----

void PhysicsScene2D::attach(HingeJoint2D* joint) {
    // Only registers the hinge. syncJoint makes the Box2D joint at a step, when both bodies may
    // have come into being in either order.
    if (std::find(_impl->joints.begin(), _impl->joints.end(), joint) == _impl->joints.end()) {
        _impl->joints.push_back(joint);
    }
    joint->_scene = this;
}

void PhysicsScene2D::detach(HingeJoint2D* joint) {
    dropJoint(joint);
    std::erase(_impl->joints, joint);
    joint->_scene = nullptr;
}

void PhysicsScene2D::dropJoint(HingeJoint2D* joint) {
    // Must run before either body is destroyed, since DestroyBody frees the attached joints too.
    // The hinge stays on the list, so the next step makes the joint again if it is still enabled.
    if (joint->_joint) joint->_jointBodyA->GetWorld()->DestroyJoint(joint->_joint);
    joint->_joint = nullptr;
    joint->_jointBodyA = joint->_jointBodyB = nullptr;
}

void PhysicsScene2D::syncJoint(HingeJoint2D* joint) {
    if (!joint->isActiveAndEnabled()) return;
    Rigidbody2D* own = joint->getComponent<Rigidbody2D>();
    Rigidbody2D* connected = joint->_connectedBody.get();
    if (!own || !own->_body) {
        dropJoint(joint);
        return;
    }
    const Space space = spaceOf(joint->gameObject());
    b2Body* bodyA = own->_body;
    b2Body* bodyB = nullptr;
    if (connected) {
        // Box2D cannot join bodies of different worlds, so a scene object and an interface object
        // stay unconnected.
        if (!connected->_body || connected->_body->GetWorld() != bodyA->GetWorld()) {
            dropJoint(joint);
            return;
        }
        bodyB = connected->_body;
    } else {
        bodyB = _impl->worlds[space.index].ground;
    }
    // Nothing to do while the same two bodies are joined. Changed settings get past this line
    // because the setters drop the joint.
    if (joint->_joint && joint->_jointBodyA == bodyA && joint->_jointBodyB == bodyB) return;
    dropJoint(joint);

    const b2Vec2 worldAnchor = space.toBox2D(joint->transform()->transformPoint(Vector3(joint->_anchor)));
    if (joint->autoConfigureConnectedAnchor) {
        if (connected) {
            Vector3 local = connected->transform()->inverseTransformPoint(
                space.toWorld(worldAnchor, joint->transform()->position().z));
            // Stored back so that connectedAnchor() reports the value in use. With no connected
            // body it is a point in world units, or in canvas units under a root.
            joint->_connectedAnchor = local.xy();
        } else {
            joint->_connectedAnchor = space.vectorFromBox2D(worldAnchor);
        }
    }
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(worldAnchor);
    if (connected) {
        def.localAnchorB = bodyB->GetLocalPoint(space.toBox2D(connected->transform()->transformPoint(Vector3(joint->_connectedAnchor))));
    } else {
        def.localAnchorB = bodyB->GetLocalPoint(space.vectorToBox2D(joint->_connectedAnchor));
    }
    // Taking the present angle between the bodies as reference makes the joint angle start at 0,
    // whatever their poses are.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = joint->enableCollision;
    def.enableLimit = joint->_useLimits;
    // Box2D measures B against A; the joint's angle is A against B.
    def.lowerAngle = -joint->_limits.max * math::Deg2Rad;
    // Negating swaps the ends: limits of 0 to 90 degrees become -90 to 0 in Box2D, so lower stays
    // below upper.
    def.upperAngle = -joint->_limits.min * math::Deg2Rad;
    def.enableMotor = joint->_useMotor;
    def.motorSpeed = -joint->_motor.motorSpeed * math::Deg2Rad;
    // Torque grows with the square of length, so it is divided by the unit scale twice.
    def.maxMotorTorque = joint->_motor.maxMotorTorque / (space.unitsPerMeter * space.unitsPerMeter);
    joint->_joint = bodyA->GetWorld()->CreateJoint(&def);
    joint->_jointBodyA = bodyA;
    joint->_jointBodyB = bodyB;
}

// ---- queries ----

std::vector<Collider2D*> PhysicsScene2D::overlapPoint(Vector2 point, int32_t layerMask) {
    // Lets a query between steps see new and rescaled colliders, and static ones that code has
    // moved. Bodies moved by code are taken over in step.
    for (Collider2D* collider : std::vector(_impl->colliders)) syncCollider(collider);
    std::vector<Collider2D*> found;
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = physics2d::colliderOf(fixture);
            // QueryAABB goes by bounding boxes, so the exact test is still needed. Edge shapes
            // contain no point and are not reported.
            if (c && fixture->TestPoint(p) && layerAllowed(c, mask) &&
                std::find(out->begin(), out->end(), c) == out->end()) {
                out->push_back(c);
            }
            return true;
        }
    } query;
    query.p = {point.x, point.y};
    query.mask = layerMask;
    query.out = &found;
    b2AABB box;
    box.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
    // Only world 0 is searched, here and in raycast, so colliders on interface objects are not
    // found.
    _impl->world(0).QueryAABB(&query, box);
    // Creation order, so that the answer does not depend on the tree's layout.
    std::sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) { return a->instanceId() < b->instanceId(); });
    return found;
}

RaycastHit2D PhysicsScene2D::raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    RaycastHit2D hit;
    const float length = direction.magnitude();
    // Box2D's ray cast reports no hit on a shape that contains the origin, so this case is
    // answered first, with distance 0 and a normal facing back along the ray.
    auto inside = overlapPoint(origin, layerMask);
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.point = origin;
        hit.normal = length > 0 ? -(direction / length) : Vector2{};
        return hit;
    }
    // Without a direction there is no ray to cast. The negated test also turns away a NaN
    // distance.
    if (length <= 1e-12f || !(distance > 0)) return hit;
    // The default distance is infinite, which would give an end point that is not finite, so the
    // ray is capped.
    const float reach = std::min(distance, 1e7f);
    const Vector2 unit = direction / length;
    const Vector2 end = origin + unit * reach;
    struct Cast : b2RayCastCallback {
        int32_t mask;
        RaycastHit2D* hit;
        // Above the largest fraction a ray can have, which is 1, so the first accepted hit counts.
        float best = 2;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = physics2d::colliderOf(fixture);
            // Returning -1 tells Box2D to ignore this fixture and go on with the ray unchanged.
            if (!c || !layerAllowed(c, mask)) return -1;
            if (fraction < best) {
                best = fraction;
                hit->collider = c;
                hit->point = {point.x, point.y};
                hit->normal = {normal.x, normal.y};
                hit->fraction = fraction;
            }
            // Shortens the ray to this hit, so Box2D can skip fixtures that lie farther away.
            return fraction;
        }
    } cast;
    cast.mask = layerMask;
    cast.hit = &hit;
    _impl->world(0).RayCast(&cast, {origin.x, origin.y}, {end.x, end.y});
    // The fraction refers to the capped length: 0.25 of a reach of 8 is a distance of 2.
    if (hit.collider) hit.distance = hit.fraction * reach;
    return hit;
}

}  // namespace engine
