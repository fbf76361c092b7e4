/*
 * Runs the stages of a word-wheel round. Initialise settles how many words the wheel can show,
 * picks one as the target, builds the segments and passes the numbers to WordSpinGameComponent. It
 * then moves to Play, or ends the turn when there are too few words. Play subscribes the game to
 * pause and response events, and Complete removes those listeners and asks for the score. Set-up
 * relies on awake() running before start(), since awake() leaves the verdict that start() acts on.
 */
#include "app/games/word/FSMWordSpin.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/WordSpinGameComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Play adds this listener and Complete removes it with a second callback built here, so the
// object, method and name have to be the same in both.
EventsDispatcher::Callback<GamePauseEvent> pauseListener(WordSpinGameComponent* game) {
    return EventsDispatcher::Callback<GamePauseEvent>(game, &WordSpinGameComponent::onPause, "onPause");
}
EventsDispatcher::Callback<InteractionResponseEvent> responseListener(WordSpinGameComponent* game) {
    return EventsDispatcher::Callback<InteractionResponseEvent>(game, &WordSpinGameComponent::onInteractionResponse,
                                                                "onInteractionResponse");
}

// The wheel is drawn for 4, 6 or 8 segments; a shorter word list uses the largest that fits.
int32_t drawableSegments(size_t words) {
    // Goes from largest to smallest, so the first count that fits is the answer: 7 words give 6, 5
    // give 4, and 3 fall through to 0.
    for (int32_t count : {8, 6, 4}) {
        if (words >= static_cast<size_t>(count)) return count;
    }
    return 0;
}

}  // namespace

// Each change creates a new state, so the Initialise state's _cancelled flag and word list do not
// pass from one state object to another.
std::shared_ptr<FSMWordSpinGameController::State> FSMWordSpinGameController::_stateChange(EnumStates stateCurrent,
                                                                                         EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMWordSpinStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMWordSpinStatePlay>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMWordSpinStateComplete>(this, statePrevious);
    }
    return nullptr;
}

// Does the whole set-up but requests no state change; start() does that afterwards, once the
// outcome is known. If the engine or the game is absent it returns with the fields at their
// defaults.
void FSMWordSpinStateInit::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordSpinGameComponent* game = WordSpinGameComponent::Instance();
    if (!engine || !game) return;
    game_data = GameData::load("Games/WordSpinGame");
    engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                           static_cast<float>(game_data.text_pos_max));
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    // Holds the configured count for the request below, then is overwritten with the number of
    // segments to draw.
    word_count = game_data.no_words;
    words = engine->getWordsForGame(true, word_count, 9, 9, {}, 0);
    // Takes the smaller of what the fetched words can fill and what the settings ask for, with 8
    // standing in for a count the factory has no size for. With 8 configured and 7 words back this
    // is min(6, 8) = 6; with 3 words back it is 0.
    word_count = std::min(drawableSegments(words.size()), WheelSegmentFactory::sizes.count(word_count) ? word_count : 8);
    if (word_count == 0) {
        // Leaves before a target is picked, so target_word stays null and _setupView(), which
        // dereferences it, must not run.
        _cancelled = true;
        return;
    }
    // Drops the surplus before the target is drawn, so the target is sure to be on the wheel. The
    // count is at most words.size(), so this cannot add null entries.
    words.resize(static_cast<size_t>(word_count));
    target_word = words[static_cast<size_t>(Shuffle::random(0, word_count))];
    engine->setGameTarget(SceneObjectTargetEvent(target_word->wordID, target_word->sourceWord, target_word->sourceWord));
    // The segments are built before onInit() tells the game their number and the target's ID.
    _setupView();
    game->onInit(target_word->wordID, word_count, static_cast<float>(game_data.correct),
                 static_cast<float>(game_data.incorrect),
                 static_cast<float>(game_data.speed_modifier) * static_cast<float>(engine->round_speed));
}

