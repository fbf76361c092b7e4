#pragma once
// Tweens: values, positions, scales, turns and colours eased over time, advanced in the frame's
// animation phase. Each tween has an owner (by default the object it moves) and ends without any
// callback when its owner or target is destroyed; deactivation does not stop it. A tween made during
// a frame's animation phase starts advancing on the next frame.
//
//   engine::Tweens::moveAnchored(rect, {0, 400}, 0.5).setEase("easeInOutQuad").setOnComplete(done);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

enum class LoopType { Restart, PingPong };

namespace detail {
struct TweenState;
}

// A handle to one tween; setters only take effect while the tween has not ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state);

    int64_t id() const { return _id; }
    bool isActive() const;

    Tween& setDelay(double seconds);
    // A curve name of `Easing`.
    Tween& setEase(std::string curve);
    // `count` plays in all (-1: for ever); a ping-pong play runs back on every second play.
    Tween& setLoops(int32_t count, LoopType type = LoopType::Restart);
    // Real time instead of time scaled by the time scale.
    Tween& setIgnoreTimeScale(bool ignore = true);
    Tween& setOnComplete(std::function<void()> onComplete);
    // Cancelling by owner finds the tween under this object too.
    Tween& setOwner(const Object* owner);
    // Ends the tween where it is, without its completion callback.
    void cancel();

private:
    std::weak_ptr<detail::TweenState> _state;
    int64_t _id = 0;
};

class Tweens {
public:
    // Calls `onValue` with the eased value from `from` to `to`; it ends with `owner` (none: runs to its end).
    static Tween value(const Object* owner, float from, float to, double duration, std::function<void(float)> onValue);

    // Start values are read when the tween starts, after its delay.
    static Tween moveLocal(Transform* target, Vector3 to, double duration);
    static Tween moveLocalX(Transform* target, float to, double duration);
    static Tween moveLocalY(Transform* target, float to, double duration);
    static Tween moveAnchored(RectTransform* target, Vector2 to, double duration);
    static Tween moveAnchoredX(RectTransform* target, float to, double duration);
    static Tween moveAnchoredY(RectTransform* target, float to, double duration);
    static Tween scale(Transform* target, Vector3 to, double duration);
    // Turns about the screen axis by `degrees` (more than a turn allowed), from the current angle.
    static Tween rotateZ(Transform* target, float degrees, double duration);
    static Tween colour(Graphic* target, Color to, double duration);
    static Tween alpha(Graphic* target, float to, double duration);
    static Tween alpha(CanvasGroup* target, float to, double duration);

    static void cancel(int64_t id);
    // Every tween whose owner or target is `object`, or a component of it when it is a scene object.
    static void cancel(const Object* object);
    static bool isTweening(const Object* object);
    static int32_t activeCount();
};

}  // namespace engine
