#pragma once
// Balloons' game: takes the taps, sends each pair to the judge and shows its answer; ends the
// round when every pair has popped.

#include <cstdint>
#include <functional>

#include "app/framework/Singleton.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Camera;
}
class BalloonDataModel;

class BalloonsGameComponent : public Singleton<BalloonsGameComponent> {
public:
    std::function<void(BalloonDataModel*)> onTap;
    engine::Ref<engine::Camera> cam;
    engine::Ref<BalloonDataModel> first_selected;
    engine::Ref<BalloonDataModel> last_selected;
    int32_t word_count = 0;
    int32_t completed_count = 0;
    bool input_active = false;
    int32_t incorrect = 0;
    int32_t time_correct = 0;
    int32_t time_incorrect = 0;
    engine::Ref<engine::GameObject> city;

    void start() { input_active = true; }
    void onInteraction(BalloonDataModel* model);
    void onInteractionResponse(const InteractionResponseEvent& e);
    void onPause(const GamePauseEvent& e);

    // The judge's answers and the pause on the engine's dispatcher, from Play to Exit; whatever is
    // still attached goes with the component.
    void listen();
    void stopListening();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _endRound();
    engine::Step _reset();
    engine::Step _onGamePause(bool pause);

    bool _listening = false;
};
