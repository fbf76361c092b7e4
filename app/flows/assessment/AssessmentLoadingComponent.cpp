/*
 * Runs three circles through the same repeating pulse, begun at 0, 0.5 and 1 second, until
 * stopAnimation ends it.
 */
#include "app/flows/assessment/AssessmentLoadingComponent.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void AssessmentLoadingComponent::startAnimation() {
    gameObject()->setActive(true);
    // The last stop may have left a circle at some size in between, so each starts again from
    // nothing.
    for (auto* circle : {circle1.get(), circle2.get(), circle3.get()}) {
        if (circle) circle->transform()->setLocalScale({0, 0, 0});
    }
    _pulse(circle1.get());
    engine::Ref<engine::GameObject> second = circle2;
    engine::Ref<engine::GameObject> third = circle3;
    invoke("pulseSecond", 0.5, [second] { _pulse(second.get()); });
    invoke("pulseThird", 1.0, [third] { _pulse(third.get()); });
}

void AssessmentLoadingComponent::stopAnimation() {
    gameObject()->setActive(false);
    // Pulses still waiting are cancelled as well; otherwise a stop within the first second would
    // let a circle start afterwards.
    cancelInvoke();
    for (auto* circle : {circle1.get(), circle2.get(), circle3.get()}) {
        if (circle) engine::Tweens::cancel(circle->transform());
    }
}

void AssessmentLoadingComponent::_pulse(engine::GameObject* circle) {
    if (!circle) return;
    engine::Tweens::scale(circle->transform(), {1, 1, 1}, 1.0)
        .setEase("easeInOutCubic")
        .setLoops(-1, engine::LoopType::PingPong)
        .setOwner(circle->transform());
}
