/*
 * Runs the frame's endless scan animation as a ring of tween callbacks, plus two independent
 * sweeping helpers. startFill grows the square, its completion shrinks the square while the frame
 * turns, and the end of the shrink calls startFill again. Nothing in the ring counts rounds;
 * stopFill ends it by cancelling the tweens and putting the start pose back.
 */
#include "app/flows/scan/ScanObjectCaptureFrameComponent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"

namespace {

void moveToY(engine::GameObject* line, const engine::RectTransform* mark) {
    if (!line || !mark) return;
    engine::Vector3 position = line->transform()->position();
    position.y = mark->position().y;
    line->transform()->setPosition(position);
}

void cancelTweens(const engine::Object* object) {
    if (object) engine::Tweens::cancel(object);
}

}  // namespace

void ScanObjectCaptureFrameComponent::startFill() {
    if (!fillSquare || !wholeFrame) return;
    if (scanLine) scanLine->setActive(true);
    // This is the quaternion's z, not an angle: 0 for an upright frame and 1 or -1 after a half
    // turn. Rounding and dropping the sign leave 0 or 1.
    const float r = std::fabs(std::nearbyint(wholeFrame->transform()->localRotation().z));
    const bool turnedOver = r >= 1;
    // The square grows away from its pivot, so a turned frame needs the opposite edge, just as the
    // line needs the opposite end mark.
    fillSquare->pivot.y = turnedOver ? 0.0f : 1.0f;
    const engine::RectTransform* lineEnd = turnedOver ? scanStartpoint.get() : scanEndpoint.get();
    if (scanLine && lineEnd) {
        engine::Vector3 to = scanLine->transform()->localPosition();
        const float worldY = lineEnd->position().y;
        const float parentY = scanLine->transform()->parent() ? scanLine->transform()->parent()->position().y : 0;
        // The tween takes a local position, so the mark's height is made relative to the parent: a
        // mark at 300 under a parent at 500 gives -200.
        to.y = worldY - parentY;
        engine::Tweens::moveLocal(scanLine->transform(), to, tweenSeconds);
    }
    fillSquare->setLocalScale({1, 0, 1});
    engine::Ref<ScanObjectCaptureFrameComponent> self(this);
    engine::Tweens::scale(fillSquare.get(), {1, 1, 1}, tweenSeconds).setOnComplete([self] {
        if (self) self->_onFillComplete();
    });
}

void ScanObjectCaptureFrameComponent::_onFillComplete() {
    if (!fillSquare || !wholeFrame) return;
    if (scanLine) scanLine->setActive(false);
    fillSquare->pivot.y = 0.5f;
    engine::Ref<ScanObjectCaptureFrameComponent> self(this);
    // The shrink carries the ring onward; the turn below runs beside it for the same time and has
    // no callback.
    engine::Tweens::scale(fillSquare.get(), {0, 0, 0}, tweenSeconds).setOnComplete([self] {
        if (self) self->_onRotationComplete();
    });
    engine::Tweens::rotateZ(wholeFrame->transform(), -180, tweenSeconds).setEase("easeOutBack");
}

void ScanObjectCaptureFrameComponent::_onRotationComplete() { startFill(); }

void ScanObjectCaptureFrameComponent::stopFill() { _reset(); }

void ScanObjectCaptureFrameComponent::_reset() {
    // Tweens go first, because one still running would write over the pose restored below.
    cancelTweens(wholeFrame.get());
    cancelTweens(scanLine.get());
    cancelTweens(fillSquare.get());
    if (wholeFrame) wholeFrame->transform()->setLocalRotation(engine::Quaternion::identity());
    if (fillSquare) {
        fillSquare->setLocalScale({1, 0, 1});
        fillSquare->pivot.y = 0;
    }
    moveToY(scanLine.get(), scanStartpoint.get());
    if (scanLine) scanLine->setActive(false);
}

void ScanLine::Start() { mTime = 0; }

void ScanLine::Update() {
    const float t = mTime;
    mTime = t + static_cast<float>(engine::Time::deltaTime());
    // Tests the time before this frame's delta was added, so the direction changes one frame after
    // the total passes mScanDuration, and the excess is dropped.
    if (t / mScanDuration > 1) {
        mTime = 0;
        mMovingDown = !mMovingDown;
    }
}

void ScanLine::ResetAnimation() {
    mTime = 0;
    mMovingDown = true;
}

void ScanBarComponent::Start() {
    // Half the screen plus a margin of 50: a height of 2340 gives 1220, and the bar travels
    // between 1220 and -1220.
    _screenHeight = static_cast<float>(engine::Screen::height() / 2 + 50);
    _moveTo = _screenHeight;
    _move();
}

void ScanBarComponent::_move() {
    engine::Ref<ScanBarComponent> self(this);
    engine::Tweens::moveLocal(transform(), {0, _moveTo, 0}, moveSeconds).setEase("linear").setOnComplete([self] {
        if (self) self->onMoveComplete();
    });
}

void ScanBarComponent::onMoveComplete() {
    transform()->setLocalEulerAngles(transform()->localEulerAngles() + engine::Vector3{0, 0, 180});
    _moveTo = _moveTo > 0 ? -_screenHeight : _screenHeight;
    _move();
}
