// A game session's result against the local server, through to the next start of the app: what the
// results screen saves must be what the learner finds after the automatic login.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameScenes.h"
#include "engine/json/Json.h"
#include "server/Journeys.h"
#include "server/UserDocument.h"
#include "tests/app/flows/startup/LoginSceneFixture.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

using quorvia::server::Fault;
using quorvia::server::Service;

class GameHighScoreKept : public startuptest::LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        registerGameScenes();
        Shuffle::seedForTests(21);
        storeLearnerWhoPlayedAnimals();
    }

    // A learner of ENG_SPA whose best game of "Animals" is 1200, on the device and on the server alike,
    // as a login on this device left her.
    void storeLearnerWhoPlayedAnimals() {
        nlohmann::json profile = quorvia::server::newProfile("Ana", "ENG", 1700000000);
        profile["selectedLanguage"]["learningJourneyLanguage"] = {
            {"sourceLanguage", "ENG"}, {"targetLanguage", "SPA"}, {"languageID", "ENG_SPA"}};
        const auto learner = server->learners().create(
            "ana.games" + std::to_string(++learners) + "@example.com", "secret-pass", profile);
        ASSERT_TRUE(learner.has_value());
        learnerID = learner->id;
        const auto tokens = server->sessions().open(learnerID);

        UserDataManager& user = UserDataManager::instance();
        user.startSession();
        auto data = std::make_shared<UserDataModel>();
        data->userProfile->userID = learnerID;
        data->userProfile->firstName = "Ana";
        data->userSession->sessionID = tokens.sessionID;
        data->userSession->sessionKey = tokens.sessionKey;
        user.setUserData(data);
        gamestest::makeAnimalsContent();
        gamestest::makeAnimalsLearner();
        auto& journey = *user.userData()->userJourneys->journeys.at("ENG_SPA");
        journey.languageID = "ENG_SPA";
        journey.journeyID = learnerID + "-ENG_SPA";
        user.setUserData(user.userData());

        const auto journeys = nlohmann::json::parse(engine::json::toJson(*user.userData()->userJourneys));
        ASSERT_TRUE(quorvia::server::Journeys(server->database()).replaceAll(learnerID, journeys, 1700000000));
        server->recorder().clear();
    }

    // Plays one round of WordTap worth `points` and lets the session's countdown run out.
    void playToResults(int32_t points) {
        ASSERT_TRUE(harness->loadScene("Scene_GameEngine"));
        harness->step(3);
        *FSMGameEngineComponent::find()->controller().model().games = {0};
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        harness->step(8);
        GameEngine* game = GameEngine::Instance();
        ASSERT_NE(game, nullptr);
        game->current_max_score = points;
        game->updateScore();
        game->removeTime(95);
        game->complete();
        game->timer()->tick(0.01f);
        ASSERT_TRUE(driveUntil([] { return FSMGameEngineComponent::find()->currentState() == FSMGameEngineStates::Results; }));
    }

    // As the next start of the app: a new process finds the files and logs in again by itself.
    void restartAndLogIn() {
        harness.reset();
        resetStores();
        harness = std::make_unique<engine::testing::Harness>();
        ASSERT_TRUE(openLogin());
        ASSERT_TRUE(driveUntilSceneRequested("Scene_MainMenu"));
    }

    static std::shared_ptr<UserGameDataModel> animalsRecord() { return UserDataManager::instance().getGameData("C1"); }

    std::string learnerID;
    inline static int32_t learners = 0;
};

TEST_F(GameHighScoreKept, ANewHighScoreIsSentToTheServerAndIsThereAfterTheNextStart) {
    playToResults(2500);
    ASSERT_TRUE(driveUntil([] { return animalsRecord() && animalsRecord()->highScore == 2500; }));

    // The results screen's save reaches the server and is answered, as every journeys save is.
    ASSERT_TRUE(driveUntil([] { return requestsTo(path(Service::Journey, "updatev20")) >= 1; }));
    ASSERT_TRUE(driveUntil([] { return !UserDataManager::instance().hasUnsentJourneys(); }));
    const auto stored = quorvia::server::Journeys(server->database()).all(learnerID);
    EXPECT_EQ(stored["ENG_SPA"]["categories"]["C1"]["gameData"]["highScore"], 2500) << stored.dump();

    restartAndLogIn();
    ASSERT_NE(animalsRecord(), nullptr);
    EXPECT_EQ(animalsRecord()->highScore, 2500);
    EXPECT_EQ(animalsRecord()->playCount, 3);
}

TEST_F(GameHighScoreKept, AResultWhoseSaveNeverAnsweredIsUploadedAtTheNextLogin) {
    // The app ends while the save is on its way.
    const std::string save = path(Service::Journey, "updatev20");
    server->faults().setNext(save, Fault::stall());
    playToResults(2500);
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(save) >= 1; }));

    restartAndLogIn();
    EXPECT_EQ(requestsTo(path(Service::Journey, "updatefromofflinev20")), 1u);
    ASSERT_NE(animalsRecord(), nullptr);
    EXPECT_EQ(animalsRecord()->highScore, 2500);
}

}  // namespace
