/*
 * Runs the stages of a word-tapping game made of several rounds. Initialise loads the settings,
 * works out how many full rounds the fetched words allow and fills the scene through
 * WordTapGameComponent. Its start() then moves to Play, or ends the turn if not even one round can
 * be filled. Play connects the game to response and pause events and starts the timer; Complete
 * disconnects them and asks for the score.
 */
#include "app/games/word/FSMWordTap.h"

#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/WordTapGameComponent.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Used for both adding and removing, so that the callback given to listenerRemove() names the same
// object and method as the one Play added.
EventsDispatcher::Callback<InteractionResponseEvent> responseListener(WordTapGameComponent* game) {
    return EventsDispatcher::Callback<InteractionResponseEvent>(game, &WordTapGameComponent::onInteractionResponse,
                                                                "onInteractionResponse");
}
EventsDispatcher::Callback<GamePauseEvent> pauseListener(WordTapGameComponent* game) {
    return EventsDispatcher::Callback<GamePauseEvent>(game, &WordTapGameComponent::onPause, "onPause");
}

}  // namespace

// Makes a new state for each change, with this controller passed in so that the state can request
// the next one.
std::shared_ptr<FSMWordTapGameController::State> FSMWordTapGameController::_stateChange(EnumStates stateCurrent,
                                                                                       EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMWordTapGameStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMWordTapGameStatePlay>(this, statePrevious);
        case EnumStates::Pause: return std::make_shared<FSMWordTapGameStatePause>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMWordTapGameStateComplete>(this, statePrevious);
    }
    return nullptr;
}

// Prepares the game but leaves the state change to start(), which reads _cancelled.
void FSMWordTapGameStateInit::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    if (!engine || !game) return;
    data = GameData::load("Games/WordTapGame");
    engine->updateHelpText(data.gameText, static_cast<float>(data.text_pos_min), static_cast<float>(data.text_pos_max));
    engine->setLogic(data.game_type);
    // The incorrect value is raised by the engine's current time penalty, so it can differ from
    // the one in the settings.
    game->init(data.rounds, data.grid_size, data.points, static_cast<float>(data.speed_modifier), data.correct,
               data.incorrect + engine->getTimeIncreasePenalty());
    engine->current_max_score = data.points;
    // Asks for enough words to give each round its own set: 5 rounds with a grid size of 4 need
    // 20.
    const WordList words = engine->getWordsForGame(true, data.rounds * data.grid_size, 20, 10, {}, 0);
    // Every round needs a full set of different words; a short list plays fewer rounds, none at all ends the turn.
    const int32_t playable = data.grid_size > 0 ? static_cast<int32_t>(words.size()) / data.grid_size : 0;
    // Integer division drops a part-filled round: 14 words at 4 per round allow 3 rounds, and 3
    // words allow none. A grid size of 0 or less also ends up here, without a division by zero.
    if (playable == 0) {
        _cancelled = true;
        return;
    }
    // Lowers both counters before the words are handed over and the scene is filled, so the game
    // does not expect rounds it has no words for. With 5 rounds set and 3 playable, both become 3.
    game->total_rounds = game->count = std::min(game->total_rounds, playable);
    game->setWords(words);
    game->populateScene();
}

// Acts on the verdict from awake(): a cancelled set-up calls complete() with no score, any other
// goes on to Play.
void FSMWordTapGameStateInit::start() {
    if (_cancelled) {
        if (GameEngine* engine = GameEngine::Instance()) engine->complete();
        return;
    }
    _controller->stateChange(FSMWordTapStates::Play);
}

void FSMWordTapGameStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    if (!engine || !game || !engine->event_dispatcher) return;
    engine->setGame(0);
    // Both listeners are added here, ahead of the game->start() call in start(), and removed in
    // Complete's awake().
    engine->event_dispatcher->listenerAdd(responseListener(game));
    engine->event_dispatcher->listenerAdd(pauseListener(game));
}

void FSMWordTapGameStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
    // The timer is enabled before the game's own start, and each call is skipped on its own if its
    // singleton is absent.
    if (WordTapGameComponent* game = WordTapGameComponent::Instance()) game->start();
}

void FSMWordTapGameStateComplete::awake() {
    // Stands before the checks so that the description text is released even when there is no
    // engine, game or dispatcher.
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    GameEngine* engine = GameEngine::Instance();
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    // An empty dispatcher has nothing to remove, so the listener calls are skipped.
    if (!engine || !game || !engine->event_dispatcher || engine->event_dispatcher->eventsCount() == 0) return;
    engine->event_dispatcher->listenerRemove(responseListener(game));
    engine->event_dispatcher->listenerRemove(pauseListener(game));
}

void FSMWordTapGameStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMWordTapGameComponent* FSMWordTapGameComponent::find() {
    // Searches the scene by type, so callers should expect null when no such component is there.
    return engine::GameObject::findObjectOfType<FSMWordTapGameComponent>();
}

void FSMWordTapGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    // Requested after the base class has done its own start work, since this is what sets the
    // first state going.
    controller().stateChange(FSMWordTapStates::Initialise);
}

void FSMWordTapGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Ends the controller's life once Complete is reached, whether by playing through or by
    // onBack().
    if (eventData.stateCurrent == FSMWordTapStates::Complete) controller().destroy();
}
