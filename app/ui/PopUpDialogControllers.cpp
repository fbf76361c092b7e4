/*
 * Gives the dialogs their labels, colours and press reporting. On waking, the base class creates
 * the dispatcher and then calls `_msubAwake`, which writes the labels from the text table and
 * repaints the buttons for adult education. The input and full dialogs also attach their own click
 * listeners there, while the standard and option dialogs are wired from outside through `onOK` and
 * `onCancel`. Either way a press ends in `_dispatchOnButtonPressed`, and whoever listens on that
 * dialog's dispatcher reacts.
 */
#include "app/ui/PopUpDialogControllers.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace popup {

engine::Text* labelOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr;
}

// A missing button or label is skipped silently, so dialogs can set texts without checking their
// wiring.
void setLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
    if (engine::Text* label = labelOf(button)) label->setText(text);
}

float verticalValue(engine::ScrollRect& scrollView) {
    if (scrollView.verticalScrollbar) return scrollView.verticalScrollbar->value();
    return scrollView.verticalNormalizedPosition();
}

void resetToTop(engine::ScrollRect& scrollView) {
    scrollView.setVerticalNormalizedPosition(0);
    // The bar is moved without notifying its listeners, so the reset isn't reported as a scroll.
    if (scrollView.verticalScrollbar) scrollView.verticalScrollbar->setValueWithoutNotify(0);
}

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

engine::Graphic* buttonGraphic(const engine::Ref<engine::Button>& button) {
    if (!button) return nullptr;
    if (button->targetGraphic) return button->targetGraphic.get();
    return button->getComponent<engine::Image>();
}

void paintButton(const engine::Ref<engine::Button>& button, engine::Color colour) {
    if (engine::Graphic* graphic = buttonGraphic(button)) graphic->color = colour;
}

}  // namespace popup

namespace {

bool adultEducation() { return UserDataManager::instance().institutionIsAdultEducation(); }
// Takes a pointer to a member, so a caller names the colour as `&ColourDataDefs::appAdultBlue` and
// the table is read at the time of the call.
engine::Color tableColour(Colour32 ColourDataDefs::*name) { return (DataDefsManager::instance().colourDefs.*name).toColor(); }

}  // namespace

void PopUpDialogControllerStandard::_msubAwake() {
    _setButtonText();
    if (adultEducation()) popup::paintButton(uiOKButton, tableColour(&ColourDataDefs::appAdultBlue));
}

// Closes sooner than the base, at 0.2 instead of 0.3: a value of 0.25 closes this dialog but not
// one using the base version. It hides the whole dialog, not just the scroll view, and counts as
// pressing OK.
void PopUpDialogControllerStandard::scrollViewSwitchOff(engine::ScrollRect* popUpScrollView) {
    if (!popUpScrollView || popup::verticalValue(*popUpScrollView) < 0.2f) return;
    gameObject()->setActive(false);
    popup::resetToTop(*popUpScrollView);
    // Comes last because a listener may destroy the dialog in response; nothing here may touch its
    // members afterwards.
    onOK();
}

void PopUpDialogControllerOption::_msubAwake() {
    _setButtonText();
    if (adultEducation()) {
        popup::paintButton(uiOKButton, tableColour(&ColourDataDefs::appAdultBlue));
        popup::paintButton(uiCancelButton, tableColour(&ColourDataDefs::appAdultLighter));
    }
}

// Called through the base's virtual method on waking; the base call labels OK and this adds
// Cancel.
void PopUpDialogControllerOption::_setButtonText() {
    PopUpDialogControllerBase::_setButtonText();
    popup::setLabel(uiCancelButton, popup::text("cancel"));
}

// Call this after the dialog has woken, since `_msubAwake` writes the table's labels over whatever
// is there.
void PopUpDialogControllerOption::overrideButtonText(const std::string& ok, const std::string& cancel) {
    popup::setLabel(uiOKButton, ok);
    popup::setLabel(uiCancelButton, cancel);
}

