/*
 * Each interface has a single pure virtual method, so a component derives from just the ones it
 * needs. Handlers receive the record by mutable reference, which lets one of them leave a mark
 * that a later one can read.
 */
#pragma once
// The pointer event record and the handler interfaces that components implement to receive
// pointer events from the event system.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int32_t pointerId = -1;  // -1 the mouse, else the touch's finger
    // ScrollRect drags with button 0 only and ignores the others.
    int32_t button = 0;
    Vector2 position;        // pixels, y up
    Vector2 delta;
    // Stays apart from position so that a drag can be measured from where the press began;
    // ScrollRect takes its main direction from the difference.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int32_t clickCount = 0;
    double clickTime = 0;
    // Set through use() by a handler that has acted on the event. The flag blocks nothing by
    // itself: a handler has to test it, as ScrollRect does before it takes a wheel turn.
    bool used = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    void use() { used = true; }
};

// The virtual destructors let an object be deleted through any of these interfaces.
struct PointerEnterHandler { virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& data) = 0; };
struct PointerExitHandler { virtual ~PointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& data) = 0; };
struct PointerDownHandler { virtual ~PointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& data) = 0; };
struct PointerUpHandler { virtual ~PointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& data) = 0; };
struct PointerClickHandler { virtual ~PointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& data) = 0; };
struct InitializePotentialDragHandler { virtual ~InitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& data) = 0; };
struct BeginDragHandler { virtual ~BeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& data) = 0; };
struct DragHandler { virtual ~DragHandler() = default; virtual void OnDrag(PointerEventData& data) = 0; };
struct EndDragHandler { virtual ~EndDragHandler() = default; virtual void OnEndDrag(PointerEventData& data) = 0; };
struct ScrollHandler { virtual ~ScrollHandler() = default; virtual void OnScroll(PointerEventData& data) = 0; };
// Selection carries no pointer data, so this handler and the next take no record.
struct SelectHandler { virtual ~SelectHandler() = default; virtual void OnSelect() = 0; };
struct DeselectHandler { virtual ~DeselectHandler() = default; virtual void OnDeselect() = 0; };

}  // namespace engine
