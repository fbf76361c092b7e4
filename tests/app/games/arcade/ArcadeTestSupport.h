#pragma once
// The game scene with one arcade game in the rotation, and a count of how the engine's turns end:
// a normal finish passes through Score, a skip goes straight to End_Game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/games/engine/FSMGameEngineController.h"
#include "engine/input/Input.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace arcadetest {

enum class Pointer { Mouse, Touch };

class ArcadeGameTest : public gamestest::GameSceneTest {
protected:
    // Opens the scene with only `game` rotating and steps until its screens are up.
    void startGame(int32_t game) {
        openScene();
        onlyRotate({game});
        FSMGameEngineComponent::find()->controller().observerAdd(
            TovikLibs::Generic::EventsDispatcher::Callback<FSMGameEngineController::EventStateChanged>(
                [this](const FSMGameEngineController::EventStateChanged& e) {
                    if (e.stateCurrent == FSMGameEngineStates::Score) scores += 1;
                    if (e.stateCurrent == FSMGameEngineStates::End_Game && e.statePrevious != FSMGameEngineStates::Score) {
                        skips += 1;
                    }
                    if (e.stateCurrent == FSMGameEngineStates::In_Game) turns += 1;
                }));
        play();
    }

    void press(engine::Vector2 point, Pointer pointer) {
        if (pointer == Pointer::Mouse) {
            harness->mouseClick(point);
        } else {
            harness->tap(point);
        }
    }

    // Steps until `done` holds, at most `seconds` of game time; false when it never did.
    bool stepUntil(const std::function<bool()>& done, double seconds = 30) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            harness->step(1);
        }
        return done();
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

    int32_t scores = 0;
    int32_t skips = 0;
    int32_t turns = 0;
};

}  // namespace arcadetest
