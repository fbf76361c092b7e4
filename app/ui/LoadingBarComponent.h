#pragma once
// Progress displays: the stepping bar that climbs to its target a step a frame (`LoadingBarComponent`,
// and its slider twin `ProgressSliderComponent`), the bar that fills with time alone, the spinning
// icon, the colour-pulsing indicators, the panel background remover and the timed radial fill.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class LoadingBarComponent : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> fill;
    // When set and switched off, `fillTo` sets no target.
    engine::Ref<engine::GameObject> parentIdentifier;
    float _currentFillPercent = 0;
    float _maxFillPercent = 0;
    float _fillSpeed = 0.005f;
    engine::Ref<engine::GameObject> pPanel;

    void Start() override;
    void Update() override;
    // The target is set at the end of this frame; a positive speed replaces the step at once.
    void fillTo(float fillTo, float fillSpeed);
    // The bar refills from 0 to its target.
    void resetFill() { _currentFillPercent = 0; }
    // Shows 0 at once; the fill values stay.
    void hardResetFill() { show(0); }

private:
    void show(float value);
    engine::Step applyTargetAtEndOfFrame(float target);
};

class ProgressSliderComponent : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    float _currentFillPercent = 0;
    float _maxFillPercent = 0;
    float _fillSpeed = 0.005f;

    void Start() override;
    void Update() override;
    void fillTo(float fillTo, float fillSpeed);
    void resetFill() { _currentFillPercent = 0; }
    void hardResetFill();
    void setFillType(engine::FillMethod method, int32_t origin);

private:
    engine::Step applyTargetAtEndOfFrame(float target);
};

class LoadingBarTimedComponent : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> _fill;
    float _currentFillPercent = 0;
    float _timeToFillLimit = 0;
    float _timeElapsed = 0;

    void Start() override;
    void Update() override;
    void resetTimer();
    void showBar(bool show) { gameObject()->setActive(show); }
    void setTimeDelay(float factor) { _timeToFillLimit = factor; }

private:
    void show(float value);
};

// Turns clockwise at 300 degrees a second.
class LoadingIconComponent : public engine::Component {
public:
    void Update() override;
};

// Pulses between `appBlue` and `footerBarLightBlue`; a row started with indices 0, 1, 2... makes a wave.
class LoadingIndicatorComponent : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    float fadeDuration = 0.2f;
    float _timeElpased = 0;
    bool _animating = false;
    bool _fadeEnding = false;

    void beginFade(int32_t index);
    void Update() override;

private:
    engine::Step beginStep(int32_t index);
    engine::Step endStep();
    // A switch has been asked for and has not run yet.
    bool _switchPending = false;
};

// Removes the panel's background picture in mobile builds.
class LoadPanelBGManager : public engine::Component {
public:
    void Start() override;
};

class TimedRadialFillComponent : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    float secondsToFill = 0;
    bool resetOnComplete = false;
    bool _startFill = false;
    bool _stopFill = false;
    float _timeElapsed = 0;
    std::function<void()> _callback;

    void Awake() override { reset(true); }
    void Update() override;
    // Fills nothing while offline journeys wait for upload.
    void startFill();
    void stopFill();
    void reset(bool resetFill);
    void cancelFill() { reset(true); }
    const std::function<void()>& callback() const { return _callback; }
    void setCallback(std::function<void()> value) { _callback = std::move(value); }

private:
    void setFillAmount(float amount);
};
