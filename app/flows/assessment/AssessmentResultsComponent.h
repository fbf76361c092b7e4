/*
 * Declares a behaviour that holds the three labels of a results screen, takes its data through
 * initResults and has a matching pair of methods for adding and removing LessonStartEvent
 * listeners.
 */
#pragma once
// The end of the assessment: a banner, a title and the finish button.

#include <memory>

#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class IRTModule;

class AssessmentResultsComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;

    // Assigned by buildResultsScreen after the component is added, so nothing that runs during
    // addComponent can count on them.
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> continueText;

    void initResults(const std::shared_ptr<IRTModule>& irtController);
    void onContinue();
    void addListenerOnContinue(const Listener& listener);
    void removeListenerOnContinue(const Listener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
