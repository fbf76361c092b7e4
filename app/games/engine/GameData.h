#pragma once
// A game's tuning record, read from its text asset under "Games/".

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

struct GameData {
    std::string name = "";
    int32_t game_type = -1;
    int32_t no_words = -1;
    int32_t points = -1;
    int32_t rounds = -1;
    int32_t grid_size = -1;
    int32_t correct = -1;
    int32_t incorrect = -1;
    double speed_modifier = 0;
    std::string gameText = "";
    double text_pos_min = 0;
    double text_pos_max = 0;

    // The tuning asset at `path` ("Games/WordTapGame"); a missing or unreadable asset is logged and
    // gives the creation values, so the game runs with no judge rather than stopping the scene.
    static GameData load(const std::string& path);

    QUORVIA_JSON_FIELDS(GameData, name, game_type, no_words, points, rounds, grid_size, correct, incorrect,
                        speed_modifier, gameText, text_pos_min, text_pos_max)
};
