/*
 * Drives a set of independent decorative animations, some by tweens that start their successor on
 * completion, others by adding up frame time in Update. Tween callbacks hold a Ref to their
 * component and test it before they go on. CircleTransition is a small state machine instead:
 * Intro or Outro arms it, Update advances its progress, and the stored callback runs when progress
 * reaches 1.
 */
#include "app/ui/SmallAnimations.h"

#include <algorithm>
#include <cmath>

#include "app/framework/Shuffle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace {

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }

// Returns the target itself once it is within maxDelta, so the result can be compared with it for
// equality.
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void FireAnimation::Start() {
    flamePulse();
    smallPulse();
    shadowPulse();
}

// Each run scales to one extreme; its callback flips flameMode between 0 and 1 and calls this
// again, so the flame swings between scaleMax and scaleMin.
void FireAnimation::flamePulse() {
    if (!flame) return;
    const float s = flameMode == 0 ? scaleMax : scaleMin;
    // Captured in place of a bare this, so that the callback can tell whether the component still
    // exists.
    engine::Ref<FireAnimation> self(this);
    flameTween = engine::Tweens::scale(flame->transform(), {s, s, 1}, time).setOwner(this).setOnComplete([self] {
        if (!self) return;
        self->flameMode = 1 - self->flameMode;
        self->flamePulse();
    });
}

void FireAnimation::smallPulse() {
    if (!smallFlame) return;
    // This pulse has a fixed duration of 1, while the flame and its shadow use time, so it drifts
    // against them unless time is 1 as well.
    const float s = smallMode == 0 ? 0.925f : scaleMin;
    engine::Ref<FireAnimation> self(this);
    smallTween = engine::Tweens::scale(smallFlame->transform(), {s, s, 1}, 1).setOwner(this).setOnComplete([self] {
        if (!self) return;
        self->smallMode = 1 - self->smallMode;
        self->smallPulse();
    });
}

void FireAnimation::shadowPulse() {
    if (!shadow) return;
    const float s = shadowMode == 0 ? 0.975f : 1.0f;
    engine::Ref<FireAnimation> self(this);
    shadowTween = engine::Tweens::scale(shadow->transform(), {s, s, 1}, time).setOwner(this).setOnComplete([self] {
        if (!self) return;
        self->shadowMode = 1 - self->shadowMode;
        self->shadowPulse();
    });
}

void FireAnimation::Update() {
    for (const auto& ember : embers) {
        if (!ember) continue;
        // Each frame adds a fresh step of up to half a unit per axis to the place the ember has
        // already reached: a random walk, not a jitter around a fixed point.
        const float dx = Shuffle::random(-0.5f, 0.5f, 18);
        const float dy = Shuffle::random(-0.5f, 0.5f, 18);
        engine::Transform* t = ember->transform();
        t->setLocalPosition(t->localPosition() + engine::Vector3{dx, dy, 0});
    }
}

void ProfessorStarAnimation::Start() {
    if (!image || !image->rectTransform()) return;
    engine::Tweens::moveAnchored(image->rectTransform(), {0, 0}, 1).setEase("easeInOutBack").setOwner(this);
}

void ProfessorStarSparkleAnimation::sparkle() {
    // Mode 1 fades out and mode 0 fades in. The random duration of each leg keeps several sparkles
    // from blinking in step.
    const float to = mode == 1 ? 0.0f : 1.0f;
    const float duration = Shuffle::random(0.1f, 1.0f, 8);
    engine::Ref<ProfessorStarSparkleAnimation> self(this);
    auto next = [self] {
        if (!self) return;
        self->mode = 1 - self->mode;
        self->sparkle();
    };
    // A canvas group takes precedence over a graphic. With neither, no tween starts and the loop
    // ends here.
    if (auto* group = getComponent<engine::CanvasGroup>()) {
        tween = engine::Tweens::alpha(group, to, duration).setOwner(this).setOnComplete(next);
    } else if (auto* graphic = getComponent<engine::Graphic>()) {
        tween = engine::Tweens::alpha(graphic, to, duration).setOwner(this).setOnComplete(next);
    }
}

