/*
 * Declares the component that drives the game flow from the scene and holds the scene references
 * the flow needs. At start some of these are copied into the shared model for the controller and
 * the states.
 */
#pragma once
// The game scene's flow component on "Scene_GameEngine".

#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/games/engine/FSMGameEngineController.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}
class MixpanelAnalyticsComponent;
class NavigationBarComponent;
class SignOutButton;

class FSMGameEngineComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMGameEngineModel, FSMGameEngineController,
                                                                           FSMGameEngineStates> {
public:
    static FSMGameEngineComponent& instance();
    // The scene's flow component when there is one (outside the game scene: none, silently).
    static FSMGameEngineComponent* find();

    // Copied into the model at start: replacing it later leaves the model's copy as it was.
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<NavigationBarComponent> navigationComponent;
    // Shown or hidden at start, from the user's role and journey language.
    engine::Ref<engine::GameObject> translateButton;
    engine::Ref<engine::Button> selectLanguageSideButton;
    engine::Ref<SignOutButton> signOutButton;

    void onBack();
    void onSourceTranslate();
    void onDelete() {}

protected:
    void _submStart() override;
    void _submUpdate() override;
    void _submOnDestroy() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};
