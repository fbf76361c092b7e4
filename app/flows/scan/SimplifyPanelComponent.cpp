/*
 * Splits a text at its spaces and builds one option object per piece under contentPanel, then
 * shows or hides the scroll indicator once the frame has ended. Each option keeps its own ticked
 * state and redraws its icon when toggled; the panel does not collect the ticks. Sliding is
 * separate: showPanel moves the panel and leaves the words alone.
 */
#include "app/flows/scan/SimplifyPanelComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace {

// Every piece between spaces, empty pieces kept.
std::vector<std::string> splitAtSpaces(const std::string& text) {
    // Starting with one empty piece keeps back() valid. "a  b" gives "a", "" and "b"; an empty
    // text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == ' ') {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

}  // namespace

void SimplifyPanelComponent::Awake() {
    _fullText.clear();
    _wordOptions.clear();
    _showing = false;
    _rect = rectTransform();
    const auto& defs = DataDefsManager::instance();
    if (simplifyDescription) simplifyDescription->setText(defs.text("SOResultsSimplifyDescriptionText"));
    if (simplifyButonText) simplifyButonText->setText(defs.text("SOResultsSimplifyHeaderText"));
}

void SimplifyPanelComponent::setText(const std::string& fullText) {
    // A new text replaces the words of the last one.
    resetText();
    _wordOptions.clear();
    _fullText = fullText;
    const auto original = engine::Resources::load<engine::GameObject>(wordOptionTemplate);
    for (const std::string& piece : splitAtSpaces(fullText)) {
        if (!original || !contentPanel) break;
        engine::GameObject* option = engine::instantiate(original.get(), contentPanel->transform(), false);
        _wordOptions.emplace_back(option);
        if (auto* component = option->getComponent<SimplifyWordOptionComponent>()) component->setText(piece);
    }
    startStep(_showScrollIndicator());
}

// The heights are read after the frame ends, not while options are still being added. Content 900
// over area 600 shows the indicator; equal heights, or both missing (0 and 0), hide it.
engine::Step SimplifyPanelComponent::_showScrollIndicator() {
    co_await engine::endOfFrame();
    if (!scrollIndicator) co_return;
    const float content = contentPanel && contentPanel->rectTransform() ? contentPanel->rectTransform()->rect().height : 0;
    const float area = scrollArea ? scrollArea->rect().height : 0;
    scrollIndicator->setActive(content > area);
}

void SimplifyPanelComponent::resetText() {
    _fullText.clear();
    for (const auto& option : _wordOptions) {
        // Entries outlive their objects in this list until setText clears it, so a second reset
        // has to pass over dead ones.
        if (option) engine::destroyImmediate(option.get());
    }
}

void SimplifyPanelComponent::showPanel(bool show) {
    // A repeated call must stop here, because the move is relative: with height 400 and y at -400,
    // showing slides to 0 and hiding slides back to -400.
    if (show == _showing || !_rect) return;
    _showing = show;
    const float height = _rect->rect().height;
    const float y = transform()->localPosition().y;
    _animatePanel(show ? y + height : y - height);
}

void SimplifyPanelComponent::_animatePanel(float moveTo) {
    engine::Tweens::moveLocalY(transform(), moveTo, slideSeconds).setEase("easeInOutQuad");
}

void SimplifyWordOptionComponent::setText(const std::string& value) {
    word = value;
    if (auto* label = gameObject()->getComponentInChildren<engine::Text>(true)) label->setText(value);
}

void SimplifyWordOptionComponent::onSelect() {
    selected = !selected;
    _setSelected();
}

// Without an icon the tick still flips in `selected`; just the drawing is skipped.
void SimplifyWordOptionComponent::_setSelected() {
    if (!selectedIcon) return;
    selectedIcon->sprite = selected ? selectedIconImage : unselectedIconImage;
    selectedIcon->color = Style::colour(selected ? &ColourDataDefs::appBlue : &ColourDataDefs::anotherBloodyGrey);
}
