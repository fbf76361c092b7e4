#pragma once
// The arcade games on the game scene: the screen point of a 3D object seen through the game's
// camera image, the two ways of tapping (the mouse and a finger), the count of turn ends, and the
// pause menu opened and closed with its own buttons.

#include <functional>
#include <string>

#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/PauseComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace gamestest {

enum class Pointer { Mouse, Touch };
inline const char* pointerName(Pointer p) { return p == Pointer::Mouse ? "mouse" : "touch"; }

class ArcadeGameTest : public GameSceneTest {
protected:
    // After `openScene`: a session that plays only `game`, counting the engine's turn ends. The
    // rotation is set once the scene's set-up has taken the phone's exclusions out of it.
    void startOnly(int32_t game) {
        scoreSteps = cancels = 0;
        using Changed = FSMGameEngineController::EventStateChanged;
        FSMGameEngineComponent::find()->controller().observerAdd(
            TovikLibs::Generic::EventsDispatcher::Callback<Changed>([this](const Changed& e) {
                if (e.stateCurrent == FSMGameEngineStates::Score) scoreSteps += 1;
                // A turn ended without its score step.
                if (e.stateCurrent == FSMGameEngineStates::End_Game && e.statePrevious != FSMGameEngineStates::Score) cancels += 1;
            }));
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        ASSERT_TRUE(stepUntil([this] { return flowState() == FSMGameEngineStates::Initialise; }, 1));
        onlyRotate({game});
        harness->step(8);
    }

    // Steps until `done` holds, at most `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds = 3) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            harness->step(1);
        }
        return done();
    }

    // Where a point of the 3D scene shows on screen, through the camera's image over "Main Panel".
    engine::Vector2 screenPointOf(engine::Vector3 world) {
        auto* camera = engine::GameObject::findWithTag("3DGameCamera")->getComponent<engine::Camera>();
        const engine::Vector3 onImage = camera->worldToScreenPoint(world);
        const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
        const engine::Vector2 size = camera->targetSize();
        return {panel.x + onImage.x / size.x * panel.width, panel.y + onImage.y / size.y * panel.height};
    }
    engine::Vector2 screenPointOf(engine::GameObject* object) { return screenPointOf(object->transform()->position()); }

    void tapWith(Pointer pointer, engine::Vector2 point) {
        if (pointer == Pointer::Mouse) {
            harness->mouseClick(point);
        } else {
            harness->tap(point);
        }
    }

    // Presses at `from`, moves to `to` over `frames` frames and lets go.
    void dragWith(Pointer pointer, engine::Vector2 from, engine::Vector2 to, int frames = 12) {
        if (pointer == Pointer::Touch) {
            harness->drag(from, to, frames);
            return;
        }
        engine::Input::injectPointerMove(from);
        engine::Input::injectPointerButton(0, true, from);
        harness->step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::injectPointerMove(engine::Vector2::lerp(from, to, float(i) / float(frames)));
            harness->step();
        }
        engine::Input::injectPointerButton(0, false, to);
        harness->step();
    }

    static std::string pathOf(const engine::GameObject* object) {
        std::string path = object->name;
        for (engine::Transform* parent = object->transform()->parent(); parent; parent = parent->parent()) {
            path = parent->gameObject()->name + "/" + path;
        }
        return path;
    }

    void openPause(const std::string& screen) {
        engine::GameObject* button = GameSceneTools::child(engine::GameObject::find(screen), "TopBar/PauseButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(harness->click(pathOf(button)));
        harness->step(10);
    }

    void resume() {
        auto* pause = engine::GameObject::findObjectOfType<PauseComponent>();
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(pause->btn_resume.get(), nullptr);
        ASSERT_TRUE(harness->click(pathOf(pause->btn_resume.get())));
        harness->step(10);
    }

    float elapsed() { return engine()->timer()->total_time; }

    int scoreSteps = 0;
    int cancels = 0;
};

}  // namespace gamestest
