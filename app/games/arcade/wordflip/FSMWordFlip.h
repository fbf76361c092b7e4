#pragma once
// WordFlip's flow: Initialise labels the six turning poles from three words; play runs in the 3D
// scene (WordFlipComp) until every pole is paired, then Complete asks for the score step. Play
// attaches the card form; nothing in the flow enters it.

#include <array>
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
#include "app/games/engine/GameSceneData.h"

class WordFlipPoleProperties;

enum class FSMWordFlipGameStates { Initialise = 0, Play = 1, Complete = 2, Exit = 3 };
TOVIK_ENUM_NAMES(FSMWordFlipGameStates, Initialise, Play, Complete, Exit)

class FSMWordFlipGameModel : public TovikLibs::Generic::BaseFSMModel {
public:
    engine::Ref<engine::GameObject> card_panel;
};

class FSMWordFlipGameController
    : public TovikLibs::Generic::BaseFSMController<FSMWordFlipGameModel, FSMWordFlipGameController, FSMWordFlipGameStates> {
public:
    using EnumStates = FSMWordFlipGameStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMWordFlipGameState =
    TovikLibs::Generic::BaseFSMState<FSMWordFlipGameModel, FSMWordFlipGameController, FSMWordFlipGameStates>;

class FSMWordFlipGameStateBase : public FSMWordFlipGameState {
public:
    using FSMWordFlipGameState::FSMWordFlipGameState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMWordFlipGameStateInit : public FSMWordFlipGameStateBase {
public:
    using FSMWordFlipGameStateBase::FSMWordFlipGameStateBase;
    void awake() override;
    void start() override;

    // Shared with the poles, which run without the flow.
    static inline GameData game_data;
    static inline WordList data;

    std::vector<GameDataItem> items;
    int32_t no_words = 3;
    int32_t words_length = 10;
    int32_t words_width = 10;
    std::string rawWord;
    std::string cleanedUpWord;
    std::vector<WordFlipPoleProperties*> signs;
    std::vector<std::string> answers;
    std::array<int32_t, 3> selection{};

    // The longest part of `word` split at ' ' (the later one on a tie); the parts go to `answers`.
    std::string RemoveSpacing(const std::string& word);
    // Three different pole indices below 5, drawn again until they differ.
    static std::array<int32_t, 3> drawSelection();
    // The poles of the scene (tagged "Sign"), in the order the scene gives them.
    static std::vector<WordFlipPoleProperties*> signsInOrder();

private:
    void _stop();
};

class FSMWordFlipGameStatePlay : public FSMWordFlipGameStateBase {
public:
    using FSMWordFlipGameStateBase::FSMWordFlipGameStateBase;
    void awake() override;
    void start() override;
};

class FSMWordFlipGameStateComplete : public FSMWordFlipGameStateBase {
public:
    using FSMWordFlipGameStateBase::FSMWordFlipGameStateBase;
    void start() override;
};

class FSMWordFlipGameStateExit : public FSMWordFlipGameStateBase {
public:
    using FSMWordFlipGameStateBase::FSMWordFlipGameStateBase;
    void start() override;
};

class FSMWordFlipGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMWordFlipGameModel, FSMWordFlipGameController,
                                                                           FSMWordFlipGameStates> {
public:
    void onBack() { controller().stateChange(FSMWordFlipGameStates::Complete); }
    void onDelete() {}
    static FSMWordFlipGameComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

// Taps on the poles stop while the pause menu is open; the poles keep turning.
class FSMWordFlipPause : public Singleton<FSMWordFlipPause> {
public:
    void Start() override;
    void onPause(const GamePauseEvent& e);

private:
    GameSubscription<GamePauseEvent> _listener;
};
