#pragma once
// Routes the pointer to interface objects: enter, exit, down, up, click, the start of a drag, drag
// and its end, and the wheel; and keeps the selected object. A touch, when touches are in use, is
// the pointer (one pointer per finger); otherwise the mouse is. Drags keep going to the object
// that began them wherever the pointer goes; the wheel goes up from the object under the pointer to
// the first handler that uses it.

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
public:
    int32_t pixelDragThreshold = 10;

    void Awake() override;
    // The scene's event system component, if it has one.
    static EventSystem* current();

    static GameObject* currentSelectedGameObject();
    static void setSelectedGameObject(GameObject* object);
    // True when a pointer is over an interface object that takes ray casts.
    static bool isPointerOverGameObject(int32_t pointerId = -1);
    // Runs one frame of pointer routing (the input step calls it).
    static void process();

    // The first object from `object` up that has a component of type H that takes events.
    template <class H> static GameObject* handlerOf(GameObject* object);
    // Events reach a component once it has started, while it is active and enabled.
    static bool takesEvents(const Component& component) {
        return !component.isDestroyed() && component.hasStarted() && component.isActiveAndEnabled();
    }
};

namespace detail {
GameObject* parentObject(GameObject* object);
}

template <class H> GameObject* EventSystem::handlerOf(GameObject* object) {
    for (GameObject* go = object; go; go = detail::parentObject(go)) {
        if (!go->activeInHierarchy()) continue;
        for (auto& component : go->components()) {
            if (!takesEvents(*component)) continue;
            if (dynamic_cast<H*>(component.get())) return go;
        }
    }
    return nullptr;
}

}  // namespace engine
