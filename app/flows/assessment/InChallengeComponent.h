/*
 * Gives listeners a continue event through the component's own dispatcher, next to public slots
 * for the challenge.
 */
#pragma once
// The question frame: holds the challenge that the flow places in it and reports its continue.

#include <memory>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class InChallengeComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;

    // This reference and the next are filled from outside; no method of this class assigns them.
    engine::Ref<engine::Transform> challengeArea;
    engine::Ref<BaseLessonChallengeComponent> currentChallengeComponent;

    void onContinue();
    void addListenerOnContinue(const Listener& listener);
    void removeListenerOnContinue(const Listener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    // Null before _submAwake and after _submOnDestroy, so the listener methods and onContinue test
    // it first.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
