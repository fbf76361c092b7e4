/*
 * Turns engine time into motion. Ping-pong motions take their phase from the absolute time, so
 * they need no counter and two of equal speed swing in step. The once runs of the move and the
 * scale add up frame time in _CurrentTime instead, which serves first as the progress of the run
 * and then as the wait before the next one.
 */
#include "app/flows/lesson/LessonMotionComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace LessonMotion {

float pingPong(float t) {
    // t is folded into 0 to 2 and mirrored about 1: t = 2.5 gives r = 0.5 and returns 0.5, t = 1
    // returns the peak 1. floor, unlike truncation, keeps a negative t in range too.
    const float r = std::clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f);
    return 1.0f - std::fabs(r - 1.0f);
}

float lerp(float a, float b, float u) { return a + (b - a) * std::clamp(u, 0.0f, 1.0f); }

}  // namespace LessonMotion

namespace {

engine::Vector3 lerp(engine::Vector3 a, engine::Vector3 b, float u) {
    return {LessonMotion::lerp(a.x, b.x, u), LessonMotion::lerp(a.y, b.y, u), LessonMotion::lerp(a.z, b.z, u)};
}

float now() { return static_cast<float>(engine::Time::time()); }
float frame() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace

void MoveTo::_apply(engine::Vector3 value) {
    engine::Vector3 position = transform()->localPosition();
    if (_allAxis) {
        position = value;
    } else {
        if (_justXAxis) position.x = value.x;
        if (_justYAxis) position.y = value.y;
        if (_justZAxis) position.z = value.z;
    }
    transform()->setLocalPosition(position);
}

void MoveTo::Update() {
    if (_PingPong) {
        _apply(lerp(_MinDistance, _MaxDistance, LessonMotion::pingPong(now() * _Speed)));
        return;
    }
    if (_CurrentTime < 1) {
        // The last step may carry the counter past 1; the clamp in lerp holds the move at
        // _MaxDistance.
        _CurrentTime += frame() * _Speed;
        _apply(lerp(_MinDistance, _MaxDistance, _CurrentTime));
        return;
    }
    if (!_LoopNonePingPong) return;
    // The counter runs on from the end of the move, so the delay is measured from its start and in
    // speed units: with speed 2 and delay 3 the move ends after about 0.5 seconds and restarts
    // after about 1.5.
    _CurrentTime += frame() * _Speed;
    if (_CurrentTime >= _DelayBetweenLoops) {
        transform()->setLocalPosition(_MinDistance);
        _CurrentTime = 0;
    }
}

void Rotate::Update() {
    if (_ContinuousRotate) {
        _angle += _Speed * frame();
    } else {
        _angle = LessonMotion::lerp(_MinRotate, _MaxRotate, LessonMotion::pingPong(now() * _Speed));
    }
    transform()->setLocalEulerAngles({0, 0, _angle});
}

void ScalePingPong::Update() {
    engine::Vector3 scale = transform()->localScale();
    if (_PingPong) {
        const float s = LessonMotion::lerp(_MinSize, _MaxSize, LessonMotion::pingPong(now() * _Speed));
        if (_JustXAxisPingPong) scale.x = s;
        if (_JustYAxisPingPong) scale.y = s;
        if (_JustZAxisPingPong) scale.z = s;
        // Comes last so that the all-axes flag wins over the single ones.
        if (_AllAxisPingPong) scale = {s, s, s};
        transform()->setLocalScale(scale);
        return;
    }
    if (_CurrentTime < 1) {
        _CurrentTime += frame() * _Speed;
        const float s = LessonMotion::lerp(_MinSize, _MaxSize, _CurrentTime);
        transform()->setLocalScale({s, s, s});
        return;
    }
    if (!_LoopNonePingPong) return;
    _CurrentTime += frame() * _Speed;
    if (_CurrentTime >= _DelayBetweenLoops) {
        transform()->setLocalScale({_MinSize, _MinSize, _MinSize});
        _CurrentTime = 0;
    }
}

void MotivationScaleToFit::CalculateAndApplyScaling() {
    auto* rect = rectTransform();
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    // Both sizes of the rectangle are divisors below, so an empty one leaves the scale as it was.
    if (!rect || !parent || rect->rect().width <= 0 || rect->rect().height <= 0) return;
    const float rw = parent->rect().width / rect->rect().width;
    const float rh = parent->rect().height / rect->rect().height;
    float k = 1;
    // A 100 by 100 rectangle in a 300 by 200 parent has the ratios 3 and 2: Smallest scales by 2
    // and stays inside, Largest scales by 3 and covers the parent.
    if (_fitMode == FitMode::Smallest) k = std::min(rw, rh);
    if (_fitMode == FitMode::Largest) k = std::max(rw, rh);
    rect->setLocalScale({k, k, 1});
}
