#pragma once
// Racer's flow: Initialise sets the one round up and holds it while the road and the car play it;
// the road switches to Exit when the game is over. Intro, Play and Cancel are built on request.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/Singleton.h"
#include "app/games/arcade/common/DescLetter.h"
#include "app/games/arcade/common/GameSubscription.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEvents.h"

enum class FSMRacerStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3, Cancel = 4 };
TOVIK_ENUM_NAMES(FSMRacerStates, Intro, Initialise, Play, Exit, Cancel)

// The label of the spelled word that stands for the missing letter.
using RacerLetter = DescLetter;

class FSMRacerModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string selectedWordID;
};

class FSMRacerController : public TovikLibs::Generic::BaseFSMController<FSMRacerModel, FSMRacerController, FSMRacerStates> {
public:
    using EnumStates = FSMRacerStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMRacerState = TovikLibs::Generic::BaseFSMState<FSMRacerModel, FSMRacerController, FSMRacerStates>;

class FSMRacerStateBase : public FSMRacerState {
public:
    using FSMRacerState::FSMRacerState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMRacerStateIntro : public FSMRacerStateBase {
public:
    using FSMRacerStateBase::FSMRacerStateBase;
    void start() override;
};

class FSMRacerStateInit : public FSMRacerStateBase {
public:
    using FSMRacerStateBase::FSMRacerStateBase;
    void awake() override;
    void start() override;

    int32_t no_words = 4;
    int32_t words_length = 10;
    int32_t words_width = 10;
    std::string correctWord;
    std::string correctLetter;
    std::vector<std::string> answers;
    engine::Ref<engine::GameObject> racerGame;

    // Shared with the road's pieces, which run without the flow.
    static inline GameData game_data;
    static inline WordList data;
    static inline std::string collection;
    static inline bool gamePaused = false;

    // The round's four letters: three drawn from the alphabet without `correct`, then `correct`.
    static std::string drawCollection(const std::string& correct);
};

class FSMRacerStatePlay : public FSMRacerStateBase {
public:
    using FSMRacerStateBase::FSMRacerStateBase;
    void awake() override;
    void start() override;
};

class FSMRacerStateExit : public FSMRacerStateBase {
public:
    using FSMRacerStateBase::FSMRacerStateBase;
    void awake() override;
    void start() override;
};

class FSMRacerStateCancel : public FSMRacerStateBase {
public:
    using FSMRacerStateBase::FSMRacerStateBase;
    void awake() override;
};

class FSMRacerComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMRacerModel, FSMRacerController, FSMRacerStates> {
public:
    void onBack() { controller().stateChange(FSMRacerStates::Exit); }
    void onDelete() {}
    static FSMRacerComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

// Hides the obstacles and holds the launcher while the pause menu is open.
class FSMRacerPause : public Singleton<FSMRacerPause> {
public:
    engine::Ref<engine::GameObject> obs;

    void Start() override;
    void onPause(const GamePauseEvent& e);
    void subscribe();
    void unsubscribe();

private:
    GameSubscription<GamePauseEvent> _listener;
};
