/*
 * Declares the carousel's swipe detector and the three events it sends. Dragging is found by the
 * detector itself in its frame update, while pointer-up and remove events are sent when other code
 * calls onPointerUp or onRemoveWord. Listeners subscribe per event type through the matching add
 * and remove methods.
 */
#pragma once
// The swipe detector of the word-card carousel: a press and release of the primary pointer at
// least 120 pixels apart, over an object tagged as a card, moves one card (left forwards, right
// back). It also moves the carousel to a card.

#include <memory>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"

class WordCarouselItemComponentDragEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("WordCarouselItemComponentDragEvent")
    WordCarouselItemComponentDragEvent() : EventDataBase(false) {}
    explicit WordCarouselItemComponentDragEvent(bool forwards) : EventDataBase(false), forwards(forwards) {}
    // True for a swipe to the left, which asks for the next card.
    bool forwards = false;
};

class WordCarouselItemComponentPointerUpEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("WordCarouselItemComponentPointerUpEvent")
    WordCarouselItemComponentPointerUpEvent() : EventDataBase(false) {}
};

class WordCarouselItemComponentRemoveEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("WordCarouselItemComponentRemoveEvent")
    WordCarouselItemComponentRemoveEvent() : EventDataBase(false) {}
};

class CarouselItemsController : public TovikLibs::TovikScene::BaseBehaviour {
public:
    template <class T>
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<T>;

    // Compared with the absolute distance, and a distance of exactly 120 counts.
    static constexpr float swipeThreshold = 120;

    float beginPosition = 0;
    float endPosition = 0;

    bool canSwipe() const { return _canSwipe; }
    void setCanSwipe(bool value) { _canSwipe = value; }
    // Switches swipe detection alone; the game object stays as it is.
    void SetActive(bool active) { _canSwipe = active; }

    // Glides to a local x position in one second.
    void moveCarousel(float moveTo);
    void onDrag(bool forwards);
    void onPointerUp();
    void onRemoveWord();

    void addListenerOnDrag(const Listener<WordCarouselItemComponentDragEvent>& listener);
    void removeListenerOnDrag(const Listener<WordCarouselItemComponentDragEvent>& listener);
    void addListenerOnPointerUp(const Listener<WordCarouselItemComponentPointerUpEvent>& listener);
    void removeListenerOnPointerUp(const Listener<WordCarouselItemComponentPointerUpEvent>& listener);
    void addListenerOnRemoveWord(const Listener<WordCarouselItemComponentRemoveEvent>& listener);
    void removeListenerOnRemoveWord(const Listener<WordCarouselItemComponentRemoveEvent>& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;
    void _submUpdate() override;

private:
    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    void _remove(const Listener<T>& listener);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    // Set by onDrag and cleared in the next frame without a release.
    bool _swiped = false;
    // Off at first: no swipe is read until setCanSwipe or SetActive turns it on.
    bool _canSwipe = false;
};
