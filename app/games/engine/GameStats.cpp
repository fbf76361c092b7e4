/*
 * Adds each game's points to the session score and raises the high score with it, leaving a flag
 * that isNewHighScore() consumes.
 */
#include "app/games/engine/GameStats.h"

GameStats::GameStats(int32_t high_score, int32_t play_count, int32_t high_streak)
    : _high_score(high_score),
      _previous_high_score(high_score),
      _play_count(play_count),
      _high_streak(high_streak) {}

void GameStats::updateScore(int32_t points) {
    _previous_score = _score;
    _score += points;
    if (_score > _high_score) {
        _is_highscore = true;
        _is_game_highscore = true;
        _previous_high_score = _high_score;
        _high_score = _score;
    }
}

// Asking changes the state. With a stored 100 and a score going from 80 to 120, the first call
// returns true and the next false, as the flag is cleared.
bool GameStats::isNewHighScore() {
    const bool isNew =
        _score != _previous_score && _score > _previous_high_score && _previous_high_score >= 1 && _is_highscore;
    _is_highscore = false;
    return isNew;
}
