/*
 * Turns each frame's mouse or touch state into handler calls on interface objects. process() keeps
 * one record per pointer id and hands it to processPointer(), which ray-casts for the object under
 * the pointer and then works through press, hover, drag, release and wheel in that order. Later
 * stages rely on what earlier ones stored in PointerEventData, such as the pressed object, the
 * drag target and click eligibility. Records and the selection belong to the active scene, so
 * without one nothing is routed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace detail {
// Lets the handlerOf template in the header climb the tree without the header including the parent
// lookup.
GameObject* parentObject(GameObject* object) { return parentOf(object); }
}  // namespace detail

namespace {

struct PointerRecord {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;
};

// Per scene: pointers and the selection end with the scene.
struct Routing {
    std::map<int32_t, PointerRecord> pointers;
    Ref<GameObject> selected;
};

Routing* routing() {
    Scene* scene = Runtime::instance().activeScene();
    return scene ? &scene->service<Routing>() : nullptr;
}

template <class H, class Fn> bool execute(GameObject* target, Fn&& call) {
    if (!target || target->isDestroyed() || !target->activeInHierarchy()) return false;
    bool handled = false;
    // A copy of the list, so a handler that adds or removes components cannot upset the loop, and
    // the shared pointers keep each component alive through its call.
    std::vector<std::shared_ptr<Component>> components = target->components();
    for (auto& component : components) {
        // Asked just before each call, so a component that an earlier handler disabled is skipped.
        if (!EventSystem::takesEvents(*component)) continue;
        if (auto* handler = componentAs<H>(component.get())) {
            // A handler that throws must not leave the pointer half handled.
            runLogged([&] { call(*handler); });
            handled = true;
        }
    }
    return handled;
}

template <class H, class Fn> GameObject* executeHierarchy(GameObject* start, Fn&& call) {
    // Only the nearest object with a handler gets the event; it is returned so that the caller can
    // remember it as the target.
    GameObject* target = EventSystem::handlerOf<H>(start);
    if (target) execute<H>(target, call);
    return target;
}

// The nearest object that is an ancestor of both, where an object counts as its own ancestor; null
// when they share no tree.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = detail::parentObject(x)) {
        for (GameObject* y = b; y; y = detail::parentObject(y)) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

void exitAndEnter(PointerRecord& record, GameObject* newEnter) {
    PointerEventData& data = record.data;
    GameObject* oldEnter = data.pointerEnter.get();
    // With no old object to climb from, or no new one to meet, there is no common ancestor, so
    // exits go to what the hovered list recorded.
    if (!newEnter || !oldEnter) {
        auto hovered = record.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            execute<PointerExitHandler>(it->get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        }
        record.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    // Ancestors shared by both objects get neither event: moving from button A to button B in one
    // panel exits A and enters B, while the panel stays hovered. Moving from a child to its parent
    // only exits the child.
    GameObject* root = commonRoot(oldEnter, newEnter);
    for (GameObject* t = oldEnter; t && t != root; t = detail::parentObject(t)) {
        execute<PointerExitHandler>(t, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(record.hovered, [&](const Ref<GameObject>& r) { return r.get() == t || !r; });
    }
    // Changed after the exits and before the enters, so enter handlers see the new object in the
    // data.
    data.pointerEnter = newEnter;
    std::vector<GameObject*> entering;
    for (GameObject* t = newEnter; t && t != root; t = detail::parentObject(t)) entering.push_back(t);
    for (GameObject* t : entering) {
        execute<PointerEnterHandler>(t, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
        record.hovered.push_back(t);
    }
}

void select(Routing& r, GameObject* object) {
    GameObject* old = r.selected.get();
    if (old == object) return;
    // Stored before the handlers run, so a handler that asks for the selection sees the new
    // object, and one that selects it again returns at once.
    r.selected = object;
    execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

// What a press selects: a control that can be pressed, or nothing.
GameObject* selectionFor(GameObject* pressed) {
    GameObject* target = EventSystem::handlerOf<SelectHandler>(pressed);
    const auto* control = target ? target->getComponent<Selectable>() : nullptr;
    // A control that is not interactable gives null, which clears the selection; a select handler
    // without a Selectable is still selected.
    return control && !control->isInteractable() ? nullptr : target;
}

int32_t dragThreshold() {
    EventSystem* es = EventSystem::current();
    return es ? es->pixelDragThreshold : 10;
}

void processPointer(Routing& routing, PointerRecord& record, Vector2 position, bool pressed, bool released, bool isTouch,
                    Vector2 scroll) {
    PointerEventData& data = record.data;
    // Taken before the position is overwritten, as it is the movement since the last call.
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    data.used = false;
    const auto hits = UiSystem::raycastAll(position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    data.pointerCurrentRaycast = over;

    if (pressed) {
        data.eligibleForClick = true;
        // The press frame counts as no movement, so travel is measured from the press position
        // alone.
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = position;
        data.pointerPressRaycast = over;
        select(routing, selectionFor(over));
        // Enter comes before down, so a handler is hovered by the time it is pressed.
        if (isTouch || data.pointerEnter.get() != over) exitAndEnter(record, over);
        GameObject* pressedObject = executeHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses still has to be remembered, or the release
        // would find no pressed object to click.
        if (!pressedObject) pressedObject = EventSystem::handlerOf<PointerClickHandler>(over);
        const double now = Time::unscaledTime();
        data.clickCount = (pressedObject && pressedObject == data.pointerPress.get() && now - data.clickTime < 0.3) ? data.clickCount + 1 : 1;
        data.clickTime = now;
        data.pointerPress = pressedObject;
        data.rawPointerPress = over;
        // Looked up apart from the press target, so a button can be pressed while a scrolling
        // parent is the one to be dragged.
        data.pointerDrag = EventSystem::handlerOf<DragHandler>(over);
        execute<InitializePotentialDragHandler>(data.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    // Hover follows the mouse; a touch enters on press and exits on release.
    if (!isTouch || data.pointerPress || data.pointerDrag) {
        if (!isTouch || !pressed) exitAndEnter(record, over);
    }

    // Drag.
    if (data.pointerDrag && !pressed) {
        const Vector2 travel = data.position - data.pressPosition;
        const bool beyond = !data.useDragThreshold || travel.magnitude() >= float(dragThreshold());
        const bool holding = !released || data.dragging;
        // With a threshold of 10, a travel of (6, 8) has length 10 and begins the drag. With
        // useDragThreshold off, the first frame after the press begins it even without travel. A
        // release frame never begins one.
        if (!data.dragging && beyond && holding && !released) {
            execute<BeginDragHandler>(data.pointerDrag.get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
        if (data.dragging && data.delta.magnitude() > 0) {
            // Once another object takes the drag, the pressed one gets its up event early and
            // loses the click, so dragging a list by a button does not press the button. Clearing
            // pointerPress keeps the release from sending a second up. When both are the same
            // object, the press and its click survive the drag.
            if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
                execute<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
            execute<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(data); });
        }
    }

    // Runs after the press block, so a press and release in the same frame still give down, up and
    // click. The order here is up, click, then the end of the drag.
    if (released) {
        GameObject* pressedObject = data.pointerPress.get();
        execute<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = EventSystem::handlerOf<PointerClickHandler>(over);
        // A click needs the click handler now under the pointer to be the object that was pressed;
        // sliding off before letting go cancels it.
        if (pressedObject && pressedObject == clickTarget && data.eligibleForClick) {
            execute<PointerClickHandler>(pressedObject, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (data.pointerDrag && data.dragging) {
            execute<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (isTouch) exitAndEnter(record, nullptr);
    }

    // The wheel goes up the hierarchy until a handler uses it.
    if (scroll.x != 0 || scroll.y != 0) {
        // Each step restarts the search from the target's parent, as searching from the target
        // would find it again.
        for (GameObject* target = EventSystem::handlerOf<ScrollHandler>(over); target && !data.used;
             target = EventSystem::handlerOf<ScrollHandler>(detail::parentObject(target))) {
            execute<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(data); });
        }
    }
}

}  // namespace

void EventSystem::Awake() { UiSystem::ensureRegistered(); }

EventSystem* EventSystem::current() { return GameObject::findObjectOfType<EventSystem>(); }

GameObject* EventSystem::currentSelectedGameObject() {
    Routing* r = routing();
    return r ? r->selected.get() : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (Routing* r = routing()) select(*r, object);
}

// Answers from the ray cast of the pointer's last processed frame; an id with no record gives
// false.
bool EventSystem::isPointerOverGameObject(int32_t pointerId) {
    Routing* r = routing();
    if (!r) return false;
    auto found = r->pointers.find(pointerId);
    return found != r->pointers.end() && found->second.data.pointerCurrentRaycast;
}

void EventSystem::process() {
    Routing* r = routing();
    if (!r) return;
    if (Input::touchActive()) {
        for (const Touch& touch : Input::touches()) {
            PointerRecord& record = r->pointers[touch.fingerId];
            record.data.pointerId = touch.fingerId;
            const bool began = touch.phase == TouchPhase::Began;
            const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            if (began) record.data.position = touch.position;
            processPointer(*r, record, touch.position, began, ended, true, {});
        }
        std::erase_if(r->pointers, [](auto& entry) {
            // The mouse record's key is -1, so it outlives touch frames, while fingers no longer
            // reported are dropped.
            if (entry.first < 0) return false;
            for (const Touch& t : Input::touches()) {
                if (t.fingerId == entry.first) return false;
            }
            return true;
        });
        return;
    }
    PointerRecord& mouse = r->pointers[-1];
    mouse.data.pointerId = -1;
    processPointer(*r, mouse, Input::mousePosition().xy(), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0), false,
                   Input::mouseScrollDelta());
}

}  // namespace engine
