/*
 * Changes the session bar's time values and notifies the observers after each change, so they read
 * the finished state.
 */
#include "app/games/engine/GameTimeModel.h"

#include "engine/text/InvariantFormat.h"

// A plain time update also clears the direction left by an earlier gain or loss.
void GameTimeModel::SetCurrent(float value) {
    direction = 0;
    current = value;
    _notifyObservers(*this);
}

void GameTimeModel::SetDirection(int32_t value) {
    direction = value;
    _notifyObservers(*this);
}

// Copies both times but keeps this model's own direction.
void GameTimeModel::Update(const GameTimeModel& model) {
    overall = model.overall;
    current = model.current;
    _notifyObservers(*this);
}

std::string GameTimeModel::toString() const {
    using engine::text::InvariantFormat;
    return "[GameTimeModel] overall:" + InvariantFormat::general(overall) + " current:" + InvariantFormat::general(current);
}