void TestSpeechAnimationComponent::Update() {
    if (!isActive) return;
    auto switchOn = [this](size_t index) {
        if (index < controllers.size() && controllers[index]) controllers[index]->setEnabled(true);
    };
    // Time advances only after these checks, so the first active frame after a reset sees exactly
    // 0 and switches on the first controller; the second and third have their windows just past
    // 0.3 and 0.6 seconds.
    if (time == 0) switchOn(0);
    if (time > 0.3f && time < 0.34f) switchOn(1);
    if (time > 0.6f && time < 0.67f) switchOn(2);
    time += frameTime();
}

void TestSpeechAnimationComponent::reset() {
    isActive = false;
    // Back at 0, the next activation begins with the first controller again.
    time = 0;
    for (const auto& controller : controllers) {
        if (!controller) continue;
        controller->setEnabled(false);
        controller->transform()->setLocalScale({1, 1, 1});
        if (auto* image = controller->getComponent<engine::Image>()) {
            // Rounds the alpha to a whole step of 255: 0.2 * 255 gives 51.
            image->color.a = std::round(0.2f * 255) / 255;
        }
    }
}

void PulseComponent::Start() {
    if (animate) startAnimation();
}

// Grows for two seconds, then _onScaleUpComplete shrinks for two and calls this again, a cycle of
// four seconds. The animate flag is read in Start and not between cycles.
void PulseComponent::startAnimation() {
    engine::Ref<PulseComponent> self(this);
    engine::Tweens::scale(transform(), {1.2f, 1.2f, 1.2f}, 2).setEase("spring").setOwner(this).setOnComplete([self] {
        if (self) self->_onScaleUpComplete();
    });
}

void PulseComponent::_onScaleUpComplete() {
    engine::Ref<PulseComponent> self(this);
    engine::Tweens::scale(transform(), {1, 1, 1}, 2).setEase("spring").setOwner(this).setOnComplete([self] {
        if (self) self->startAnimation();
    });
}

void PulseComponent::singleAnimationLoop() {
    // Begins at normal size, whatever scale an earlier pulse left. The way up and the way back
    // take 1.5 seconds each, and nothing restarts them.
    transform()->setLocalScale({1, 1, 1});
    engine::Ref<PulseComponent> self(this);
    engine::Tweens::scale(transform(), {1.2f, 1.2f, 1.2f}, 1.5).setEase("spring").setOwner(this).setOnComplete([self] {
        if (self) self->_onSingleLoopScaleUpComplete();
    });
}

void PulseComponent::_onSingleLoopScaleUpComplete() {
    engine::Tweens::scale(transform(), {1, 1, 1}, 1.5).setEase("spring").setOwner(this);
}

void PulseComponent::forceStop() { transform()->setLocalScale({1, 1, 1}); }

void IntroProfWelcomeComponent::Start() {
    if (gameObject()->name == "WelcomeTo") showAlpha();
}

void IntroProfWelcomeComponent::showAlpha() {
    if (auto* text = getComponent<engine::Text>()) {
        // alpha runs on a scale of 255 and is cut to a whole step here, so 127.6 is shown as 127 /
        // 255.
        text->color = {1, 1, 1, std::floor(alpha) / 255.0f};
    }
}

void IntroProfWelcomeComponent::Update() {
    // The object's name selects the one that fades in; under another name the component does
    // nothing.
    if (gameObject()->name != "WelcomeTo") return;
    timer += frameTime();
    if (timer <= 1.2f) return;
    // After the wait of 1.2 seconds alpha climbs by 200 per second, and the minimum keeps a long
    // frame from passing 255.
    if (alpha <= 250) alpha = std::min(255.0f, alpha + 200 * frameTime());
    showAlpha();
}

void CircleTransition::setTransitionColor(engine::Color colour) {
    for (const auto& image : transitionColourImages) {
        if (image) image->color = colour;
    }
}

