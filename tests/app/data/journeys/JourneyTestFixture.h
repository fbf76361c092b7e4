#pragma once
// The learner's progress against the local server: sample content with known XP rewards, the first
// learner signed in with a journey for "ENG_FRE", the scene's app-server client, and a fake client
// for the save outcomes that the server cannot be made to give.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/UserDownloadComponent.h"
#include "engine/core/Component.h"
#include "server/Journeys.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace journeytest {

inline constexpr const char* language = "ENG_FRE";
inline constexpr const char* categoryA = "CAT_A";
inline constexpr const char* categoryB = "CAT_B";

inline std::shared_ptr<LessonDataModel> lesson(const std::string& id, int32_t xpReward,
                                               const std::vector<std::string>& wordIDs) {
    auto made = std::make_shared<LessonDataModel>();
    made->lessonID = id;
    made->xpReward = xpReward;
    for (const auto& wordID : wordIDs) made->words->insertOrAssign(wordID, std::make_shared<WordDataModel>(wordID, wordID));
    return made;
}

inline std::shared_ptr<CategoryDataModel> category(const std::string& id,
                                                   const std::vector<std::shared_ptr<LessonDataModel>>& lessons,
                                                   const std::vector<std::pair<int32_t, int32_t>>& thresholds) {
    auto made = std::make_shared<CategoryDataModel>();
    made->categoryID = id;
    for (const auto& each : lessons) made->lessons->insertOrAssign(each->lessonID, each);
    for (const auto& [level, reward] : thresholds) {
        auto threshold = std::make_shared<GameXpThreshold>();
        threshold->highScoreLevel = level;
        threshold->xpReward = reward;
        made->gameData->xpRewardThresholds.push_back(threshold);
    }
    return made;
}

// CAT_A: L1 (15 XP, words W1 W2), L2 (10 XP, word W3), games 100 -> 5 XP, 200 -> 10 XP.
// CAT_B: L3 (20 XP).
inline void installSampleContent() {
    auto content = std::make_shared<CategoriesDataModel>();
    content->languageID = language;
    auto level = std::make_shared<CategoryLevelDataModel>();
    level->level = "Beginner";
    level->categories.push_back(
        category(categoryA, {lesson("L1", 15, {"W1", "W2"}), lesson("L2", 10, {"W3"})}, {{100, 5}, {200, 10}}));
    level->categories.push_back(category(categoryB, {lesson("L3", 20, {})}, {}));
    content->levelCategories.push_back(level);
    LanguageDataManager::instance().setCategoriesData(content);
}

inline UserDataManager& store() { return UserDataManager::instance(); }

inline UserDataManager::WordMap wordsOf(const std::string& categoryID, const std::string& lessonID) {
    auto words = LanguageDataManager::instance().getWordsInLesson(categoryID, lessonID, false);
    return words ? *words : UserDataManager::WordMap{};
}

inline std::optional<UserLessonDataModel> lessonRecord(const std::string& categoryID, const std::string& lessonID) {
    auto journey = store().currentJourney();
    if (!journey || !journey->categories.contains(categoryID)) return std::nullopt;
    for (const auto& record : journey->categories.find(categoryID)->second->completedLessons) {
        if (record.lessonID == lessonID) return record;
    }
    return std::nullopt;
}

inline std::shared_ptr<UserCategoryDataModel> categoryRecord(const std::string& categoryID) {
    auto journey = store().currentJourney();
    if (!journey || !journey->categories.contains(categoryID)) return nullptr;
    return journey->categories.find(categoryID)->second;
}

// The user file as a record.
inline std::shared_ptr<UserDataModel> fileRecord() {
    auto text = engine::platform::Files::readFirstLine(store().userFilePath());
    if (!text) return nullptr;
    auto read = engine::json::fromJson<std::shared_ptr<UserDataModel>>(*text);
    return read ? *read : nullptr;
}

// Against the local server with the real client.
class JourneyServerTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        installSampleContent();
        client = addClient<UserDownloadComponent>();
        store().selectedCategoryID = categoryA;
        ASSERT_TRUE(run([](auto done) { store().updateLearningJourneyData(store().createNewUserJourney("Beginner"), done); }));
        auto record = std::make_shared<UserCategoryDataModel>();
        record->categoryID = categoryA;
        ASSERT_TRUE(run([&](auto done) { store().updateCategoryData(record, done); }));
        settle();
        server->recorder().clear();
    }

    // Runs an operation that takes a completion callback and drives frames until it was called.
    bool run(const std::function<void(UserDataManager::Callback)>& operation) {
        int32_t calls = 0;
        operation([&] { ++calls; });
        return driveUntil([&] { return calls > 0; }) && calls == 1;
    }

    // A fresh client built from the settings now in force, in place of the old one.
    void replaceClient() {
        engine::destroyImmediate(clients);
        clients = engine::GameObject::create("Clients");
        client = addClient<UserDownloadComponent>();
    }

    bool errorPanelShown() const { return client->errorPanel && client->errorPanel->activeSelf(); }

    static std::vector<quorvia::server::ReceivedRequest> pointsReports() {
        return server->recorder().requestsTo(path(quorvia::server::Service::App, "trackuserpointsactivity"));
    }

    // The journeys the server keeps for the first learner.
    static nlohmann::json serverJourneys() { return quorvia::server::Journeys(server->database()).all(ana.id); }

    UserDownloadComponent* client = nullptr;
};

// Records every server save; the test finishes each with the outcome it wants.
class FakeSaveClient : public engine::Component, public UserDataManagerClient {
public:
    struct Call {
        std::string kind;
        std::string json;
        SaveCompletion completion;
    };
    void syncProfileToServer(const std::string& profileJson, SaveCompletion completion) override {
        calls.push_back({"profile", profileJson, std::move(completion)});
    }
    void syncJourneyToServer(const std::string& journeysJson, SaveCompletion completion) override {
        calls.push_back({"journeys", journeysJson, std::move(completion)});
    }
    void showErrorPanel() override { ++errorPanels; }

    std::vector<Call> calls;
    int32_t errorPanels = 0;
};

// A signed-in learner with a journey for "ENG_FRE" and the sample content, saving through a fake client.
class JourneyFakeClientTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        installSampleContent();
        store().startSession();
        auto& data = store().userData();
        data->userProfile->userID = "learner-1";
        data->userProfile->lastActive = 1700000000;
        data->userProfile->selectedLanguage->learningJourneyLanguage->languageID = language;
        data->userSession->sessionID = "sid";
        data->userSession->sessionKey = "skey";
        store().selectedCategoryID = categoryA;
        auto journey = store().createNewUserJourney("Beginner");
        data->userJourneys->journeys.insertOrAssign(language, journey);
        auto record = std::make_shared<UserCategoryDataModel>();
        record->categoryID = categoryA;
        journey->categories.insertOrAssign(categoryA, record);
        client = engine::GameObject::create("Client")->addComponent<FakeSaveClient>();
        store().downloadComponent = engine::Ref<FakeSaveClient>(client);
    }

    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }

    std::unique_ptr<engine::testing::Harness> harness;
    FakeSaveClient* client = nullptr;
};

}  // namespace journeytest
