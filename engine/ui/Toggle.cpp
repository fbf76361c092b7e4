/*
 * Keeps a toggle's state, its check graphic and its group in step. Changes go through set, which
 * may refuse to switch off, then stores the state, has the group turn the others off, shows the
 * graphic and last tells listeners. The group turns toggles off through the same set, so it lifts
 * its own rule against an empty group meanwhile.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::setGroup(ToggleGroup* group) {
    if (_group) _group->unregisterToggle(this);
    _group = group;
    // An inactive toggle joins later, in OnEnable.
    if (group && isActiveAndEnabled()) {
        group->registerToggle(this);
        if (_isOn) group->notifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) _group->registerToggle(this);
    showGraphic();
}

void Toggle::OnDisable() {
    if (_group) _group->unregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!_isOn);
}

void Toggle::set(bool value, bool notify) {
    if (_isOn == value) return;
    // The last toggle on in a group that may not be empty stays on.
    if (!value && _group && _group->isActiveAndEnabled() && !_group->allowSwitchOff && isActiveAndEnabled()) {
        bool another = false;
        for (Toggle* t : _group->activeToggles()) another = another || t != this;
        if (!another) return;
    }
    // Stored before the group is told, so the others' listeners already see this toggle on.
    _isOn = value;
    if (_isOn && _group && _group->isActiveAndEnabled()) _group->notifyToggleOn(this, notify);
    showGraphic();
    if (notify) onValueChanged.invoke(_isOn);
}

void Toggle::showGraphic() {
    if (graphic) graphic->crossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

void ToggleGroup::registerToggle(Toggle* toggle) {
    for (auto& t : _toggles) {
        if (t.get() == toggle) return;
    }
    _toggles.push_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle* toggle) {
    // Also sweeps out references to toggles that are gone.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool notify) {
    // Works on a copy, because a listener may register or unregister toggles during the loop.
    for (auto& t : std::vector<Ref<Toggle>>(_toggles)) {
        if (!t || t.get() == toggle || !t->isOn()) continue;
        const bool keep = allowSwitchOff;
        // Lifted so that set cannot refuse, and put back after each toggle.
        allowSwitchOff = true;
        notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles) {
        if (t && t->isOn()) out.push_back(t.get());
    }
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Otherwise the last toggle still on would refuse to go off.
    allowSwitchOff = true;
    for (auto& t : std::vector<Ref<Toggle>>(_toggles)) {
        if (t) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

}  // namespace engine
