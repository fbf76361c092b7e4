/*
 * Drives the belt, clock and tutorial of the login screens. The belt's timer and its start share
 * one spawn method, which clones the template under the belt and slides the clone to the endpoint,
 * where it is destroyed. Nothing spawns until startConveyor has run. In the tutorial, the swipe
 * component turns finger movement into page calls on the tutorial component, which shows one page
 * at a time and runs the caller's callback after the last.
 */
#include "app/flows/startup/LoginScreenAnimations.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

// ---- conveyor ----

void ConveyorComponent::Awake() { _timeElapsed = intervalTime; }

void ConveyorComponent::Update() {
    if (!_isActive) {
        _timeElapsed = 0;
        return;
    }
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (_timeElapsed < intervalTime) return;
    // Dropping the excess means a long frame yields one item, not a burst: 9 s elapsed with a 4 s
    // interval spawns once.
    _timeElapsed = 0;
    if (engine::GameObject* start = startingPoint.get()) _spawnNextItem(start->transform()->position().x, _animationTime);
}

void ConveyorComponent::_spawnNextItem(float x, float animationTime) {
    if (conveyorObjects.empty() || !conveyorObjects[0]) return;
    engine::GameObject* item = engine::instantiate(conveyorObjects[0].get(), transform());
    item->setActive(true);
    const float y = startingPoint ? startingPoint->transform()->position().y : 0;
    item->transform()->setPosition({x, y, 0});
    // Wraps before use: with 3 sprites the indexes run 0, 1, 2, 0. An empty list also gives 0,
    // which the check below keeps from being read.
    if (_lastIndex >= static_cast<int32_t>(conveyorSprites.size())) _lastIndex = 0;
    if (auto* monument = item->getComponent<LoginMonumentComponent>()) {
        if (!conveyorSprites.empty()) monument->setImage(conveyorSprites[static_cast<size_t>(_lastIndex)]);
    }
    _lastIndex += 1;
    const float endX = endpoint ? endpoint->transform()->position().x : x;
    // moveLocalX works relative to the belt, so the world endpoint is shifted by the belt's x:
    // endpoint 900 and belt 400 give 500. This holds for an unscaled, unrotated belt.
    const float localEnd = endX - transform()->position().x;
    engine::Ref<engine::GameObject> ref(item);
    // The item is held by a Ref because the belt may be cleared while it is still moving.
    engine::Tweens::moveLocalX(item->transform(), localEnd, animationTime).setEase("linear").setOnComplete([ref] {
        engine::GameObject* go = ref.get();
        if (!go) return;
        if (auto* monument = go->getComponent<LoginMonumentComponent>()) {
            monument->onAnimationComplete();
        } else {
            engine::destroy(go);
        }
    });
}

// Fills the belt at once instead of waiting for the timer. With 20 s for the full way, the first
// two items take 10 s and 15 s, so all three move at one speed if those starting points lie half
// and three quarters of the full distance from the endpoint.
void ConveyorComponent::startConveyor() {
    _isActive = true;
    _lastIndex = 0;
    _timeElapsed = 0;
    if (engine::GameObject* first = initialStartingPoint1.get()) {
        _spawnNextItem(first->transform()->position().x, _animationTime / 2);
    }
    if (engine::GameObject* second = initialStartingPoint2.get()) {
        _spawnNextItem(second->transform()->position().x, _animationTime * 3 / 4);
    }
    if (engine::GameObject* start = startingPoint.get()) _spawnNextItem(start->transform()->position().x, _animationTime);
    if (engine::GameObject* circle = flippingCircle.get()) {
        circle->transform()->setLocalScale({0, 0, 1});
        engine::Tweens::scale(circle->transform(), {1, 1, 1}, 1).setDelay(0.25).setEase("spring");
    }
}

void ConveyorComponent::stopConveyor() {
    _isActive = false;
    _lastIndex = 0;
    _timeElapsed = 0;
    invoke("clearItems", 0.75, [this] {
        // Counts down so that the remaining indexes stay valid if a child leaves at once. Every
        // child of the belt goes, whatever put it there.
        for (int32_t i = transform()->childCount() - 1; i >= 0; --i) engine::destroy(transform()->getChild(i)->gameObject());
    });
}

void LoginMonumentComponent::setImage(const std::shared_ptr<engine::Sprite>& monument) {
    if (engine::Image* image = imageComponent.get()) image->sprite = monument;
}

void LoginMonumentComponent::onAnimationComplete() { engine::destroy(gameObject()); }

// ---- character animation and clock ----

void LoginProfAnimationComponent::startAnimation() {
    invoke("playProfAnimation", 0.6, [this] {
        if (engine::GameObject* animation = profAnimation.get()) animation->setActive(true);
    });
}

// The object's name picks the speed; other names stay still. The timer holds degrees, not seconds,
// and 240 against 20 gives the 12 to 1 ratio of real clock hands.
void SchoolClock::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (gameObject()->name == "hour") {
        timer += dt * 20;
    } else if (gameObject()->name == "minutes") {
        timer += dt * 240;
    } else {
        return;
    }
    transform()->setLocalEulerAngles({0, 0, -timer});
}

// ---- tutorial ----

void TutorialScreenComponent::startTutorial(std::function<void()> onComplete) {
    _completeCallback = std::move(onComplete);
    gameObject()->setActive(true);
    _show(1);
}

void TutorialScreenComponent::_show(int32_t screen) {
    const engine::Ref<engine::GameObject>* screens[] = {&screen1, &screen2, &screen3};
    for (int32_t i = 0; i < 3; ++i) {
        if (engine::GameObject* go = screens[i]->get()) go->setActive(i + 1 == screen);
    }
}

void TutorialScreenComponent::onComplete() {
    if (_completeCallback) _completeCallback();
}

void TutorialScreenSwipeComponent::reset() {
    _started = false;
    _swiped = false;
    _timeElapsed = 0;
}

// Zero movement counts as a swipe to the left. Ending with reset() makes the next swipe wait for
// holdTime again.
void TutorialScreenSwipeComponent::onSwipe(float movementX) {
    TutorialScreenComponent* tutorial = tutorialComponent.get();
    if (tutorial) {
        const int32_t screen = static_cast<int32_t>(screenIndex);
        if (movementX > 0) {
            if (screen == 2) tutorial->goToScreen1();
            if (screen == 3) tutorial->goToScreen2();
        } else {
            if (screen == 1) tutorial->goToScreen2();
            if (screen == 2) tutorial->goToScreen3();
            if (screen == 3) tutorial->onComplete();
        }
    }
    reset();
}

void TutorialScreenSwipeComponent::Update() {
    if (!_started) {
        _timeElapsed += static_cast<float>(engine::Time::deltaTime());
        // The wait runs with or without a finger down, and touches are read from the next frame
        // on.
        if (_timeElapsed >= holdTime) _started = true;
        return;
    }
    if (_swiped || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    _swiped = true;
    onSwipe(touch.deltaPosition.x);
}
