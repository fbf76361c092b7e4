#pragma once
// The engine calls of a right and a wrong answer in the arcade games that judge answers themselves.

#include <cstdint>

namespace ArcadeScore {

// Gives `seconds` back, plays "GameCorrect", adds `points` to the game's `total`, makes `points` the
// turn's score step and reports `total` as the round's value.
void gain(float seconds, int32_t points, int32_t& total);
// Takes `seconds` and plays "Incorrect".
void lose(float seconds);

}  // namespace ArcadeScore
