/*
 * Derives a control's visual state from its flags and fades the target graphic to that state's
 * tint. Pointer events set a flag and call applyState, which does nothing while the state already
 * shown is still right. Update makes the same call, so changes that come without a pointer event,
 * such as a selection or a canvas group switched off, show there.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::isInteractable() const {
    const ChangeStamp now = ChangeStamp::now();
    // The groups above are walked again only after the change stamp has moved on.
    if (!(_interactableAt == now)) {
        _interactableThen = interactable && groupStateOf(gameObject()).interactable;
        _interactableAt = now;
    }
    return _interactableThen;
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a held control under the pointer shows Pressed, and a disabled
    // one ignores its flags.
    if (!isInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    UiSystem::ensureRegistered();
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::OnEnable() { applyState(true); }

void Selectable::OnDisable() {
    // Otherwise a control switched off while held would come back still pressed or hovered.
    _pressed = _hovered = false;
    applyState(true);
}

void Selectable::Update() { applyState(false); }

void Selectable::applyState(bool instant) {
    const SelectionState state = currentSelectionState();
    // _shown lets the first call through even when the state equals the initial Normal.
    if (_shown && state == _shownState && !instant) return;
    _shown = true;
    _shownState = state;
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
        default: break;
    }
    const float m = colors.colorMultiplier;
    // Limited per channel: a multiplier of 2 takes 0.78 to 1, not 1.56.
    tint = {std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f), std::min(tint.a * m, 1.0f)};
    targetGraphic->crossFadeColor(tint, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 0) return;
    _pressed = isInteractable();
    applyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != 0) return;
    _pressed = false;
    applyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    applyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    applyState(false);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    press();
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

}  // namespace engine
