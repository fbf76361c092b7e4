/*
 * Runs a round as a chain of state objects made by the controller. The component copies its scene
 * references into the model and enters Intro; the set-up state then loads words, turns them into
 * rocks and leaves the target word in a static and in RockyGameComponent, where taps are judged. A
 * start panel, found by name, holds play back until a click or a timer removes it. Play attaches
 * the pause listener and starts the countdown, and Exit detaches the listener and asks the engine
 * for the score.
 */
#include "app/games/arcade/rocky/FSMRocky.h"

#include <algorithm>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/rocky/RockyGame.h"
#include "app/games/engine/DescriptionPanelIconComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/Style.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

constexpr int32_t kGameId = 6;
// Name of the live screen with its instance suffix, as the lookups by name need it.
constexpr const char* kScreen = "RockyGame2D_Mobile(Clone)";
constexpr const char* kStartPanel = "Templates/GameEngine/GameUI/Rocky/RockyGame-Intro_Mobile";
constexpr const char* kTutorial = "WordSpaceIntroTutorial";
constexpr double kAutoStart = 10;

// Adding in Play and removing in Exit both build the callback here, so target, method and name
// agree and the removal can match what was added.
EventsDispatcher::Callback<GamePauseEvent> pauseListener(RockyGameComponent* game) {
    return EventsDispatcher::Callback<GamePauseEvent>(game, &RockyGameComponent::onPause, "onPause");
}

// The panel covers its parent; its first child is the button that starts the game.
engine::GameObject* placeStartPanel(engine::Transform* parent) {
    engine::GameObject* panel = GameSceneTools::instantiate(kStartPanel, parent);
    if (panel) GameSceneTools::stretch(panel);
    return panel;
}

// Looks under the first child of the engine's UI content. Returns null when there is no engine, no
// content or no child, so callers test the result.
engine::GameObject* descriptionPanel() {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    if (!content || content->transform()->childCount() == 0) return nullptr;
    return GameSceneTools::child(content->transform()->children().front()->gameObject(), "DescriptionPanel");
}

// The touch branch wants exactly one finger, so lifting one of two does not count through it.
bool pointerReleased() {
    return engine::Input::getMouseButtonUp(0) || (engine::Input::touchCount() == 1 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended);
}

}  // namespace

// Makes a new object for each change, so plain members such as _waiting or rockPlacements start
// afresh; whatever must outlive a state is static or lives in the model. A value outside the enum
// yields null.
std::shared_ptr<FSMRockyController::State> FSMRockyController::_stateChange(EnumStates stateCurrent, EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMRockyStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMRockyStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMRockyStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMRockyStateExit>(this, statePrevious);
    }
    return nullptr;
}

// Intro.

void FSMRockyStateIntro::start() {
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->showGameIntro(kTutorial)) {
        // Reported as the panel opens, not when the player taps it away.
        UserDataManager::instance().onTutorialComplete(kTutorial, [] {}, true, false);
        engine->updateHelpText("", 0, 0);
        engine::GameObject* content = engine->ui_content.get();
        if (engine::GameObject* panel = placeStartPanel(content ? content->transform() : nullptr)) {
            panel->transform()->setSiblingIndex(4);
        }
        if (engine::GameObject* description = descriptionPanel()) description->setActive(false);
        // Together with the intro flag this makes wordsFor return 3 for the tutorial round,
        // whatever the round speed.
        FSMRockyStateInit::no_words = 3;
        intro = true;
        if (engine::GameObject* screen = engine::GameObject::find("RockyGame2D")) screen->setActive(false);
        _waiting = true;
    } else {
        // Cleared before the change of state, because the set-up reads it to choose the number of
        // words.
        intro = false;
        _controller->stateChange(FSMRockyStates::Initialise);
    }
    SceneTap::showScene(kScreen);
}

void FSMRockyStateIntro::update() {
    // _waiting is set just on the tutorial path, so elsewhere this does nothing, and clearing it
    // lets a single release move the flow on.
    if (!_waiting || !pointerReleased()) return;
    _waiting = false;
    if (engine::GameObject* description = descriptionPanel()) description->setActive(true);
    // The tutorial's panel goes before Initialise places its own under the same name, since
    // onClick finds the panel by that name.
    if (engine::GameObject* panel = engine::GameObject::find("RockyGame-Intro_Mobile(Clone)")) engine::destroy(panel);
    _controller->stateChange(FSMRockyStates::Initialise);
}

