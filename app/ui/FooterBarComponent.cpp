/*
 * A press travels from an option through that option's own dispatcher to the bar's
 * `_onOptionSelected`, which opens or closes the task menu, forwards two of the options to their
 * scan counterparts and then updates the highlights. The bar finds options by id in its list, and
 * a missing option turns the operation into nothing. An option creates its dispatcher in
 * `_submAwake`, which has to run before the bar's Start adds its listeners, because adding without
 * a dispatcher is silently skipped. The remaining code fills the scan panel's texts and slides the
 * task menu up and down.
 */
#include "app/ui/FooterBarComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using TovikLibs::Generic::EventsDispatcher;


// --- Options ---

void FooterBarOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    button = getComponent<engine::Button>();
}

void FooterBarOptionComponent::_submStart() { BaseBehaviour::_submStart(); }

void FooterBarOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    // Cleared so that later select, add and remove calls stop at their null checks.
    _eventsDispatcher.reset();
}

void FooterBarOptionComponent::onSelect() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(FooterOptionButtonEvent(optionID));
}

void FooterBarOptionComponent::addListenerOnSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void FooterBarOptionComponent::removeListenerOnSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

// An option that is hidden, excluded from highlighting or not interactable keeps its present icon
// colour, even when the call is meant to clear a highlight.
void FooterBarOptionComponent::highlightOption(bool highlight, Colour32 highlightColour) {
    if (!gameObject()->activeInHierarchy() || !highlightOnSelect || !button || !button->interactable) return;
    if (!iconImage) return;
    iconImage->color = highlight ? highlightColour.toColor() : Style::colour(&ColourDataDefs::footerBarLightGrey);
}

// Needs both sprites. The circles are recoloured only together with a sprite change, so a call for
// the state already shown leaves their colours alone.
void FooterBarOptionComponent::toggleSprite(bool selected) {
    if (!selectedSprite || !unselectedSprite || !iconImage) return;
    const auto& wanted = selected ? selectedSprite : unselectedSprite;
    if (iconImage->sprite == wanted) return;
    iconImage->sprite = wanted;
    if (circle) circle->color = Style::colour(selected ? &ColourDataDefs::appBlue : &ColourDataDefs::appRed);
    if (outerCircle) {
        outerCircle->color =
            Style::colour(selected ? &ColourDataDefs::footerBarLightingBlue : &ColourDataDefs::footerBarLightingGrey);
    }
}

// --- Bar ---

FooterBarComponent::Listener FooterBarComponent::ownListener() {
    // Built anew for both adding and removing, so the object, method and name must stay the same
    // in both cases for the removal to find its match.
    return {this, &FooterBarComponent::_onOptionSelected, "_onOptionSelected"};
}

void FooterBarComponent::Start() {
    _highlightMenuShowing = false;
    _highlightTaskShowing = false;
    _lightningBoltPromptScreenShowing = false;
    // The options share one handler, which tells them apart by the id carried in the event.
    for (const auto& option : footerBarOptionComponents) {
        if (option) option->addListenerOnSelect(ownListener());
    }
    startStep(_setTaskButton());
    disableTranslateWithoutObjectScan();
}

// Waits for the end of the frame before it reads the user and changes the task icon, so these
// changes come after the rest of Start. Users who are not students keep the bar as it was laid
// out.
engine::Step FooterBarComponent::_setTaskButton() {
    co_await engine::endOfFrame();
    if (!UserDataManager::instance().userIsStudent()) co_return;
    if (auto* task = findOption(FooterBarOptions::taskButton); task && task->iconImage) {
        task->iconImage->sprite = taskButtonSprite;
    }
    // Chosen by its place in the list and not by its id: the fourth entry moves to the second
    // place among its siblings. A bar with three options or fewer keeps its order.
    if (footerBarOptionComponents.size() > 3 && footerBarOptionComponents[3]) {
        footerBarOptionComponents[3]->transform()->setSiblingIndex(1);
    }
}

// Acts only when the journey's language is known and has no object scanning; an unknown language
// leaves the button usable.
void FooterBarComponent::disableTranslateWithoutObjectScan() {
    const auto language = LanguageDataManager::instance().getLanguageByID(UserDataManager::instance().journeyLanguageID());
    if (!language || language->scanObject) return;
    auto* translate = findOption(FooterBarOptions::translate);
    if (!translate || !translate->button) return;
    auto* buttonTransform = translate->button->transform();
    const engine::Color drawn = highlightColour.toColor();
    // The children are taken by position: the first is expected to hold the image and the second
    // the text. A child without that component is passed over.
    if (buttonTransform->childCount() > 0) {
        if (auto* image = buttonTransform->getChild(0)->gameObject()->getComponent<engine::Image>()) image->color = drawn;
    }
    if (buttonTransform->childCount() > 1) {
        if (auto* text = buttonTransform->getChild(1)->gameObject()->getComponent<engine::Text>()) text->color = drawn;
    }
    // This also makes `highlightOption` return early for the option, so later selections no longer
    // recolour its icon.
    translate->button->interactable = false;
}

