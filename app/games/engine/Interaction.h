/*
 * Carries one player action from a game to the judge. The base holds the stats common to all
 * actions, and each derived type adds what its kind of answer needs: a word, a swipe's path or a
 * tap's position.
 */
#pragma once
// What the player did, as a game reports it to the judge.

#include <cstdint>
#include <optional>

#include "app/games/engine/GameTargets.h"

class InteractionStat {
public:
    enum class TYPE : int32_t { NONE = 0, TIMER = 1, HEALTH = 2 };

    // Empty until a game sets it, which is distinct from an explicit NONE.
    std::optional<TYPE> type;
    // The -1 in time and health differs from a real 0, while points start at 0.
    int32_t time = -1;
    int32_t health = -1;
    float points_threshold = 0;
    int32_t points = 0;
};

class Interaction {
public:
    Interaction() = default;
    explicit Interaction(InteractionStat stats) : stats(stats) {}
    // Virtual, so an action can be deleted through the base and told apart by its dynamic type.
    virtual ~Interaction() = default;

    InteractionStat stats;
};

class ObjectInteraction : public Interaction {
public:
    // The target is taken by value, so the action owns its word and doesn't depend on the game's
    // copy.
    ObjectInteraction(ObjectTarget target, InteractionStat stats) : Interaction(stats), target(std::move(target)) {}

    ObjectTarget target;
};

class SwipeInteraction : public Interaction {
public:
    // Note the argument order: both x values first, then both y values.
    SwipeInteraction(float start_x, float end_x, float start_y, float end_y, float range, InteractionStat stats)
        : Interaction(stats), start_x(start_x), start_y(start_y), end_x(end_x), end_y(end_y), range(range) {}

    float start_x = 0;
    float start_y = 0;
    float end_x = 0;
    float end_y = 0;
    float range = 0;
};

class TapInteraction : public Interaction {
public:
    TapInteraction(int32_t x, int32_t y, InteractionStat stats) : Interaction(stats), x(x), y(y) {}

    int32_t x = 0;
    int32_t y = 0;
};
