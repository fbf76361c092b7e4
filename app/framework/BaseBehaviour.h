/*
 * Forwards engine callbacks to protected hooks through one-line public overrides. Because the
 * overrides are final, a derived class that tries to take over a callback directly gets a compile
 * error. The class keeps no state and adds no checks: arguments reach the hook as the engine
 * passed them, and the hook bodies here are empty.
 */
#pragma once
// The framework's base of scene components: every engine callback goes to one virtual `_subm`
// hook, so derived classes override hooks, not engine callbacks. An override calls the base hook
// first. Hooks without an engine callback yet (pointer, drawing and editing events) are declared
// for the modules that will call them.

#include "engine/core/Component.h"

namespace TovikLibs::TovikScene {

// Derived classes should mark their hooks `override`. A wrong name or parameter list would
// otherwise declare a new, unrelated function that these forwarders do not call.
class BaseBehaviour : public engine::Component {
public:
    void Awake() final { _submAwake(); }
    void OnEnable() final { _submOnEnable(); }
    void Start() final { _submStart(); }
    void FixedUpdate() final { _submFixedUpdate(); }
    // Pointers to colliders are passed on without a null check, and collisions go by const
    // reference, so no copy is made on the way to the hook.
    void OnTriggerEnter(engine::Collider* other) final { _submOnTriggerEnter(other); }
    void OnTriggerEnter2D(engine::Collider2D* other) final { _submOnTriggerEnter2D(other); }
    void OnTriggerExit(engine::Collider* other) final { _submOnTriggerExit(other); }
    void OnTriggerExit2D(engine::Collider2D* other) final { _submOnTriggerExit2D(other); }
    void OnTriggerStay(engine::Collider* other) final { _submOnTriggerStay(other); }
    void OnTriggerStay2D(engine::Collider2D* other) final { _submOnTriggerStay2D(other); }
    void OnCollisionEnter(const engine::Collision& collision) final { _submOnCollisionEnter(collision); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) final { _submOnCollisionEnter2D(collision); }
    void OnCollisionExit(const engine::Collision& collision) final { _submOnCollisionExit(collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) final { _submOnCollisionExit2D(collision); }
    void OnCollisionStay(const engine::Collision& collision) final { _submOnCollisionStay(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) final { _submOnCollisionStay2D(collision); }
    void Update() final { _submUpdate(); }
    void LateUpdate() final { _submLateUpdate(); }
    // The hook is spelled with "Become" where the callback has "Became"; an override has to follow
    // the hook.
    void OnBecameInvisible() final { _submOnBecomeInvisible(); }
    // The hook's name is spelled `_submOnAppliationPause` both here and in its declaration, and
    // overrides must match that spelling exactly.
    void OnApplicationPause(bool paused) final { _submOnAppliationPause(paused); }
    void OnDisable() final { _submOnDisable(); }
    void OnDestroy() final { _submOnDestroy(); }
    void OnApplicationQuit() final { _submOnApplicationQuit(); }

protected:
    // No forwarder above calls this hook, so overriding it has no effect unless other code invokes
    // it.
    virtual void _submReset() {}
    // The empty body makes the base call a no-op for a direct subclass. In a deeper hierarchy that
    // same call runs the work of the classes in between, so leaving it out skips their setup.
    virtual void _submAwake() {}
    virtual void _submOnEnable() {}
    virtual void _submStart() {}
    virtual void _submFixedUpdate() {}
    virtual void _submOnTriggerEnter(engine::Collider* /*collider*/) {}
    virtual void _submOnTriggerEnter2D(engine::Collider2D* /*collider2D*/) {}
    virtual void _submOnTriggerExit(engine::Collider* /*collider*/) {}
    virtual void _submOnTriggerExit2D(engine::Collider2D* /*collider2D*/) {}
    virtual void _submOnTriggerStay(engine::Collider* /*collider*/) {}
    virtual void _submOnTriggerStay2D(engine::Collider2D* /*collider2D*/) {}
    virtual void _submOnCollisionEnter(const engine::Collision& /*collision*/) {}
    virtual void _submOnCollisionEnter2D(const engine::Collision2D& /*collision2D*/) {}
    virtual void _submOnCollisionExit(const engine::Collision& /*collision*/) {}
    virtual void _submOnCollisionExit2D(const engine::Collision2D& /*collision2D*/) {}
    virtual void _submOnCollisionStay(const engine::Collision& /*collision*/) {}
    virtual void _submOnCollisionStay2D(const engine::Collision2D& /*collision2D*/) {}
    // The mouse hooks from here to `_submOnMouseUpAsButton` have no forwarder in this class
    // either.
    virtual void _submOnMouseDown() {}
    virtual void _submOnMouseDrag() {}
    virtual void _submOnMouseEnter() {}
    virtual void _submOnMouseExit() {}
    virtual void _submOnMouseOver() {}
    virtual void _submOnMouseUp() {}
    virtual void _submOnMouseUpAsButton() {}
    virtual void _submUpdate() {}
    virtual void _submLateUpdate() {}
    virtual void _submOnWillRenderObject() {}
    virtual void _submOnPreCull() {}
    // Unlike its invisible counterpart below, this hook is not reached from any callback above, so
    // the two do not arrive as a pair.
    virtual void _submOnBecomeVisible() {}
    virtual void _submOnBecomeInvisible() {}
    virtual void _submOnPreRender() {}
    virtual void _submOnRenderObject() {}
    virtual void _submOnPostRender() {}
    virtual void _submRenderImage() {}
    virtual void _submOnDrawGizmos() {}
    virtual void _submOnGUI() {}
    virtual void _submOnAppliationPause(bool /*paused*/) {}
    virtual void _submOnDisable() {}
    virtual void _submOnDestroy() {}
    virtual void _submOnApplicationQuit() {}
};

}  // namespace TovikLibs::TovikScene