// Returns the first option with the id, or null. With duplicate ids, the listener and highlight
// helpers built on it reach only that first one.
FooterBarOptionComponent* FooterBarComponent::findOption(FooterBarOptions optionID) const {
    for (const auto& option : footerBarOptionComponents) {
        if (option && option->optionID == optionID) return option.get();
    }
    return nullptr;
}

void FooterBarComponent::addToOption(FooterBarOptions optionID, const Listener& listener) {
    if (auto* option = findOption(optionID)) option->addListenerOnSelect(listener);
}

void FooterBarComponent::removeFromOption(FooterBarOptions optionID, const Listener& listener) {
    if (auto* option = findOption(optionID)) option->removeListenerOnSelect(listener);
}

void FooterBarComponent::addListenerOnHomeScreenSelect(const Listener& l) { addToOption(FooterBarOptions::homeScreen, l); }
void FooterBarComponent::removeListenerOnHomeScreenSelect(const Listener& l) { removeFromOption(FooterBarOptions::homeScreen, l); }
void FooterBarComponent::addListenerOnProfileSelect(const Listener& l) { addToOption(FooterBarOptions::profileButton, l); }
void FooterBarComponent::removeListenerOnProfileSelect(const Listener& l) { removeFromOption(FooterBarOptions::profileButton, l); }
void FooterBarComponent::addListenerOnScanObjectSelect(const Listener& l) { addToOption(FooterBarOptions::scanObject, l); }
void FooterBarComponent::removeListenerOnScanObjectSelect(const Listener& l) { removeFromOption(FooterBarOptions::scanObject, l); }
void FooterBarComponent::addListenerOnScanPindletsSelect(const Listener& l) { addToOption(FooterBarOptions::scanPindlets, l); }
void FooterBarComponent::removeListenerOnScanPindletsSelect(const Listener& l) { removeFromOption(FooterBarOptions::scanPindlets, l); }
void FooterBarComponent::addListenerOnChangeLanguage(const Listener& l) { addToOption(FooterBarOptions::changeLanguage, l); }
void FooterBarComponent::removeListenerOnChangeLanguage(const Listener& l) { removeFromOption(FooterBarOptions::changeLanguage, l); }
void FooterBarComponent::addListenerOnClose(const Listener& l) { addToOption(FooterBarOptions::close, l); }
void FooterBarComponent::removeListenerOnClose(const Listener& l) { removeFromOption(FooterBarOptions::close, l); }

void FooterBarComponent::setOptionHighlighted(FooterBarOptions optionID, bool highlight) {
    if (auto* option = findOption(optionID)) option->highlightOption(highlight, highlightColour);
}

// Web builds ignore both showing and hiding. Elsewhere the object is switched only when its own
// active flag differs from the wanted one.
void FooterBarComponent::showFooterBar(bool show) {
    if (GameSettingsManager::instance().isWebGL()) return;
    if (gameObject()->activeSelf() != show) gameObject()->setActive(show);
}

void FooterBarComponent::Destroy() {
    for (const auto& option : footerBarOptionComponents) {
        // An option destroyed earlier has already dropped its dispatcher, hence the second check.
        if (option && option->eventsDispatcher()) option->eventsDispatcher()->listenerRemove(ownListener());
    }
}

// `_highlightTaskShowing` guards both directions, so opening an open menu or closing a closed one
// does nothing. Only students can open it, but closing has no such condition.
void FooterBarComponent::showTaskMenu(bool show) {
    if (show) {
        if (_highlightTaskShowing || !UserDataManager::instance().userIsStudent()) return;
        _highlightTaskShowing = true;
        if (homeworkScreen) homeworkScreen->showHighlightMenu(0);
        return;
    }
    if (!_highlightTaskShowing) return;
    _highlightTaskShowing = false;
    if (homeworkScreen) homeworkScreen->hideHighlightMenu();
    if (auto* task = findOption(FooterBarOptions::taskButton)) task->toggleSprite(true);
}

void FooterBarComponent::_onOptionSelected(const FooterOptionButtonEvent& event) {
    const FooterBarOptions pressed = event.optionID;
    if (pressed != FooterBarOptions::translate && pressed != FooterBarOptions::pindlets) {
        // A task press while the menu is closed asks to open it. A second task press gives true &&
        // false, which closes it, and so does a press on another option that reaches this branch.
        showTaskMenu(pressed == FooterBarOptions::taskButton && !_highlightTaskShowing);
    } else {
        // Listeners are registered on the scan ids, so a `pindlets` press is repeated as
        // `scanPindlets` and a `translate` press as `scanObject`. The forwarded option is in the
        // same list and reports to this method too; the highlight loop comes after the forwarding
        // so that, with immediate dispatch, the option really pressed ends up highlighted.
        const FooterBarOptions forwarded =
            pressed == FooterBarOptions::pindlets ? FooterBarOptions::scanPindlets : FooterBarOptions::scanObject;
        // Copied: a handler may change the list.
        const auto options = footerBarOptionComponents;
        for (const auto& option : options) {
            if (option && option->optionID == forwarded) option->onSelect();
        }
    }
    // The lightning bolt changes only its own sprite and leaves the other options' highlights
    // standing; any other press highlights its option and clears the rest.
    const bool bolt = pressed == FooterBarOptions::lighningBoltButton;
    for (const auto& option : footerBarOptionComponents) {
        if (!option) continue;
        if (option->optionID == pressed) {
            if (bolt) option->toggleSprite(true);
            else option->highlightOption(true, highlightColour);
        } else if (!bolt) {
            option->highlightOption(false, highlightColour);
        }
    }
}

