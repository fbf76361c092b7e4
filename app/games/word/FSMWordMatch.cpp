/*
 * Drives one word-match round as a state machine. The component enters Intro on start, and Intro
 * goes straight to Initialise when no tutorial is to be shown. Initialise chooses the words and
 * builds the scene, then moves to Play, or ends the game if no words were found. Play connects the
 * game to the engine's event dispatcher and starts the timer; Complete disconnects it and asks for
 * the score. The states reach GameEngine and WordMatchGameComponent through their singletons, so
 * each checks both for null where it uses them.
 */
#include "app/games/word/FSMWordMatch.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/WordMatchGameComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Play adds this callback and Complete removes it. Building it in one place keeps target, method
// and name identical on both sides, so the removal matches what was added.
EventsDispatcher::Callback<InteractionResponseEvent> responseListener(WordMatchGameComponent* game) {
    return EventsDispatcher::Callback<InteractionResponseEvent>(game, &WordMatchGameComponent::onInteractionResponse,
                                                                "onInteractionResponse");
}
EventsDispatcher::Callback<GamePauseEvent> pauseListener(WordMatchGameComponent* game) {
    return EventsDispatcher::Callback<GamePauseEvent>(game, &WordMatchGameComponent::onPause, "onPause");
}

// Takes channels from 0 to 255 and returns an opaque colour. The float divisor matters:
// whole-number division would turn every channel below 255 into 0.
engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

// Each state gets the controller as a raw pointer and must not outlive it. A new enum value needs
// its own case here, or the change falls through to the null return.
std::shared_ptr<FSMWordMatchGameController::State> FSMWordMatchGameController::_stateChange(EnumStates stateCurrent,
                                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMWordMatchGameStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMWordMatchGameStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMWordMatchGameStatePlay>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMWordMatchGameStateComplete>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMWordMatchGameStateExit>(this, statePrevious);
    }
    return nullptr;
}

void FSMWordMatchGameStateIntro::start() {
    GameEngine* engine = GameEngine::Instance();
    // With no engine, or no tutorial to show, the state hands over at once. Otherwise the machine
    // stays in Intro with the tutorial on screen, and this method makes no further change.
    if (!engine || !engine->showGameIntro("worddropIntroTutorial")) {
        _controller->stateChange(FSMWordMatchStates::Initialise);
        return;
    }
    if (engine::GameObject* canvas = engine->ui_canvas.get()) {
        // Zero alpha hides the help text behind the tutorial while keeping the object, so it can
        // be shown again later.
        if (engine::Text* help = GameSceneTools::text(canvas, "Game-Text/Text")) help->color = {1, 1, 1, 0};
    }
    if (engine::Image* image = GameSceneTools::backdropImage()) image->color = rgb(23, 102, 151);
    engine::GameObject* content = engine->ui_content.get();
    // The tutorial is placed beside the game content, under the same parent, not inside it.
    engine::Transform* parent = content ? content->transform()->parent() : nullptr;
    if (engine::GameObject* intro = GameSceneTools::instantiate("Templates/GameEngine/GameUI/WordDrop/WordMatch-Intro_Mobile", parent)) {
        intro->transform()->setSiblingIndex(4);
        GameSceneTools::stretch(intro);
    }
}

void FSMWordMatchGameStateInit::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordMatchGameComponent* game = WordMatchGameComponent::Instance();
    if (!engine || !game) return;
    game_data = GameData::load("Games/WordMatchGame");
    engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                           static_cast<float>(game_data.text_pos_max));
    if (engine::Image* image = GameSceneTools::backdropImage()) image->color = rgb(203, 235, 247);
    // Higher round speeds add words, up to 10. With 10 words, a is 5 and k is 3, 4 or 5, so
    // correct_words becomes 8, 7 or 6; with 7 words, a is 4 and the result is 6, 5 or 4. The
    // random index must stay within 0 to 2 to fit the array.
    no_of_words = std::min(10, game_data.no_words + engine->round_speed);
    const int32_t a = (no_of_words + 1) / 2;
    const int32_t choices[] = {a - 2, a - 1, a};
    const int32_t k = choices[Shuffle::random(0, 3)];
    correct_words = no_of_words - k + 1;
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    words = engine->getWordsForGame(true, correct_words, 10, 10, {}, 0);
    // Without words there is nothing to build, so the scene is left alone and the flag tells
    // start() to finish the game instead of entering Play.
    if (words.empty()) {
        _cancelled = true;
        return;
    }
    game->init(no_of_words, words, static_cast<float>(game_data.speed_modifier), game_data.correct,
               game_data.incorrect + engine->getTimeIncreasePenalty());
    game->createScene();
}

// Relies on awake() having run first, since that is where _cancelled is decided and the scene
// built.
void FSMWordMatchGameStateInit::start() {
    if (_cancelled) {
        if (GameEngine* engine = GameEngine::Instance()) engine->complete();
        return;
    }
    _controller->stateChange(FSMWordMatchStates::Play);
}

void FSMWordMatchGameStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordMatchGameComponent* game = WordMatchGameComponent::Instance();
    if (!engine || !game || !engine->event_dispatcher) return;
    engine->setGame(1);
    engine->event_dispatcher->listenerAdd(responseListener(game));
    engine->event_dispatcher->listenerAdd(pauseListener(game));
    // The timer starts last, once both listeners are in place, so the game is already listening
    // when the clock runs.
    engine->enableTimer();
}

void FSMWordMatchGameStateComplete::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordMatchGameComponent* game = WordMatchGameComponent::Instance();
    // Removal is skipped when the dispatcher holds no events, as there is nothing left to take
    // off. The score request in start() doesn't depend on it.
    if (!engine || !game || !engine->event_dispatcher || engine->event_dispatcher->eventsCount() == 0) return;
    engine->event_dispatcher->listenerRemove(responseListener(game));
    engine->event_dispatcher->listenerRemove(pauseListener(game));
}

void FSMWordMatchGameStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMWordMatchGameComponent* FSMWordMatchGameComponent::find() {
    return engine::GameObject::findObjectOfType<FSMWordMatchGameComponent>();
}

// The base class finishes its own start before the first state is entered, because that state may
// change to the next one at once.
void FSMWordMatchGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMWordMatchStates::Intro);
}

// The base handles the change first, and the controller is destroyed last, as nothing may use it
// after Exit.
void FSMWordMatchGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMWordMatchStates::Exit) controller().destroy();
}
