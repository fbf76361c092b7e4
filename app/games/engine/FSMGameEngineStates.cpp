/*
 * Runs the phases of a game session, each state doing its work in awake, start or both. Intro
 * shows the opening panel, Initialise loads the category's words and game list into the model, and
 * later states take the GameEngine singleton through setup, begin and completion. The timer event
 * moves play on to Results, and Exit shuts the engine down and loads the next scene. The states
 * share data through the controller's model and UserDataManager.
 */
#include "app/games/engine/FSMGameEngineStates.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/GameScoreComponent.h"
#include "app/services/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Panels go under the Game child of UI Canvas, or under the canvas itself when that child is
// missing; without a canvas the result is null.
engine::Transform* gameLayer() {
    engine::GameObject* canvas = engine::GameObject::find("UI Canvas");
    if (!canvas) return nullptr;
    engine::Transform* game = canvas->transform()->find("Game");
    return game ? game : canvas->transform();
}

std::string selectedCategory() { return UserDataManager::instance().selectedCategoryID.value_or(""); }

}  // namespace

void FSMGameEngineStateIntro::awake() {
    engine::GameObject* panel = GameSceneTools::instantiate("Templates/GameEngine/Game-Intro", gameLayer());
    if (!panel) return;
    GameIntroComponent* component = panel->getComponentInChildren<GameIntroComponent>(true);
    intro = component;
    const auto record = UserDataManager::instance().getGameData(selectedCategory());
    // A category reached without a game record is shown as never played.
    if (component) component->_setScoreTexts(record ? record->highScore : 0);
    // The listeners capture the controller pointer and not this state, so they do not depend on
    // the state still existing when a button is pressed.
    FSMGameEngineController* flow = _controller;
    if (component && component->btn_switch) {
        component->btn_switch->onClick.addListener([flow] { flow->onSourceTranslateMain(); });
    }
    if (engine::Button* side = _controller->model().selectLanguageSideButton.get()) {
        side->onClick.addListener([flow] {
            // Set before the request, because Exit reads this flag to choose the scene.
            UserDataManager::instance().returnToLanguageSelect = true;
            flow->requestStateChange(FSMGameEngineStates::Exit);
        });
    }
}

void FSMGameEngineStateInit::awake() {
    FSMGameEngineModel& model = _controller->model();
    UserDataManager& user = UserDataManager::instance();
    const LanguageDataManager& content = LanguageDataManager::instance();
    model.current_language = user.journeyLanguageID().value_or("");
    model.current_category = selectedCategory();
    model.current_lesson = user.selectedLessonID.value_or("");
    model.game_data = user.getGameData(model.current_category);
    model.game_thresholds = content.getCategoryGameRewards(model.current_category);
    model.canvas = engine::GameObject::find("Canvas");
    const auto category = content.getCategoryByID(model.current_category, user.selectedLessonIsCustom);
    const auto dictionary = content.getWordsInCategory(model.current_category, true);
    if (category && category->gameData) {
        model.setGames(category->gameData->excludeGames);
    } else {
        // Called even without a list from the category, so that the platform's own exclusions
        // still apply.
        model.setGames({});
    }
    // Emptied first so that a second pass through this state does not list the words twice.
    model.words.clear();
    if (dictionary) {
        for (auto& [id, word] : *dictionary) {
            if (!word) continue;
            // The content store's own record: the trimmed text stays for the rest of the process.
            word->targetWord = StringUtil::trim(word->targetWord);
            model.words.push_back(word);
        }
    }
    model.category_game_data = category ? category->gameData : std::make_shared<CategoryGameDataModel>();
}

void FSMGameEngineStateInit::start() {
    // The engine is handed the controller, through which it can reach the model filled in awake.
    if (GameEngine* engine = GameEngine::Instance()) engine->initialise(_controller);
}

void FSMGameEngineStatePreGame::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setup();
}

void FSMGameEngineStateGame::awake() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine || !engine->event_dispatcher) return;
    // Kept so that onResults leaves the same dispatcher it joined, whichever one the engine holds
    // by then.
    _subscribedTo = engine->event_dispatcher;
    _subscribedTo->listenerAdd(
        EventsDispatcher::Callback<GameTimerEvent>(this, &FSMGameEngineStateGame::onResults, "onResults"));
}

void FSMGameEngineStateGame::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->begin();
}

void FSMGameEngineStateGame::onResults(const GameTimerEvent& /*e*/) {
    // Unsubscribing before the request means that a repeated timer event finds no listener here.
    if (_subscribedTo) {
        _subscribedTo->listenerRemove(
            EventsDispatcher::Callback<GameTimerEvent>(this, &FSMGameEngineStateGame::onResults, "onResults"));
        _subscribedTo = nullptr;
    }
    _controller->requestStateChange(FSMGameEngineStates::Results);
}

void FSMGameEngineStateScore::awake() {
    if (auto* score = engine::GameObject::findObjectOfType<GameScoreComponent>(true)) score->animate();
}

void FSMGameEngineStateEndGame::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->onGameComplete();
}

void FSMGameEngineStateResults::awake() {
    engine::Transform* parent = gameLayer();
    engine::GameObject* results = GameSceneTools::instantiate("Templates/GameEngine/Results", parent);
    if (!results) return;
    results->transform()->setAsFirstSibling();
    GameSceneTools::stretch(results);
}

void FSMGameEngineStateExit::start() {
    // The engine is shut down before a scene is loaded, on both paths out.
    if (GameEngine* engine = GameEngine::Instance()) engine->exit();
    UserDataManager& user = UserDataManager::instance();
    if (user.returnToLanguageSelect) {
        // The flag lives in the user manager and not in this flow's model, so leaving it set would
        // send the next exit to language selection too.
        user.returnToLanguageSelect = false;
        if (engine::Button* side = _controller->model().selectLanguageSideButton.get()) side->onClick.removeAllListeners();
        engine::SceneManager::loadScene("Scene_LanguageSelect");
        return;
    }
    switch (_controller->model().selectedExit) {
        case FSMGameEngineModel::GameExits::tasks: engine::SceneManager::loadScene("Scene_Homework"); break;
        case FSMGameEngineModel::GameExits::profile: engine::SceneManager::loadScene("Scene_Leaderboard"); break;
        // learningJourney lands here, as would a value without a case of its own.
        default: engine::SceneManager::loadScene("Scene_LearningJourney"); break;
    }
}
