#pragma once
// Scenes that hold several full-screen panels slide between them instead of loading scenes. The flows
// choose the screen; these components only show, hide and slide. `ScreenControllerComponent` sends
// the old screen out to the side it came from; `LinearScreenControllerComponent` always sends it left
// and brings the new one in from the right a few frames later, once its layout is known.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ScreenControllerBase : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> Screens;

    int32_t activeScreen() const { return _activeScreen; }
    void setActiveScreen(int32_t value) { _activeScreen = value; }
    void toggleScreens(bool show);

protected:
    // Switches on every screen whose swipe index is `index`.
    void showMatchingScreens(int32_t index);
    engine::RectTransform* screenAt(int32_t index) const;
    // A later slide of the same screen replaces an earlier one.
    void slide(int32_t index, engine::Vector3 to, double duration, double delay = 0);
    void jump(int32_t index, engine::Vector3 to);

    int32_t _activeScreen = -1;

private:
    std::vector<engine::Tween> _slides;
};

class ScreenControllerComponent : public ScreenControllerBase {
public:
    // The scene's canvas; kept for the layouts, not read here.
    engine::Ref<engine::RectTransform> MainCanvas;

    void GoToScreen(int32_t index);
};

class LinearScreenControllerComponent : public ScreenControllerBase {
public:
    void GoToScreen(int32_t index);

private:
    engine::Step _slideIn(int32_t index);
};

// One dot per page of a swipe sequence; the current page's dot is white.
class SwipeScreenCounterComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> counterDisplays;

    void setActiveCounter(int32_t index);
};
