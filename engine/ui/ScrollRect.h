#pragma once
// A scroll view: content moved inside a viewport by drags and the wheel, with inertia (velocity
// decaying by `decelerationRate` per second), elastic or clamped edges, and normalised positions
// (horizontal 0 = leftmost, vertical 0 = bottom). Value changes are reported once per frame. The wheel
// goes on to the scroll view around this one where this one cannot move by it, and so does a drag
// along a way this one does not scroll.

#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"

namespace engine {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Signal<Vector2> onValueChanged;
    Vector2 velocity;

    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(value, 1); }
    void stopMovement() { velocity = {}; }
    bool dragging() const { return _dragging; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    void updateBounds();
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void setNormalizedPosition(float value, int32_t axis);
    void updateScrollbars(Vector2 offset);
    // Whether the content can move by `delta` along `axis` without going past its edge.
    bool hasRoom(Vector2 delta, int32_t axis) const;
    // Whether anything of the content lies hidden along `axis` for a drag to bring into view.
    bool scrollsAlong(int32_t axis) const;
    // The nearest working scroll view around this one, its bounds brought up to date.
    ScrollRect* enclosingView() const;
    // Whether a scroll view around this one can move its content by `delta` along `axis`.
    bool enclosingViewTakes(Vector2 delta, int32_t axis) const;
    static float rubberDelta(float overStretching, float viewSize);

    Bounds _viewBounds, _contentBounds, _prevViewBounds, _prevContentBounds;
    Vector2 _pointerStartLocal, _contentStartPosition, _prevPosition;
    bool _dragging = false, _scrolling = false, _hasPrev = false;
    // The scroll view around this one that the current drag was handed to.
    Ref<ScrollRect> _handOff;
};

}  // namespace engine
