/*
 * Owns the homework scene's event dispatcher from Awake to OnDestroy, announces a source-language
 * flip through it and sends the back and navigation buttons to other scenes.
 */
#include "app/flows/social/HomeworkSceneComponent.h"

#include "app/data/UserDataManager.h"
#include "app/flows/social/SignOutButton.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Scene.h"

using TovikLibs::Generic::EventsDispatcher;

void HomeworkSceneComponent::Awake() { _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("HWEvents"); }

void HomeworkSceneComponent::OnDestroy() {
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void HomeworkSceneComponent::onBack() { engine::SceneManager::loadScene("Scene_Settings"); }

void HomeworkSceneComponent::onSettings(NavItems item) {
    // Home leads to the journey unless the learner is limited to assessments; that case and the
    // other items go to the settings.
    if (item == NavItems::Home && !UserDataManager::instance().isAssessmentOnly()) {
        engine::SceneManager::loadScene("Scene_LearningJourney");
    } else {
        engine::SceneManager::loadScene("Scene_Settings");
    }
}

void HomeworkSceneComponent::onSourceTranslate() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(SourceTextEvent());
    if (signOutButton) signOutButton->onSourceTextChanged();
}
