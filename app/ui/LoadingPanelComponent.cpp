#include "app/ui/LoadingPanelComponent.h"

#include "app/data/UserDataManager.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using TovikLibs::Generic::EventsDispatcher;

void LoadingPanelComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LoadingPanelComponent::_submStart() {
    BaseBehaviour::_submStart();
    _currentFill = 0;
    _maxFill = 0;
    if (!UserDataManager::instance().institutionIsAdultEducation()) return;
    if (auto* theme = getComponent<UIThemeComponent>()) {
        theme->updateBaseTheme = true;
        theme->updateTheme();
    }
    if (juniorVersion) juniorVersion->setActive(false);
    if (adultVersion) adultVersion->setActive(true);
}

void LoadingPanelComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LoadingPanelComponent::setText(const std::string& header) {
    for (const auto& text : headerTexts) {
        if (text) text->setText(header);
    }
}

void LoadingPanelComponent::setMax(float max) {
    _maxFill = max;
    resetFills();
}

void LoadingPanelComponent::resetFills() {
    for (const auto& bar : loadingBarComponents) {
        if (bar) bar->resetFill();
    }
}

void LoadingPanelComponent::updateProgress(float fill) {
    _currentFill = fill;
    for (const auto& bar : loadingBarComponents) {
        if (!bar) continue;
        engine::Transform* parent = bar->transform()->parent();
        if (parent && !parent->gameObject()->activeSelf()) continue;
        // Nothing to fetch is all fetched, and never a division by zero.
        bar->fillTo(_maxFill > 0 ? fill / _maxFill : 1.0f, 0);
    }
}

void LoadingPanelComponent::onCancel() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LoadingCancelEvent());
}

void LoadingPanelComponent::addListenerOnCancel(const CancelListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LoadingPanelComponent::removeListenerOnCancel(const CancelListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}
