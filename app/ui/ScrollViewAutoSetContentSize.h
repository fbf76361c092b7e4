#pragma once
// Sits on a scroll panel's content: as items arrive, the panel's frame grows with them; when the items
// go, the frame and its two arrow buttons return to their first-frame size and places.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ScrollViewAutoSetContentSize : public engine::Component {
public:
    bool _disableLayout = false;
    // Its parent is the frame that is resized.
    engine::Ref<engine::GameObject> _ScrollPanel;
    engine::Ref<engine::RectTransform> _scrollLeftButton;
    engine::Ref<engine::RectTransform> _scrollRightButton;
    std::vector<engine::Ref<engine::GameObject>> _contentItems;
    engine::Vector2 yScrollPos;
    engine::Vector2 OrigonalSize;

    void Start() override;
    void Update() override;

    void AdjustScrollViewSize();
    void ResetContentItems();
    void ResetVerticalSizeAndPosition();

private:
    engine::RectTransform* frame() const;
    engine::RectTransform* panel() const;
};
