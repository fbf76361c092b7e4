#pragma once
// A headless runtime with fresh stores and an "Engine" object carrying the game engine, its
// countdown and its dispatcher, as the game scene sets them up.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEngineTimer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

namespace gamestest {

inline std::shared_ptr<WordDataModel> word(const std::string& id, const std::string& target,
                                           const std::string& source = "source") {
    auto model = std::make_shared<WordDataModel>();
    model->wordID = id;
    model->targetWord = target;
    model->sourceWord = source;
    return model;
}

class EngineTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        Shuffle::seedForTests(7);
        host = engine::GameObject::create("Engine");
        engine = host->addComponent<GameEngine>();
        timer = host->addComponent<GameEngineTimer>();
        engine->event_dispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("GameEngineEvents");
    }

    // The engine's own destruction drops its dispatcher.
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }

    void setPool(const WordList& pool) {
        engine->original_words = pool;
        engine->words = pool;
        engine->completed_words.clear();
    }

    std::unique_ptr<engine::testing::Harness> harness;
    engine::GameObject* host = nullptr;
    GameEngine* engine = nullptr;
    GameEngineTimer* timer = nullptr;
};

}  // namespace gamestest
