/*
 * Gives each suite one running server with two learners, and each test its own harness and a store
 * signed in as the first of them. Tests shape the user and content data by writing straight into
 * the stores, then load a scene or template and step the harness. Replies come in real time, so
 * the waiting helpers alternate frames with short sleeps until a condition holds or time runs out.
 * What the app sent is read back from the server's recorder, which is cleared before each test.
 * The server and accounts are static and outlive a test, while the harness does not.
 */
#pragma once
// The social screens against the local server: one server per suite with the sample content pack,
// the social scenes and templates registered beside empty stand-ins for the scenes they open, a
// fresh runtime and fresh stores per test, and the first learner signed in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialScenes.h"
#include "app/scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "server/Server.h"
#include "tests/server/TestServerOptions.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/LocalServerSettings.h"

namespace socialtest {

using quorvia::server::Fault;
using quorvia::server::ReceivedRequest;
using quorvia::server::Service;

// What signIn() needs of a learner created on the server. All three strings are empty when the
// creation failed.
struct Account {
    std::string id, sessionID, sessionKey;
};

// Scenes the social screens open; each stand-in is an empty scene of that name.
inline const std::vector<std::string>& foreignScenes() {
    static const std::vector<std::string> names = {
        "Scene_Assessment", "Scene_Lesson",        "Scene_GameEngine", "Scene_LearningJourney", "Scene_MainMenu",
        "Scene_LanguageSelect", "Scene_SourceSelect", "Scene_Login",   "Scene_GameSettings",    "Scene_ScanObject",
        "Scene_ScanPindlets"};
    return names;
}

class SocialTest : public StoreTest {
public:
    // Runs once per suite, before the first SetUp(). If the server does not start, the assertion
    // returns here and no accounts are made.
    static void SetUpTestSuite() {
        // The process id and suite name keep test processes that run side by side out of each
        // other's files, for example "quorvia-social-4242-StreakCalendar". The folder is removed
        // first because a process id can come round again after a run that left its files behind.
        root = std::filesystem::temp_directory_path() /
               ("quorvia-social-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        std::filesystem::remove_all(root);
        const auto pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
        server = std::make_unique<quorvia::server::Server>(quorvia::server::testing::testServerOptions(root / "data", pack));
        ASSERT_TRUE(server->start());
        ana = account("ana@example.com", "Ana");
        ben = account("ben@example.com", "Ben");
        registerAppScenes();
        for (const auto& name : foreignScenes()) engine::SceneManager::registerScene(name, [] {});
    }

    static void TearDownTestSuite() {
        // The real scenes again for the suites that follow.
        registerAppScenes();
        // The server goes before the folder, since its data directory lies inside it.
        server.reset();
        std::filesystem::remove_all(root);
    }

protected:
    // The order matters. The settings must point to this server before the sessions start, and the
    // user is signed in after that. The recorder and faults are cleared last, because the server
    // is shared by the suite and a test may count only its own requests.
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        signIn(ana);
        server->recorder().clear();
        server->faults().clearAll();
    }

    // Undoes SetUp() from the inside out: the harness is destroyed while the stores it ran on are
    // still there, and the base class takes those down last.
    void TearDown() override {
        server->faults().releaseAll();
        harness.reset();
        StoreTest::TearDown();
    }

    // Creates the learner directly on the server and opens a session, without a request from the
    // app. The password follows the name, as in "pass-Ana". EXPECT is used because ASSERT cannot
    // leave a function that returns a value, so the early return keeps the empty optional from
    // being read.
    static Account account(const std::string& email, const std::string& firstName) {
        const auto learner = server->learners().create(email, "pass-" + firstName, {{"firstName", firstName}});
        EXPECT_TRUE(learner.has_value());
        if (!learner) return {};
        const auto tokens = server->sessions().open(learner->id);
        return {learner->id, tokens.sessionID, tokens.sessionKey};
    }

    static GameDataSettings settingsFor(const std::string& base) {
        return testsupport::localServerSettings(GameSettingsManager::instance().gameDataSettings(), base);
    }

    // Signs in by writing the store; no login request is sent.
    static void signIn(const Account& account) {
        auto& data = UserDataManager::instance().userData();
        // `data` refers to the store's own pointer, so this swaps the whole model. A reference
        // taken earlier through profile() or addJourney() belongs to the old one and must not be
        // used afterwards.
        data = std::make_shared<UserDataModel>();
        data->userProfile->userID = account.id;
        data->userProfile->firstName = "Ana";
        // As a profile that never said whether it is a student's.
        data->userProfile->isStudent = std::nullopt;
        data->userProfile->lastActive = 1700000000;
        data->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_FRE";
        data->userSession->sessionID = account.sessionID;
        data->userSession->sessionKey = account.sessionKey;
    }

