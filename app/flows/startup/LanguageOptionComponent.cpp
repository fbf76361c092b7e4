/*
 * Fills one list option with a language and turns presses into events. setLanguageData writes the
 * texts at once and leaves the flag, the cleared mark and the stored position to a step that spans
 * two frame ends. The dispatcher lives from _submAwake to _submOnDestroy; outside that span its
 * pointer is empty and the listener methods do nothing.
 */
#include "app/flows/startup/LanguageOptionComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using TovikLibs::Generic::EventsDispatcher;

void LanguageOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _isSelected = false;
}

void LanguageOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LanguageOptionComponent::setLanguageData(std::shared_ptr<LanguageDataModel> languageData,
                                              const std::string& description, const std::string& fontID) {
    _languageData = std::move(languageData);
    // The pointer is stored before this check, so null drops the old language but leaves the
    // texts, flag and mark as they were.
    if (!_languageData) return;
    const LanguageDataModel& language = *_languageData;
    if (TextComponent* display = languageDisplay.get()) {
        display->overrideTextToRTL(language.rightToLeft, language.sourceLanguage,
                                   language.presentationName.value_or(""), fontID);
    }
    if (TextComponent* text = descriptionDisplay.get()) {
        text->overrideTextToRTL(language.rightToLeft, language.sourceLanguage, description, fontID);
    }
    // An inactive option gets its texts but no step, so this call leaves its flag, mark and
    // originalPosition unchanged.
    if (gameObject()->activeInHierarchy()) startStep(_afterLanguageSet());
}

engine::Step LanguageOptionComponent::_afterLanguageSet() {
    co_await engine::endOfFrame();
    // The data is tested again after the wait because another setLanguageData call may have
    // replaced it or set it to null.
    if (engine::Image* flag = flagIcon.get(); flag && _languageData && !_languageData->targetLanguage.value_or("").empty()) {
        if (auto sprite = LanguageDataManager::instance().getLanguageSpriteLocation(_languageData->targetLanguage)) {
            flag->sprite = sprite;
            flag->color = engine::Color::white();
        }
    }
    // Clears a mark made between setLanguageData and this point, so a caller that wants a fresh
    // option marked has to do it later.
    setSelectorIcon(false);
    co_await engine::endOfFrame();
    const engine::Vector3 position = transform()->localPosition();
    _originalPosition = {position.x, position.y};
}

void LanguageOptionComponent::onLanguageSelect() {
    // Marked before the dispatch, so a listener already sees isSelected() as true. Other options
    // keep their marks here; the list's deselectAllOther clears them.
    setSelectorIcon(true);
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LanguageOptionSelectEvent(_languageData));
}

void LanguageOptionComponent::addListenerOnLanguageSelect(const SelectListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LanguageOptionComponent::removeListenerOnLanguageSelect(const SelectListener& listener) {
    if (!_eventsDispatcher || _eventsDispatcher->eventsCount() == 0) return;
    // The option's dispatcher carries this one event only, so a known key has listeners.
    _eventsDispatcher->listenerRemove(listener);
}

void LanguageOptionComponent::setSelectorIcon(bool selected) {
    // Stored even without a selector image, because the list's optionMarked reads this flag and
    // not the picture.
    _isSelected = selected;
    engine::Image* selector = selectorIcon.get();
    if (!selector) return;
    if (selected) {
        selector->gameObject()->setActive(true);
        if (selectedIcon) {
            selector->sprite = selectedIcon;
            selector->color = Style::colour(&ColourDataDefs::appBlue);
        }
        return;
    }
    if (deselectedIcon) {
        selector->gameObject()->setActive(true);
        selector->sprite = deselectedIcon;
        selector->color = Style::colour(&ColourDataDefs::footerBarLightGrey);
    } else {
        selector->gameObject()->setActive(false);
    }
}

void LanguageOptionComponent::delaySelectorIcon(bool selected) {
    if (gameObject()->activeInHierarchy()) startStep(_delaySelectorIconStep(selected));
}

engine::Step LanguageOptionComponent::_delaySelectorIconStep(bool selected) {
    co_await engine::endOfFrame();
    setSelectorIcon(selected);
    // Moves the option to child 0 of its parent even when selected is false; in panel 0 that makes
    // it the one getFirstTarget returns.
    transform()->setAsFirstSibling();
}
