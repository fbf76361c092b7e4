#pragma once
// An on/off control with a check graphic, optionally one of a group where at most one is on.

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool value) { set(value, true); }
    void setIsOnWithoutNotify(bool value) { set(value, false); }
    ToggleGroup* group() const { return _group.get(); }
    void setGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void set(bool value, bool notify);
    void showGraphic();
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void registerToggle(Toggle* toggle);
    void unregisterToggle(Toggle* toggle);
    // Turns the others off when `toggle` turns on.
    void notifyToggleOn(Toggle* toggle, bool notify = true);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
