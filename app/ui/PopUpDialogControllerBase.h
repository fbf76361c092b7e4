#pragma once
// The base of the pop-up dialogs: header, body and OK button, and a dispatcher of its own on which
// each press is announced as `PopUpDialogEventButtonPressBase<T>`. The dialog never acts on a press;
// the screen that opened it listens, decides and hides or destroys it.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// One key for every button type: presses of different dialogs are told apart by their dispatcher.
template <class T>
class PopUpDialogEventButtonPressBase : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("PopUpDialogEventButtonPressBase")

    T buttonID{};

    PopUpDialogEventButtonPressBase() = default;
    explicit PopUpDialogEventButtonPressBase(T id) : buttonID(id) {
        static_assert(std::is_enum_v<T>, "Param is not enum");
    }
};

namespace popup {
// The label of a button: the first text on it or beneath it.
engine::Text* labelOf(const engine::Ref<engine::Button>& button);
void setLabel(const engine::Ref<engine::Button>& button, const std::string& text);
// The vertical scroll-bar value of a scroll view (its normalised position without a scroll bar).
float verticalValue(engine::ScrollRect& scrollView);
// Back to vertical position 0, scroll bar included.
void resetToTop(engine::ScrollRect& scrollView);
// The text table's entry.
std::string text(const std::string& id);
// The image that shows a button (its target graphic, else its own image).
engine::Graphic* buttonGraphic(const engine::Ref<engine::Button>& button);
void paintButton(const engine::Ref<engine::Button>& button, engine::Color colour);
}  // namespace popup

template <class T>
class PopUpDialogControllerBase : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using EnumButons = T;
    using PressEvent = PopUpDialogEventButtonPressBase<T>;

    engine::Ref<engine::Text> uiHeaderText;
    engine::Ref<engine::Text> uiBodyText;
    engine::Ref<engine::Button> uiOKButton;

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }
    bool rotated() const { return _rotated; }

    void setHeader(const std::string& headerText) {
        if (uiHeaderText) uiHeaderText->setText(headerText);
    }

    // A header of none keeps the current header.
    void setText(const std::optional<std::string>& headerText, const std::string& bodyText) {
        if (headerText) setHeader(*headerText);
        if (uiBodyText) uiBodyText->setText(bodyText);
    }

    // Turns the "PopUpDialog" child for a landscape challenge, once.
    void setRotation(bool isLandscapeChallenge) {
        engine::Transform* child = transform()->find("PopUpDialog");
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (!rect) return;
        if (!isLandscapeChallenge) {
            rect->setLocalRotation(engine::Quaternion::identity());
            _rotated = false;
            return;
        }
        if (_rotated) return;
        _rotated = true;
        rect->anchorMin.y = 0.25f;
        rect->anchorMax.y = 0.75f;
        rect->pivot = {0.5f, 0.5f};
        rect->setLocalEulerAngles({0, 0, 270});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }

    // Closes the dialog when its scroll view has been pulled far enough.
    virtual void scrollViewSwitchOff(engine::ScrollRect* popUpScrollView) {
        if (!popUpScrollView || popup::verticalValue(*popUpScrollView) < 0.3f) return;
        popUpScrollView->gameObject()->setActive(false);
        popup::resetToTop(*popUpScrollView);
    }

protected:
    void _submAwake() override {
        BaseBehaviour::_submAwake();
        _rotated = false;
        _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
        _msubAwake();
    }

    void _submOnDestroy() override {
        BaseBehaviour::_submOnDestroy();
        TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
        _eventsDispatcher.reset();
    }

    virtual void _msubAwake() {}
    virtual void _setButtonText() { popup::setLabel(uiOKButton, popup::text("ok")); }

    void _dispatchOnButtonPressed(T buttonID) {
        if (_eventsDispatcher) _eventsDispatcher->dispatch(PressEvent(buttonID));
    }

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _rotated = false;
};
