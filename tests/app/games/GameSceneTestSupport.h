#pragma once
// "Scene_GameEngine" over a small category: one completed lesson of eight words in a journey whose
// learner has a game record and plays offline, loaded headless with fresh stores.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

namespace gamestest {

// A category "Animals" (C1) of one lesson of eight words; returns the category.
inline std::shared_ptr<CategoryDataModel> makeAnimalsContent() {
    auto lesson = std::make_shared<LessonDataModel>();
    lesson->lessonID = "L1";
    lesson->title = "Animals";
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"cat", " gato "}, {"dog", "perro"}, {"bird", "pajaro"}, {"fish", "pez"},
        {"horse", "caballo"}, {"cow", "vaca"}, {"frog", "rana"}, {"bear", "oso"}};
    int index = 0;
    for (const auto& [source, target] : pairs) {
        auto word = std::make_shared<WordDataModel>();
        word->wordID = "W" + std::to_string(++index);
        word->sourceWord = source;
        word->targetWord = target;
        lesson->words->insertOrAssign(word->wordID, word);
    }
    auto category = std::make_shared<CategoryDataModel>();
    category->categoryID = "C1";
    category->categoryName = "Animals";
    category->sourceCategoryName = "Animals (source)";
    category->lessons->insertOrAssign("L1", lesson);
    category->gameData->xpRewardThresholds = {std::make_shared<GameXpThreshold>(GameXpThreshold{100, 5}),
                                              std::make_shared<GameXpThreshold>(GameXpThreshold{500, 20})};
    auto level = std::make_shared<CategoryLevelDataModel>();
    level->categories = {category};
    auto document = std::make_shared<CategoriesDataModel>();
    document->levelCategories = {level};
    LanguageDataManager::instance().setCategoriesData(document);
    return category;
}

// A learner of ENG_SPA who completed that lesson and played its games twice (best 1200), with C1
// and L1 selected; returns the game record.
inline std::shared_ptr<UserGameDataModel> makeAnimalsLearner() {
    UserDataManager& user = UserDataManager::instance();
    if (!user.userData()) user.setUserData(std::make_shared<UserDataModel>());
    user.userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_SPA";
    auto journey = std::make_shared<UserJourneyDataModel>();
    auto userCategory = std::make_shared<UserCategoryDataModel>();
    userCategory->categoryID = "C1";
    userCategory->completedLessons.emplace_back("L1", true, 80);
    userCategory->gameData->highScore = 1200;
    userCategory->gameData->playCount = 2;
    journey->categories.insertOrAssign("C1", userCategory);
    user.userData()->userJourneys->journeys.insertOrAssign("ENG_SPA", journey);
    user.selectedCategoryID = "C1";
    user.selectedLessonID = "L1";
    return userCategory->gameData;
}

class GameSceneTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        Shuffle::seedForTests(21);
        registerGameScenes();
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        makeContent();
        makeLearner();
        // No server runs here: the learner plays offline, so her saves stay in the file.
        UserDataManager::instance().createOfflineDataFlag();
    }

    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }

    void makeContent() { categoryRecord = makeAnimalsContent(); }
    void makeLearner() { gameRecord = makeAnimalsLearner(); }

    // Loads the scene and lets the intro panel start.
    void openScene() {
        ASSERT_TRUE(harness->loadScene("Scene_GameEngine"));
        harness->step(3);
    }

    // Only `ids` rotate (set before the session starts).
    void onlyRotate(std::vector<int32_t> ids) {
        FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
        ASSERT_NE(flow, nullptr);
        *flow->controller().model().games = std::move(ids);
    }

    // Presses play and steps until the first game's screen is up.
    void play() {
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        harness->step(8);
    }

    // Steps until `done` holds, at most `seconds` of game time; false when it never did.
    bool stepUntil(const std::function<bool()>& done, double seconds = 30) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            harness->step(1);
        }
        return done();
    }

    FSMGameEngineStates flowState() const { return FSMGameEngineComponent::find()->currentState(); }
    GameEngine* engine() const { return GameEngine::Instance(); }

    std::unique_ptr<engine::testing::Harness> harness;
    std::shared_ptr<CategoryDataModel> categoryRecord;
    std::shared_ptr<UserGameDataModel> gameRecord;
};

}  // namespace gamestest
