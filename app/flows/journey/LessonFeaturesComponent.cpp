/*
 * Fills the two-button choice panel and turns presses into events on a dispatcher that lives from
 * awake to destroy. A caller writes the texts first and sets the button order second, because
 * writing the texts can enable the flash-card button and the ordering step may switch it off
 * again. Label colours depend on the shared colour definitions and on the current user. Panel
 * parts are checked before use, so a layout may leave some of them out.
 */
#include "app/flows/journey/LessonFeaturesComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/LessonFeatureSelectEvent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {
engine::Image* backgroundOf(engine::Button* button) {
    return button ? button->gameObject()->getComponent<engine::Image>() : nullptr;
}
}  // namespace

TextComponent* LessonFeaturesComponent::buttonLabel(engine::Button* button) {
    return button ? button->gameObject()->getComponentInChildren<TextComponent>(true) : nullptr;
}

void LessonFeaturesComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    // Until this line runs the dispatcher is null and adding a listener silently does nothing, so
    // subscribe only after awake.
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    // Replaces whatever bgColor held before awake; a caller that wants its own label colour has to
    // set it afterwards.
    bgColor = DataDefsManager::instance().colourDefs.fullBlack;
}

void LessonFeaturesComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

void LessonFeaturesComponent::setText(const std::string& header, const std::string& description,
                                      const std::string& lessonButtonText, const std::string& flashCardButtonText) {
    if (lessonTitle) lessonTitle->setText(header);
    if (lessonDescription) lessonDescription->setText(description);
    if (auto* label = buttonLabel(lessonButton.get())) label->setText(lessonButtonText);
    if (!allowLayoutOverride) return;
    if (auto* label = buttonLabel(flashCardsButton.get())) label->setText(flashCardButtonText);
    if (flashCardsButton) flashCardsButton->interactable = true;
}

void LessonFeaturesComponent::hideFlashCardButton() {
    // The button is blanked and disabled, but its object stays active, so it keeps its place in
    // the panel.
    if (auto* label = buttonLabel(flashCardsButton.get())) label->setText("");
    if (flashCardsButton) flashCardsButton->interactable = false;
}

void LessonFeaturesComponent::setButtonOrder(bool lessonFirst, bool switchColours) {
    if (!allowLayoutOverride) return;
    engine::Button* first = lessonFirst ? lessonButton.get() : flashCardsButton.get();
    // Moving one button to the front is enough to order the pair: with lessonFirst false the
    // flash-card button becomes child 0 and the lesson button comes after it.
    if (first) first->transform()->setAsFirstSibling();
    _setButtonSprites(lessonFirst, switchColours);
}

// With switchColours both buttons are styled: the leading one gets the secondary sprite and a
// white label, the other the primary sprite and a label in bgColor or adult blue. Without it the
// lesson button alone is styled and the flash-card button is switched off, whatever lessonFirst
// says.
void LessonFeaturesComponent::_setButtonSprites(bool lessonFirst, bool switchColours) {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    const UserDataManager& user = UserDataManager::instance();
    if (switchColours) {
        engine::Button* front = lessonFirst ? lessonButton.get() : flashCardsButton.get();
        engine::Button* second = lessonFirst ? flashCardsButton.get() : lessonButton.get();
        if (auto* image = backgroundOf(front)) {
            image->sprite = secondaryButtonSprite;
            image->color = colours.fullWhite.toColor();
        }
        if (auto* label = buttonLabel(front)) label->color = colours.fullWhite.toColor();
        if (auto* image = backgroundOf(second)) {
            image->sprite = primaryButtonSprite;
            image->color = colours.fullWhite.toColor();
        }
        const bool adultLook = user.institutionIsAdultEducation() || user.isSecondaryUI();
        if (auto* label = buttonLabel(second)) label->color = (adultLook ? colours.appAdultBlue : bgColor).toColor();
        return;
    }
    if (auto* image = backgroundOf(lessonButton.get())) {
        image->sprite = primaryButtonSprite;
        image->color = colours.fullWhite.toColor();
    }
    if (auto* label = buttonLabel(lessonButton.get())) {
        label->color = (user.institutionIsAdultEducation() ? colours.appAdultBlue : bgColor).toColor();
    }
    hideFlashCardButton();
}

void LessonFeaturesComponent::onLessonSelect() { _sendSelectEvent(LessonFeatureOptions::Lesson); }

void LessonFeaturesComponent::onFlashCardsSelect() { _sendSelectEvent(LessonFeatureOptions::FlashCards); }

void LessonFeaturesComponent::_sendSelectEvent(LessonFeatureOptions optionID) {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonFeatureSelectEvent(optionID, ""));
}

void LessonFeaturesComponent::addListenerOnSelect(const EventsDispatcher::Callback<LessonFeatureSelectEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonFeaturesComponent::removeListenerOnSelect(
    const EventsDispatcher::Callback<LessonFeatureSelectEvent>& listener) {
    if (_eventsDispatcher && _eventsDispatcher->eventsCount() > 0) {
        try {
            _eventsDispatcher->listenerRemove(listener);
        } catch (const std::invalid_argument&) {
            // Never subscribed: nothing to remove.
        }
    }
}
