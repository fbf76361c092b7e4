/*
 * Fades a dialog's sheet by its scroll value and decides each frame whether to cancel the dialog,
 * snap the sheet back or only update the fade.
 */
#include "app/ui/ScrollViewBackToTop.h"

#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {
constexpr float kAxisUnitsPerPixel = 0.1f;
}

float ScrollViewBackToTop::pointerAxisY() { return engine::Input::mouseDelta().y * kAxisUnitsPerPixel; }

void ScrollViewBackToTop::Awake() {
    _group = getComponent<engine::CanvasGroup>();
    if (!_group) _group = gameObject()->addComponent<engine::CanvasGroup>();
    setAlpha(1);
}

void ScrollViewBackToTop::setAlpha(float alpha) {
    if (_group) _group->alpha = alpha;
}

void ScrollViewBackToTop::Update() {
    if (!_scrollView) return;
    const float v = popup::verticalValue(*_scrollView);
    // At the default threshold of -5 the pointer must move 50 pixels down within one frame, as -50
    // * 0.1 = -5. The floor of 0.01 ignores flicks while the sheet is at rest.
    if (pointerAxisY() <= _swipeThreshold && v >= 0.01f) {
        engine::Transform* parent = transform()->parent();
        if (auto* dialog = parent ? parent->gameObject()->getComponent<PopUpDialogControllerOption>() : nullptr) {
            dialog->onCancel();
        }
        setAlpha(1);
        popup::resetToTop(*_scrollView);
        return;
    }
    if (!engine::Input::getMouseButtonUp(0)) {
        setAlpha(1 - v);
        return;
    }
    // A release outside this band changes neither position nor alpha.
    if (v >= _scrollMinReturnThreshold && v < _scrollMaxReturnThreshold) {
        popup::resetToTop(*_scrollView);
        setAlpha(1);
    }
}
