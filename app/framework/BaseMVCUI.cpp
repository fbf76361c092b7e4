/*
 * Drives showing and hiding through pre and post hooks around a move of the rectangle. The
 * animated calls only set a flag and a direction, and each update then runs the matching animation
 * step until _showHideAnimationEnd is called.
 */
#include "app/framework/BaseMVCUI.h"

namespace TovikLibs::TovikScene {

void BaseMVCUIView::_submAwake() {
    BaseMVCView::_submAwake();
    // Awake clears both positions, so values passed to setShowHidePositions before it are lost.
    _showPosition = engine::Vector2::zero();
    _hidePosition = engine::Vector2::zero();
    _isVisible = false;
    _rect = rectTransform();
}

void BaseMVCUIView::_submUpdate() {
    BaseMVCView::_submUpdate();
    if (!_isAnimatingShowHide) return;
    if (_showHideState == EnumShowHideState::Hide) {
        _hideAnimationUpdate();
    } else {
        _showAnimationUpdate();
    }
}

void BaseMVCUIView::setShowHidePositions(engine::Vector2 showPosition, engine::Vector2 hidePosition) {
    _showPosition = showPosition;
    _hidePosition = hidePosition;
}

void BaseMVCUIView::showUIAnimated() {
    _onShowPre();
    _isAnimatingShowHide = true;
    _showHideState = EnumShowHideState::Show;
}

void BaseMVCUIView::hideUIAnimated() {
    _onHidePre();
    _isAnimatingShowHide = true;
    _showHideState = EnumShowHideState::Hide;
}

void BaseMVCUIView::showUIAtSetPosition() {
    _onShowPre();
    // With no rectangle the move is skipped, yet the post hook still runs and updates visibility.
    if (auto* rect = _rect.get()) rect->anchoredPosition = _showPosition;
    _onShowPost();
}

void BaseMVCUIView::hideUIAtSetPosition() {
    _onHidePre();
    if (auto* rect = _rect.get()) rect->anchoredPosition = _hidePosition;
    _onHidePost();
}

void BaseMVCUIView::_showHideAnimationEnd() {
    // Cleared before the hooks, so a post hook that starts the next animation keeps its flag.
    _isAnimatingShowHide = false;
    if (_showHideState == EnumShowHideState::Hide) {
        _onHidePost();
    } else {
        _onShowPost();
    }
}

}  // namespace TovikLibs::TovikScene
