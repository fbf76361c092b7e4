#pragma once
// Controls the pointer can press: the interactable flag (also off when a canvas group above says
// so) and the colour tint of the target graphic for normal, highlighted, pressed, selected and
// disabled. `Button` adds the click event.

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A resting pointer and a choice leave the graphic as it is: a hover or selected tint would blend a
// white card into a light page. Only a press and the disabled state tint it.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor = Color::white();
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    Watched<bool> interactable{true};
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool isInteractable() const;
    SelectionState currentSelectionState() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

protected:
    void applyState(bool instant);
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;

private:
    SelectionState _shownState = SelectionState::Normal;
    bool _shown = false;
    // The flags above it change only by watched writes or in the hierarchy: found again only then.
    mutable ChangeStamp _interactableAt{UINT64_MAX, UINT64_MAX};
    mutable bool _interactableThen = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    // Runs the click as a press would, when the button is active and interactable.
    void press();
};

}  // namespace engine
