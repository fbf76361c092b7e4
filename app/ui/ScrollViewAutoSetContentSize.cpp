/*
 * Watches its own child count each frame and resizes the scroll panel's parent to suit. Start
 * records the frame's size and the heights of the arrow buttons, which the reset methods later
 * restore. Update records a new child and has the frame recomputed when children outnumber the
 * recorded items, and resets everything once no children are left.
 */
#include "app/ui/ScrollViewAutoSetContentSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

engine::RectTransform* ScrollViewAutoSetContentSize::panel() const {
    return _ScrollPanel ? _ScrollPanel->rectTransform() : nullptr;
}

engine::RectTransform* ScrollViewAutoSetContentSize::frame() const {
    if (!_ScrollPanel || !_ScrollPanel->transform()->parent()) return nullptr;
    return _ScrollPanel->transform()->parent()->gameObject()->rectTransform();
}

void ScrollViewAutoSetContentSize::Start() {
    // yScrollPos is not a point: its x holds the left button's height and its y the right
    // button's.
    if (_scrollLeftButton) yScrollPos.x = _scrollLeftButton->localPosition().y;
    if (_scrollRightButton) yScrollPos.y = _scrollRightButton->localPosition().y;
    if (auto* rect = frame()) OrigonalSize = rect->sizeDelta;
}

void ScrollViewAutoSetContentSize::Update() {
    const int32_t children = transform()->childCount();
    if (static_cast<int32_t>(_contentItems.size()) < children) {
        _contentItems.emplace_back(transform()->getChild(children - 1)->gameObject());
        AdjustScrollViewSize();
    } else if (children == 0 && !_contentItems.empty()) {
        // Runs once per emptying, because it clears the list that the condition tests. While some
        // children remain, the frame is not reset.
        ResetContentItems();
    }

    if (_disableLayout && frame()) {
        // Two or more items lay themselves out; the frame's own fitting would fight them.
        const bool layoutOn = transform()->childCount() < 2;
        auto* frameObject = frame()->gameObject();
        if (auto* fitter = frameObject->getComponent<engine::ContentSizeFitter>()) fitter->setEnabled(layoutOn);
        if (auto* group = frameObject->getComponent<engine::VerticalLayoutGroup>()) group->setEnabled(layoutOn);
    }
}

void ScrollViewAutoSetContentSize::AdjustScrollViewSize() {
    auto* rect = frame();
    auto* panelRect = panel();
    if (!rect || !panelRect) return;
    // With fewer than two items the frame stays at this recorded size.
    rect->sizeDelta = OrigonalSize;
    if (_contentItems.size() < 2) return;
    // With a panel height of 100 and two items whose second children are 50 and 70 high, the sum
    // reaches 220 and the frame becomes 320 high.
    float height = panelRect->sizeDelta.y;
    for (auto& item : _contentItems) {
        // Items that are gone or have fewer than two children add nothing; only the second child's
        // height counts.
        if (!item || item->transform()->childCount() < 2) continue;
        if (auto* second = item->transform()->getChild(1)->gameObject()->rectTransform()) height += second->sizeDelta.y;
    }
    rect->sizeDelta = {panelRect->sizeDelta.x, height + panelRect->sizeDelta.y};
}

void ScrollViewAutoSetContentSize::ResetContentItems() {
    _contentItems.clear();
    ResetVerticalSizeAndPosition();
}

void ScrollViewAutoSetContentSize::ResetVerticalSizeAndPosition() {
    auto restore = [](engine::RectTransform* button, float y) {
        if (!button) return;
        engine::Vector3 p = button->localPosition();
        // A button already at its height is not written again; x and z are kept in either case.
        if (p.y == y) return;
        p.y = y;
        button->setLocalPosition(p);
    };
    restore(_scrollLeftButton.get(), yScrollPos.x);
    restore(_scrollRightButton.get(), yScrollPos.y);
    if (auto* rect = frame()) rect->sizeDelta = OrigonalSize;
}
