#pragma once
// What the arcade game tests share: pointer gestures with the mouse as well as with a finger, the
// surface point of a 3D object seen through the game's scene view, pixels of a screenshot, and the
// game scene with one arcade game in the rotation, counting how the engine's turns end (a normal
// finish passes through Score, a skip goes straight to End_Game), with the pause menu opened and
// closed by its own buttons.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/games/arcade/common/SceneView.h"
#include "app/games/engine/FSMGameEngineController.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/PauseComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace arcadetest {

enum class Pointer { Touch, Mouse };

inline const char* name(Pointer pointer) { return pointer == Pointer::Touch ? "touch" : "mouse"; }

inline void tap(engine::testing::Harness& harness, Pointer pointer, engine::Vector2 point) {
    if (pointer == Pointer::Touch) {
        harness.tap(point);
    } else {
        harness.mouseClick(point);
    }
}

inline void drag(engine::testing::Harness& harness, Pointer pointer, engine::Vector2 from, engine::Vector2 to,
                 int moveFrames = 6) {
    if (pointer == Pointer::Touch) {
        harness.drag(from, to, moveFrames);
        return;
    }
    engine::Input::injectPointerMove(from);
    engine::Input::injectPointerButton(0, true, from);
    harness.step();
    for (int i = 1; i <= moveFrames; ++i) {
        engine::Input::injectPointerMove(engine::Vector2::lerp(from, to, float(i) / float(moveFrames)));
        harness.step();
    }
    engine::Input::injectPointerButton(0, false, to);
    harness.step();
}

// Where a world point shows on the surface: through the camera into its texture, then onto the
// panel that shows the texture.
inline engine::Vector2 surfacePointOf(engine::Vector3 world) {
    engine::Camera* camera = SceneView::camera();
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!camera || !panel) return {};
    const engine::Vector3 onImage = camera->worldToScreenPoint(world);
    const engine::Rect bounds = engine::UiSystem::screenBounds(panel->rectTransform());
    const engine::Vector2 size = camera->targetSize();
    return {bounds.x + onImage.x / size.x * bounds.width, bounds.y + onImage.y / size.y * bounds.height};
}
inline engine::Vector2 surfacePointOf(engine::GameObject* object) { return surfacePointOf(object->transform()->position()); }

// The object's path from the scene root, for the harness's clicks by name.
inline std::string pathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (engine::Transform* parent = object->transform()->parent(); parent; parent = parent->parent()) {
        path = parent->gameObject()->name + "/" + path;
    }
    return path;
}

inline engine::Color pixelAt(const std::shared_ptr<engine::Texture>& picture, engine::Vector2 point) {
    return picture ? picture->getPixel(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y)) : engine::Color{};
}

// The game scene with one arcade game in the rotation and the checks the arcade games share.
class ArcadeGameTest : public gamestest::GameSceneTest {
protected:
    // Opens the scene with only `game` rotating and steps until its screens are up.
    void startGame(int32_t game) {
        openScene();
        onlyRotate({game});
        countTurns();
        play();
    }

    // After `openScene`: from the intro's Play button on, a session that plays only `game`, counting
    // the engine's turns as `startGame` does. The rotation is set once the scene's set-up has taken
    // the phone's exclusions out of it.
    void startOnly(int32_t game) {
        scores = skips = turns = 0;
        countTurns();
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        ASSERT_TRUE(stepUntil([this] { return flowState() == FSMGameEngineStates::Initialise; }, 1));
        onlyRotate({game});
        harness->step(8);
    }

    // Opens the pause menu with the pause button of the game's screen `screen`.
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

    void press(engine::Vector2 point, Pointer pointer) { tap(*harness, pointer, point); }

    // Begins the running game's turn again at `roundSpeed`, as the engine begins any turn (the
    // first turn of a session always plays at speed 0).
    void restartAt(int32_t game, int32_t roundSpeed) {
        engine()->clear();
        harness->step(1);
        engine()->round_speed = roundSpeed;
        engine()->current_game = GameList::toGame(game);
        engine()->begin();
        harness->step(3);
    }

    // More words for the category's lesson (before the scene opens), for games that ask for many.
    void addWords(const std::vector<std::pair<std::string, std::string>>& pairs) {
        auto lesson = categoryRecord->lessons->begin()->second;
        for (const auto& [source, target] : pairs) {
            auto word = std::make_shared<WordDataModel>();
            word->wordID = "X" + std::to_string(lesson->words->size() + 1);
            word->sourceWord = source;
            word->targetWord = target;
            lesson->words->insertOrAssign(word->wordID, word);
        }
    }

