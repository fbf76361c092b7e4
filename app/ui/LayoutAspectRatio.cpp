#include "app/ui/LayoutAspectRatio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutGroup.h"

void LayoutAspectRatio::Update() {
    // A zero side has no aspect to keep.
    if (dimensions.x == 0 || dimensions.y == 0) return;
    if (!element) element = getComponent<engine::LayoutElement>();
    auto* parent = transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->rectTransform() : nullptr;
    if (!element || !parentRect) return;
    element->preferredWidthValue = parentRect->rect().height / (dimensions.y / dimensions.x);
}

void AspectRatioSwitcherComponent::switchRatio() {
    using Mode = engine::AspectRatioFitter::AspectMode;
    for (auto& element : resizeableElements) {
        if (!element) continue;
        if (auto* fitter = element->gameObject()->getComponent<engine::AspectRatioFitter>()) {
            if (fitter->aspectMode == Mode::WidthControlsHeight) fitter->aspectMode = Mode::HeightControlsWidth;
            else if (fitter->aspectMode == Mode::HeightControlsWidth) fitter->aspectMode = Mode::WidthControlsHeight;
        }
        element->setOffsetMin({0, 0});
        element->setOffsetMax({0, 0});
        if (resetXPosition) {
            const engine::Vector3 p = element->localPosition();
            if (p.x != 0) element->setLocalPosition({0, p.y, 0});
        }
    }
}

void ContentSizeRefresh::Start() { startStep(_refresh()); }

engine::Step ContentSizeRefresh::_refresh() {
    auto* fitter = getComponent<engine::ContentSizeFitter>();
    auto layOut = [](engine::ContentSizeFitter* f) {
        f->setEnabled(true);
        f->setLayoutVertical();
        f->setLayoutHorizontal();
    };
    if (fitter) layOut(fitter);
    co_await engine::endOfFrame();
    if ((fitter = getComponent<engine::ContentSizeFitter>())) fitter->setEnabled(false);
    co_await engine::endOfFrame();
    if ((fitter = getComponent<engine::ContentSizeFitter>())) layOut(fitter);
    co_await engine::endOfFrame();
    if ((fitter = getComponent<engine::ContentSizeFitter>())) fitter->setEnabled(false);
    engine::destroy(this);
}

void ScrollerComponent::OnScroll() {
    if (scroll) scroll->setVerticalNormalizedPosition(position);
}
