#pragma once
// The session's score record: built from the learner's record of the category when the session
// starts and raised after each game.

#include <cstdint>

class GameStats {
public:
    GameStats() = default;
    GameStats(int32_t high_score, int32_t play_count, int32_t high_streak);

    void updateScore(int32_t points);
    // Each raise of the high score is reported once; a stored high score of 0 is never "new".
    bool isNewHighScore();
    bool isGameHighScore() const { return _is_game_highscore; }
    void updateHighStreak() { _high_streak += 1; }

    int32_t getScore() const { return _score; }
    int32_t getPreviousScore() const { return _previous_score; }
    int32_t getHighScore() const { return _high_score; }
    int32_t getPreviousHighScore() const { return _previous_high_score; }
    int32_t getHighSteak() const { return _high_streak; }
    int32_t getPlayCount() const { return _play_count; }

private:
    int32_t _high_score = 0;
    int32_t _previous_high_score = 0;
    int32_t _score = 0;
    int32_t _previous_score = 0;
    int32_t _play_count = 0;
    int32_t _high_streak = 0;
    bool _is_highscore = false;
    bool _is_game_highscore = false;
};
