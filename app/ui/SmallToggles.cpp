/*
 * Moves a set of unrelated widgets by tweens, a per-frame step or a timed coroutine. The card
 * turns in two halves: setFlip tweens to the edge-on angle, and that tween's completion runs
 * secondHalf, which swaps the faces and finishes the turn. The switch knob chases a target that
 * Toggle sets, while the results panel slides between the x noted in Start and the screen's width.
 * Callbacks that outlive the call hold a Ref and test it first, since the component may be gone by
 * then.
 */
#include "app/ui/SmallToggles.h"

#include <cmath>

#include "app/services/ScreenOrientation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"

void Flip2DComponent::Start() {
    _currentSide = NoteFlipSides::Front;
    _animationType = "linear";
    onAnimationComplete = nullptr;
    // Later turns start from this tracked angle, not from the transform, whose Euler angles may be
    // reported wrapped.
    _angleY = transform()->localEulerAngles().y;
}

void Flip2DComponent::rotateY(float to, float duration, const std::string& curve, std::function<void()> done) {
    engine::Ref<Flip2DComponent> self(this);
    engine::Tweens::value(this, _angleY, to, duration,
                          [self](float angle) {
                              if (!self) return;
                              self->_angleY = angle;
                              // x and z are read afresh at each step, so a tilt set elsewhere
                              // during the turn is kept.
                              const engine::Vector3 e = self->transform()->localEulerAngles();
                              self->transform()->setLocalEulerAngles({e.x, angle, e.z});
                          })
        .setEase(curve)
        .setOnComplete(std::move(done));
}

void Flip2DComponent::setFlip(NoteFlipSides side, float animationTime) {
    if (!canFlip || side == _currentSide) return;
    // The side changes before the turn begins, so asking again for the same side in mid-turn does
    // nothing.
    _currentSide = side;
    if (scaleOnFlip) engine::Tweens::scale(transform(), {0.3f, 1, 1}, animationTime);
    // A card at rest on its front reads 0 or 360; the turn to the back starts from 0.
    if (side == NoteFlipSides::Reverse && _angleY >= 360) _angleY -= 360;
    engine::Ref<Flip2DComponent> self(this);
    // Front to back runs 0, 90, 180 and back to front runs 180, 270, 360, so the card keeps
    // turning the same way. animationTime covers the first half; the second takes 0.2 s, which
    // makes a flipNote turn 0.3 s long.
    rotateY(side == NoteFlipSides::Reverse ? 90.0f : 270.0f, animationTime, "linear", [self, side] {
        if (self) self->secondHalf(side);
    });
}

void Flip2DComponent::secondHalf(NoteFlipSides side) {
    if (scaleOnFlip) engine::Tweens::scale(transform(), {1, 1, 1}, 0.2);
    const auto& shown = side == NoteFlipSides::Reverse ? reverseSide : frontSide;
    // The last sibling is drawn on top. At 90 or 270 degrees the card is edge-on, so the swap
    // can't be seen.
    if (shown) shown->transform()->setAsLastSibling();
    engine::Ref<Flip2DComponent> self(this);
    rotateY(side == NoteFlipSides::Reverse ? 180.0f : 360.0f, 0.2f, _animationType, [self] {
        if (self && self->onAnimationComplete) self->onAnimationComplete();
    });
}

void SliderButton::Awake() {
    initialX = sliderButton ? sliderButton->anchoredPosition.x : 0;
    targetX = initialX;
}

void SliderButton::Toggle(bool on) {
    state = on;
    // On is the positive side and off the negative, whatever the sign of the starting x: a knob
    // placed at -20 goes to 20 when on and to -20 when off.
    targetX = on ? std::fabs(initialX) : -std::fabs(initialX);
}

void SliderButton::Update() {
    if (sliderButton) {
        const float step = knobSpeed * static_cast<float>(engine::Time::deltaTime());
        const float x = sliderButton->anchoredPosition.x;
        // Snaps to the target once it is within one step; otherwise the knob would overshoot and
        // tremble around it. A 0.02 s frame moves it 2 units.
        sliderButton->anchoredPosition.x = std::fabs(targetX - x) <= step ? targetX : x + (targetX > x ? step : -step);
    }
    if (sliderFill) sliderFill->color = state ? activeColor : inactiveColor;
}

void AutoRotateComponent::Start() {
    engine::Tweens::rotateZ(transform(), -360, 1.5).setLoops(-1).setOwner(this);
}

void AutoRotateComponent::Destroy() { engine::Tweens::cancel(gameObject()); }

void TrueAndFalseIntroAnimate::Start() {
    _startingPosition = {1, 1, 1};
    engine::Tweens::moveLocalY(transform(), 1, 1).setEase("spring").setOwner(this);
}

engine::Transform* ResultsButtonComponent::panel() const { return transform()->parent(); }

void ResultsButtonComponent::Start() {
    _showing = true;
    if (engine::Transform* p = panel()) _startingPosition = p->position().x;
}

void ResultsButtonComponent::movePanelTo(float worldX) {
    engine::Transform* p = panel();
    if (!p) return;
    engine::Ref<engine::Transform> ref(p);
    engine::Tweens::value(p, p->position().x, worldX, 0.5, [ref](float x) {
        if (!ref) return;
        // y and z are taken from the current position, so the slide changes x alone.
        engine::Vector3 position = ref->position();
        position.x = x;
        ref->setPosition(position);
    }).setOwner(this);
}

void ResultsButtonComponent::onButtonClick() {
    if (_showing) {
        if (arrowImage) arrowImage->sprite = leftButton;
        _showing = false;
        movePanelTo(static_cast<float>(engine::Screen::width()));
    } else {
        if (arrowImage) arrowImage->sprite = rightButton;
        _showing = true;
        movePanelTo(_startingPosition);
    }
}

void VideoPlayerComponent::onVideo() { startStep(restorePortrait()); }

engine::Step VideoPlayerComponent::restorePortrait() {
    co_await engine::seconds(3);
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    // Setting the orientation is skipped when the screen is already upright.
    if (Screen::orientation() != ScreenOrientation::Portrait) Screen::setOrientation(ScreenOrientation::Portrait);
}