// Only arms the transition; Update does the work from the next time it runs. A callback still
// pending from an unfinished transition is replaced and will not run.
void CircleTransition::Intro(std::function<void()> complete) {
    onComplete = std::move(complete);
    progress = 0;
    currentState = State::Intro;
}

void CircleTransition::Outro(std::function<void()> complete) {
    onComplete = std::move(complete);
    progress = 0;
    currentState = State::Outro;
}

void CircleTransition::TestIntro() {
    Intro([] { engine::Debug::log("Intro Complete"); });
}

void CircleTransition::TestOutro() {
    Outro([] { engine::Debug::log("Outro Complete"); });
}

void CircleTransition::Update() {
    switch (currentState) {
        case State::Idle: {
            // While idle, the latest press is kept as the starting point of the next Outro.
            // Touches are read after the mouse, so the last touch wins, and the point stays fixed
            // during a transition.
            if (engine::Input::getMouseButtonDown(0)) {
                const engine::Vector3 p = engine::Input::mousePosition();
                circleCenter = {p.x, p.y};
            }
            for (const auto& touch : engine::Input::touches()) circleCenter = touch.position;
            break;
        }
        case State::Intro: TransitionIn(); break;
        case State::Outro: TransitionOut(); break;
    }
}

engine::Vector2 CircleTransition::containerSize() const {
    if (!container) return {0, 0};
    const engine::Rect r = container->rect();
    return {r.width, r.height};
}

// Progress covers one unit per second, so a run from 0 to 1 takes one second.
void CircleTransition::advanceProgress() { progress = moveTowards(progress, target, frameTime()); }

void CircleTransition::finishIfDone() {
    if (progress != 1) return;
    // The state returns to Idle before the callback runs, so a state set by the callback is not
    // overwritten here.
    currentState = State::Idle;
    if (onComplete) onComplete();
}

void CircleTransition::TransitionIn() {
    const engine::Vector2 size = containerSize();
    // A finished Outro leaves its circle at full size; it has to shrink to nothing or it would
    // remain during the intro.
    if (outroCircle) outroCircle->sizeDelta = {0, 0};
    advanceProgress();
    if (center) {
        center->anchoredPosition = {0, 0};
        // The longer side sets the size: in a container of 1000 by 2000 at progress 0.25, the hole
        // is 2000 * 1.3 * 0.25 = 650 across.
        const float s = std::max(size.x, size.y) * 1.3f * std::clamp(progress, 0.0f, 1.0f);
        center->sizeDelta = {s, s};
        const engine::Rect hole = center->rect();
        const engine::Vector3 c = center->localPosition();
        const float w = size.x, h = size.y;
        // Each strip fills the gap between the hole and one edge of the container. With that hole
        // of 650 in the centre, hole.x and hole.y are -325, so left and right get a width of 175,
        // top and bottom a height of 675.
        if (top) top->sizeDelta = {0, h / 2 + hole.y - c.y};
        if (left) left->sizeDelta = {w / 2 + hole.x + c.x, 0};
        if (bottom) bottom->sizeDelta = {0, h / 2 - (hole.y + hole.height) + c.y};
        if (right) right->sizeDelta = {w / 2 - (hole.x + hole.width) - c.x, 0};
    }
    finishIfDone();
}

void CircleTransition::TransitionOut() {
    const engine::Vector2 size = containerSize();
    advanceProgress();
    if (outroCircle) {
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Turns the press, measured from a corner, into an offset from the centre: in a container
        // of 1000 by 2000, a press at 700, 600 becomes 200, -400.
        const engine::Vector2 p{circleCenter.x - size.x / 2, circleCenter.y - size.y / 2};
        // The circle drifts to the centre as it grows: halfway through, that offset has shrunk to
        // 100, -200.
        outroCircle->anchoredPosition = {p.x - p.x * t, p.y - p.y * t};
        const float s = std::max(size.x, size.y) * 1.3f * t;
        outroCircle->sizeDelta = {s, s};
    }
    finishIfDone();
}
