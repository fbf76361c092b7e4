/*
 * Fills one language row from its data and reports a press to listeners. Setting the data writes
 * the texts at once, then a step spread over two frame ends sets the flag, clears the mark and
 * records the position. The dispatcher lives from _submAwake to _submOnDestroy; outside that span,
 * adding or removing listeners does nothing. Marking goes through setSelectorIcon, whether it
 * comes from a press, the data step or the delayed variant.
 */
#include "app/flows/startup/SourceLanguageOptionComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using TovikLibs::Generic::EventsDispatcher;

void SourceLanguageOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _isSelected = false;
}

void SourceLanguageOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

// The phrase goes in front for right-to-left languages: name N and phrase P give "(P) N",
// otherwise "N (P)". Without a phrase the name stands alone.
std::string SourceLanguageOptionComponent::displayName(const SourceLanguageDataModel& language) {
    const std::string& name = language.presentationName;
    const std::string& iSpeak = language.ISpeakString;
    if (iSpeak.empty()) return name;
    return language.rightToLeft ? "(" + iSpeak + ") " + name : name + " (" + iSpeak + ")";
}

// Null data is stored but leaves the shown texts as they were; an empty phrase or English name
// likewise leaves its own line untouched. An inactive option gets its texts only, without the
// flag, mark reset and position of the later step.
void SourceLanguageOptionComponent::setSourceLanguageData(std::shared_ptr<SourceLanguageDataModel> languageData) {
    _sourceLanguageData = std::move(languageData);
    if (!_sourceLanguageData) return;
    const SourceLanguageDataModel& language = *_sourceLanguageData;
    if (TextComponent* display = languageDisplay.get()) {
        display->overrideTextToRTL(language.rightToLeft, language.sourceLanguage, displayName(language),
                                   language.languageFont);
    }
    if (TextComponent* iSpeak = iSpeakDisplay.get(); iSpeak && !language.ISpeakString.empty()) {
        iSpeak->overrideTextToRTL(language.rightToLeft, language.sourceLanguage, "(" + language.ISpeakString + ")",
                                  language.languageFont);
    }
    if (TextComponent* english = englishDisplay.get(); english && !language.englishName.empty()) {
        english->overrideTextToRTL(false, std::string("ENG"), language.englishName,
                                   DataDefsManager::instance().fontDefs.defaultFontID);
    }
    if (gameObject()->activeInHierarchy()) startStep(_afterLanguageSet());
}

engine::Step SourceLanguageOptionComponent::_afterLanguageSet() {
    co_await engine::endOfFrame();
    // The data is checked again because it can be replaced, even by null, during the wait.
    if (engine::Image* flag = flagIcon.get(); flag && _sourceLanguageData && !_sourceLanguageData->sourceLanguage.empty()) {
        if (auto sprite = LanguageDataManager::instance().getLanguageSpriteLocation(_sourceLanguageData->sourceLanguage)) {
            flag->sprite = sprite;
            flag->color = engine::Color::white();
        }
    }
    // Wipes any mark set between the arrival of the data and this point.
    setSelectorIcon(false);
    co_await engine::endOfFrame();
    const engine::Vector3 position = transform()->localPosition();
    _originalPosition = {position.x, position.y};
}

void SourceLanguageOptionComponent::onSourceLanguageSelect() {
    // Marked before dispatching, so listeners already see isSelected() as true. Marks on other
    // options are not touched here.
    setSelectorIcon(true);
    if (_eventsDispatcher) _eventsDispatcher->dispatch(SourceLanguageOptionSelectEvent(_sourceLanguageData));
}

void SourceLanguageOptionComponent::addListenerOnSourceLanguageSelect(const SelectListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void SourceLanguageOptionComponent::removeListenerOnSourceLanguageSelect(const SelectListener& listener) {
    if (!_eventsDispatcher || _eventsDispatcher->eventsCount() == 0) return;
    // The option's dispatcher carries this one event only, so a known key has listeners.
    _eventsDispatcher->listenerRemove(listener);
}

// The mark shows in one of two ways: with sprites the picture and tint change, without them the
// selector object is switched on and off. isSelected() is updated even when there is no selector
// image.
void SourceLanguageOptionComponent::setSelectorIcon(bool selected) {
    _isSelected = selected;
    engine::Image* selector = selectorIcon.get();
    if (!selector) return;
    if (selected) {
        if (selectedIcon) {
            selector->sprite = selectedIcon;
            selector->color = Style::colour(&ColourDataDefs::appBlue);
        } else {
            selector->gameObject()->setActive(true);
        }
        return;
    }
    if (deselectedIcon) {
        selector->sprite = deselectedIcon;
        selector->color = Style::colour(&ColourDataDefs::footerBarLightGrey);
    } else {
        selector->gameObject()->setActive(false);
    }
}

void SourceLanguageOptionComponent::delaySelectorIcon(bool selected) {
    if (gameObject()->activeInHierarchy()) startStep(_delaySelectorIconStep(selected));
}

engine::Step SourceLanguageOptionComponent::_delaySelectorIconStep(bool selected) {
    co_await engine::endOfFrame();
    setSelectorIcon(selected);
    // Runs for either value of selected, so unmarking this way moves the option to the top too.
    transform()->setAsFirstSibling();
}
