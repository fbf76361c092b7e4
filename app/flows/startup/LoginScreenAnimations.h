#pragma once
// The small moving parts of the login screens: the conveyor belt of pictures with its items, a
// delayed character animation, the clock hands, and the three-screen swipe tutorial.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ConveyorComponent : public engine::Component {
public:
    // The first is the item template.
    std::vector<engine::Ref<engine::GameObject>> conveyorObjects;
    std::vector<std::shared_ptr<engine::Sprite>> conveyorSprites;
    engine::Ref<engine::GameObject> initialStartingPoint1;
    engine::Ref<engine::GameObject> initialStartingPoint2;
    engine::Ref<engine::GameObject> startingPoint;
    engine::Ref<engine::GameObject> endpoint;
    engine::Ref<engine::GameObject> flippingCircle;
    float intervalTime = 4;

    void Awake() override;
    void Update() override;
    void startConveyor();
    void stopConveyor();
    bool isActive() const { return _isActive; }
    int32_t lastIndex() const { return _lastIndex; }
    float timeElapsed() const { return _timeElapsed; }

    float _animationTime = 20;

private:
    void _spawnNextItem(float x, float animationTime);

    int32_t _lastIndex = 0;
    bool _isActive = false;
    float _timeElapsed = 0;
};

// One item on the belt.
class LoginMonumentComponent : public engine::Component {
public:
    engine::Ref<engine::Image> imageComponent;

    void setImage(const std::shared_ptr<engine::Sprite>& monument);
    void onAnimationComplete();
};

// Plays its animation object 0.6 s after `startAnimation`.
class LoginProfAnimationComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> profAnimation;

    void startAnimation();
};

// The hands of a clock picture: "hour" turns 20 degrees a second, "minutes" 240, clockwise.
class SchoolClock : public engine::Component {
public:
    float timer = 0;

    void Update() override;
};

class TutorialScreenComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> screen1;
    engine::Ref<engine::GameObject> screen2;
    engine::Ref<engine::GameObject> screen3;

    void startTutorial(std::function<void()> onComplete);
    void goToScreen1() { _show(1); }
    void goToScreen2() { _show(2); }
    void goToScreen3() { _show(3); }
    void onComplete();

private:
    void _show(int32_t screen);

    std::function<void()> _completeCallback;
};

// A swipe area of the tutorial: after a hold of `holdTime`, the first moving touch turns the page.
class TutorialScreenSwipeComponent : public engine::Component {
public:
    engine::Ref<TutorialScreenComponent> tutorialComponent;
    float screenIndex = 1;
    float holdTime = 0.5f;

    void Update() override;
    void reset();
    // The page turn of a swipe by `movementX` (right goes back).
    void onSwipe(float movementX);

private:
    bool _started = false;
    bool _swiped = false;
    float _timeElapsed = 0;
};
