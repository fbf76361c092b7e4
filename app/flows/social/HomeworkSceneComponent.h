#pragma once
// The homework scene's own component: its dispatcher, the back button, the navigation route and
// the language flip.

#include <memory>

#include "app/framework/EventsDispatcher.h"
#include "app/ui/NavigationBarComponent.h"
#include "engine/core/Component.h"

class SignOutButton;

class HomeworkSceneComponent : public engine::Component {
public:
    engine::Ref<SignOutButton> signOutButton;

    void Awake() override;
    void OnDestroy() override;

    void onBack();
    void onSettings(NavItems item);
    void onSourceTranslate();

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
