/*
 * Runs the stages of a word-search round. The component copies its scene references into the model
 * and requests Initialise, whose state loads the settings, fetches words and hands the answer and
 * the controller to WordSearchGameComponent. Play listens for pause events and starts the timer;
 * Complete has the engine score the round, while Cancel ends it without scoring. States reach the
 * engine and the game through their singletons and do nothing when one they need is absent.
 */
#include "app/games/word/FSMWordSearch.h"

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/WordSearchGameComponent.h"
#include "app/services/StringUtil.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {
// A space is not in this list; GridGenerator::init drops spaces itself when it takes an answer.
const std::vector<char16_t> kTenInvalid = {u'(', u')', u'?', u'\\', u'/', u'\'', u'-', u'.', u'"', u'!'};

// listenerRemove() is given a newly built callback, not the one that was added, so both calls use
// this helper to get the same object, method and name.
EventsDispatcher::Callback<GamePauseEvent> pauseListener(WordSearchGameComponent* game) {
    return EventsDispatcher::Callback<GamePauseEvent>(game, &WordSearchGameComponent::onPause, "onPause");
}
}  // namespace

// Builds a new state object on each change, so fields such as game_data start again from their
// defaults.
std::shared_ptr<FSMWordSearchController::State> FSMWordSearchController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMWordSearchStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMWordSearchStatePlay>(this, statePrevious);
        case EnumStates::Pause: return std::make_shared<FSMWordSearchStatePause>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMWordSearchStateCancel>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMWordSearchStateComplete>(this, statePrevious);
    }
    // Reached only by a value outside the enum, since each enumerator has a case. Without a
    // default label, compilers can warn when a new enumerator is left out.
    return nullptr;
}

void FSMWordSearchStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    WordSearchGameComponent* game = WordSearchGameComponent::Instance();
    if (!engine || !game) return;
    game_data = GameData::load("Games/WordSearchGame");
    engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                           static_cast<float>(game_data.text_pos_max));
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    // Asks for no_words (6) but uses the first three, so a list that comes back short can still be
    // played: 3 words pass, 2 cancel the round.
    const WordList words = engine->getWordsForGame(true, no_words, 10, 10, kTenInvalid, 0);
    // The answer and two buffer words.
    if (words.size() < 3) {
        // Returning here keeps words[1] and words[2] below from reading past the end of a short
        // list.
        game->cancelRound();
        return;
    }
    GameSceneTools::showDescriptionIcon("WordSearchGame_Mobile(Clone)", words[0]->iconURL);
    game->init(_controller, game_data.correct);
    // The answer and the buffers all use targetWord, so the filler letters come from the same side
    // of the word pair as the answer.
    const std::vector<std::string> buffers = {words[1]->targetWord, words[2]->targetWord};
    game->setupWord(words[0]->wordID, StringUtil::toUpperFirst(words[0]->sourceWord), words[0]->targetWord, buffers);
}

void FSMWordSearchStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordSearchGameComponent* game = WordSearchGameComponent::Instance();
    if (!engine || !engine->event_dispatcher || !game) return;
    // Keeps the dispatcher that was subscribed to, so destroy() unsubscribes from that same one
    // without asking the engine again. It stays null if awake() returned early.
    _subscribedTo = engine->event_dispatcher;
    _subscribedTo->listenerAdd(pauseListener(game));
}

void FSMWordSearchStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

void FSMWordSearchStatePlay::destroy() {
    if (!_subscribedTo) return;
    // Taking the pointer out of the member makes a second destroy() call return at the check
    // above, while the local copy keeps the dispatcher alive until the listener is removed.
    auto dispatcher = std::move(_subscribedTo);
    _subscribedTo = nullptr;
    WordSearchGameComponent* game = WordSearchGameComponent::Instance();
    if (game && dispatcher->eventsCount() > 0) dispatcher->listenerRemove(pauseListener(game));
}

void FSMWordSearchStateCancel::awake() {
    // Calls complete() without score(), which is what sets a cancelled round apart from a finished
    // one.
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

void FSMWordSearchStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

void FSMWordSearchComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMWordSearchModel& model = controller().model();
    model.grid = grid_panel;
    model.answer = answer_panel;
    model.text = txt_description;
    model.skip = btn_skip;
    model.pause = btn_pause;
    model.txt_skip = txt_skip;
    if (engine::Text* label = txt_skip.get()) label->setText(DataDefsManager::instance().text("GSkip"));
    // Comes last, so that the states find the model's references already filled in.
    controller().stateChange(FSMWordSearchStates::Initialise);
}

// Goes through Complete, so backing out also runs the score step.
void FSMWordSearchComponent::onBack() { controller().stateChange(FSMWordSearchStates::Complete); }

void FSMWordSearchComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // The base handler runs first because the controller is destroyed here, once the round has
    // reached its final stage.
    if (eventData.stateCurrent == FSMWordSearchStates::Complete) controller().destroy();
}