// Only the labels are swapped, not the events. `OverrideButtonText("Quit", "Stay")` puts "Quit" on
// the Cancel button, and pressing it still dispatches `Cancel`. The name differs from
// `overrideButtonText` by its first capital alone, so check which one a caller uses.
void PopUpDialogControllerOption::OverrideButtonText(const std::string& okText, const std::string& cancelText) {
    popup::setLabel(uiCancelButton, okText);
    popup::setLabel(uiOKButton, cancelText);
}

// Hides the scroll view's grandparent, if it has one, and dispatches no press, so listeners aren't
// told that the sheet was closed by pulling.
void PopUpDialogControllerOption::scrollViewSwitchOff(engine::ScrollRect* popUpScrollView) {
    if (!popUpScrollView || popup::verticalValue(*popUpScrollView) < 0.2f) return;
    engine::Transform* parent = popUpScrollView->transform()->parent();
    engine::Transform* sheet = parent ? parent->parent() : nullptr;
    if (sheet) sheet->gameObject()->setActive(false);
    popup::resetToTop(*popUpScrollView);
    if (transform()->childCount() > 0) {
        if (auto* group = transform()->getChild(0)->gameObject()->getComponent<engine::CanvasGroup>()) group->alpha = 1;
    }
}

// The listeners hold a `Ref` and check it, so a click that outlives the dialog does nothing.
void PopUpDialogControllerInput::_msubAwake() {
    engine::Ref<PopUpDialogControllerInput> self(this);
    if (uiOKButton) uiOKButton->onClick.addListener([self] {
        if (self) self->_dispatchOnButtonPressed(EnumButons::OK);
    });
    if (uiCancelButton) uiCancelButton->onClick.addListener([self] {
        if (self) self->_dispatchOnButtonPressed(EnumButons::Cancel);
    });
    _setButtonText();
    if (adultEducation()) {
        popup::paintButton(uiOKButton, tableColour(&ColourDataDefs::appAdultBlue));
        popup::paintButton(uiCancelButton, tableColour(&ColourDataDefs::appAdultLighter));
    }
}

void PopUpDialogControllerInput::_setColour(bool valid) {
    if (!inputField) return;
    engine::Graphic* background = inputField->targetGraphic ? inputField->targetGraphic.get()
                                                            : inputField->getComponent<engine::Image>();
    if (!background) return;
    // Valid is plain white; invalid is a red of about 212, 35, 35 in bytes.
    background->color = valid ? engine::Color{1, 1, 1, 1} : engine::Color{0.83137256f, 0.13725491f, 0.13725491f, 1};
}

void PopUpDialogControllerInput::clearInput() {
    // Clears an earlier invalid mark along with the text, so an emptied field starts out white.
    _setColour(true);
    if (inputField) inputField->setText("");
}

void PopUpDialogControllerFull::_msubAwake() {
    engine::Ref<PopUpDialogControllerFull> self(this);
    if (uiOKButton) uiOKButton->onClick.addListener([self] {
        if (self) self->_dispatchOnButtonPressed(EnumButons::OK);
    });
    if (uiFooterText) {
        // The footer reports `Info` only if its text object also carries a button; otherwise it is
        // plain text.
        if (auto* footerButton = uiFooterText->getComponent<engine::Button>()) {
            footerButton->onClick.addListener([self] {
                if (self) self->_dispatchOnButtonPressed(EnumButons::Info);
            });
        }
    }
    _setButtonText();
    _setImage();
    if (adultEducation()) popup::paintButton(uiOKButton, tableColour(&ColourDataDefs::appAdultBlue));
}

// Runs on waking, so `imageSprite` has to be assigned before then to appear. Without a sprite the
// image keeps the one it has.
void PopUpDialogControllerFull::_setImage() {
    if (imageComponent && imageSprite) imageComponent->sprite = imageSprite;
}

// As in the base, a header of none keeps the current one; the body, footer and go texts are always
// replaced, even by empty strings.
void PopUpDialogControllerFull::setText(const std::optional<std::string>& headerText, const std::string& bodyText,
                                        const std::string& footerText, const std::string& goText) {
    PopUpDialogControllerBase::setText(headerText, bodyText);
    if (uiFooterText) uiFooterText->setText(footerText);
    if (goButtonText) goButtonText->setText(goText);
}
