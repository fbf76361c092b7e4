#include "app/ui/LoadingBarComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/ExclusiveObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

engine::Color tableColour(Colour32 ColourDataDefs::*name) { return (DataDefsManager::instance().colourDefs.*name).toColor(); }

}  // namespace

void LoadingBarComponent::Start() {
    _currentFillPercent = 0;
    _maxFillPercent = 0;
    pPanel = engine::GameObject::find("ProgressPanel");
}

void LoadingBarComponent::show(float value) {
    if (slider) {
        slider->setValue(value);
    } else if (fill) {
        fill->fillAmount = std::clamp(value, 0.0f, 1.0f);
    }
}

void LoadingBarComponent::Update() {
    if (_currentFillPercent < _maxFillPercent) {
        _currentFillPercent += _fillSpeed;
        show(_currentFillPercent);
    }
    if (_currentFillPercent > 1) show(1);
}

engine::Step LoadingBarComponent::applyTargetAtEndOfFrame(float target) {
    co_await engine::endOfFrame();
    _maxFillPercent = target;
}

void LoadingBarComponent::fillTo(float target, float fillSpeed) {
    if (pPanel && !pPanel->activeSelf()) return;
    if (!parentIdentifier || parentIdentifier->activeSelf()) {
        // Steps need an active object; a hidden bar takes its target at once instead.
        if (gameObject()->activeInHierarchy()) {
            startStep(applyTargetAtEndOfFrame(target));
        } else {
            _maxFillPercent = target;
        }
    }
    if (fillSpeed > 0) _fillSpeed = fillSpeed;
}

void ProgressSliderComponent::Start() {
    _currentFillPercent = 0;
    _maxFillPercent = 0;
}

void ProgressSliderComponent::Update() {
    if (_currentFillPercent < _maxFillPercent) {
        _currentFillPercent += _fillSpeed;
        if (slider) slider->setValue(_currentFillPercent);
    }
    if (_currentFillPercent > 1 && slider) slider->setValue(1);
}

engine::Step ProgressSliderComponent::applyTargetAtEndOfFrame(float target) {
    co_await engine::endOfFrame();
    _maxFillPercent = target;
}

void ProgressSliderComponent::fillTo(float target, float fillSpeed) {
    if (gameObject()->activeInHierarchy()) {
        startStep(applyTargetAtEndOfFrame(target));
    } else {
        _maxFillPercent = target;
    }
    if (fillSpeed > 0) _fillSpeed = fillSpeed;
}

void ProgressSliderComponent::hardResetFill() {
    if (slider) slider->setValue(0);
}

void ProgressSliderComponent::setFillType(engine::FillMethod method, int32_t origin) {
    if (!slider) return;
    if (auto* image = slider->getComponent<engine::Image>()) {
        image->fillMethod = method;
        image->fillOrigin = origin;
    }
}

void LoadingBarTimedComponent::Start() {
    if (slider) return;
    if (engine::Transform* child = transform()->find("Fill")) _fill = child->gameObject()->getComponent<engine::Image>();
}

void LoadingBarTimedComponent::show(float value) {
    if (slider) {
        slider->setValue(value);
    } else if (_fill) {
        _fill->fillAmount = std::clamp(value, 0.0f, 1.0f);
    }
}

void LoadingBarTimedComponent::Update() {
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    show(_timeToFillLimit > 0 ? _timeElapsed / _timeToFillLimit : 1);
}

void LoadingBarTimedComponent::resetTimer() {
    _timeElapsed = 0;
    show(0);
}

void LoadingIconComponent::Update() { transform()->rotate({0, 0, -300 * static_cast<float>(engine::Time::deltaTime())}); }

void LoadingIndicatorComponent::beginFade(int32_t index) {
    _animating = true;
    _switchPending = true;
    startStep(beginStep(index));
}

engine::Step LoadingIndicatorComponent::beginStep(int32_t index) {
    co_await engine::seconds(fadeDuration * static_cast<float>(index));
    _switchPending = false;
    _fadeEnding = false;
    _timeElpased = 0;
    if (icon) icon->crossFadeColor(tableColour(&ColourDataDefs::appBlue), fadeDuration, false, true);
}

engine::Step LoadingIndicatorComponent::endStep() {
    co_await engine::seconds(0);
    _switchPending = false;
    _fadeEnding = true;
    _timeElpased = 0;
    if (icon) icon->crossFadeColor(tableColour(&ColourDataDefs::footerBarLightBlue), fadeDuration, false, true);
}

void LoadingIndicatorComponent::Update() {
    if (!_animating || _switchPending) return;
    if (_timeElpased < fadeDuration) {
        _timeElpased += static_cast<float>(engine::Time::deltaTime());
        return;
    }
    _switchPending = true;
    if (!_fadeEnding) {
        startStep(endStep());
    } else {
        startStep(beginStep(0));
    }
}

void LoadPanelBGManager::Start() {
    const bool desktop = ExclusiveObject::GetCurrentMode() == ExclusiveObject::Mode::Desktop;
    if (GameSettingsManager::instance().isWebGL() || desktop) return;
    if (auto* image = getComponent<engine::Image>()) image->sprite = nullptr;
}

void TimedRadialFillComponent::setFillAmount(float amount) {
    if (fillImage) fillImage->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void TimedRadialFillComponent::startFill() {
    _stopFill = false;
    _startFill = !UserDataManager::instance().containsOfflineData();
}

void TimedRadialFillComponent::Update() {
    if (!_startFill || _stopFill) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    setFillAmount(secondsToFill > 0 ? _timeElapsed / secondsToFill : 1);
    if (_timeElapsed >= secondsToFill) stopFill();
}

void TimedRadialFillComponent::stopFill() {
    _stopFill = true;
    if (_callback) _callback();
    if (resetOnComplete) reset(true);
}

void TimedRadialFillComponent::reset(bool resetFill) {
    if (resetFill) setFillAmount(0);
    _startFill = false;
    _stopFill = false;
    _timeElapsed = 0;
}
