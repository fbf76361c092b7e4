/*
 * Slides a panel of language features in and out and reports the one picked. showPanel moves the
 * panel up by its own height and activates the options asked for; hidePanel moves it back and
 * deactivates them all. A pick goes out as an event through a dispatcher created in _submAwake and
 * released in _submOnDestroy, so listeners can be added only between the two. The panel can also
 * swipe to another screen and open the contribute page in the browser.
 */
#include "app/flows/startup/LanguageFeatureSelectComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/tween/Tween.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// A label left unset is skipped. The string is looked up at call time, so it is in whatever
// language the table holds then.
void setText(const engine::Ref<engine::Text>& label, const std::string& id) {
    if (engine::Text* text = label.get()) text->setText(DataDefsManager::instance().text(id));
}

}  // namespace

void LanguageFeatureOptionComponent::Awake() {
    gameObject()->setActive(false);
    switch (optionID) {
        case LanguageFeatureOptions::LearningJourney: setText(title, "SLLanguageCourseHeader"); break;
        case LanguageFeatureOptions::ScanObject: setText(title, "SOHeader"); break;
        case LanguageFeatureOptions::ScanPindlets: setText(title, "SPHeader"); break;
        default: break;
    }
}

void LanguageFeatureOptionComponent::setInteractable(bool interactable) { gameObject()->setActive(interactable); }

void LanguageFeatureSelectComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _isShowing = false;
    _optionSelected = false;
}

void LanguageFeatureSelectComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

// Runs at each showing, so these labels follow a change of the string table; option titles are
// looked up in Awake instead.
void LanguageFeatureSelectComponent::_setTexts() {
    setText(launchingSoonHeader, "launchingSoonHeader");
    setText(launchingSoonBody, "launchingSoonBody");
    setText(launchingSoonNext, "LTipNext");
    setText(bonusFeatureHeader, "bonusFeatureHeader");
    setText(bonusFeatureBody, "bonusFeatureBody");
}

void LanguageFeatureSelectComponent::_slide(float direction) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    // The target is relative to where the panel is now: at height 300 and y -300, showing goes to
    // 0 and hiding from there goes back to -300. The _isShowing checks in the callers keep two
    // moves in the same direction from adding up.
    const float target = transform()->localPosition().y + direction * rect->rect().height;
    engine::Tweens::moveLocalY(transform(), target, slideSeconds).setEase("linear");
}

void LanguageFeatureSelectComponent::showPanel(bool /*learningJourney*/, bool scanObject, bool scanPindlets) {
    if (_isShowing) return;
    _isShowing = true;
    _optionSelected = false;
    _setTexts();
    _slide(1);
    for (const auto& option : options) {
        LanguageFeatureOptionComponent* component = option.get();
        if (!component) continue;
        // The flags only turn options on. A false one hides nothing and relies on Awake or the
        // last hidePanel having done so.
        if ((component->optionID == LanguageFeatureOptions::ScanObject && scanObject) ||
            (component->optionID == LanguageFeatureOptions::ScanPindlets && scanPindlets)) {
            component->setInteractable(true);
        }
    }
}

void LanguageFeatureSelectComponent::hidePanel() {
    if (!_isShowing) return;
    _isShowing = false;
    _optionSelected = false;
    _slide(-1);
    for (const auto& option : options) {
        if (LanguageFeatureOptionComponent* component = option.get()) component->setInteractable(false);
    }
}

void LanguageFeatureSelectComponent::_onFeatureSelect(LanguageFeatureOptions featureID) {
    // One pick per showing: a second tap is dropped until showPanel or hidePanel clears the flag.
    if (_optionSelected) return;
    _optionSelected = true;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LanguageFeatureSelectEvent(featureID));
}

void LanguageFeatureSelectComponent::goToScreen2() {
    if (LoginScreenSwipeComponent* swipe = screenController.get()) {
        swipe->lockScrollRect();
        swipe->scrollTo(1);
    }
}

std::string LanguageFeatureSelectComponent::contributeAddress() const {
    // The path starts with its own slash, so the websiteURL setting is expected to come without
    // one at the end.
    return GameSettingsManager::instance().gameDataSettings().websiteURL + "/contact-us/?referrer=AppLanguageContribute";
}

void LanguageFeatureSelectComponent::onContribute() { engine::platform::Browser::openUrl(contributeAddress()); }

void LanguageFeatureSelectComponent::addListenerOnFeatureSelect(const FeatureListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LanguageFeatureSelectComponent::removeListenerOnFeatureSelect(const FeatureListener& listener) {
    // The panel's dispatcher carries this one event only, so a known key has listeners.
    if (_eventsDispatcher && _eventsDispatcher->eventsCount() > 0) _eventsDispatcher->listenerRemove(listener);
}
