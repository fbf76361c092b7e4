/*
 * Runs the score panel between games and fills the score table on other screens. animate() stops
 * the countdown, picks the heading, shows the panel and starts the count-up, which hides the panel
 * again and tells the engine that the state is complete. Both components read the score from the
 * GameEngine instance and accept that there is none.
 */
#include "app/games/engine/GameScoreComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/services/StringUtil.h"
#include "app/ui/ExclusiveObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
std::string appText(const char* id) { return DataDefsManager::instance().text(id); }
}  // namespace

// The steps are a fifth, a quarter, a third, a half and the whole, with fractions cut off: 100
// gives 20, 25, 33, 50, 100, and 3 gives 0, 0, 1, 1, 3. The last entry is the integer itself, so
// float rounding cannot change the final figure.
std::vector<int32_t> GameScoreComponent::countUpValues(int32_t s) {
    if (s == 0) return {0};
    const auto f = static_cast<float>(s);
    return {static_cast<int32_t>(f / 5), static_cast<int32_t>(f * 0.25f), static_cast<int32_t>(f / 3),
            static_cast<int32_t>(f * 0.5f), s};
}

void GameScoreComponent::animate() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->disableTimer();
    engine->playSound("ScoreIncrease");
    if (engine::Text* header = txt_score.get()) {
        header->setText(appText(engine->getIsNewHighScore() ? "GNewHighScore" : "GPauseCurrentScoreLabel"));
    }
    // Emptied before the panel appears, so that the last session figure does not show during the
    // first 0.1 s of the count-up.
    if (engine::Text* number = text.get()) number->setText("");
    SetActive(true);
    startStep(_countUp());
}

void GameScoreComponent::SetActive(bool state) {
    // Only the image on the panel's own object is switched; the object itself stays active, and
    // the listed elements are switched one by one.
    if (auto* image = getComponent<engine::Image>()) image->setEnabled(state);
    for (auto& element : elements) {
        engine::GameObject* object = element.get();
        if (!object) continue;
        if (object->getComponent<ExclusiveObject>()) {
            const std::string modeName = ExclusiveObject::modeName(ExclusiveObject::GetCurrentMode());
            engine::Debug::log("Check the mode: " + modeName);
            // An element tied to a mode is left as it is, for showing and for hiding alike, unless
            // the current mode is "Mobile".
            if (modeName != "Mobile") continue;
        }
        object->setActive(state);
    }
}

engine::Step GameScoreComponent::_countUp() {
    GameEngine* engine = GameEngine::Instance();
    const int32_t s = engine ? engine->getScore() : 0;
    auto show = [this](int32_t value) {
        if (engine::Text* number = text.get()) number->setText(std::to_string(value));
    };
    if (s == 0) {
        show(0);
        co_await engine::seconds(1);
    } else {
        const std::vector<int32_t> values = countUpValues(s);
        // One wait per value of countUpValues(), so the two lists must keep the same length. The
        // final score stays for 1 s.
        const double waits[] = {0.075, 0.05, 0.025, 0.01, 1};
        co_await engine::seconds(0.1);
        for (size_t i = 0; i < values.size(); ++i) {
            show(values[i]);
            co_await engine::seconds(waits[i]);
        }
    }
    SetActive(false);
    // Looked up again, because the engine may have gone during the waits.
    if (GameEngine* current = GameEngine::Instance()) current->complete();
}

void ScoreTable::Start() {
    if (engine::Text* label = scoreText.get()) label->setText(appText("gameScoreHeader"));
    if (engine::Text* label = targetScoreText.get()) label->setText(appText("gameTargetScoreHeader"));
    startStep(_showScore());
}

// The score is read after the 5 s wait, not when the screen starts; without an engine the table
// shows 0.
engine::Step ScoreTable::_showScore() {
    co_await engine::seconds(5);
    GameEngine* engine = GameEngine::Instance();
    if (engine::Text* label = score.get()) label->setText(StringUtil::toComma(engine ? engine->getScore() : 0));
}
