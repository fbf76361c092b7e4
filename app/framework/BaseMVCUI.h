#pragma once
// The interface flavour of the kit: a view that shows and hides one interface rectangle, either
// at once or animated by a derived view (which moves the rectangle every frame and calls
// `_showHideAnimationEnd` when it arrives), and a controller that forwards to its view.

#include "app/framework/BaseMVC.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace TovikLibs::TovikScene {

class BaseMVCUIModel : public BaseMVCModel {};

class BaseMVCUIView : public BaseMVCView {
public:
    enum class EnumShowHideState { Show = 0, Hide = 1 };

    engine::Vector2 showPosition() const { return _showPosition; }
    engine::Vector2 hidePosition() const { return _hidePosition; }
    bool isVisible() const { return _isVisible; }
    bool isAnimatingShowHide() const { return _isAnimatingShowHide; }

    void setShowHidePositions(engine::Vector2 showPosition, engine::Vector2 hidePosition);
    void showUIAnimated();
    void hideUIAnimated();
    void showUIAtSetPosition();
    void hideUIAtSetPosition();
    void _showHideAnimationEnd();

protected:
    void _submAwake() override;
    void _submUpdate() override;

    virtual void _showAnimationUpdate() {}
    virtual void _hideAnimationUpdate() {}
    virtual void _onShowPre() {}
    virtual void _onShowPost() { _isVisible = true; }
    virtual void _onHidePre() {}
    virtual void _onHidePost() { _isVisible = false; }

    engine::Vector2 _showPosition;
    engine::Vector2 _hidePosition;
    bool _isVisible = false;
    bool _isAnimatingShowHide = false;
    engine::Ref<engine::RectTransform> _rect;
    EnumShowHideState _showHideState = EnumShowHideState::Show;
};

template <class TModel, class TView>
class BaseMVCUIController : public BaseMVCController<TModel, TView> {
    static_assert(std::is_base_of_v<BaseMVCUIView, TView>, "The view of an interface controller is a BaseMVCUIView.");

public:
    void setShowHidePositions(engine::Vector2 showPosition, engine::Vector2 hidePosition) {
        if (TView* v = this->view()) v->setShowHidePositions(showPosition, hidePosition);
    }
    void showUIAnimated() {
        if (TView* v = this->view()) v->showUIAnimated();
    }
    void hideUIAnimated() {
        if (TView* v = this->view()) v->hideUIAnimated();
    }
    void showUIAtSetPosition() {
        if (TView* v = this->view()) v->showUIAtSetPosition();
    }
    void hideUIAtSetPosition() {
        if (TView* v = this->view()) v->hideUIAtSetPosition();
    }
};

}  // namespace TovikLibs::TovikScene
