/*
 * Brings the app's own scenes to a chosen screen, ready to be drawn. The constructor prepares
 * settings, stores and harness, `signIn` puts in a learner, and each factory then installs
 * content, loads its scene and steps frames until the screen is up, or returns null when a step
 * fails. All of it works on the process's shared managers, which the destructor resets or
 * restores, so only one screen should live at a time.
 */
#include "bench/draw/AppScreens.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/challenges/ChallengeAreaComponent.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/scenes.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "server/Server.h"
#include "tests/app/LocalServerSettings.h"

namespace bench {

namespace {

// The path is fixed when the program is built, so the source tree must still be there when it
// runs.
const std::filesystem::path& samplePack() {
    static const std::filesystem::path pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
    return pack;
}

// The sample pack's categories of "ENG_FRE" as the content store keeps them.
bool installContent() {
    // An unreadable or unparsable file gives false and leaves the content store as it was.
    const auto text = engine::platform::Files::readText((samplePack() / "documents" / "categories-ENG_FRE.json").string());
    if (!text) return false;
    auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(*text);
    if (!read.ok()) return false;
    LanguageDataManager::instance().setCategoriesData(*read);
    return true;
}

// Writes into the current user model, so it must follow the replacement of that model in `signIn`.
// The language ID is also the key under which `arcadeGame` stores its journey.
void learnFrench() {
    auto& profile = UserDataManager::instance().userData()->userProfile;
    profile->firstName = "Ana";
    auto& journeyLanguage = profile->selectedLanguage->learningJourneyLanguage;
    journeyLanguage->languageID = "ENG_FRE";
    journeyLanguage->sourceLanguage = "ENG";
    journeyLanguage->targetLanguage = "FRE";
}

void resetStores() {
    LanguageDataManager::resetInstanceForTests();
    UserDataManager::resetInstanceForTests();
    CacheManager::resetInstanceForTests();
}

constexpr const char* kCategory = "FOOD";
constexpr const char* kLesson = "FOOD_1";

}  // namespace

AppScreen::AppScreen(bool withServer) {
    // The static's initialiser registers the scenes once per process, however many screens are
    // made.
    static const bool registered = (registerAppScenes(), true);
    (void)registered;
    _previousSettings = GameSettingsManager::instance().gameDataSettings();
    GameDataSettings settings = _previousSettings;
    settings.saveFilePrefix = "benchDraw";
    if (withServer) {
        // Lies beside the data folder, not inside it, so the destructor has to remove it
        // separately.
        _serverFolder = _folder.path() + "-server";
        quorvia::server::ServerOptions options;
        options.dataDir = _serverFolder;
        options.contentDir = samplePack();
        _server = std::make_unique<quorvia::server::Server>(options);
        if (_server->start()) settings = testsupport::localServerSettings(settings, _server->baseAddress());
    }
    // The order counts: settings first, then fresh stores, then the harness, and the language and
    // user sessions last. A session started before `resetStores` would be lost with its instance.
    GameSettingsManager::instance().setGameDataSettings(settings);
    DataDefsManager::instance().startSession();
    resetStores();
    _harness = std::make_unique<engine::testing::Harness>();
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
}

// Takes things down from the user to the used: the harness goes while stores and server still
// exist, and the server goes before its folder is deleted.
AppScreen::~AppScreen() {
    _harness.reset();
    resetStores();
    _server.reset();
    if (!_serverFolder.empty()) std::filesystem::remove_all(_serverFolder);
    GameSettingsManager::instance().setGameDataSettings(_previousSettings);
}

// Asks `done` before each step and before looking at the deadline, so a condition already true
// costs no frame, and a last step that ends late still counts.
bool AppScreen::driveUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        _harness->step();
        // The deadline runs on the real clock, and so do replies from the local server; the pause
        // keeps the loop from racing through frames while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void AppScreen::signIn() {
    // A reference into the store, so the assignment below swaps the store's own model.
    auto& data = UserDataManager::instance().userData();
    data = std::make_shared<UserDataModel>();
    if (_server) {
        // The account and session are made directly on the server's objects, with no login
        // request, so the tokens copied into the model are ones this server issued. Without a
        // server the model keeps no such session.
        const auto learner = _server->learners().create("ana@example.com", "pass-Ana", {{"firstName", "Ana"}});
        if (learner) {
            const auto tokens = _server->sessions().open(learner->id);
            data->userProfile->userID = learner->id;
            data->userSession->sessionID = tokens.sessionID;
            data->userSession->sessionKey = tokens.sessionKey;
        }
    }
    data->userProfile->lastActive = 1700000000;
    learnFrench();
}