    float elapsed() const { return engine()->timer()->total_time; }

    // The learner's switches as her file holds them when the scene opens: the music off, so that the
    // game's own sounds are heard alone, and the sound effects as asked.
    void listenToEffects(bool on) {
        auto& profile = UserDataManager::instance().userData()->userProfile;
        profile->audioSFX = on;
        profile->audioMusic = false;
    }

    // Seconds left on the countdown with the time that passed added back: it changes only by the
    // time the game gives or takes.
    float budget() const { return static_cast<float>(harness->runtime().unscaledTime()) - elapsed(); }

    // Every word of the category gets this target word (before the scene opens).
    void useTargetWord(const std::string& target) {
        for (const auto& [id, lesson] : *categoryRecord->lessons) {
            for (const auto& [wordID, word] : *lesson->words) word->targetWord = target;
        }
    }

    int32_t scores = 0;
    int32_t skips = 0;
    int32_t turns = 0;

    // Counts the engine's score steps, its turns ended without one, and the turns begun.
    void countTurns() {
        FSMGameEngineComponent::find()->controller().observerAdd(
            TovikLibs::Generic::EventsDispatcher::Callback<FSMGameEngineController::EventStateChanged>(
                [this](const FSMGameEngineController::EventStateChanged& e) {
                    if (e.stateCurrent == FSMGameEngineStates::Score) scores += 1;
                    if (e.stateCurrent == FSMGameEngineStates::End_Game && e.statePrevious != FSMGameEngineStates::Score) {
                        skips += 1;
                    }
                    if (e.stateCurrent == FSMGameEngineStates::In_Game) turns += 1;
                }));
    }

    // The spelled word of the description panel, letter by letter.
    std::string shownWord() const {
        std::string word;
        engine::GameObject* row = engine::GameObject::find("DescLetterGroup");
        for (engine::Transform* child : row ? row->transform()->children() : std::vector<engine::Transform*>{}) {
            if (engine::Text* text = GameSceneTools::textIn(child->gameObject())) word += text->text();
        }
        return word;
    }

    struct PlacedSound {
        double at;  // seconds into the recording
        std::string name;
    };

    // Steps for `seconds`, noting each sound object that a game places (its name begins with
    // `prefix`) as it appears, with its time in `recording`.
    std::vector<PlacedSound> soundsPlaced(const soundcheck::SoundRecording& recording, const std::string& prefix,
                                          double seconds) {
        std::vector<PlacedSound> placed;
        std::vector<engine::Ref<engine::GameObject>> seen;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness->step(1);
            for (engine::AudioSource* source : engine::GameObject::findObjectsOfType<engine::AudioSource>(true)) {
                engine::GameObject* object = source->gameObject();
                if (object->name.rfind(prefix, 0) != 0) continue;
                if (std::any_of(seen.begin(), seen.end(), [&](const auto& known) { return known.get() == object; })) continue;
                seen.emplace_back(object);
                placed.push_back({recording.seconds(), object->name});
            }
        }
        return placed;
    }

    // Steps for `seconds`, counting the score count-ups the engine enters.
    int countUpsWithin(double seconds) {
        int countUps = 0;
        FSMGameEngineStates previous = flowState();
        const double end = harness->runtime().unscaledTime() + seconds;
        while (harness->runtime().unscaledTime() < end) {
            harness->step();
            if (flowState() == FSMGameEngineStates::Score && previous != FSMGameEngineStates::Score) ++countUps;
            previous = flowState();
        }
        return countUps;
    }

    // With every target word too long for the game, each of its turns ends at once, unscored and
    // without a count-up, and the next turn begins.
    void expectEveryTurnEndsAtOnce(int32_t gameID) {
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, word] : *lesson->words) word->targetWord = "muchtoolongforthegame";
        }
        openScene();
        onlyRotate({gameID});
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        bool countUp = false;
        for (int frame = 0; frame < 30; ++frame) {
            harness->step();
            countUp = countUp || flowState() == FSMGameEngineStates::Score;
        }
        EXPECT_FALSE(countUp);
        EXPECT_GT(engine()->getRounds(), 3) << "each turn ended at once and the next began";
        EXPECT_EQ(engine()->getScore(), 0);
    }
};

}  // namespace arcadetest