// Needs target_word and word_count to be settled. The prompt shows the target's sourceWord while
// the segments show each word's targetWord, so the player matches one side of the pair to the
// other.
void FSMWordSpinStateInit::_setupView() {
    FSMWordSpinGameModel& model = _controller->model();
    if (engine::Text* word = model.txt_word.get()) word->setText(target_word->sourceWord);
    GameSceneTools::showDescriptionIcon("WordSpinGame_Mobile(Clone)", target_word->iconURL);
    engine::GameObject* wheel = model.panel_wheel.get();
    // Without a wheel the prompt and icon are still set, but no segments are made.
    if (!wheel) return;
    engine::Transform* parent = wheel->transform()->parent();
    // Measures the parent where it has a RectTransform, because the wheel's own size is about to
    // be overwritten; otherwise the wheel's current size is used.
    const engine::Rect area = parent && parent->gameObject()->rectTransform() ? parent->gameObject()->rectTransform()->rect()
                                                                              : wheel->rectTransform()->rect();
    // The shorter side keeps the wheel square and inside the area. An area of 300 by 200 gives s =
    // 200, rings of 202 and a segment radius of 100.
    const float s = std::min(area.width, area.height);
    wheel->rectTransform()->sizeDelta = {s, s};
    for (auto& ring : {model.panel_shadow, model.panel_outer}) {
        if (engine::GameObject* object = ring.get()) object->rectTransform()->sizeDelta = {s + 2, s + 2};
    }
    for (int32_t i = 0; i < word_count; ++i) {
        engine::GameObject* segment = WheelSegmentFactory::create(word_count, i, s / 2, wheel);
        // Skipping here also skips the ball for this index, so the outer ring gets no ball without
        // a segment.
        if (!segment) continue;
        const WordDataModel& word = *words[static_cast<size_t>(i)];
        // Ties the segment to its word by ID and both texts, in the same pass that sets the
        // visible label.
        if (auto* identity = segment->getComponent<InteractionModel>()) identity->setModel(word.wordID, word.sourceWord, word.targetWord);
        // The label is looked up under the segment's first child, so the check keeps front() from
        // being called on an empty list.
        if (segment->transform()->childCount() > 0) {
            if (engine::Text* label = GameSceneTools::textIn(segment->transform()->children().front()->gameObject())) {
                label->setText(word.targetWord);
            }
        }
        if (engine::GameObject* outer = model.panel_outer.get()) WheelSegmentFactory::addBall(word_count, i, outer);
    }
}

void FSMWordSpinStateInit::start() {
    if (_cancelled) {
        // Nothing to spin: the engine goes on with its next game.
        if (GameEngine* engine = GameEngine::Instance()) engine->complete();
        // Without this return a cancelled round would go on to Play with no target.
        return;
    }
    _controller->stateChange(FSMWordSpinStates::Play);
}

// Subscribes the game before start() calls onStart(), so the listeners are in place when play
// begins.
void FSMWordSpinStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordSpinGameComponent* game = WordSpinGameComponent::Instance();
    if (!engine || !game || !engine->event_dispatcher) return;
    engine->setGame(4);
    engine->event_dispatcher->listenerAdd(pauseListener(game));
    engine->event_dispatcher->listenerAdd(responseListener(game));
}

void FSMWordSpinStatePlay::start() {
    if (WordSpinGameComponent* game = WordSpinGameComponent::Instance()) game->onStart();
}

// Undoes the two subscriptions made by Play's awake(). Play's own destroy() is empty, so a
// listener added there needs its removal here.
void FSMWordSpinStateComplete::awake() {
    GameEngine* engine = GameEngine::Instance();
    WordSpinGameComponent* game = WordSpinGameComponent::Instance();
    if (!engine || !game || !engine->event_dispatcher) return;
    auto& dispatcher = *engine->event_dispatcher;
    if (dispatcher.eventsCount() == 0) return;
    dispatcher.listenerRemove(pauseListener(game));
    dispatcher.listenerRemove(responseListener(game));
}

void FSMWordSpinStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

// Copies the scene references before requesting Initialise, because _setupView() reads the word
// label, wheel and rings from the model.
void FSMWordSpinGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMWordSpinGameModel& model = controller().model();
    model.txt_word = txt_word;
    model.panel_wheel = container;
    model.panel_shadow = shadow;
    model.panel_outer = outer_circle;
    controller().stateChange(FSMWordSpinStates::Initialise);
}

void FSMWordSpinGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Complete is the last stage, so the controller is given up here, after the base class has
    // handled the change.
    if (eventData.stateCurrent == FSMWordSpinStates::Complete) controller().destroy();
}
