/*
 * Applies a judged answer to the engine's clock, sounds and score; without an engine neither
 * function does anything, and `total` stays as it was.
 */
#include "app/games/arcade/common/ArcadeScore.h"

#include "app/games/engine/GameEngine.h"

namespace ArcadeScore {

void gain(float seconds, int32_t points, int32_t& total) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->addTime(seconds);
    engine->playSound("GameCorrect");
    total += points;
    engine->current_max_score = points;
    engine->updateScore();
    // Reports the running total: 20 before and 10 points now sends 30.
    engine->sendGameRoundCompleteEvent(static_cast<float>(total));
}

void lose(float seconds) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->removeTime(seconds);
    engine->playSound("Incorrect");
}

}  // namespace ArcadeScore