    // One category for setContent(). With the defaults, {"FOOD"} becomes a category in level "1"
    // with the lesson FOOD_1, which holds one word.
    struct CategoryContent {
        std::string id;
        std::string level = "1";
        int32_t lessons = 1;
        bool words = true;
        int32_t wordCount = 10;
    };
    // A categories document of ENG_FRE with the categories in order, their levels made as needed.
    static void setContent(const std::vector<CategoryContent>& entries) {
        auto document = std::make_shared<CategoriesDataModel>();
        document->languageID = "ENG_FRE";
        for (const auto& entry : entries) {
            // Entries of the same level share one level object, and levels keep the order in which
            // they first appear. Entries A in "1", B in "2" and C in "1" give level "1" with A and
            // C, then level "2" with B.
            std::shared_ptr<CategoryLevelDataModel> level;
            for (auto& existing : document->levelCategories) {
                if (existing->level == entry.level) level = existing;
            }
            if (!level) {
                level = std::make_shared<CategoryLevelDataModel>();
                level->level = entry.level;
                document->levelCategories.push_back(level);
            }
            auto category = std::make_shared<CategoryDataModel>();
            category->categoryID = entry.id;
            category->categoryName = entry.id + " name";
            // The stated count is independent of the words made below: by default it says 10 while
            // the single lesson holds one word.
            category->wordCount = entry.wordCount;
            // Lesson ids count from 1 but word ids from 0, so FOOD_2 holds the word
            // ENG_FRE_FOOD_W1. With `words` off, the lessons are made without any.
            for (int32_t i = 0; i < entry.lessons; ++i) {
                auto lesson = std::make_shared<LessonDataModel>();
                lesson->lessonID = entry.id + "_" + std::to_string(i + 1);
                lesson->description = "Lesson " + std::to_string(i + 1) + " of " + entry.id;
                if (entry.words) {
                    auto word = std::make_shared<WordDataModel>();
                    word->wordID = "ENG_FRE_" + entry.id + "_W" + std::to_string(i);
                    lesson->words->insertOrAssign(word->wordID, word);
                }
                category->lessons->insertOrAssign(lesson->lessonID, lesson);
            }
            level->categories.push_back(category);
        }
        LanguageDataManager::instance().setCategoriesData(document);
    }
    // A second call for the same language replaces the first journey. The returned reference lives
    // as long as the store keeps this journey, so change it before adding that language again or
    // signing in anew.
    static UserJourneyDataModel& addJourney(const std::string& languageID, int32_t xp = 0,
                                            const std::string& difficulty = "Beginner") {
        auto journey = std::make_shared<UserJourneyDataModel>();
        journey->languageID = languageID;
        journey->xpScore = xp;
        journey->difficultyLevel = difficulty;
        UserDataManager::instance().userData()->userJourneys->journeys.insertOrAssign(languageID, journey);
        return *journey;
    }
    // Files the record under the given journey, replacing one of the same category; the reference
    // is good while that journey keeps it.
    static UserCategoryDataModel& addCategoryRecord(UserJourneyDataModel& journey, const std::string& categoryID) {
        auto record = std::make_shared<UserCategoryDataModel>();
        record->categoryID = categoryID;
        journey.categories.insertOrAssign(categoryID, record);
        return *record;
    }

    static UserProfileDataModel& profile() { return *UserDataManager::instance().userData()->userProfile; }

    static std::string sceneName() {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        return scene ? scene->name() : "";
    }

    // Frames until the condition holds; false after `seconds` of wall time (transfers run in real time).
    bool driveUntil(const std::function<bool()>& done, double seconds = 10) {
        // The condition is tested before the clock, so one that already holds returns true without
        // a frame, even with a limit of zero. The one-millisecond pause leaves the server's
        // threads time to answer between frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Counts all requests to the path since SetUp() cleared the recorder. To wait for a second
    // one, pass 2, not 1.
    bool driveUntilReceived(const std::string& to, size_t count = 1) {
        return driveUntil([&] { return server->recorder().requestsTo(to).size() >= count; });
    }
    bool driveUntilScene(const std::string& name) {
        return driveUntil([&] { return sceneName() == name; });
    }

    static std::string path(Service service, std::string_view name) {
        return quorvia::server::endpointPath(service, name);
    }
    // With no request to the path this records a failure and returns an empty request, so the
    // caller's next checks still run.
    static ReceivedRequest lastTo(const std::string& to) {
        const auto received = server->recorder().requestsTo(to);
        EXPECT_FALSE(received.empty()) << to;
        return received.empty() ? ReceivedRequest{} : received.back();
    }
    // "<absent>" tells a field that was not sent from one sent with an empty value.
    static std::string value(const ReceivedRequest& request, std::string_view name) {
        return request.form.valueOr(name, "<absent>");
    }

    // These belong to SocialTest itself, so suites derived from it use the same variables. That
    // works because suites run one after another and each fills them anew in SetUpTestSuite().
    inline static std::filesystem::path root;
    inline static std::unique_ptr<quorvia::server::Server> server;
    inline static Account ana, ben;

    std::unique_ptr<engine::testing::Harness> harness;
};

}  // namespace socialtest