// Initialise.

int32_t FSMRockyStateInit::wordsFor(int32_t roundSpeed, bool showedIntro) {
    if (showedIntro && no_words <= 3) return 3;
    // Speed 0 gives 3 words, 1 gives 4, and 2 or more gives 5, which is also the number of entries
    // in positions.
    return std::min(roundSpeed + 3, 5);
}

void FSMRockyStateInit::awake() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // Must come before the word request below, which passes the count on.
    no_words = wordsFor(engine->round_speed, FSMRockyStateIntro::intro);
    game_data = GameData::load("Games/WordSpaceGame");
    engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                           static_cast<float>(game_data.text_pos_max));
    data = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    // The order matters later: each placed rock overwrites the prompt and the answer, so shuffling
    // here is what makes the round's word random.
    Shuffle::random(data);
}

void FSMRockyStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    RockyGameComponent* game = RockyGameComponent::Instance();
    if (!engine || !game) return;
    // No word: nothing to find. Fewer words than rocks: fewer rocks.
    if (data.empty()) {
        engine->complete();
        return;
    }
    // Trims surplus words, so there are never more rocks than slots.
    if (static_cast<int32_t>(data.size()) > no_words) data.resize(static_cast<size_t>(no_words));
    game->word_count = no_words;
    game->time_correct = game_data.correct;
    // The engine's penalty is added to the base loss, and the sum is what a wrong tap takes off
    // the clock.
    game->time_incorrect = game_data.incorrect + engine->getTimeIncreasePenalty();
    RockyGameComponent::points = game_data.points;
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    // The binding lasts until the right rock is tapped, when RockyGameComponent releases it.
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GWordRockMainText", GameSceneTools::gameTextEvents());

    rockPlacements.clear();
    // Slots are taken from the front of positions: with 3 words just the first three places, from
    // y = 8 down to 0.95, are in play.
    for (int32_t slot = 0; slot < static_cast<int32_t>(positions.size()) && slot < no_words; ++slot) rockPlacements.push_back(slot);
    const bool ownLanguage = LanguageDataManager::instance().sourceIsTarget(UserDataManager::instance().journeyLanguageID());
    for (const auto& word : data) _placeRock(word, ownLanguage);
    // Has to follow the loop above, because placing the rocks is what sets iconName.
    GameSceneTools::showDescriptionIcon(kScreen, iconName);

    engine::GameObject* screen = engine::GameObject::find(kScreen);
    engine::GameObject* panel = placeStartPanel(screen ? screen->transform() : nullptr);
    if (panel && panel->transform()->childCount() > 0) {
        if (auto* button = panel->transform()->children().front()->gameObject()->getComponent<engine::Button>()) {
            button->onClick.bind([] { FSMRockyStateInit::onClick(); });
        }
    }
    SceneTap::showScene(kScreen);
    auto* waiter = screen ? screen->getComponentInChildren<DescriptionPanelIconComponent>(true) : nullptr;
    // The timer runs on a component found under the screen. If there is none, play starts from the
    // button alone.
    if (waiter) {
        waiter->invoke("RockyAutoStart", kAutoStart, [] {
            // By then the button may have removed the panel; in that case the timer has nothing
            // left to do.
            if (engine::GameObject::find("RockyGame-Intro_Mobile(Clone)")) FSMRockyStateInit::onClick();
        });
    }
}