std::unique_ptr<AppScreen> AppScreen::journey() {
    std::unique_ptr<AppScreen> screen(new AppScreen(true));
    screen->signIn();
    // An early return destroys `screen`, and its destructor then puts the stores and settings
    // back.
    if (!installContent() || !screen->harness().loadScene("Scene_LearningJourney")) return nullptr;
    const bool shown = screen->driveUntil([] {
        // Looked up anew on each check, since the flow may not exist in the first frames; none
        // counts as not ready.
        auto* flow = engine::GameObject::findObjectOfType<FSMLearningJourneyComponent>();
        return flow && flow->currentState() == FSMLearningJourneyEnumStates::CategorySelect;
    });
    if (!shown) return nullptr;
    // Runs a further second of frames, so that the screen is not taken on the very frame its state
    // was reached.
    screen->harness().stepSeconds(1.0);
    return screen;
}

std::unique_ptr<AppScreen> AppScreen::lesson() {
    std::unique_ptr<AppScreen> screen(new AppScreen(true));
    screen->signIn();
    if (!installContent()) return nullptr;
    // A fixed seed, set before the scene loads, repeats the same shuffles on every run.
    Shuffle::seedForTests(21);
    engine::GameObject::create("Clients")->addComponent<UserDownloadComponent>();
    auto& users = UserDataManager::instance();
    // Turns an operation with a callback into a wait that gives false on a timeout. A callback
    // made at once leaves `calls` at 1, and no frame is stepped.
    auto run = [&](const std::function<void(UserDataManager::Callback)>& operation) {
        int32_t calls = 0;
        operation([&] { ++calls; });
        return screen->driveUntil([&] { return calls > 0; });
    };
    auto record = std::make_shared<UserCategoryDataModel>();
    record->categoryID = kCategory;
    users.selectedCategoryID = kCategory;
    // The second update starts only after the first has called back, and is not tried if the first
    // times out.
    if (!run([&](auto done) { users.updateLearningJourneyData(users.createNewUserJourney("Beginner"), done); }) ||
        !run([&](auto done) { users.updateCategoryData(record, done); })) {
        return nullptr;
    }
    // Chosen before the scene loads, so that the lesson's flow finds the selection when it starts.
    users.selectedLessonID = kLesson;
    users.selectedLessonIsCustom = false;
    if (!screen->harness().loadScene("Scene_Lesson")) return nullptr;
    // Flash cards are continued as the learner does, up to the first challenge on its screen.
    const bool shown = screen->driveUntil([] {
        auto* flow = engine::GameObject::findObjectOfType<FSMLessonComponent>();
        if (!flow) return false;
        auto& model = flow->controller().model();
        // The condition also acts: on each check in this state it presses continue, so it gets
        // through any number of cards.
        if (flow->currentState() == FSMLessonStates::PreChallenge && model.flashcardAreaComponent) {
            model.flashcardAreaComponent->onContinue();
        }
        // The state is read again because `onContinue` may have changed it, and the challenge
        // itself must exist as well.
        return flow->currentState() == FSMLessonStates::InChallenge && model.challengeAreaComponent &&
               model.challengeAreaComponent->currentChallengeComponent;
    });
    if (!shown) return nullptr;
    screen->harness().stepSeconds(1.0);
    return screen;
}

// Needs no server: the history goes straight into the store instead of through updates. `game`
// becomes the only entry in the flow's list of games, and an empty `seenTutorial` marks no
// tutorial as seen.
std::unique_ptr<AppScreen> AppScreen::arcadeGame(int32_t game, const std::string& seenTutorial) {
    std::unique_ptr<AppScreen> screen(new AppScreen(false));
    screen->signIn();
    if (!installContent()) return nullptr;
    Shuffle::seedForTests(21);
    // A learner who finished the category's first lesson, playing offline.
    auto& users = UserDataManager::instance();
    auto journey = std::make_shared<UserJourneyDataModel>();
    auto category = std::make_shared<UserCategoryDataModel>();
    category->categoryID = kCategory;
    category->completedLessons.emplace_back(kLesson, true, 80);
    journey->categories.insertOrAssign(kCategory, category);
    users.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    users.selectedCategoryID = kCategory;
    users.selectedLessonID = kLesson;
    users.createOfflineDataFlag();
    // She has seen the game's how-to-play panel before: the turn starts at once.
    if (!seenTutorial.empty()) users.onTutorialComplete(seenTutorial, [] {}, false, false);
    auto& harness = screen->harness();
    if (!harness.loadScene("Scene_GameEngine")) return nullptr;
    harness.step(3);
    FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
    if (!flow) return nullptr;
    *flow->controller().model().games = {game};
    // The list of games is replaced before this click, which starts play. The path must match the
    // scene's object names exactly, the "(Clone)" of the instantiated intro included.
    if (!harness.click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton")) return nullptr;
    // Past the game's own intro, into play.
    harness.stepSeconds(4.0);
    return screen;
}

}  // namespace bench
