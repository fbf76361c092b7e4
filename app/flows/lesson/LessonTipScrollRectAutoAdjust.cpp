/*
 * Sizes the scroll content of a tip list by hand, from the size classes its cards recorded. While
 * _startCheck is set, Update gathers the child cards; once it has as many as there are children,
 * CheckScrollRect adds up the classes and either stretches the content and places the cards, or
 * returns to automatic layout if a card is inactive. When the list is empty again, the automatic
 * layouts are restored and the gathered state is cleared.
 */
#include "app/flows/lesson/LessonTipScrollRectAutoAdjust.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace {

// What one card size adds to the list: scale is extra content height, and padding is the extra
// bottom space used when automatic layout stays on.
struct SizeClass {
    const char* name;
    float scale;
    // Spacing as the first entry, then after Small, Medium, Large, ExtraLarge.
    std::array<float, 5> spacing;
    float padding;
};

// A Medium card after a Large one reads column 3 and gets 220; as the first entry it reads column
// 0 and gets 580.
constexpr std::array<SizeClass, 4> sizeClasses{{
    {"LessonTipExtraLarge", 720, {80, 320, -240, 80, 80}, 800},
    {"LessonTipLarge", 540, {420, 320, -240, 80, 420}, 600},
    {"LessonTipMedium", 180, {580, -280, -70, 220, 580}, 400},
    {"LessonTipSmall", 90, {0, -180, 0, 0, 0}, 200},
}};

const SizeClass* classOf(const std::string& name) {
    for (const auto& size : sizeClasses) {
        if (name == size.name) return &size;
    }
    return nullptr;
}

// The column of the spacing table for the class that came before: Small 1, Medium 2, Large 3, ExtraLarge 4.
size_t columnAfter(const std::string& previous) {
    if (previous == "LessonTipSmall") return 1;
    if (previous == "LessonTipMedium") return 2;
    if (previous == "LessonTipLarge") return 3;
    if (previous == "LessonTipExtraLarge") return 4;
    return 0;
}

template <class T>
void enable(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* component = object->getComponent<T>()) component->setEnabled(on);
}

engine::GameObject* parentObject(engine::GameObject* object) {
    auto* parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void setHeight(engine::GameObject* object, float height) {
    if (!object || !object->rectTransform()) return;
    auto* rect = object->rectTransform();
    rect->sizeDelta = {rect->sizeDelta.x, height};
}

}  // namespace

void LessonTipScrollRectAutoAdjust::Awake() {
    if (auto* panel = engine::GameObject::find("ButtonPanel")) _buttonPanel = panel->getComponent<engine::Image>();
    _scrollContentChildren.clear();
    _tipSize.clear();
    _previousTip.clear();
}

void LessonTipScrollRectAutoAdjust::Update() {
    const auto childCount = static_cast<size_t>(transform()->childCount());
    if (_startCheck) {
        if (_scrollContentChildren.size() >= childCount) {
            _startCheck = false;
            CheckScrollRect();
        }
        // At most one card is taken per frame, the last child at that moment, so the gathered
        // order follows the hierarchy when cards are added one per frame.
        if (_scrollContentChildren.size() < childCount) {
            _scrollContentChildren.emplace_back(transform()->getChild(static_cast<int32_t>(childCount) - 1)->gameObject());
        }
        return;
    }
    // A disabled layout group is the sign that the list was sized by hand, so the reset runs once
    // and not on each empty frame.
    auto* layout = gameObject()->getComponent<engine::VerticalLayoutGroup>();
    if (childCount == 0 && layout && !layout->enabled()) ResetLessonTipsScrollRect();
}

