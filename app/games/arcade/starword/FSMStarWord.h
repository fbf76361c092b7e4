#pragma once
// StarWord's flow: Intro shows the one-time tutorial (or passes through), Initialise prepares the
// spelled word and the letter pool; the ship and the falling objects then play the game and switch
// to Exit when it ends. Play and Cancel are built on request.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/Singleton.h"
#include "app/games/arcade/common/GameSubscription.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"

enum class FSMStarWordStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3, Cancel = 4 };
TOVIK_ENUM_NAMES(FSMStarWordStates, Intro, Initialise, Play, Exit, Cancel)

class FSMStarWordModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string selectedWordID;
};

class FSMStarWordController
    : public TovikLibs::Generic::BaseFSMController<FSMStarWordModel, FSMStarWordController, FSMStarWordStates> {
public:
    using EnumStates = FSMStarWordStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMStarWordState = TovikLibs::Generic::BaseFSMState<FSMStarWordModel, FSMStarWordController, FSMStarWordStates>;

class FSMStarWordStateBase : public FSMStarWordState {
public:
    using FSMStarWordState::FSMStarWordState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMStarWordStateIntro : public FSMStarWordStateBase {
public:
    using FSMStarWordStateBase::FSMStarWordStateBase;
    void start() override;
};

class FSMStarWordStateInit : public FSMStarWordStateBase {
public:
    using FSMStarWordStateBase::FSMStarWordStateBase;
    void awake() override;
    void start() override;

    int32_t no_words = 3;
    int32_t words_length = 10;
    int32_t words_width = 10;
    WordList data;
    std::vector<std::string> answers;
    std::string correctWord;

    // Shared with the scene pieces, which run without the flow.
    static inline GameData game_data;
    static inline std::string collection;
    static inline bool gamePaused = false;

    // The wrong letters' pool: the target words joined, upper-cased, reduced to the longest part.
    static std::string letterPool(const WordList& words);
};

class FSMStarWordStatePlay : public FSMStarWordStateBase {
public:
    using FSMStarWordStateBase::FSMStarWordStateBase;
    void awake() override;
    void start() override;
};

class FSMStarWordStateExit : public FSMStarWordStateBase {
public:
    using FSMStarWordStateBase::FSMStarWordStateBase;
    void start() override;
};

class FSMStarWordStateCancel : public FSMStarWordStateBase {
public:
    using FSMStarWordStateBase::FSMStarWordStateBase;
    void awake() override;
};

class FSMStarWordComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMStarWordModel, FSMStarWordController,
                                                                           FSMStarWordStates> {
public:
    void onBack() { controller().stateChange(FSMStarWordStates::Exit); }
    void onDelete() {}
    static FSMStarWordComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

// The pause menu holds the ship, the launcher and the falling objects.
class FSMStarWordPause : public Singleton<FSMStarWordPause> {
public:
    void onPause(const GamePauseEvent& e);
    void subscribe();

private:
    GameSubscription<GamePauseEvent> _listener;
};

// The one-time tutorial panel: a release of the pointer starts the game.
class StarWordIntro : public engine::Component {
public:
    engine::Ref<engine::GameObject> subText1;
    engine::Ref<engine::GameObject> subText2;

    void Start() override;
    void Update() override;
};
