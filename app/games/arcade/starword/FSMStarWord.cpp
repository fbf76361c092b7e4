/*
 * Drives a round of the falling-letter word game as a state machine. Intro either shows the
 * tutorial panel or goes straight to Initialise, which picks the words, blanks a letter and fills
 * the shared puzzle data, or switches to Cancel when there is no word. Play keeps the timer
 * running, Exit asks the engine to score and Cancel asks it to complete. The static gamePaused is
 * shared by the tutorial, the pause listener and the set-up, so whichever writes last decides.
 */
#include "app/games/arcade/starword/FSMStarWord.h"

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/starword/StarWordFalling.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

constexpr const char* kScreen = "StarWordGame2D(Clone)";
constexpr const char* kTutorial = "StarWordIntroTutorial";

}  // namespace

// Makes a fresh state object for each change, so nothing stored in a state's own instance fields
// carries over. A value outside the listed states gives null.
std::shared_ptr<FSMStarWordController::State> FSMStarWordController::_stateChange(EnumStates stateCurrent,
                                                                                 EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMStarWordStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMStarWordStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMStarWordStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMStarWordStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMStarWordStateCancel>(this, statePrevious);
    }
    return nullptr;
}

void FSMStarWordStateIntro::start() {
    GameEngine* engine = GameEngine::Instance();
    // A missing engine and a tutorial that need not be shown take the same path, straight to
    // Initialise.
    if (engine && engine->showGameIntro(kTutorial)) {
        // Stays set until the panel is dismissed, when StarWordIntro clears it and starts the
        // round.
        FSMStarWordStateInit::gamePaused = true;
        // Marked at once: a game left during the tutorial does not show it again.
        UserDataManager::instance().onTutorialComplete(kTutorial, [] {}, true, false);
        if (engine::Text* help = GameSceneTools::text(engine->ui_canvas.get(), "Game-Text/Text")) help->setText("");
        engine::GameObject* canvas = engine::GameObject::find("UI Canvas");
        engine::GameObject* game = GameSceneTools::child(canvas, "Game");
        if (engine::GameObject* panel = GameSceneTools::instantiate("Templates/GameEngine/GameUI/StarWord-Intro",
                                                                    game ? game->transform() : nullptr)) {
            GameSceneTools::stretch(panel);
            panel->setActive(true);
        }
    } else {
        _controller->stateChange(FSMStarWordStates::Initialise);
    }
    // Runs on both paths, so the scene view is also attached while the tutorial is up.
    SceneView::attach(kScreen);
}

// Loads the settings that start relies on, such as the game type, so it has to run before start.
void FSMStarWordStateInit::awake() {
    game_data = GameData::load("Games/StarWordGame");
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                               static_cast<float>(game_data.text_pos_max));
    }
}

// Joins up to the first three words in list order: "star", "moon", "sun", "sky" become
// "starmoonsun", which is then put in upper case and passed to longestPart. A null entry is
// skipped but still uses up one of the three places, and an empty list gives an empty joined text.
std::string FSMStarWordStateInit::letterPool(const WordList& words) {
    std::string joined;
    for (size_t i = 0; i < std::min<size_t>(3, words.size()); ++i) {
        if (words[i]) joined += words[i]->targetWord;
    }
    return WordPuzzle::longestPart(WordPuzzle::upper(joined));
}

void FSMStarWordStateInit::start() {
    StarWord_Projectile::birdWeight = 400;
    gamePaused = false;
    GameEngine* engine = GameEngine::Instance();
    // Without an engine the state stays as it is: no words are drawn and no other state is
    // entered.
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(18);
    data = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    // Shuffled before the first entry is read, so both the shown word and the letters for the pool
    // vary between rounds.
    Shuffle::random(data);
    // The shown word needs one word; the letter pool takes up to three, from those there are.
    if (data.empty() || !data.front()) {
        _controller->stateChange(FSMStarWordStates::Cancel);
        return;
    }
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GStarWordDesc", GameSceneTools::gameTextEvents());
    // The word is cut to its longest part and put in upper case before a letter is blanked, so the
    // missing letter is upper case like those in the pool. The call also fills answers.
    const WordPuzzle::Blanked puzzle =
        WordPuzzle::blankRandom(WordPuzzle::upper(WordPuzzle::longestPart(data.front()->targetWord, &answers)));
    correctWord = puzzle.shown;
    StarWord_Projectile::missingLetter = puzzle.letter;
    // Built from the same shuffled list, so the joined text begins with the word on show.
    collection = letterPool(data);
    DescLetters::show("Games/StarWord/DescLetter", correctWord, puzzle.letter);
    _controller->model().selectedWordID = data.front()->wordID;
    if (FSMStarWordPause* pause = FSMStarWordPause::Instance()) pause->subscribe();
    SceneView::attach(kScreen);
}

// Subscribes to pause events as Initialise does, so Play does not depend on having come through
// it.
void FSMStarWordStatePlay::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setGame(18);
    if (FSMStarWordPause* pause = FSMStarWordPause::Instance()) pause->subscribe();
}

void FSMStarWordStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

void FSMStarWordStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

void FSMStarWordStateCancel::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

FSMStarWordComponent* FSMStarWordComponent::find() { return engine::GameObject::findObjectOfType<FSMStarWordComponent>(); }

// The base class sets itself up first, then the change to Intro starts the flow.
void FSMStarWordComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMStarWordStates::Intro);
}

void FSMStarWordComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Exit is the end of the flow: the controller is destroyed after the base class has handled
    // the change, so nothing here may use it afterwards.
    if (eventData.stateCurrent == FSMStarWordStates::Exit) controller().destroy();
}

void FSMStarWordPause::subscribe() {
    _listener.subscribe(EventsDispatcher::Callback<GamePauseEvent>(this, &FSMStarWordPause::onPause, "onPause"));
}

// Copies the event's flag, so one handler serves both pausing and resuming.
void FSMStarWordPause::onPause(const GamePauseEvent& e) { FSMStarWordStateInit::gamePaused = e.pause; }

void StarWordIntro::Start() {
    if (engine::Text* text = GameSceneTools::textIn(subText1.get())) GameSceneTools::bindSourceText(text, "GStarWordIntroText1", nullptr);
    if (engine::Text* text = GameSceneTools::textIn(subText2.get())) GameSceneTools::bindSourceText(text, "GStarWordIntroText2", nullptr);
}

// Waits for the primary button to be released. The game's component is looked up each frame, and
// once it is gone the panel destroys itself without starting a round.
void StarWordIntro::Update() {
    // The panel lives on the game canvas: it goes with its game's screens.
    if (!FSMStarWordComponent::find()) {
        engine::destroy(gameObject());
        return;
    }
    if (!engine::Input::getMouseButtonUp(0)) return;
    // The pause is lifted and the panel hidden before the state changes. An inactive object gets
    // no further updates, so a second release cannot start the round again.
    FSMStarWordStateInit::gamePaused = false;
    gameObject()->setActive(false);
    if (FSMStarWordComponent* flow = FSMStarWordComponent::find()) flow->controller().stateChange(FSMStarWordStates::Initialise);
}