void LessonTipScrollRectAutoAdjust::CheckScrollRect() {
    if (_buttonPanel) _buttonPanel->color = engine::Color{1, 1, 1, 0.02f};
    _contentScale = 0;
    _contentSpacing = 0;
    _paddingValue = 0;
    std::string previous;
    bool first = true;
    for (const auto& name : _tipSize) {
        const SizeClass* size = classOf(name);
        // An unknown name is passed over and does not count as the previous card.
        if (!size) continue;
        // Heights add up, while spacing and padding are overwritten, so the last card decides
        // them. Small then Medium gives 90 + 180 = 270, spacing -280 and padding 400.
        _contentScale += size->scale;
        _contentSpacing = size->spacing[first ? 0 : columnAfter(previous)];
        _paddingValue = size->padding;
        previous = name;
        first = false;
    }
    auto* layout = gameObject()->getComponent<engine::VerticalLayoutGroup>();
    if (layout) layout->padding.bottom = 0;
    for (const auto& child : _scrollContentChildren) {
        if (child && !child->activeSelf()) {
            // With a top padding of 20 and a last card of Medium, the bottom becomes 420. The
            // reset that follows leaves this padding in place.
            if (layout) layout->padding.bottom = layout->padding.top + static_cast<int32_t>(_paddingValue);
            ResetLessonTipsScrollRect();
            return;
        }
    }
    AdjustLessonTipsScrollRect(_contentScale, _contentSpacing);
}

// Switches content, parent, grandparent and the object above them together. On the grandparent
// only the layout group is touched, not a size fitter.
void LessonTipScrollRectAutoAdjust::_switchLayouts(bool on) {
    engine::GameObject* content = gameObject();
    engine::GameObject* parent = parentObject(content);
    engine::GameObject* grandparent = parentObject(parent);
    engine::GameObject* outer = parentObject(grandparent);
    for (engine::GameObject* object : {content, parent}) {
        enable<engine::VerticalLayoutGroup>(object, on);
        enable<engine::ContentSizeFitter>(object, on);
    }
    enable<engine::VerticalLayoutGroup>(grandparent, on);
    enable<engine::VerticalLayoutGroup>(outer, on);
    enable<engine::ContentSizeFitter>(outer, on);
}

void LessonTipScrollRectAutoAdjust::AdjustLessonTipsScrollRect(float contentSize, float offSet) {
    // The layouts go off first, or they would undo the heights and positions written next.
    _switchLayouts(false);
    auto* rect = rectTransform();
    if (!rect) return;
    const float height = rect->rect().height + contentSize;
    engine::GameObject* parent = parentObject(gameObject());
    engine::GameObject* grandparent = parentObject(parent);
    for (engine::GameObject* object : {gameObject(), parent, grandparent, parentObject(grandparent)}) {
        setHeight(object, height);
    }
    if (_scrollContentChildren.size() > 1) AdjustLessonTipsScrollRectChildren(offSet);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

void LessonTipScrollRectAutoAdjust::AdjustLessonTipsScrollRectChildren(float offSet) {
    auto* grammarPanel = transform()->find("GrammarPanelContainer(Clone)");
    for (size_t i = 1; i < _scrollContentChildren.size(); ++i) {
        engine::GameObject* child = _scrollContentChildren[i].get();
        if (!child) continue;
        // With a grammar video panel in the list, the second card keeps its position.
        if (i == 1 && grammarPanel) continue;
        engine::GameObject* reference = _scrollContentChildren[i - 1].get();
        if (!reference || reference->transform()->childCount() <= 1) continue;
        auto* referenceRect = reference->rectTransform();
        auto* second = dynamic_cast<engine::RectTransform*>(reference->transform()->getChild(1));
        if (!referenceRect || !second || !child->rectTransform()) continue;
        // The top edge of the previous card's second child: y -300, height 200 and pivot 0.5 give
        // -200.
        const float secondTop = second->anchoredPosition.y + second->rect().height * (1 - second->pivot.y);
        // The offset is a running total over the cards and is cleared only by the reset, so each
        // position builds on those before it.
        _contentChildOffSet += referenceRect->anchoredPosition.y - (secondTop + offSet);
        child->rectTransform()->anchoredPosition = {child->rectTransform()->anchoredPosition.x, _contentChildOffSet};
    }
}

void LessonTipScrollRectAutoAdjust::ResetLessonTipsScrollRect() {
    _switchLayouts(true);
    _scrollContentChildren = {};
    _tipSize = {};
    _contentScale = 0;
    _contentChildOffSet = 0;
    _contentSpacing = 0;
    _startCheck = false;
}

void LessonTipScrollRectAutoAdjust::Destroy() {
    // Makes the button panel opaque again after CheckScrollRect faded it to 0.02.
    if (_buttonPanel) _buttonPanel->color = engine::Color{1, 1, 1, 1};
}