// An existing converter on the text's object is reused, so repeated calls for the same text do not
// pile up components. Its fields are filled before `init` so that they are in place when it
// starts. The text is also written directly at the end, which gives the label its wording at once.
void FooterBarComponent::_setSourceTextComponent(engine::Text* text, const std::string& id,
                                                 std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!text) return;
    auto* converter = text->getComponent<SourceTextConverter>();
    if (!converter) converter = text->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = text;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::move(replace);
    converter->init(eventsDispatcher);
    text->setText(DataDefsManager::instance().text(id));
}

// The header, subtitle and scan button are set only for `pindlets` and `translate`; the exit label
// is set for whichever option comes in. Missing buttons or labels reach the setter as null and are
// skipped there.
void FooterBarComponent::_updateText(FooterHighlightDetail* highlight, const FooterOptionButtonEvent& eventData) {
    if (!highlight) return;
    auto childText = [](const engine::Ref<engine::Button>& button) -> engine::Text* {
        return button ? button->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr;
    };
    if (eventData.optionID == FooterBarOptions::pindlets) {
        _setSourceTextComponent(highlight->header.get(), "footerSPHighlightHeader", std::nullopt);
        _setSourceTextComponent(highlight->subTitle.get(), "footerSPHighlightSubtitle", std::nullopt);
        _setSourceTextComponent(childText(highlight->pindlets), "scanningButton", std::nullopt);
    } else if (eventData.optionID == FooterBarOptions::translate) {
        _setSourceTextComponent(highlight->header.get(), "footerSOHighlightHeader", std::nullopt);
        _setSourceTextComponent(highlight->subTitle.get(), "footerSOHighlightSubtitle", std::nullopt);
        _setSourceTextComponent(childText(highlight->translate), "scanningButton", std::nullopt);
    }
    _setSourceTextComponent(childText(highlight->exit), "scanningTryAgain", std::nullopt);
}

// --- Task menu ---

void FooterBarHighlightMenuComponent::Awake() { _rect = rectTransform(); }

void FooterBarHighlightMenuComponent::Start() {
    const engine::Vector3 p = transform()->localPosition();
    // Both slides measure from this resting position, so it has to be recorded before the first of
    // them runs.
    _startingPositon = {p.x, p.y};
}

// Moves half the menu's height above the resting position, and hiding moves half below it. With a
// height of 400 and a resting y of -200, showing ends at 0 and hiding at -400, one full height
// apart. Since the target does not depend on the current position, repeated calls do not add up.
void FooterBarHighlightMenuComponent::showHighlightMenu(float delay) {
    const float half = _rect ? _rect->rect().height * 0.5f : 0;
    // A slide still under way is dropped first, or two tweens would pull the same y in different
    // directions.
    engine::Tweens::cancel(transform());
    engine::Tweens::moveLocalY(transform(), _startingPositon.y + half, animationTime).setDelay(delay).setEase("spring");
}

void FooterBarHighlightMenuComponent::hideHighlightMenu() {
    const float half = _rect ? _rect->rect().height * 0.5f : 0;
    engine::Tweens::cancel(transform());
    engine::Tweens::moveLocalY(transform(), _startingPositon.y - half, animationTime).setEase("spring");
}

// --- Scan panel ---

void FooterHighlightDetail::render(FooterBarOptions option) {
    // Uses the same text keys as `_updateText`, but writes the strings without attaching
    // converters, and also switches the picture and the buttons.
    const auto& defs = DataDefsManager::instance();
    auto label = [](const engine::Ref<engine::Button>& button, const std::string& value) {
        if (!button) return;
        if (auto* text = button->gameObject()->getComponentInChildren<engine::Text>(true)) text->setText(value);
    };
    auto show = [](const engine::Ref<engine::Button>& button, bool visible) {
        if (button) button->gameObject()->setActive(visible);
    };
    // Either case leaves just one of the two scan buttons shown. Any other option keeps the
    // panel's previous content and only refreshes the exit label.
    if (option == FooterBarOptions::pindlets) {
        if (header) header->setText(defs.text("footerSPHighlightHeader"));
        if (subTitle) subTitle->setText(defs.text("footerSPHighlightSubtitle"));
        if (img) img->sprite = imgScanPindlet;
        show(pindlets, true);
        label(pindlets, defs.text("scanningButton"));
        show(translate, false);
    } else if (option == FooterBarOptions::translate) {
        if (header) header->setText(defs.text("footerSOHighlightHeader"));
        if (subTitle) subTitle->setText(defs.text("footerSOHighlightSubtitle"));
        if (img) img->sprite = imgScanObject;
        show(pindlets, false);
        show(translate, true);
        label(translate, defs.text("scanningButton"));
    }
    label(exit, defs.text("scanningTryAgain"));
}
