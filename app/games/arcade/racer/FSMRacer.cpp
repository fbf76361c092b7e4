/*
 * Runs Racer's single round as a state machine. The component starts the controller at Initialise,
 * which aims the camera, picks a word, blanks one letter and hands the letters to the road and the
 * car. With no word the flow goes to Cancel, which completes the turn without a score; Exit scores
 * it, and the component then destroys the controller. The pause object listens for pause events
 * beside the flow and shares its flag through a static of the Initialise state.
 */
#include "app/games/arcade/racer/FSMRacer.h"

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/racer/RacerCar.h"
#include "app/games/arcade/racer/RacerRoad.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Image.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

constexpr const char* kScreen = "Racer2D(Clone)";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

EventsDispatcher::Callback<GamePauseEvent> pauseListener(FSMRacerPause* pause) {
    return EventsDispatcher::Callback<GamePauseEvent>(pause, &FSMRacerPause::onPause, "onPause");
}

}  // namespace

// Every change builds a new state object, so Initialise's plain fields start from their defaults
// while its static ones carry over from the round before.
std::shared_ptr<FSMRacerController::State> FSMRacerController::_stateChange(EnumStates stateCurrent,
                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMRacerStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMRacerStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMRacerStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMRacerStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMRacerStateCancel>(this, statePrevious);
    }
    return nullptr;
}

void FSMRacerStateIntro::start() { _controller->stateChange(FSMRacerStates::Initialise); }

// Loaded here because start() reads game_type from it.
void FSMRacerStateInit::awake() {
    game_data = GameData::load("Games/RacerGame");
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                               static_cast<float>(game_data.text_pos_max));
    }
}

// The three draws are independent and may repeat: for "A" the result can be "KKTA". The right
// letter is taken out of the alphabet first, so it appears once, at the end. A letter of several
// bytes, such as "É", is not in the alphabet and needs no removal.
std::string FSMRacerStateInit::drawCollection(const std::string& correct) {
    std::string alphabet = kAlphabet;
    if (correct.size() == 1) std::erase(alphabet, correct[0]);
    std::string letters;
    for (int32_t i = 0; i < 3; ++i) {
        // The upper bound is exclusive, so the size itself is never used as an index.
        letters += alphabet[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(alphabet.size())))];
    }
    return letters + correct;
}

void FSMRacerStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    racerGame = engine::GameObject::find("Racer(Clone)");
    if (engine::Camera* camera = SceneView::camera()) {
        camera->transform()->setPosition({-1.1f, 43.4f, -201.5f});
        camera->transform()->setEulerAngles({2.902f, 0, 0});
        // The field of view counts only in perspective, so orthographic has to be off.
        camera->orthographic = false;
        camera->fieldOfView = 60;
        camera->farClipPlane = 16526;
        // Racer's backdrop is one plain colour: the camera clears the sky to it, so the view it draws
        // is opaque and shows over the backdrop without blending.
        if (engine::Image* backdrop = GameSceneTools::backdropImage()) {
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            camera->backgroundColor = {backdrop->color.r, backdrop->color.g, backdrop->color.b, 1};
        }
    }
    // The flag is static, so a pause left over from an earlier round would otherwise hold this one
    // too.
    gamePaused = false;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(19);
    data = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    // Only the front word is played, so the shuffle decides which one it is.
    Shuffle::random(data);
    // The round plays the first word: with none there is no round, and the turn ends unscored.
    if (data.empty() || !data.front()) {
        _controller->stateChange(FSMRacerStates::Cancel);
        return;
    }
    engine::Text* description = GameSceneTools::descriptionText();

    // Upper case comes before the blanking so that the missing letter matches the capitals in
    // kAlphabet; a lower-case one would not be removed in drawCollection and could turn up as a
    // wrong letter as well.
    const WordPuzzle::Blanked puzzle =
        WordPuzzle::blankRandom(WordPuzzle::upper(WordPuzzle::longestPart(data.front()->targetWord, &answers)));
    correctWord = puzzle.shown;
    correctLetter = puzzle.letter;
    collection = drawCollection(correctLetter);
    engine::GameObject* root = racerGame.get();
    if (auto* road = root ? root->getComponent<RacerRoadWeights>() : nullptr) {
        road->correctLetter = correctLetter;
        road->randomLetters.clear();
        // The first three letters are single bytes and can be split by char. The right letter may
        // take several bytes, so it is added whole: "KTBÉ" becomes K, T, B and É, with the right
        // one at index 3.
        for (char letter : collection.substr(0, 3)) road->randomLetters.emplace_back(1, letter);
        road->randomLetters.push_back(correctLetter);
    }
    if (engine::GameObject* car = GameSceneTools::child(root, "Car Blue")) {
        if (auto* player = car->getComponent<DeathRace64>()) player->correctLetterInCar = correctLetter;
    }
    DescLetters::show("Games/Racer/DescLetter", correctWord, correctLetter);
    _controller->model().selectedWordID = data.front()->wordID;
    GameSceneTools::bindSourceText(description, "GRacerDesc", GameSceneTools::gameTextEvents());
    // If the pause object does not exist yet, its own Start() subscribes later.
    if (FSMRacerPause* pause = FSMRacerPause::Instance()) pause->subscribe();
    SceneView::attach(kScreen);
}

void FSMRacerStatePlay::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setGame(19);
    if (FSMRacerPause* pause = FSMRacerPause::Instance()) pause->subscribe();
}

void FSMRacerStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

void FSMRacerStateExit::awake() {
    if (FSMRacerPause* pause = FSMRacerPause::Instance()) pause->unsubscribe();
}

// Leaving through onBack() also ends in this state, so a round broken off is scored like a
// finished one.
void FSMRacerStateExit::start() {
    if (FSMRacerPause* pause = FSMRacerPause::Instance()) pause->unsubscribe();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

void FSMRacerStateCancel::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

FSMRacerComponent* FSMRacerComponent::find() { return engine::GameObject::findObjectOfType<FSMRacerComponent>(); }

// Goes straight to Initialise; Intro would only pass on to it.
void FSMRacerComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMRacerStates::Initialise);
}

// The base class handles the event first, while the controller still exists.
void FSMRacerComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMRacerStates::Exit) controller().destroy();
}

void FSMRacerPause::Start() {
    // Found before subscribing, because onPause ignores a pause while there is no group.
    obs = GameSceneTools::child(gameObject(), "obs");
    subscribe();
}

// The two directions differ: a pause without the group changes nothing, while a resume clears the
// flag either way, so the game cannot stay held once the group is gone. The kept reference lets
// the group be switched on again without a search by name.
void FSMRacerPause::onPause(const GamePauseEvent& e) {
    engine::GameObject* group = obs.get();
    if (e.pause) {
        if (!group) return;
        group->setActive(false);
        FSMRacerStateInit::gamePaused = true;
        return;
    }
    if (group) group->setActive(true);
    FSMRacerStateInit::gamePaused = false;
}

void FSMRacerPause::subscribe() { _listener.subscribe(pauseListener(this)); }

void FSMRacerPause::unsubscribe() { _listener.unsubscribe(); }