// Builds one rock from a word: a random template, a record for judging taps, a label and a free
// slot. It also makes this word the one to find, so after the loop the last rock placed holds the
// answer. A rock whose template fails to load leaves the earlier answer and its slot untouched.
void FSMRockyStateInit::_placeRock(const std::shared_ptr<WordDataModel>& word, bool ownLanguage) {
    if (rockPlacements.empty()) return;
    FSMRockyComponent* flow = FSMRockyComponent::find();
    engine::GameObject* panel = flow ? flow->controller().model().panel.get() : nullptr;
    const std::string path = "Templates/GameEngine/GameUI/Rocky/Rock" + std::to_string(Shuffle::random(0, 3));
    engine::GameObject* rock = GameSceneTools::instantiate(path, panel ? panel->transform() : nullptr);
    if (!rock) return;
    rock->transform()->setLocalScale({1.3f, 1.3f, 1.3f});
    if (engine::GameObject* glow = GameSceneTools::child(rock, "Glow")) {
        // Gives a glow scale between 1 / 2.5 = 0.4 and 1.3 / 2.5 = 0.52.
        const float g = Shuffle::random(1.0f, 1.3f, 10) / 2.5f;
        glow->transform()->setLocalScale({g, g, g});
    }
    if (auto* record = rock->getComponent<RockyDataModel>()) {
        record->id = word->wordID;
        record->value = word->targetWord;
        record->highlight = {1, 1, 1, 1};
        record->unhighlight = {1, 1, 1, 0};
    }
    if (engine::GameObject* label = GameSceneTools::child(rock, "Word")) {
        if (auto* text = label->getComponent<engine::TextMesh>()) {
            TranslationTextUtil::setFont(text, TranslationTextUtil::Type::Target, "");
            text->text = TranslationTextUtil::getText(word->targetWord, words_width, TranslationTextUtil::Type::Target);
        }
    }
    // Used directly as an index, so it relies on the upper bound being excluded. The chosen slot
    // is then erased, which keeps two rocks from sharing a place.
    const auto index = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(rockPlacements.size())));
    const engine::Vector2 slot = positions[static_cast<size_t>(rockPlacements[index])];
    rockPlacements.erase(rockPlacements.begin() + static_cast<std::ptrdiff_t>(index));
    rock->transform()->setLocalPosition({slot.x, slot.y, 0});

    if (engine::Text* prompt = GameSceneTools::descriptionText("Text (1)")) {
        prompt->setText(word->sourceWord);
        prompt->color = {60 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1};
    }
    iconName = word->iconURL;
    descNameID = word->wordID;
    // When the learner's source language is also the target, the source word is what a rock's text
    // is compared with.
    if (RockyGameComponent* game = RockyGameComponent::Instance()) game->correctWord = ownLanguage ? word->sourceWord : word->targetWord;
}

void FSMRockyStateInit::onClick() {
    engine::GameObject* panel = engine::GameObject::find("RockyGame-Intro_Mobile(Clone)");
    // The panel doubles as the guard: once it is gone, a late click or timer cannot start play
    // again.
    if (!panel) return;
    engine::destroy(panel);
    if (FSMRockyComponent* flow = FSMRockyComponent::find()) flow->controller().stateChange(FSMRockyStates::Play);
}

// Play and Exit.

void FSMRockyStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    RockyGameComponent* game = RockyGameComponent::Instance();
    if (!engine) return;
    engine->setGame(kGameId);
    // Attached on entry to Play, so pause events do not reach the rocks through this listener
    // during the intro or the set-up.
    if (game && engine->event_dispatcher) engine->event_dispatcher->listenerAdd(pauseListener(game));
}

void FSMRockyStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
    if (RockyGameComponent* game = RockyGameComponent::Instance()) game->start();
}

void FSMRockyStateExit::awake() {
    GameEngine* engine = GameEngine::Instance();
    RockyGameComponent* game = RockyGameComponent::Instance();
    // With no dispatcher, or one without events, there is nothing to detach.
    if (!engine || !game || !engine->event_dispatcher || engine->event_dispatcher->eventsCount() == 0) return;
    engine->event_dispatcher->listenerRemove(pauseListener(game));
}

void FSMRockyStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMRockyComponent* FSMRockyComponent::find() { return engine::GameObject::findObjectOfType<FSMRockyComponent>(); }

// Fills the model before entering Intro, as Intro may pass straight on to Initialise, which hangs
// the rocks under model.panel.
void FSMRockyComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMRockyModel& model = controller().model();
    model.panel = panel.get();
    model.collision = collision.get();
    if (RockyBoundaryAdjusterComponent* adjuster = boundary.get()) {
        // Computes the sizes that the next two lines copy, so it has to run first.
        adjuster->init();
        model.boundary_width = adjuster->updatedWidth;
        model.boundary_height = adjuster->height;
    }
    controller().stateChange(FSMRockyStates::Intro);
}

// The base handles the change first; the controller is then destroyed on Exit, which ends the
// flow.
void FSMRockyComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMRockyStates::Exit) controller().destroy();
}
