#pragma once
// The session bar's model: the remaining fraction of the session and whether the last change added
// time (+1), took it (-1) or was a plain update (0).

#include <cstdint>
#include <string>

#include "app/framework/Observable.h"

class GameTimeModel : public Observable {
public:
    explicit GameTimeModel(float time) : overall(time), current(time) {}
    GameTimeModel(const GameTimeModel& other) : Observable(other), overall(other.overall), current(other.current), direction(other.direction) {}
    GameTimeModel Clone() const { return *this; }

    void SetCurrent(float value);
    void SetDirection(int32_t value);
    void Update(const GameTimeModel& model);

    float GetOverall() const { return overall; }
    float GetCurrent() const { return current; }
    int32_t GetDirection() const { return direction; }
    std::string toString() const;

    float overall = 0;
    float current = 0;
    int32_t direction = 0;
};
