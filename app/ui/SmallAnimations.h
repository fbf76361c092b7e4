#pragma once
// Decorative components that run by themselves once placed: the flickering flame with drifting
// embers, the professor's star and its sparkles, the speaking indicators, the breathing pulse, the
// fading welcome title, and the circle-wipe transition.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FireAnimation : public engine::Component {
public:
    float time = 0.1f;
    float scaleMin = 1;
    float scaleMax = 1.1f;
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> smallFlame;
    engine::Ref<engine::GameObject> shadow;
    std::vector<engine::Ref<engine::GameObject>> embers;
    int32_t flameMode = 0;
    int32_t smallMode = 0;
    int32_t shadowMode = 0;
    engine::Tween flameTween;
    engine::Tween smallTween;
    engine::Tween shadowTween;

    void Start() override;
    void Update() override;

private:
    void flamePulse();
    void smallPulse();
    void shadowPulse();
};

class ProfessorStarAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> image;
    void Start() override;
};

class ProfessorStarSparkleAnimation : public engine::Component {
public:
    float time = 1;
    int32_t mode = 0;
    engine::Tween tween;

    void Start() override { sparkle(); }

private:
    void sparkle();
};

// Switches on its three indicator animations one after another while recording; `controllers` hold
// the components that animate them.
class TestSpeechAnimationComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> controllers;
    float time = 0;
    bool isActive = false;

    void start() { isActive = true; }
    void Update() override;
    void reset();
};

class PulseComponent : public engine::Component {
public:
    float animationTime = 1.5f;
    bool animate = true;

    void Start() override;
    // An endless pulse of four seconds a cycle.
    void startAnimation();
    void singleAnimationLoop();
    // The scale jumps back; running tweens go on.
    void forceStop();

private:
    void _onScaleUpComplete();
    void _onSingleLoopScaleUpComplete();
};

// The "WelcomeTo" title fades in after 1.2 seconds; other objects are left as they are.
class IntroProfWelcomeComponent : public engine::Component {
public:
    float timer = 0;
    float alpha = 0;

    void Start() override;
    void Update() override;

private:
    void showAlpha();
};

class CircleTransition : public engine::Component {
public:
    enum class State { Intro = 0, Outro = 1, Idle = 2 };

    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> top;
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> bottom;
    engine::Ref<engine::RectTransform> right;
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::RectTransform> outroCircle;
    std::vector<engine::Ref<engine::Image>> transitionColourImages;
    std::function<void()> onComplete;
    float progress = 0;
    float target = 1;
    engine::Vector2 circleCenter{0, 0};
    State currentState = State::Idle;

    void setTransitionColor(engine::Color colour);
    void Intro(std::function<void()> onComplete);
    void Outro(std::function<void()> onComplete);
    void TestIntro();
    void TestOutro();
    void Update() override;

private:
    void TransitionIn();
    void TransitionOut();
    void advanceProgress();
    void finishIfDone();
    engine::Vector2 containerSize() const;
};
