/*
 * Runs the results screen after a game. Awake builds the model and the controller and wires the
 * buttons; Start picks the headline, registers the view as the model's listener and then sends the
 * session score and an XP request to the controller. The XP request fills the model, which
 * notifies the view, and the view writes the labels, plays the results sound and has the engine
 * update the game data. The listener must therefore be registered before that request. Afterwards
 * Update blinks the headline if Start marked it as worth celebrating.
 */
#include "app/games/engine/ResultStatComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/Leaderboard.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/services/StringUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Compared with a strict greater-than, so 49999 still misses the target and 50000 is the first
// score that reaches it.
constexpr int32_t kTargetScore = 49999;

std::string appText(const char* id) { return DataDefsManager::instance().text(id); }

// Labels are optional: a layout that leaves one unassigned just skips that text, so callers can
// pass a Ref's pointer unchecked.
void show(engine::Text* label, const std::string& value) {
    if (label) label->setText(value);
}

// Gives an empty name when the selected category can't be found, so the label is cleared instead
// of keeping its template text.
std::string categoryName() {
    const auto category = LanguageDataManager::instance().getCategoryByID(
        UserDataManager::instance().selectedCategoryID.value_or(""), false);
    return category ? category->categoryName : "";
}

}  // namespace

// Sets all three values before notifying, so observers never see a new score next to old XP. It
// notifies even when nothing has changed.
void ResultStatModel::setDefaultState(int32_t value, int32_t high, int32_t reward) {
    points = value;
    highscore = high;
    xp = reward;
    _notifyObservers(*this);
}

// Returns 1 for a known message and 0 otherwise. The pointer form of any_cast yields null on a
// type mismatch instead of throwing, so a payload that isn't exactly int32_t leaves userPoints as
// it was while the message still counts as handled. POINTS only stores the score; the model and
// the view change on XP or UPDATE.
int32_t ResultController::message(int32_t what, const std::any& data) {
    switch (what) {
        case MESSAGE_MODEL_POINTS:
            if (const auto* value = std::any_cast<int32_t>(&data)) userPoints = *value;
            return true;
        case MESSAGE_MODEL_XP: updateXp(); return true;
        case MESSAGE_MODEL_UPDATE:
            if (const auto* value = std::any_cast<int32_t>(&data)) userPoints = *value;
            updateXp();
            return true;
        default: return false;
    }
}

// The XP follows the high score, not the session score. The loop doesn't stop at the first match,
// so the last reached threshold in list order wins: with levels 0, 1000 and 5000 in that order, a
// high score of 1200 earns the second reward. The list must ascend for that to be the best tier.
// Without an engine the high score counts as 0, and without a flow component the XP is 0.
void ResultController::updateXp() {
    GameEngine* engine = GameEngine::Instance();
    const int32_t high = engine ? engine->getHighScore() : 0;
    int32_t xp = 0;
    if (FSMGameEngineComponent* flow = FSMGameEngineComponent::find()) {
        for (const auto& threshold : flow->controller().model().game_thresholds) {
            if (threshold && high >= threshold->highScoreLevel) xp = threshold->xpReward;
        }
    }
    model->setDefaultState(userPoints, high, xp);
}

void ResultView::bindAction() {
    // Reports the press before loading the scene, while the current engine is still there to hear
    // it. The scene reloads even if there is no engine.
    auto retry = [] {
        if (GameEngine* engine = GameEngine::Instance()) engine->onResultsButtonPress("Retry");
        engine::SceneManager::loadScene("Scene_GameEngine");
    };
    // Unlike retry, this does nothing without an engine, since the engine's results() is what
    // leads on from here.
    auto quit = [] {
        GameEngine* engine = GameEngine::Instance();
        if (!engine) return;
        engine->onResultsButtonPress("Quit");
        engine->results();
    };
    auto clicks = [](engine::GameObject* object) {
        return object ? object->getComponent<engine::Button>() : nullptr;
    };
    // The GameObject buttons and the desktop buttons share the same two handlers, and any of them
    // may be missing from a layout.
    if (engine::Button* button = clicks(btn_play.get())) button->onClick.addListener(retry);
    if (engine::Button* button = desktop_play.get()) button->onClick.addListener(retry);
    if (engine::Button* button = clicks(btn_exit.get())) button->onClick.addListener(quit);
    if (engine::Button* button = desktop_back.get()) button->onClick.addListener(quit);
    // The lambda captures a copy of the Ref instead of `this`, and looks the panel up at each
    // click, so a panel that is gone by then is skipped.
    engine::Ref<engine::GameObject> friends = ui_friends;
    if (engine::Button* button = clicks(btn_addfriends.get())) {
        button->onClick.addListener([friends] {
            if (engine::GameObject* panel = friends.get()) panel->setActive(true);
        });
    }
    // The board takes the dialog's answer, and hides the button from a student, who may not add friends.
    if (leaderboardsComponent) leaderboardsComponent->initInteraction();
}

