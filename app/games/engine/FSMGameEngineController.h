#pragma once
// The game scene's flow: intro panel, session set-up, then game after game until the countdown
// ends, the results screen and the exit.

#include <memory>
#include <optional>

#include "app/framework/BaseFSMController.h"
#include "app/framework/EnumNames.h"
#include "app/games/engine/FSMGameEngineModel.h"

enum class FSMGameEngineStates {
    Intro = 0,
    Initialise = 1,
    Pre_Game = 2,
    In_Game = 3,
    Score = 4,
    End_Game = 5,
    Results = 6,
    Exit = 7,
};
TOVIK_ENUM_NAMES(FSMGameEngineStates, Intro, Initialise, Pre_Game, In_Game, Score, End_Game, Results, Exit)

class FSMGameEngineController
    : public TovikLibs::Generic::BaseFSMController<FSMGameEngineModel, FSMGameEngineController, FSMGameEngineStates> {
public:
    using EnumStates = FSMGameEngineStates;

    void onGameStartEvent();
    void onSourceTranslateMain();
    void onSourceTranslate();

    // A change asked for while the flow has only just changed (the countdown ending in the same
    // frame as a game's own end) waits for the next update instead of being refused.
    void requestStateChange(EnumStates state);
    void applyPendingChange();
    bool canChangeNow() const { return _stateChangeFirstTime || _stateStartCalled || _frameCount > 0; }

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    std::optional<EnumStates> _pending;
};
