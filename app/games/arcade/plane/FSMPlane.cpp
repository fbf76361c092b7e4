/*
 * Runs one round of the plane game as a state machine. Initialise loads the tuning, asks for a
 * word, hands its spellings to the scene's MuddledWordsComponent and renders the screen; endRound
 * later moves the flow to Exit, which submits the score. The tuning and the right answer are
 * static because the flight code reads them without holding the state object, so Initialise has to
 * run before a tap can be judged. The pause handler works beside the states and shares the static
 * flags of PlaneFlightComponent.
 */
#include "app/games/arcade/plane/FSMPlane.h"

#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/plane/PlaneFlight.h"
#include "app/games/arcade/plane/PlaneVariants.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"

namespace {
constexpr const char* kScreen = "PlaneGame2D_Mobile(Clone)";
constexpr const char* kScene = "PlaneGame_Mobile(Clone)";
}  // namespace

std::shared_ptr<FSMPlaneController::State> FSMPlaneController::_stateChange(EnumStates stateCurrent,
                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<ArcadeStateIntro<FSMPlaneModel, FSMPlaneController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMPlaneStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMPlaneState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMPlaneStateExit>(this, statePrevious);
        // Cancel, like Play, has no work of its own and gets the plain state.
        case EnumStates::Cancel: return std::make_shared<FSMPlaneState>(this, statePrevious);
    }
    return nullptr;
}

// Loaded ahead of start, which reads the game type from it; the flight code later takes its points
// and time changes from the same data.
void FSMPlaneStateInit::awake() { game_data = ArcadeSetUp::loadTuning("Games/PlaneGame"); }

void FSMPlaneStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    ArcadeSetUp::setGravity3D(engine::Physics::defaultGravity().y);
    currentWord = "";
    rightAnswer = "";
    // Both flags are static and outlive a round. A win leaves input closed, so without this reset
    // the next round would ignore taps.
    PlaneFlightComponent::input_active = true;
    PlaneFlightComponent::gamePaused = false;
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    // Without a word there is nothing to spell, so the round completes before data[0] is read.
    if (data.empty()) {
        engine->complete();
        return;
    }
    ArcadeSetUp::showIcon(kScreen, data[0]->iconURL);
    muddledWords = engine::GameObject::find("muddledWords");
    correctWord = ArcadeSetUp::longestPart(data[0]->targetWord);
    const std::vector<std::string> variants = PlaneVariants::variants(correctWord);
    // A word this short has no misspelling to tell it from: the game is skipped.
    if (variants.empty()) {
        engine->complete();
        return;
    }
    if (auto* words = muddledWords ? muddledWords->getComponent<MuddledWordsComponent>() : nullptr) {
        // The opening planes take their words from this list when their delayed start fires, and
        // none are launched if it is still empty.
        words->muddledWord = variants;
    }
    // A tapped banner must match this text exactly, so it has to be the same string that the
    // variants were made from.
    rightAnswer = correctWord;
    ArcadeSetUp::bindHelpPanel("GPlaneDesc", data[0]->sourceWord);
    model().wordID = data[0]->wordID;
    // Comes last, once the icon, the spellings and the help text are set.
    ArcadeSetUp::render(kScreen);
}

void FSMPlaneStateExit::awake() { ArcadeSetUp::releaseHelpPanel(); }

void FSMPlaneStateExit::start() {
    if (FSMPlanePause* pause = engine::GameObject::findObjectOfType<FSMPlanePause>()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMPlaneComponent* FSMPlaneComponent::find() { return engine::GameObject::findObjectOfType<FSMPlaneComponent>(); }

void FSMPlaneComponent::endRound() {
    ArcadeSetUp::restoreMusicVolume();
    controller().stateChange(ArcadeStates::Exit);
}

void FSMPlanePause::onPause(const GamePauseEvent& e) {
    engine::GameObject* scene = engine::GameObject::find(kScene);
    if (engine::GameObject* sound = GameSceneTools::child(scene, "PlaneSound")) sound->setActive(!e.pause);
    // Taps open again after a pause unless the round is already won: it is judged once.
    bool won = false;
    // The winning plane's `correct` is cleared when the round ends, but correctAnswerPicked stays
    // set, so that is the flag to test. One such plane is enough to keep input closed on resume.
    for (auto* plane : engine::GameObject::findObjectsOfType<PlaneFlightComponent>()) won = won || plane->correctAnswerPicked;
    PlaneFlightComponent::input_active = !e.pause && !won;
    PlaneFlightComponent::gamePaused = e.pause;
}