void ResultView::onChange(Observable& observable) {
    if (auto* model = dynamic_cast<ResultStatModel*>(&observable)) _update(*model);
}

// Runs on every model notification, not just the first, so each further XP or UPDATE message plays
// the sound and updates the game data again.
void ResultView::_update(ResultStatModel& model) {
    GameEngine* engine = GameEngine::Instance();
    if (engine) {
        engine->playSound("OnResults");
        engine->updateGameData([] {});
    }
    show(userScore.get(), appText("GResultsScore") + " " + StringUtil::toComma(model.points));
    show(txt_xp.get(), appText("GResultsXP") + " " + std::to_string(model.xp) + " XP");
    show(txt_description.get(), appText("GScoreDescription"));
    show(txt_resultsHeader.get(), appText("GResultsHeader"));
    show(txt_resultsTip.get(), appText("GResultsTip"));
    show(txt_play_again.get(), appText("GResultsPlayAgain"));
    show(txt_add_friends.get(), appText("leaderboardAddFriendsLabel"));
    show(txt_exit.get(), appText("GResultsExit"));
    if (txt_categoryName) {
        show(txt_categoryName.get(), categoryName());
        show(txt_web_categoryName.get(), categoryName());
    }
    // Must come after the general labels, because it replaces the default description written
    // above.
    if (model.points > kTargetScore) show(txt_description.get(), appText("GResultsAchieved"));
}

void ResultStatComponent::Awake() {
    model = std::make_shared<ResultStatModel>();
    controller = std::make_shared<ResultController>(model);
    if (ResultView* results = view.get()) results->bindAction();
}

void ResultStatComponent::Start() {
    is_active = false;
    start_time = 0;
    GameEngine* engine = GameEngine::Instance();
    const int32_t sessionScore = engine ? engine->getScore() : 0;
    ResultView* results = view.get();
    if (results) {
        // A new high score takes precedence over the target, so it gets its own headline and
        // blinks even when the score is below 50000. Otherwise the headline blinks only if the
        // target was reached, and a plain time-up stays still.
        if (engine && engine->getIsGameHighScore()) {
            show(results->txt_highscore.get(), appText("GNewHighScore"));
            show(results->txt_new_highscore.get(), appText("gameNewHighScore"));
            show(results->txt_web_new_highscore.get(), appText("gameNewHighScore"));
            is_active = true;
        } else {
            show(results->txt_new_highscore.get(), appText("gameScoreHeader"));
            show(results->txt_web_new_highscore.get(), appText("gameScoreHeader"));
            const bool reached = sessionScore > kTargetScore;
            show(results->txt_highscore.get(), appText(reached ? "GTargetScore" : "GResultsTimeUp"));
            is_active = reached;
        }
        model->addListener(results);
    }
    // POINTS has to go first: the XP message copies the stored userPoints into the model, and
    // would otherwise show the controller's initial 0.
    controller->message(ResultController::MESSAGE_MODEL_POINTS, sessionScore);
    controller->message(ResultController::MESSAGE_MODEL_XP, std::any());
    if (results) {
        if (FSMLeaderboardsComponent* boards = results->leaderboardsComponent.get()) {
            boards->init(UserDataManager::instance().journeyLanguageID().value_or(""),
                         UserDataManager::instance().selectedCategoryID.value_or(""));
        }
    }
    for (Leaderboard* board : engine::GameObject::findObjectsOfType<Leaderboard>(false)) board->UpdateLeaderboard();
}

// Toggles the headline between visible and hidden each time more than `elasped` seconds have built
// up, then counts from 0 again. An alpha of 1 rounds to 255 and becomes 0; the next turn finds 0
// and restores 1. Rounding to a byte first makes a tiny leftover such as 0.001 count as hidden.
void ResultStatComponent::Update() {
    if (!is_active) return;
    start_time += static_cast<float>(engine::Time::deltaTime());
    if (start_time <= elasped) return;
    start_time = 0;
    engine::Text* label = view ? view->txt_highscore.get() : nullptr;
    if (!label) return;
    const int32_t alpha = engine::text::roundHalfEvenToInt32(label->color.a * 255.0);
    label->color.a = alpha == 0 ? 1.0f : 0.0f;
}
