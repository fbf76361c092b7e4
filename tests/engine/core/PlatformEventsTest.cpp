/*
 * Hands SDL window and app events straight to the application and checks which pause and resume
 * callbacks a listening component gets. The listener stamps every entry with the frame count at
 * the moment of the call, so one list comparison covers order, timing and unwanted repeats. A
 * frame is stepped between the events that should change the state, which gives their entries
 * different numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

class PauseListener : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override {
        heard.push_back(std::to_string(engine::Runtime::instance().frameCount()) + (paused ? " paused" : " resumed"));
    }
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event appEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(PlatformEvents, MinimisingAndBackgroundPauseOnceAndRestoringResumes) {
    engine::testing::Harness harness;
    auto* listener = GameObject::create("Listener")->addComponent<PauseListener>();
    harness.step();
    engine::Application::handlePlatformEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    harness.step();
    engine::Application::handlePlatformEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    harness.step();
    engine::Application::handlePlatformEvent(appEvent(SDL_APP_WILLENTERBACKGROUND));
    // Minimised while in the background: still one pause.
    engine::Application::handlePlatformEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    harness.step();
    engine::Application::handlePlatformEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
    // A restore after a maximise is no resume of a running app.
    engine::Application::handlePlatformEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    // No frame is stepped after the last event, so its entry can only be there if the callback
    // runs inside handlePlatformEvent.
    EXPECT_THAT(listener->heard, ElementsAre("1 paused", "2 resumed", "3 paused", "4 resumed"));
}

}  // namespace
