#pragma once
// Radar's flow: Intro, Initialise (the set-up), Play (timer, pause listener) and Exit (score step).
// The round's values live in class-wide fields of the set-up state, which the radar's pieces read.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEvents.h"
#include "app/games/engine/GameEngine.h"

enum class FSMRadarStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3 };
TOVIK_ENUM_NAMES(FSMRadarStates, Intro, Initialise, Play, Exit)

class FSMRadarModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string wordID = "";
};

class FSMRadarController : public TovikLibs::Generic::BaseFSMController<FSMRadarModel, FSMRadarController, FSMRadarStates> {
public:
    using EnumStates = FSMRadarStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMRadarState = TovikLibs::Generic::BaseFSMState<FSMRadarModel, FSMRadarController, FSMRadarStates>;

class FSMRadarStateBase : public FSMRadarState {
public:
    using FSMRadarState::FSMRadarState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMRadarStateIntro : public FSMRadarStateBase {
public:
    using FSMRadarStateBase::FSMRadarStateBase;
    void start() override;
};

class FSMRadarStateInit : public FSMRadarStateBase {
public:
    using FSMRadarStateBase::FSMRadarStateBase;
    void awake() override;
    void start() override;

    std::string questionWord;
    WordList data;
    int32_t no_words = 1;
    int32_t words_length = 12;
    int32_t words_width = 12;

    // Shared with the radar's pieces; every set-up resets them.
    static inline GameData game_data;
    static inline std::u16string word;
    static inline int32_t num = 0;
    static inline int32_t num1 = 0;
    static inline int32_t num2 = 0;
    static inline std::string correctLetter;
    static inline std::string correctLetterA;
    static inline std::string correctLetterB;
    static inline std::vector<std::string> wordToletters;
    static inline std::string tmpStore;
    static inline std::string correctAnswer;
    static inline bool easy = true;

    // The word to complete: the last part of the wrapped target text.
    static std::u16string lastPart(const std::string& wrapped);
    // Takes one or two letters out of `word` by the round speed; a last part of one character
    // cannot lose two, so it keeps the one-gap form.
    static void makeGaps(int32_t roundSpeed);

private:
    void _buildPuzzleWord();
};

class FSMRadarStatePlay : public FSMRadarStateBase {
public:
    using FSMRadarStateBase::FSMRadarStateBase;
    void awake() override;
    void start() override;
};

class FSMRadarStateExit : public FSMRadarStateBase {
public:
    using FSMRadarStateBase::FSMRadarStateBase;
    void awake() override;
    void start() override;
};

class FSMRadarComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMRadarModel, FSMRadarController, FSMRadarStates> {
public:
    void onBack() { controller().stateChange(FSMRadarStates::Exit); }
    void onDelete() {}
    static FSMRadarComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

// The game's pause listener: the blips take no taps while the pause menu is open.
class RadarPause : public Singleton<RadarPause> {
public:
    void onPause(const GamePauseEvent& e);
};
