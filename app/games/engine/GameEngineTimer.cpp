/*
 * Runs two countdowns. The session timer counts time used in `total_time` and sends the remaining
 * fraction to its model, which its view listens to; init() creates both and should come before
 * enable(). The per-game timer shows whole seconds on a label and dispatches GAME_OVER at zero; it
 * needs init() for the length and prepare() for the starting moment before `is_started` is set.
 */
#include "app/games/engine/GameEngineTimer.h"

#include "app/games/engine/GameEngine.h"
#include "engine/core/Time.h"
#include "engine/text/InvariantFormat.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Text.h"

void GameEngineTimer::init() {
    GameEngine* engine = GameEngine::Instance();
    overall = current = engine ? engine->overall_time : 90.0f;
    model = std::make_shared<GameTimeModel>(overall);
    view = std::make_shared<GameProgressView>(progress.get());
    model->addListener(view.get());
}

void GameEngineTimer::addTime(float seconds) {
    total_time -= seconds;
    // Used time stops at 0, so a bonus cannot lift the remainder above the full length: 3 s used
    // and 5 s added gives fraction 1.
    if (total_time <= 0) total_time = 0;
    if (!model) return;
    model->SetDirection(1);
    model->SetCurrent((overall - total_time) / overall);
}

void GameEngineTimer::removeTime(float seconds) {
    // Using up the time here does not end the session; the next active tick() does.
    total_time += seconds;
    if (!model) return;
    model->SetDirection(-1);
    model->SetCurrent((overall - total_time) / overall);
}

void GameEngineTimer::removeObserver() {
    if (model && view) model->removeListener(view.get());
}

std::string GameEngineTimer::toString() const {
    using engine::text::InvariantFormat;
    return "remaining: " + InvariantFormat::general(current) + " total:" + InvariantFormat::general(overall);
}

void GameEngineTimer::Update() { tick(static_cast<float>(engine::Time::deltaTime())); }

void GameEngineTimer::tick(float deltaTime) {
    if (!is_active) return;
    if (total_time >= overall) {
        // Cleared before the callback, so completion is reported once.
        is_active = false;
        if (GameEngine* engine = GameEngine::Instance()) engine->onTimerComplete();
    }
    total_time += deltaTime;
    if (model) model->SetCurrent((overall - total_time) / overall);
}

void GameTimerComponent::init(int32_t value) {
    seconds = value;
    _show(value);
}

void GameTimerComponent::prepare() { time = static_cast<float>(engine::Time::unscaledTime()); }

void GameTimerComponent::Update() {
    if (!is_started) return;
    elapsed = static_cast<float>(
        engine::text::roundHalfEven(static_cast<float>(engine::Time::unscaledTime()) - time));
    current_seconds = seconds - static_cast<int32_t>(elapsed);
    _show(current_seconds);
    if (current_seconds > 0) return;
    is_started = false;
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->event_dispatcher) {
        engine->event_dispatcher->dispatch(InteractionActionEvent(InteractionActionEvent::TYPE::GAME_OVER, nullptr));
    }
}

std::string GameTimerComponent::format(int32_t value) {
    using engine::text::InvariantFormat;
    // Negative values show as "00:00"; 75 gives "01:15".
    const int32_t shown = value < 0 ? 0 : value;
    return InvariantFormat::zeroPadded(shown / 60, 2) + ":" + InvariantFormat::zeroPadded(shown % 60, 2);
}

void GameTimerComponent::_show(int32_t value) {
    engine::Transform* child = transform()->find("Text");
    if (auto* label = child ? child->gameObject()->getComponent<engine::Text>() : nullptr) label->setText(format(value));
}
