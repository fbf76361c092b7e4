/*
 * Ties the flow's types together: the component owns the scene references, the model carries them
 * to the states, and the controller turns an enum value into a state object. Because state objects
 * are replaced at each change, the tutorial flag, the word count and the target's id are static,
 * and RockyGameComponent reads or resets some of them after the set-up state has finished.
 */
#pragma once
// Rocky's flow: Intro (the one-time tutorial), Initialise (rocks and the start panel), Play (taps
// open, the countdown runs) and Exit (score step).

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class RockyBoundaryAdjusterComponent;

// A new state also needs its name in the list below and a case in _stateChange, which otherwise
// returns null for it.
enum class FSMRockyStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3 };
TOVIK_ENUM_NAMES(FSMRockyStates, Intro, Initialise, Play, Exit)

class FSMRockyModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // Parent of the rocks; when it is null they are created without a parent.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> collision;
    // Copied from the boundary adjuster once its init has run; both stay 0 without one.
    float boundary_width = 0;
    float boundary_height = 0;
};

class FSMRockyController : public TovikLibs::Generic::BaseFSMController<FSMRockyModel, FSMRockyController, FSMRockyStates> {
public:
    using EnumStates = FSMRockyStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMRockyState = TovikLibs::Generic::BaseFSMState<FSMRockyModel, FSMRockyController, FSMRockyStates>;

// Empty defaults, so a state overrides just the steps it uses.
class FSMRockyStateBase : public FSMRockyState {
public:
    using FSMRockyState::FSMRockyState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMRockyStateIntro : public FSMRockyStateBase {
public:
    using FSMRockyStateBase::FSMRockyStateBase;
    void start() override;
    void update() override;
    // True while the current round opened with the tutorial; Intro sets it on every entry.
    static inline bool intro = true;

private:
    // Set while the tutorial panel awaits a release.
    bool _waiting = false;
};

class FSMRockyStateInit : public FSMRockyStateBase {
public:
    using FSMRockyStateBase::FSMRockyStateBase;
    void awake() override;
    void start() override;

    int32_t words_length = 27;
    // Passed both to the word request and to the label text, so rocks are lettered to the width
    // the words were chosen for.
    int32_t words_width = 9;
    // Five places, matching the upper limit in wordsFor; raise them together.
    std::vector<engine::Vector2> positions = {{1, 8}, {-2.34f, 3.5f}, {2.34f, 0.95f}, {-2.34f, -1.99f}, {2.34f, -4.5f}};
    // Indexes into positions that are still free; a placed rock removes its own.
    std::vector<int32_t> rockPlacements;
    std::string iconName;
    WordList data;
    GameData game_data;
    // Reset to 0 when a round is completed and set again in awake.
    static inline int32_t no_words = 0;
    // Id of the word to find; a rock with this id is right whatever its text.
    static inline std::string descNameID = "";

    static int32_t wordsFor(int32_t roundSpeed, bool showedIntro);
    // Removes the start panel and starts play (its button, or 10 s after the set-up).
    static void onClick();

private:
    void _placeRock(const std::shared_ptr<WordDataModel>& word, bool ownLanguage);
};

class FSMRockyStatePlay : public FSMRockyStateBase {
public:
    using FSMRockyStateBase::FSMRockyStateBase;
    void awake() override;
    void start() override;
};

class FSMRockyStateExit : public FSMRockyStateBase {
public:
    using FSMRockyStateBase::FSMRockyStateBase;
    void awake() override;
    void start() override;
};

class FSMRockyComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMRockyModel, FSMRockyController, FSMRockyStates> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<RockyBoundaryAdjusterComponent> boundary;
    engine::Ref<engine::GameObject> collision;

    // Leaves from any state without first scoring a rock.
    void onBack() { controller().stateChange(FSMRockyStates::Exit); }
    void onDelete() {}
    static FSMRockyComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};
