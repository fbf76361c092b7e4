#pragma once
// The rotation of a session: hands out game ids pass after pass, each pass a shuffle of the
// rotation with the games reported last kept out of its first two places.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"

class GameList {
public:
    enum class Game : int32_t {
        GAME_1 = 0,  // WordTap
        GAME_2,      // WordMatch
        GAME_3,      // WordSearch
        GAME_4,      // Balloons
        GAME_5,      // WordSpin
        GAME_6,      // WordFlip
        GAME_7,      // Rocky
        GAME_8,      // Sparky
        GAME_9,      // Vevad
        GAME_10,     // Radar
        GAME_11,     // Rozezuz
        GAME_12,     // Plane
        GAME_13,     // Divez
        GAME_14,     // Devozu
        GAME_15,     // Vururazi
        GAME_16,     // DuvodUvada
        GAME_17,     // Basketball
        GAME_18,     // Toothy
        GAME_19,     // StarWord
        GAME_20,     // Racer
    };
    TOVIK_NESTED_ENUM_NAMES(Game, GAME_1, GAME_2, GAME_3, GAME_4, GAME_5, GAME_6, GAME_7, GAME_8, GAME_9, GAME_10,
                            GAME_11, GAME_12, GAME_13, GAME_14, GAME_15, GAME_16, GAME_17, GAME_18, GAME_19, GAME_20)

    static constexpr int32_t gameCount = 20;
    // "GAME_1" .. "GAME_20", the id that analytics events carry.
    static std::string gameName(Game game);
    static std::optional<Game> toGame(int32_t id);

    // `games` is the flow model's list itself, so later exclusions show in later passes.
    explicit GameList(std::shared_ptr<std::vector<int32_t>> games);

    // The next id; none when the rotation holds no game at all.
    std::optional<int32_t> getGame();
    void setGame(int32_t id);

    const std::vector<int32_t>& selection() const { return _selection; }
    const std::vector<int32_t>& previousGames() const { return _previous_games; }
    // The ids a pass is made from: the rotation and the games reported last.
    const std::vector<int32_t>& rotation() const { return *_games; }
    int32_t previousGame() const { return _previous_game; }

private:
    void _reset();

    std::vector<int32_t> _selection;
    int32_t _initial_index = 0;
    int32_t _previous_game = -1;
    std::vector<int32_t> _previous_games;
    std::shared_ptr<std::vector<int32_t>> _games;
};
