#pragma once
// The one countdown of a session (90 s across all games): runs while enabled, is lengthened by
// right answers and shortened by wrong ones, and ends the session at the first frame that finds
// the whole time used.

#include <memory>
#include <string>

#include "app/games/engine/GameProgressView.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameTimeModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameEngineTimer : public engine::Component {
public:
    void init();
    void enable() { is_active = true; }
    void disable() { is_active = false; }
    void addTime(float seconds);
    void removeTime(float seconds);
    void removeObserver();
    std::string toString() const;

    void Update() override;
    // One frame's work of the countdown, for `deltaTime` seconds.
    void tick(float deltaTime);

    float overall = 90;
    float current = 90;
    float elapsed = 0;
    float total_time = 0;
    bool is_active = false;
    engine::Ref<engine::GameObject> progress;
    std::shared_ptr<GameTimeModel> model;
    std::shared_ptr<GameProgressView> view;
};

// A per-game countdown label: sends GAME_OVER to the judge when it reaches 0.
class GameTimerComponent : public Singleton<GameTimerComponent> {
public:
    void init(int32_t value);
    void prepare();
    void Update() override;
    // "mm:ss" of a count of seconds.
    static std::string format(int32_t seconds);

    int32_t seconds = -1;
    int32_t current_seconds = -1;
    bool is_started = false;
    float time = 0;
    float elapsed = 0;

private:
    void _show(int32_t value);
};
