/*
 * Turns a button's click into a touch event on the engine's dispatcher after a short delay.
 */
#include "app/games/engine/OnObjectClick.h"

#include "app/games/engine/GameEngine.h"
#include "engine/ui/Selectable.h"

void OnObjectClick::Start() {
    // The listener may outlive this component, so it checks a Ref before calling.
    engine::Ref<OnObjectClick> self(this);
    if (auto* button = getComponent<engine::Button>()) {
        button->onClick.addListener([self] {
            if (OnObjectClick* click = self.get()) click->onTouch();
        });
    }
}

void OnObjectClick::onTouch() { startStep(_send()); }

engine::Step OnObjectClick::_send() {
    co_await engine::seconds(0.1);
    // Looked up after the wait; without an engine or dispatcher the tap is dropped.
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->event_dispatcher) engine->event_dispatcher->dispatch(ITouchEvent(gameObject()));
}
