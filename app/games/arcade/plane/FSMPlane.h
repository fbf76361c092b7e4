#pragma once
// Plane's flow: Initialise builds the round's spellings, the flight scene plays it and ends it
// through Exit.

#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMPlaneModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string wordID = "";
};

class FSMPlaneController : public TovikLibs::Generic::BaseFSMController<FSMPlaneModel, FSMPlaneController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMPlaneState = ArcadeState<FSMPlaneModel, FSMPlaneController>;

class FSMPlaneStateInit : public FSMPlaneState {
public:
    using FSMPlaneState::FSMPlaneState;
    void awake() override;
    void start() override;

    static constexpr int32_t gameID = 11;
    const int32_t no_words = 1;
    const int32_t words_length = 9;
    const int32_t words_width = 9;
    static inline GameData game_data;
    static inline WordList data;
    // The right spelling, which a tapped banner is compared with.
    static inline std::string rightAnswer = "";

    engine::Ref<engine::GameObject> muddledWords;
    std::string correctWord = "";
    std::string currentWord = "";
};

class FSMPlaneStateExit : public FSMPlaneState {
public:
    using FSMPlaneState::FSMPlaneState;
    void awake() override;
    void start() override;
};

class FSMPlaneComponent : public ArcadeFlowComponent<FSMPlaneModel, FSMPlaneController> {
public:
    static FSMPlaneComponent* find();
    // The flight scene's end of the round: the music back to full volume, then Exit.
    void endRound();
};

// Stops taps, the planes and the plane sound while the pause screen is open.
class FSMPlanePause : public ArcadePause<FSMPlanePause> {
public:
    void onPause(const GamePauseEvent& e) override;

protected:
    void Awake() override { attach(); }
};
