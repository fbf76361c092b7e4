// The assessment scene through the harness against the local server: the home screen and its tiles,
// a discipline from start request to the saved answer, pause, quit, back, the validation error, the
// practice zone and the results; with a screenshot of each screen.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/challenges/MatchSourceTargetComponent.h"
#include "app/challenges/WritingChallengeComponent.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/TextLines.h"
#include "app/data/UserDataManager.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/flows/assessment/AssessmentDisciplineOptionComponent.h"
#include "app/flows/assessment/DownloadZoneComponent.h"
#include "app/flows/assessment/FSMAssessmentComponent.h"
#include "app/flows/assessment/InChallengeComponent.h"
#include "app/flows/assessment/TestZoneComponent.h"
#include "app/scenes.h"
#include "app/ui/AudioPlayerComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/FullScreenMovie.h"
#include "server/ContentPack.h"
#include "server/Server.h"
#include "server/ServicePaths.h"
#include "tests/server/TestServerOptions.h"
#include "tests/app/PackSounds.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/flows/assessment/AssessmentTestData.h"

namespace {

using namespace assessmenttest;
using quorvia::server::ReceivedRequest;
using quorvia::server::Service;

// Runs the assessment scene in a harness against a local server and checks both ends: the scene's
// state and objects, and the requests the server recorded. The suite starts the server and opens
// the learner's session once; each test gets a new harness, new user data and a small assessment,
// which it may alter before open() assigns it and loads the scene. The driving helpers step frames
// until a state or request appears. The scenes named here are registered empty, so leaving the
// assessment shows as a change of the active scene's name.
const std::vector<std::string>& exitScenes() {
    static const std::vector<std::string> names = {"Scene_MainMenu", "Scene_LearningJourney", "Scene_LanguageSelect",
                                                   "Scene_Leaderboard", "Scene_Homework"};
    return names;
}

// Path of the container that holds the discipline tiles. Its last segment is cut off in
// openThePracticeZone to reach the practice panel, which stands beside this container.
const std::string homePath = "Canvas/Screens/HomeScreen/MiddlePanel/ContainerPanel/DisciplinePanelsContainer";

class AssessmentFlowTest : public StoreTest {
public:
    static void SetUpTestSuite() {
        // The process ID keeps test processes that run at the same time out of each other's
        // folder. The folder is still emptied first, because a process ID can come round again.
        root = std::filesystem::temp_directory_path() / ("quorvia-assessment-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        const auto pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
        server = std::make_unique<quorvia::server::Server>(quorvia::server::testing::testServerOptions(root / "data", pack));
        ASSERT_TRUE(server->start());
        const auto learner = server->learners().create("ana@example.com", "pass-Ana", {{"firstName", "Ana"}});
        ASSERT_TRUE(learner.has_value());
        learnerID = learner->id;
        const auto tokens = server->sessions().open(learner->id);
        sessionID = tokens.sessionID;
        sessionKey = tokens.sessionKey;
        registerAppScenes();
        // This has to come after registerAppScenes, so that the empty scenes stand in for the
        // app's own under these names. TearDownTestSuite registers the app's scenes again for the
        // suites that follow.
        for (const auto& name : exitScenes()) engine::SceneManager::registerScene(name, [] {});
    }

    static void TearDownTestSuite() {
        registerAppScenes();
        // The server keeps its data under root, so it is destroyed before the folder is deleted.
        server.reset();
        std::filesystem::remove_all(root);
    }

protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        // The settings are changed in a copy; the three addresses take effect only through the
        // setGameDataSettings call below. They are built from the running server's own base
        // address.
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        const std::string base = server->baseAddress();
        settings.userDataURL = base + "/index.php/app/";
        settings.assessmentURL = base + "/index.php/assessment/";
        settings.homeworkURL = base + "/index.php/homework/";
        GameSettingsManager::instance().setGameDataSettings(settings);
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        // A reference to the manager's own pointer: assigning to it replaces the user data that
        // the app reads, not just a local variable. It follows startSession, so the new data is
        // what the scene finds.
        auto& data = UserDataManager::instance().userData();
        data = std::make_shared<UserDataModel>();
        data->userProfile->userID = learnerID;
        data->userProfile->isStudent = std::nullopt;
        data->userProfile->lastActive = 1700000000;
        data->userSession->sessionID = sessionID;
        data->userSession->sessionKey = sessionKey;
        // The server outlives each test, so its record is emptied here; otherwise counts such as
        // "one start request" would include requests from earlier tests.
        server->recorder().clear();

        assessment = std::make_shared<AssessmentModel>();
        assessment->assessmentID = "A-1";
        assessment->assessmentType = "GRADE";
        assessment->name = "Spring check";
        addGrade(*assessment, "G1");
        addDiscipline(*assessment, "LISTENING", true);
        addDiscipline(*assessment, "WRITING", false);
        // WRITING follows LISTENING, but in this set-up it has no item. Finishing LISTENING
        // therefore leads straight to the results, and a test that wants the flow to go on to
        // WRITING adds an item for it.
        assessment->linkedDisciplines.insertOrAssign("LISTENING", "WRITING");
        // One answer at the target reaches this standard error.
        assessment->assessmentConfig->standardError = 2.0;
        // Two items, though one answer is enough to finish the discipline at the standard error
        // above. A test that needs both asked lowers that value, as TappedAnswersSoundNoVerdict
        // does with 0.01.
        addItem(*assessment, item("LISTENING", "G1", "L1", -3));
        addItem(*assessment, item("LISTENING", "G1", "L2", -3));
    }

    void TearDown() override {
        // The harness goes first, so the scene is gone before the base fixture takes down the
        // stores the scene uses.
        harness.reset();
        StoreTest::TearDown();
    }

    void open() {
        // Assigning happens here and not in SetUp, so a test can still change the assessment's
        // items, disciplines or settings before it calls open(). A second call assigns again and
        // reloads the scene, as the practice picture test does for its two kinds of learner.
        assigned = assign(assessment);
        ASSERT_TRUE(harness->loadScene("Scene_Assessment"));
    }

    // Opens the assessment and taps its first discipline, up to its first question.
    void openTheFirstQuestion() {
        open();
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
        // The path fits every tile, since the clones share one name; the tests rely on it reaching
        // the first one, which is LISTENING.
        ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    }

    // Opens the assessment and taps its practice zone, up to its first stage.
    void openThePracticeZone(TestZoneComponent*& zone) {
        open();
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
        // Cutting homePath at its last slash gives ".../ContainerPanel", the parent that the
        // tiles' container and the practice panel share.
        ASSERT_TRUE(harness->click(homePath.substr(0, homePath.rfind('/')) + "/PracticeZonePanel/Button"));
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::TestZone));
        zone = harness->findComponent<TestZoneComponent>("Canvas/Screens/PracticeScreen/TestZone");
        // The ASSERT macros need a function returning void, which is why the zone is handed back
        // through a reference. They also leave only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(zone, nullptr);
        harness->step(5);
    }

    FSMAssessmentComponent* flow() const {
        // Looked up afresh on each call, because the controller belongs to the scene: it is null
        // once another scene has taken over.
        auto* go = harness->find("FSMController");
        return go ? go->getComponent<FSMAssessmentComponent>() : nullptr;
    }
    // Without a controller this reports Initialize, so a wait for a later state simply goes on
    // while the scene loads. A wait for "no longer InChallenge" is also met when the scene has
    // gone.
    FSMAssessmentStates state() const { return flow() ? flow()->currentState() : FSMAssessmentStates::Initialize; }

    static std::string sceneName() {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        // Empty when no scene is active, which matches none of the names the tests wait for.
        return scene ? scene->name() : "";
    }

    bool driveUntil(const std::function<bool()>& done, double seconds = 10) {
        // The limit is real time, not a number of frames, because the replies come from a server
        // running beside the frames. The condition is tested before the first step, so one that
        // already holds returns true without moving the scene on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness->step();
            // Gives the server and the connections time to work between frames; without the pause
            // the loop would mostly spin through frames in which nothing has arrived.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The state's start runs two frames after the change; the screen then slides in.
    bool driveUntilState(FSMAssessmentStates wanted) {
        if (!driveUntil([&] { return sceneName() == "Scene_Assessment" && state() == wanted; })) return false;
        // 45 frames cover the two before the state's start and the slide-in after it. The state is
        // then read again, so a state that was only passed through returns false. The wait suits
        // states that stay until the learner acts.
        harness->step(45);
        return state() == wanted;
    }

    // The envelopes of the assessment requests of one kind, in order of arrival.
    std::vector<std::string> envelopesOf(const std::string& kind) const {
        std::vector<std::string> found;
        for (const auto& request : server->recorder().requestsTo(
                 quorvia::server::endpointPath(Service::Assessment, "request/"))) {
            const std::string data = request.form.valueOr("QVAssessmentData", "");
            // The closing quote is part of the search, so "updateUserAssessment" does not also
            // match "updateUserAssessmentPause". The search expects JSON written without spaces
            // around the colon.
            if (data.find("\"dataObjectType\":\"" + kind + "\"") != std::string::npos) found.push_back(data);
        }
        return found;
    }
    bool driveUntilKind(const std::string& kind, size_t count = 1) {
        // Satisfied by count or more. A test that needs an exact number checks it separately,
        // after giving further requests time to arrive.
        return driveUntil([&] { return envelopesOf(kind).size() >= count; });
    }

    // The saves that report the whole assessment completed (not one discipline's grade record).
    size_t completedSaves() const {
        size_t count = 0;
        for (const auto& save : envelopesOf("updateUserAssessment")) {
            // The search depends on "completed" being written directly after "uniqueAssessmentID".
            // A discipline's own "completed":true stands elsewhere in the text and is not counted;
            // if the order of the fields changed, this count would drop to zero.
            if (save.find("\"uniqueAssessmentID\":\"UA-1\",\"completed\":true") != std::string::npos) ++count;
        }
        return count;
    }

    std::vector<AssessmentDisciplineOptionComponent*> tiles() const {
        std::vector<AssessmentDisciplineOptionComponent*> found;
        auto* container = harness->find(homePath);
        if (!container) return found;
        // Goes by child order, so index 0 is the first tile of the container. Children without the
        // option component are passed over, and a missing container gives an empty list, which the
        // caller's size check reports.
        for (int32_t i = 0; i < container->transform()->childCount(); ++i) {
            auto* tile = container->transform()->getChild(i)->gameObject();
            if (auto* option = tile->getComponent<AssessmentDisciplineOptionComponent>()) found.push_back(option);
        }
        return found;
    }

    void answerShownChallenge(const std::string& answerGiven) {
        auto* frame = harness->findComponent<InChallengeComponent>("Canvas/Screens/QuestionScreen");
        ASSERT_NE(frame, nullptr);
        auto* challenge = frame->currentChallengeComponent.get();
        ASSERT_NE(challenge, nullptr);
        // Hands the answer straight to the challenge instead of tapping a choice, so it works
        // whatever the layout. The answer must come before the end, since ending the challenge is
        // what moves the flow on to judging and saving it.
        challenge->onAnswer(LessonChallengeAnswerEvent({answerGiven}, 0, 1));
        challenge->onChallengeEnd();
    }

    // The sample pack's class assessment, its media addresses pointing at the server's media.
    static std::shared_ptr<AssessmentModel> sampleAssessment() {
        const auto school = engine::platform::Files::readText(
            (std::filesystem::path(QUORVIA_SOURCE_DIR) /
             "server" / "content" / "documents" / "school.json")
                .string());
        if (!school) return nullptr;
        // The last argument turns exceptions off: broken JSON comes back as a discarded value,
        // which the next line turns into null. A missing file and a document that does not fit the
        // model give null as well, so the caller has one check to make.
        const auto document = nlohmann::json::parse(*school, nullptr, false);
        if (document.is_discarded()) return nullptr;
        // The media addresses are replaced in the JSON text before the model is read, so each
        // address in it is covered, whichever field holds it.
        const std::string text = quorvia::server::withMediaAddress(
            document["classes"][0]["assessments"][0].dump(),
            server->baseAddress() + std::string(quorvia::server::mediaPath) + "media");
        auto read = engine::json::fromJson<std::shared_ptr<AssessmentModel>>(text);
        return read.ok() ? *read : nullptr;
    }

    // A screenshot of the screen, and what it must show there: each label reads its text and is
    // drawn over its ground, so a blank or broken screen fails.
    using Shown = std::vector<std::pair<engine::Text*, std::string>>;
    void shoot(const std::string& name, const Shown& shown) {
        // Lets running animations settle first, so the picture shows the screen at rest.
        harness->step(30);
        const std::string file = ::testing::TempDir() + name;
        ASSERT_TRUE(harness->screenshot(file));
        const auto picture = engine::Texture::loadFile(file);
        ASSERT_NE(picture, nullptr) << name;
        // An empty list would let a blank screen through, so each picture must name at least one
        // label.
        ASSERT_FALSE(shown.empty());
        for (const auto& [label, wording] : shown) {
            ASSERT_NE(label, nullptr) << name << ": " << wording;
            EXPECT_TRUE(label->gameObject()->activeInHierarchy()) << name << ": " << wording;
            EXPECT_EQ(label->text(), wording) << name;
            // A short word on a wide choice covers little of it.
            EXPECT_TRUE(testsupport::showsInk(*picture, label->rectTransform(), 0.004f)) << name << ": " << wording;
        }
    }
    engine::Text* label(const std::string& path) const { return harness->findComponent<engine::Text>(path); }
    // The label of the shown question's choice that reads `wording`.
    engine::Text* shownChoice(const std::string& wording) const {
        auto& challenge = flow()->controller().model().inChallengeComponent->currentChallengeComponent;
        if (!challenge) return nullptr;
        // Returns null when no label has the wording, and shoot then fails with that wording in
        // its message. Only active labels are searched, as the call does not ask for inactive
        // ones.
        for (auto* label : challenge->gameObject()->getComponentsInChildren<engine::Text>()) {
            if (label->text() == wording) return label;
        }
        return nullptr;
    }

    // Shared by the whole suite: one server, one learner and one session serve each test. The
    // members below are made anew for each test.
    inline static std::filesystem::path root;
    inline static std::unique_ptr<quorvia::server::Server> server;
    inline static std::string learnerID, sessionID, sessionKey;

    std::unique_ptr<engine::testing::Harness> harness;
    std::shared_ptr<AssessmentModel> assessment;
    // The learner's record of the assessment. The flow writes into this same object, so the tests
    // read grades and trait history here without asking the server.
    std::shared_ptr<UserAssessmentModel> assigned;
};

TEST_F(AssessmentFlowTest, TheHomeScreenShowsOneTilePerDisciplineWithItsMark) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    auto shown = tiles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->disciplineID, "LISTENING");
    EXPECT_FALSE(shown[0]->isLocked);
    EXPECT_TRUE(shown[0]->beginIcon->activeSelf());
    EXPECT_EQ(shown[0]->displayText->text(), "Listening");
    EXPECT_TRUE(shown[1]->isLocked);
    EXPECT_TRUE(shown[1]->lockedIcon->activeSelf());
    EXPECT_NE(shown[1]->secondaryText->text().find('2'), std::string::npos);
    // A locked tile ignores taps.
    shown[1]->onDisciplineSelect();
    // A state's start runs two frames after the change, so three frames are enough for a wrongly
    // accepted tap to show.
    harness->step(3);
    EXPECT_EQ(state(), FSMAssessmentStates::HomeScreen);
    shoot("assessment_home.png", {{shown[0]->displayText.get(), "Listening"},
                                   {flow()->controller().model().downloadZoneComponent->practiceZoneHeaderText.get(), "Practice zone"}});
}

TEST_F(AssessmentFlowTest, ThePracticeZoneShowsItsPictureToEveryLearner) {
    // A primary-school learner sees the zone's icon, everyone else its photo; one of them, drawn.
    for (const bool primary : {true, false}) {
        // The profile is set before open(), because the scene picks between icon and photo from
        // it. The second pass changes the profile and loads the scene again.
        auto& profile = UserDataManager::instance().userData()->userProfile;
        profile->isStudent = primary;
        profile->appUI = primary ? "PRIMARY" : "";
        open();
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
        const std::string button = "Canvas/Screens/HomeScreen/MiddlePanel/ContainerPanel/PracticeZonePanel/Button/";
        auto* shown = harness->find(button + (primary ? "Icon" : "Photo"));
        auto* hidden = harness->find(button + (primary ? "Photo" : "Icon"));
        ASSERT_TRUE(shown && hidden) << primary;
        EXPECT_TRUE(shown->activeInHierarchy()) << primary;
        EXPECT_FALSE(hidden->activeInHierarchy()) << primary;
        // Both passes write the same file; each reads it back before the next one overwrites it.
        const std::string path = ::testing::TempDir() + "assessment_practice_zone.png";
        shoot("assessment_practice_zone.png",
              {{flow()->controller().model().downloadZoneComponent->practiceZoneBodyText.get(),
                "Try some practice questions first."}});
        const auto picture = engine::Texture::loadFile(path);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(testsupport::showsInk(*picture, shown->rectTransform(), 0.05f)) << primary;
    }
}

TEST_F(AssessmentFlowTest, ADisciplineStartsOnTheServerAndItsAnswerIsSaved) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    // Later than the lastActive value that SetUp puts in the profile, so the start time was set
    // when the discipline began and not left at zero.
    EXPECT_GT(flow()->controller().model().startTime, 1700000000);
    auto* marker = harness->find("Canvas/Screens/QuestionScreen/TEMP_TEXT");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->getComponentInChildren<engine::Text>(true)->text(),
              flow()->controller().model().nextChallengeQuestion->itemID);
    shoot("assessment_question.png", {{shownChoice("cat"), "cat"}, {shownChoice("dog"), "dog"}});
    // Both start requests go out together; they may arrive in either order.
    ASSERT_TRUE(driveUntilKind("userAssessmentDisciplineStarted"));
    ASSERT_TRUE(driveUntilKind("userAssessmentStarted"));
    EXPECT_EQ(envelopesOf("userAssessmentStarted").size(), 1u);
    // The two requests differ in scope: the start of the whole assessment carries an empty
    // disciplineID, the start of the discipline carries its name.
    EXPECT_NE(envelopesOf("userAssessmentStarted").front().find("\"disciplineID\":\"\""), std::string::npos);
    EXPECT_NE(envelopesOf("userAssessmentDisciplineStarted").front().find("\"disciplineID\":\"LISTENING\""),
              std::string::npos);

    answerShownChallenge("cat");
    ASSERT_TRUE(driveUntilKind("updateUserAssessment"));
    // One answer also finishes the discipline here, so further saves follow. The first one is the
    // save of the single item, which is why itemSave is true and completed still false.
    const std::string save = envelopesOf("updateUserAssessment").front();
    EXPECT_NE(save.find("\"itemSave\":true"), std::string::npos);
    EXPECT_NE(save.find("\"completed\":false"), std::string::npos);
    EXPECT_NE(save.find("\"quit\":false"), std::string::npos);
    EXPECT_NE(save.find("\"assessmentDisciplineSplit\":true"), std::string::npos);
    EXPECT_NE(save.find("\"answerGiven\":\"cat\""), std::string::npos);
    // The save repeats the start time held by the model, which ties the answer to this run of the
    // assessment.
    EXPECT_NE(save.find("\"assessmentStartTime\":" + std::to_string(flow()->controller().model().startTime)),
              std::string::npos);
    ASSERT_EQ((*assigned->traitHistory)["LISTENING"].size(), 1u);
    EXPECT_TRUE((*assigned->traitHistory)["LISTENING"].front()->correct);
}

TEST_F(AssessmentFlowTest, PausingTwiceShowsAndHidesTheDialogAndTellsTheServer) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    auto* dialog = harness->find("Canvas/PausePopUp");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(flow()->controller().model().paused);
    shoot("assessment_pause.png", {{label("Canvas/PausePopUp/PopUpDialog/Header"), "Assessment Paused"}});
    // onPause is a switch: called while paused it resumes, so the call that opened the dialog also
    // closes it.
    flow()->onPause();
    EXPECT_FALSE(dialog->activeSelf());
    ASSERT_TRUE(driveUntilKind("updateUserAssessmentPause", 2));
    const auto pauses = envelopesOf("updateUserAssessmentPause");
    EXPECT_NE(pauses[0].find("\"resumed\":false"), std::string::npos);
    EXPECT_NE(pauses[1].find("\"resumed\":true"), std::string::npos);
    EXPECT_NE(pauses[0].find("\"disciplineID\":\"LISTENING\""), std::string::npos);
}

TEST_F(AssessmentFlowTest, PausingPausesTheLongAudioAndResumingPlaysItOn) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    auto* player = engine::GameObject::findObjectOfType<AudioPlayerComponent>();
    ASSERT_NE(player, nullptr) << "the listening item binds a long-audio player";
    auto* source = flow()->controller().model().contentAudioSource.get();
    // The player must use the model's source and not one of its own, because the rest of the test
    // steers and reads the sound through that source.
    ASSERT_EQ(player->_audioSource.get(), source);
    // 8000 * 20 samples in one channel at 8000 Hz make twenty seconds, so the clip cannot run out
    // during the few seconds this test lasts.
    source->setClip(engine::AudioClip::create("Item", 8000 * 20, 1, 8000));
    harness->stepSeconds(1.5);
    ASSERT_TRUE(source->isPlaying());

    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    const float pausedAt = source->time();
    harness->stepSeconds(1);
    EXPECT_FALSE(source->isPlaying());
    // The position must stand still over the whole paused second; a source that was only muted
    // would have moved on by about one.
    EXPECT_FLOAT_EQ(source->time(), pausedAt);
    // Carrying on from the dialog resumes where the passage was.
    ASSERT_TRUE(harness->click("Canvas/PausePopUp/PopUpDialog/OKButton"));
    harness->stepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    // Half a second of play after the resume should add about 0.5 to the position. A restart from
    // the beginning would read about 0.5 in all, well below the paused position plus 0.3.
    EXPECT_NEAR(source->time(), pausedAt + 0.5f, 0.2f);
    // A pause press and a second press do the same.
    flow()->onPause();
    EXPECT_FALSE(source->isPlaying());
    flow()->onPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AssessmentFlowTest, PausingAfterThePassageHasEndedPlaysNothing) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    auto* source = flow()->controller().model().contentAudioSource.get();
    ASSERT_NE(source, nullptr);
    // 8000 / 2 samples at 8000 Hz last half a second.
    source->setClip(engine::AudioClip::create("Item", 8000 / 2, 1, 8000));
    // The start has to be seen before the end is waited for. "Not playing" is also true before the
    // passage begins, so the second wait alone could return at once.
    ASSERT_TRUE(driveUntil([&] { return source->isPlaying(); }));
    ASSERT_TRUE(driveUntil([&] { return !source->isPlaying(); })) << "the half-second passage ends";

    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    harness->stepSeconds(0.5);
    EXPECT_TRUE(harness->find("Canvas/PausePopUp")->activeSelf());
    EXPECT_FALSE(source->isPlaying()) << "the pause plays nothing";
    ASSERT_TRUE(harness->click("Canvas/PausePopUp/PopUpDialog/OKButton"));
    harness->stepSeconds(0.5);
    EXPECT_FALSE(source->isPlaying()) << "nor does the resume";
    // The same again without the buttons: the first call pauses, the second resumes, and neither
    // may start a passage that has run out.
    flow()->onPause();
    EXPECT_FALSE(source->isPlaying());
    flow()->onPause();
    EXPECT_FALSE(source->isPlaying());
}

// What the learner hears of a listening question whose passage is the pack's long recording: it plays
// in its player once it has arrived, stops under the pause, goes on from where it stopped after the
// resume, and a pause after its end plays nothing; once the scene has gone nothing is heard.
TEST_F(AssessmentFlowTest, ThePassageIsHeardInItsPlayerAndStopsAndGoesOnWithThePause) {
    const std::string passage = packsounds::mediaAddress(server->baseAddress()) + "/audio/FRE_NATURE_3_passage.ogg";
    // Either listening item may be asked first, so each of them gets the long recording.
    for (const auto& [discipline, grades] : assessment->assessmentItems) {
        for (const auto& [grade, items] : grades) {
            for (const auto& listed : items) {
                listed->questions.front()->questionAudio = passage;
                listed->questions.front()->longAudio = true;
            }
        }
    }
    // The test loads its own copy of the recording, to compare it with what the harness plays.
    const auto heard = packsounds::audioAt(passage);
    ASSERT_NE(heard, nullptr);
    // Listening from before the question opens: the passage may begin as it does.
    soundcheck::SoundRecording recording;
    openTheFirstQuestion();
    auto* source = flow()->controller().model().contentAudioSource.get();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(driveUntil([&] { return source->isPlaying(); }));
    // For example, with 2.0 seconds recorded and the source at 0.1, the passage should have begun
    // at 1.9. The search below must find its start within 0.05 seconds of that.
    const double began = recording.seconds() - source->time();  // where its position says it began
    harness->stepSeconds(1.5);
    EXPECT_TRUE(soundcheck::heardOnce(recording, *heard, 0, recording.seconds())) << "the passage, from its start";
    EXPECT_NEAR(soundcheck::startOf(recording, *heard, 0, recording.seconds()), began, 0.05);

    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    // Both marks are taken before any further step: the recording's time bounds the silence, and
    // the source's position says where the rest must begin.
    const double paused = recording.seconds();
    const float stoppedAt = source->time();
    harness->stepSeconds(1);
    EXPECT_TRUE(soundcheck::silent(recording, paused, recording.seconds())) << "nothing under the pause";

    // The rest of the passage, from where the pause stopped it.
    const auto from = static_cast<size_t>(stoppedAt * static_cast<float>(heard->frequency())) * heard->channels();
    // The samples of the channels are interleaved, so the cut is counted in whole frames and only
    // then multiplied by the channels. At 44100 Hz in stereo a stop at 1.5 seconds gives 66150
    // frames and index 132300; multiplying first could cut between the two channels.
    engine::AudioClip rest("rest", heard->channels(), heard->frequency(),
                           std::vector<float>(heard->data().begin() + static_cast<std::ptrdiff_t>(from), heard->data().end()));
    ASSERT_TRUE(harness->click("Canvas/PausePopUp/PopUpDialog/OKButton"));
    const double resumed = recording.seconds();
    // Waits until the remainder and half a second more have been recorded, so the passage has
    // surely ended before the last part of the test. The limit is raised to 15 seconds because the
    // recording is long.
    ASSERT_TRUE(driveUntil([&] { return recording.seconds() > resumed + rest.length() + 0.5; }, 15));
    // The remainder may begin only in a narrow window around the resume, from 0.05 seconds before
    // it to 0.1 after it, so a late start fails too.
    EXPECT_TRUE(soundcheck::heardOnce(recording, rest, resumed - 0.05, resumed + 0.1)) << "the passage goes on";
    // The whole passage from its first sample is searched for since the pause. This catches a
    // resume that starts over, which a search for the remainder alone could miss.
    EXPECT_TRUE(soundcheck::notHeard(recording, *heard, paused)) << "it does not start again";

    // The passage has ended: the pause and the resume play nothing.
    const double ended = recording.seconds();
    // The first call pauses and the second resumes, each followed by a second in which a restart
    // would be heard.
    flow()->onPause();
    harness->stepSeconds(1);
    flow()->onPause();
    harness->stepSeconds(1);
    EXPECT_TRUE(soundcheck::silent(recording, ended, recording.seconds()));
    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

// The assessment does not judge aloud: a right and a wrong tapped answer sound no verdict.
TEST_F(AssessmentFlowTest, TappedAnswersSoundNoVerdict) {
    assessment->assessmentConfig->standardError = 0.01;  // both items are asked
    openTheFirstQuestion();
    auto& model = flow()->controller().model();
    // Both verdict clips must be loaded, otherwise not hearing them would prove nothing.
    ASSERT_NE(model.correctAudioClip, nullptr);
    ASSERT_NE(model.incorrectAudioClip, nullptr);
    soundcheck::SoundRecording recording;
    // The wrong answer comes first, then the right one, so both verdict sounds have had their
    // chance.
    for (const char* answer : {"dog", "cat"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
        harness->step(45);
        auto* challenge = harness->findComponent<InChallengeComponent>("Canvas/Screens/QuestionScreen")
                              ->currentChallengeComponent.get();
        ASSERT_NE(challenge, nullptr);
        engine::GameObject* choice = nullptr;
        for (auto* label : challenge->gameObject()->getComponentsInChildren<engine::Text>()) {
            if (label->text() == answer) choice = label->gameObject();
        }
        ASSERT_NE(choice, nullptr);
        // A real tap at the centre of the choice's label and then one on Continue.
        // answerShownChallenge would skip the buttons, and a sound tied to a press would go
        // unnoticed.
        harness->tap(engine::UiSystem::screenBounds(choice->rectTransform()).center());
        harness->step(5);
        harness->tap(engine::UiSystem::screenBounds(challenge->continueButton->rectTransform()).center());
        ASSERT_TRUE(driveUntil([&] { return state() != FSMAssessmentStates::InChallenge; }));
        // Records a second beyond the change of state, so a verdict sounding late would still be
        // caught.
        harness->stepSeconds(1);
    }
    EXPECT_TRUE(soundcheck::notHeard(recording, *model.correctAudioClip));
    EXPECT_TRUE(soundcheck::notHeard(recording, *model.incorrectAudioClip));
}

// The header's "i" button shows where it has a help video to play: not on the home screen; on a
// listening question, the listening tutorial that comes with the app.
TEST_F(AssessmentFlowTest, TheHelpButtonShowsOnlyWhereItHasAVideoAndPlaysIt) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    harness->step(3);
    EXPECT_FALSE(harness->find("Canvas/Header/HelpButton")->activeInHierarchy());
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    harness->step(3);
    ASSERT_TRUE(harness->find("Canvas/Header/HelpButton")->activeInHierarchy());
    // Cleared just before the press, so a "Missing help video" entry found below can only come
    // from this button.
    harness->clearLog();
    ASSERT_TRUE(harness->click("Canvas/Header/HelpButton"));
    EXPECT_TRUE(engine::FullScreenMovie::isPlaying());
    harness->step(20);
    EXPECT_FALSE(harness->logContains("Missing help video"));
    auto* picture = harness->findComponent<engine::RawImage>("FullScreenMovie/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->texture, nullptr) << "the tutorial shows its pictures";
    // The movie is run through static calls and not owned by this fixture, so it is stopped here
    // and not left running for the next test.
    engine::FullScreenMovie::stop();
}

TEST_F(AssessmentFlowTest, TheDialogsCancelResumesTheAssessmentAndTellsTheServer) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    // The names and the labels are crossed: the object named OKButton reads "Cancel" and carries
    // on with the assessment, while CancelButton reads "OK" and quits. Tests must choose the
    // button by what it does.
    EXPECT_EQ(harness->find("Canvas/PausePopUp/PopUpDialog/OKButton")->getComponentInChildren<engine::Text>(true)->text(),
              "Cancel");
    ASSERT_TRUE(harness->click("Canvas/PausePopUp/PopUpDialog/OKButton"));
    EXPECT_FALSE(harness->find("Canvas/PausePopUp")->activeSelf());
    EXPECT_FALSE(flow()->controller().model().paused);
    EXPECT_EQ(state(), FSMAssessmentStates::InChallenge);
    ASSERT_TRUE(driveUntilKind("updateUserAssessmentPause", 2));
    // The pause and the resume go out in quick succession, each on its own connection.
    const auto told = envelopesOf("updateUserAssessmentPause");
    const auto resumes = [](const std::string& e) { return e.find("\"resumed\":true") != std::string::npos; };
    // Counts instead of indexing, since either request may arrive first: exactly one of the two
    // must be the resume.
    EXPECT_EQ(std::ranges::count_if(told, resumes), 1);
    // The next press pauses again.
    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    EXPECT_TRUE(harness->find("Canvas/PausePopUp")->activeSelf());
    EXPECT_TRUE(flow()->controller().model().paused);
    ASSERT_TRUE(driveUntilKind("updateUserAssessmentPause", 3));
    // Index 2 is dependable here: the first two requests had already arrived before this pause was
    // pressed.
    EXPECT_NE(envelopesOf("updateUserAssessmentPause")[2].find("\"resumed\":false"), std::string::npos);
}

TEST_F(AssessmentFlowTest, APauseRequestThatKeepsFailingLeavesTheResendsOfLaterSaves) {
    const std::string path = quorvia::server::endpointPath(Service::Assessment, "request/");
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    // Both start requests go to the same path as the pause. They must have arrived before a fault
    // is set, or one of them would use it up and the pause would succeed.
    ASSERT_TRUE(driveUntilKind("userAssessmentStarted"));
    ASSERT_TRUE(driveUntilKind("userAssessmentDisciplineStarted"));
    // The pause request fails, and so does each resend of it.
    for (size_t sent = 1; sent <= 3; ++sent) {
        // A fault applies to one request, so it is set again before each attempt. In the first
        // round the button sends the pause; rounds two and three only wait for the resends, each
        // of which meets its own fault.
        server->faults().setNext(path, quorvia::server::Fault::error(500));
        if (sent == 1) {
            ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
        }
        ASSERT_TRUE(driveUntilKind("updateUserAssessmentPause", sent));
    }
    // Sixty frames without a fourth request show that the pause was given up after one send and
    // two resends.
    harness->step(60);
    EXPECT_EQ(envelopesOf("updateUserAssessmentPause").size(), 3u);
    EXPECT_TRUE(envelopesOf("updateUserAssessment").empty());
    // The answer's save still has its own resends.
    server->faults().setNext(path, quorvia::server::Fault::error(500));
    answerShownChallenge("cat");
    // One fault stands in the way of the save, so a second request proves that the failed pause
    // did not use up the resends available to later saves. Each save must still carry the answer.
    ASSERT_TRUE(driveUntilKind("updateUserAssessment", 2));
    for (const auto& save : envelopesOf("updateUserAssessment")) {
        EXPECT_NE(save.find("\"answerGiven\":\"cat\""), std::string::npos);
    }
}

TEST_F(AssessmentFlowTest, AnIndexThatNamesNoAssignmentShowsTheErrorAndLeaves) {
    // open() is not used, because the index has to be changed between the assigning and the
    // loading. With a single assignment, 3 points past the end of the list.
    assign(assessment);
    UserDataManager::instance().selectedAssessmentIndex = 3;
    ASSERT_TRUE(harness->loadScene("Scene_Assessment"));
    auto* popUp = harness->find("Canvas/ValidationErrorPopUp");
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(driveUntil([&] { return popUp->activeSelf(); }));
    EXPECT_EQ(popUp->getComponentInChildren<engine::Text>(true)->text(), "Error loading assessment");
    EXPECT_NE(state(), FSMAssessmentStates::HomeScreen);
    ASSERT_TRUE(harness->click("Canvas/ValidationErrorPopUp/PopUpDialog/OKButton"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_MainMenu"; }));
    // Leaving puts the index back to -1, the value for no assessment chosen, so the bad index does
    // not stay behind.
    EXPECT_EQ(UserDataManager::instance().selectedAssessmentIndex, -1);
    // No assignment was found, so there is none to invalidate on the server. Corrupt saved data,
    // tested further down, does send this request.
    EXPECT_TRUE(envelopesOf("deleteUserAssessment").empty());
}

TEST_F(AssessmentFlowTest, QuittingFromAChallengeMarksTheDisciplineStartedAndLeaves) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    // The dialog's cancel button carries "OK" and confirms.
    EXPECT_EQ(harness->find("Canvas/PausePopUp/PopUpDialog/CancelButton")->getComponentInChildren<engine::Text>(true)->text(),
              "OK");
    ASSERT_TRUE(harness->click("Canvas/PausePopUp/PopUpDialog/CancelButton"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_MainMenu"; }));
    EXPECT_EQ(UserDataManager::instance().selectedAssessmentIndex, -1);
    ASSERT_TRUE(assigned->disciplineGrades->contains("LISTENING"));
    // 1 is a mark and not a clock time: quitting records that the discipline was begun, though no
    // answer was given.
    EXPECT_EQ(assigned->disciplineGrades->at("LISTENING")->startTime, 1);
}

TEST_F(AssessmentFlowTest, GoingBackFromTheHomeScreenLoadsTheMainMenu) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    // The same header button that pauses inside a question leaves at once from the home screen,
    // with no dialog between.
    ASSERT_TRUE(harness->click("Canvas/Header/PauseButton"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_MainMenu"; }));
    EXPECT_EQ(UserDataManager::instance().selectedAssessmentIndex, -1);
}

TEST_F(AssessmentFlowTest, CorruptSavedDataInvalidatesTheAssignmentAndShowsTheError) {
    // This setting is the only difference from the other tests, and it is enough to make the load
    // reject the assignment.
    assessment->assessmentConfig->information = 0.26;
    open();
    auto* popUp = harness->find("Canvas/ValidationErrorPopUp");
    ASSERT_TRUE(driveUntil([&] { return popUp->activeSelf(); }));
    // The flow stops at LoadWords and does not reach the home screen, so nothing can be started on
    // the rejected data.
    EXPECT_EQ(state(), FSMAssessmentStates::LoadWords);
    ASSERT_TRUE(driveUntilKind("deleteUserAssessment"));
    // The server is told which assignment to drop by its unique ID.
    EXPECT_NE(envelopesOf("deleteUserAssessment").front().find("\"uniqueAssessmentID\":\"UA-1\""), std::string::npos);
    shoot("assessment_validation_error.png",
          {{label("Canvas/ValidationErrorPopUp/PopUpDialog/Header"), "Error loading assessment"}});
    ASSERT_TRUE(harness->click("Canvas/ValidationErrorPopUp/PopUpDialog/OKButton"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_MainMenu"; }));
}

TEST_F(AssessmentFlowTest, ThePracticeZoneRunsItsFourStagesAndReturnsHome) {
    TestZoneComponent* zone = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePracticeZone(zone));
    // Each stage opens with its help video, made with the app.
    EXPECT_FALSE(harness->logContains("Missing help video"));
    ASSERT_TRUE(engine::FullScreenMovie::isPlaying());
    harness->step(20);
    auto* movie = harness->findComponent<engine::RawImage>("FullScreenMovie/Picture");
    ASSERT_NE(movie, nullptr);
    EXPECT_NE(movie->texture, nullptr) << "the help video shows its pictures";
    // The movie covers the whole screen, so it has to stop before the prompt beneath can be
    // photographed.
    engine::FullScreenMovie::stop();
    shoot("assessment_practice.png", {{zone->currentLesson()->promptText.get(), "Listen and select the correct word."}});
    for (int stage = 0; stage < 4; ++stage) {
        // The stages are numbered 0 to 3 in the order they are played. The fourth call of
        // progressTest, made in stage 3, ends the practice and starts the way home.
        EXPECT_EQ(static_cast<int>(zone->stageType()), stage);
        if (stage > 0) {
            EXPECT_TRUE(engine::FullScreenMovie::isPlaying()) << "the video of stage " << stage;
        }
        // Stopped in each round before moving on, so the check in the next round sees the video of
        // the new stage and not the old one still running.
        engine::FullScreenMovie::stop();
        zone->progressTest();
        harness->step(3);
    }
    EXPECT_FALSE(harness->logContains("Missing help video"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    // The zone is reset as it closes: the stage is back at the first and no lesson is held, so
    // another visit begins from the start.
    EXPECT_EQ(zone->stageType(), TestZoneComponent::StageType::Listening);
    EXPECT_EQ(zone->currentLesson(), nullptr);
    // Back from practice, no discipline starts by itself.
    harness->step(10);
    EXPECT_EQ(state(), FSMAssessmentStates::HomeScreen);
    // Practice reports nothing as begun: the server hears of an assessment only when a real
    // discipline starts.
    EXPECT_TRUE(envelopesOf("userAssessmentStarted").empty());
}

// The practice writing shows its answer line above the keyboard before anything is typed, a tap on
// it and on the drawn keys writes there, and no word count stands beside it: practice shows none.
TEST_F(AssessmentFlowTest, ThePracticeWritingShowsItsLineBeforeTypingAndNoWordCount) {
    TestZoneComponent* zone = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePracticeZone(zone));
    // Moves on stage by stage until Writing, stopping each opening video, without relying on how
    // many stages come before it.
    while (zone->stageType() != TestZoneComponent::StageType::Writing) {
        engine::FullScreenMovie::stop();
        zone->progressTest();
        harness->step(3);
    }
    engine::FullScreenMovie::stop();
    harness->stepSeconds(1);
    // The zone holds its lesson as the general challenge type; the cast shows that this stage
    // really uses the writing one and gives access to its input, keyboard and counter.
    auto* writing = dynamic_cast<WritingChallengeComponent*>(zone->currentLesson());
    ASSERT_NE(writing, nullptr);
    ASSERT_TRUE(writing->textInput() && writing->textInput()->isSetUp());
    ASSERT_FALSE(writing->textInput()->lineTransforms().empty());
    engine::RectTransform* line = writing->textInput()->lineTransforms().front().get();
    const engine::Rect lineArea = testsupport::regionOf(line);
    const engine::Rect keys = testsupport::regionOf(writing->keyboard()->rectTransform());

    const std::string before = ::testing::TempDir() + "assessment_practice_writing.png";
    ASSERT_TRUE(harness->screenshot(before));
    auto shot = engine::Texture::loadFile(before);
    ASSERT_TRUE(shot);
    EXPECT_GE(lineArea.height, 40) << "the line is as tall as a line of text";
    // y grows upwards, so y + height is the top edge of the keyboard. With keys at y 0 and height
    // 400 the line has to start above 399; the one pixel allows for rounding.
    EXPECT_GT(lineArea.y, keys.y + keys.height - 1) << "the line stands above the keyboard";
    EXPECT_TRUE(testsupport::showsFill(*shot, line, engine::Color::white())) << "the empty line is drawn";
    EXPECT_FALSE(writing->counter->gameObject()->activeInHierarchy()) << "no word count in practice";

    // The line is tapped before the keys, as a learner would do, and gets a second to respond
    // before the letters follow.
    harness->tap(lineArea.center());
    harness->stepSeconds(1);
    // The keys are found by row and letter below the keyboard and tapped where they are drawn, so
    // the test covers the layout as well as the input.
    for (const char* key : {"Row1/h", "Row0/e"}) {
        engine::Transform* drawn = writing->keyboard()->transform()->find(key);
        ASSERT_NE(drawn, nullptr) << key;
        harness->tap(testsupport::regionOf(drawn->gameObject()->rectTransform()).center());
    }
    harness->step(3);
    EXPECT_EQ(writing->textInput()->GetAnswer(), "he");
    const std::string after = ::testing::TempDir() + "assessment_practice_writing_typed.png";
    ASSERT_TRUE(harness->screenshot(after));
    shot = engine::Texture::loadFile(after);
    ASSERT_TRUE(shot);
    // The same area that was plain before typing must now hold ink, so the letters are really
    // drawn and not only stored in the answer.
    EXPECT_TRUE(testsupport::showsInk(*shot, line, 0.01f)) << "the typed letters stand on the line";
    EXPECT_FALSE(writing->counter->gameObject()->activeInHierarchy()) << "typing shows no word count";
}

TEST_F(AssessmentFlowTest, FinishingTheLastDueDisciplineShowsTheResultsAndLeavesToTheJourney) {
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    // "dog" is the wrong choice. The discipline is completed all the same, because the standard
    // error decides when it ends, not the verdict.
    answerShownChallenge("dog");
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::Results));
    EXPECT_TRUE(assigned->disciplineGrades->at("LISTENING")->completed);
    // Several saves go out at the end, and three must have arrived before they are counted. Only
    // one of them may report the whole assessment as completed.
    ASSERT_TRUE(driveUntilKind("updateUserAssessment", 3));
    EXPECT_EQ(completedSaves(), 1u);
    shoot("assessment_results.png", {{label("Canvas/Screens/ResultsScreen/Banner/Text"), "Well Done!"},
                                      {label("Canvas/Screens/ResultsScreen/Title/Text"), "Assessment Completed!"}});
    ASSERT_TRUE(harness->click("Canvas/Screens/ResultsScreen/FinishButton"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

TEST_F(AssessmentFlowTest, ADisciplineEndOffersTheNextSkillWhichStartsByItself) {
    // With an item of its own, the linked WRITING discipline is due after LISTENING, so the flow
    // stops at the discipline's end screen instead of going to the results.
    addItem(*assessment, item("WRITING", "G1", "W1", 2, "CHALLENGE_20"));
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    answerShownChallenge("cat");
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::PostDiscipline));
    EXPECT_TRUE(assigned->disciplineGrades->at("LISTENING")->completed);
    auto* name = harness->find("Canvas/Screens/DisciplineEndScreen/DisciplineName/Text");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getComponent<engine::Text>()->text(), "Listening");
    shoot("assessment_discipline_end.png", {{name->getComponent<engine::Text>(), "Listening"}});
    ASSERT_TRUE(harness->click("Canvas/Screens/DisciplineEndScreen/ContinueButton"));
    // InChallenge comes straight after Continue, with no tap on a tile: the linked discipline was
    // started by the flow itself.
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    EXPECT_EQ(flow()->controller().currentDiscipline(), "WRITING");
    EXPECT_EQ(flow()->controller().model().nextChallengeQuestion->itemID, "W1");
}

TEST_F(AssessmentFlowTest, TwoEstimatedDisciplinesAreBothAskedBeforeTheResults) {
    addDiscipline(*assessment, "READING", true);
    addItem(*assessment, item("READING", "G1", "R1", -3));
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    EXPECT_EQ(flow()->controller().currentDiscipline(), "LISTENING");
    answerShownChallenge("cat");
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::PostDiscipline));
    EXPECT_TRUE(assigned->disciplineGrades->at("LISTENING")->completed);
    ASSERT_TRUE(harness->click("Canvas/Screens/DisciplineEndScreen/ContinueButton"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    EXPECT_EQ(flow()->controller().currentDiscipline(), "READING");
    // One discipline is finished and one still due, so the assessment as a whole must not have
    // been reported as completed yet.
    EXPECT_EQ(completedSaves(), 0u);
    answerShownChallenge("cat");
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::Results));
    EXPECT_TRUE(assigned->disciplineGrades->at("READING")->completed);
    // Waits for exactly one such save, as it may arrive after the results screen is already
    // showing.
    ASSERT_TRUE(driveUntil([&] { return completedSaves() == 1; }));
}

TEST_F(AssessmentFlowTest, TheSampleAssessmentCanBeTakenToTheEndWithEveryPictureAndSound) {
    // Replaces the small assessment from SetUp. It has to happen before open(), which assigns
    // whatever this member holds.
    assessment = sampleAssessment();
    ASSERT_NE(assessment, nullptr);
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));

    // A learner who gets the first two listening items wrong, and every item after them right.
    std::map<std::string, int32_t> asked;
    auto& model = flow()->controller().model();
    // One pass handles one question or one end screen. The limit of 60 keeps a flow that never
    // finishes from looping on, and the check for Results after the loop then fails.
    for (int32_t screens = 0; screens < 60 && state() != FSMAssessmentStates::Results; ++screens) {
        // Any of the three screens may come next, depending on the answers so far. The longer
        // limit of 30 seconds leaves time for pictures and sounds to be fetched.
        ASSERT_TRUE(driveUntil([&] {
            return state() == FSMAssessmentStates::InChallenge || state() == FSMAssessmentStates::PostDiscipline ||
                   state() == FSMAssessmentStates::Results;
        }, 30));
        harness->step(45);
        if (state() == FSMAssessmentStates::PostDiscipline) {
            ASSERT_TRUE(harness->click("Canvas/Screens/DisciplineEndScreen/ContinueButton"));
            ASSERT_TRUE(driveUntil([&] { return state() != FSMAssessmentStates::PostDiscipline; }));
            continue;
        }
        // The state may have changed during the 45 frames, so it is read again before the question
        // is touched.
        if (state() != FSMAssessmentStates::InChallenge) continue;
        const std::string discipline = flow()->controller().currentDiscipline();
        const auto question = model.nextChallengeQuestion->questions.front();
        const std::string item = model.nextChallengeQuestion->itemID;
        // The item's word is heard: its sound came from the server.
        ASSERT_TRUE(driveUntil([&] { return model.contentAudioSource && model.contentAudioSource->clip(); })) << item;
        auto* challenge = harness->findComponent<InChallengeComponent>("Canvas/Screens/QuestionScreen")
                              ->currentChallengeComponent.get();
        ASSERT_NE(challenge, nullptr) << item;
        if (discipline == "READING") {
            // The word's picture stands above the choices.
            auto* match = dynamic_cast<MatchSourceTargetComponent*>(challenge);
            ASSERT_NE(match, nullptr) << item;
            EXPECT_TRUE(match->iconImage->gameObject()->activeInHierarchy()) << item;
            EXPECT_NE(match->iconImage->texture, nullptr) << item;
            EXPECT_EQ(match->questionText->text(), question->question) << item;
        }
        // Every item as drawn, its choices and the button under them; for reading the picture over them
        // and the word it names.
        const std::string name = "assessment_sample_" + discipline + ".png";
        // There is one file per discipline, which each new item overwrites; shoot writes it and
        // the lines below read it back within the same pass.
        if (discipline == "READING") {
            shoot(name, {{challenge->questionText.get(), question->question}});
        } else {
            shoot(name, {{challenge->promptText.get(), question->instructionText}});
        }
        const auto drawn = engine::Texture::loadFile(::testing::TempDir() + name);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(testsupport::showsInk(*drawn, challenge->continueButton->rectTransform())) << item;
        if (auto* match = dynamic_cast<MatchSourceTargetComponent*>(challenge)) {
            EXPECT_TRUE(testsupport::showsInk(*drawn, match->iconImage->rectTransform(), 0.1f)) << item;
            EXPECT_TRUE(testsupport::showsInk(*drawn, match->questionText->rectTransform())) << item;
        }
        // The learner taps a choice, then Continue.
        const bool right = !(discipline == "LISTENING" && asked[discipline] < 2);
        // The count is raised only after the taps, so LISTENING is answered wrongly at counts 0
        // and 1 and correctly from 2 on, while READING is correct throughout.
        const std::string answer = right ? question->correctAnswer : question->incorrectOptions.front();
        engine::GameObject* choice = nullptr;
        for (auto* label : challenge->gameObject()->getComponentsInChildren<engine::Text>()) {
            if (label->text() == answer) choice = label->gameObject();
        }
        ASSERT_NE(choice, nullptr) << item << " " << answer;
        // The tap goes to the label that reads the chosen answer, wherever the layout has put it,
        // so the order of the choices does not matter.
        harness->tap(engine::UiSystem::screenBounds(choice->rectTransform()).center());
        harness->step(5);
        harness->tap(engine::UiSystem::screenBounds(challenge->continueButton->rectTransform()).center());
        ++asked[discipline];
        // Waits until the question has been left; otherwise the next pass could find the same one
        // still showing and answer it twice.
        ASSERT_TRUE(driveUntil([&] { return state() != FSMAssessmentStates::InChallenge; })) << item;
    }
    ASSERT_EQ(state(), FSMAssessmentStates::Results);
    // The log entry would mean that a discipline ran out of items before its estimate was good
    // enough.
    EXPECT_FALSE(harness->logContains("EMPTY ITEM BANK"));
    // The estimate needs four answers or more; reading always asks its first three.
    EXPECT_GE(asked["LISTENING"], 4);
    EXPECT_GE(asked["READING"], 3);
    EXPECT_TRUE(assigned->disciplineGrades->at("LISTENING")->completed);
    EXPECT_TRUE(assigned->disciplineGrades->at("READING")->completed);
}

TEST_F(AssessmentFlowTest, AnItemWhoseMediaAreMissingIsShownWithoutThemAndTheFlowGoesOn) {
    // A reading item whose picture and sound the server does not have.
    const std::string media = server->baseAddress() + std::string(quorvia::server::mediaPath) + "media/";
    // The items from SetUp are removed, so the one with the missing media is certain to be asked.
    assessment->assessmentItems.clear();
    auto missing = item("LISTENING", "G1", "L1", -3, "CHALLENGE_1");
    missing->questions.front()->question = "cat";
    missing->questions.front()->questionIcon = media + "pictures/no-such-picture.png";
    missing->questions.front()->questionAudio = media + "audio/no-such-sound.ogg";
    addItem(*assessment, missing);
    open();
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::HomeScreen));
    ASSERT_TRUE(harness->click(homePath + "/AssessmentDisciplineOption(Clone)/Button"));
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::InChallenge));
    // The cast confirms that this item uses the challenge with both a picture and a text, so the
    // hidden picture checked below is one that would otherwise be shown.
    auto* challenge = dynamic_cast<MatchSourceTargetComponent*>(
        harness->findComponent<InChallengeComponent>("Canvas/Screens/QuestionScreen")->currentChallengeComponent.get());
    ASSERT_NE(challenge, nullptr);
    // The question and its choices show without the picture, and the log names what is missing.
    EXPECT_FALSE(challenge->iconImage->gameObject()->activeInHierarchy());
    shoot("assessment_missing_media.png", {{challenge->questionText.get(), "cat"}});
    const auto drawn = engine::Texture::loadFile(::testing::TempDir() + "assessment_missing_media.png");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(testsupport::showsInk(*drawn, challenge->questionText->rectTransform()));
    // Each child of the option panel is one choice, and its label must be drawn: the failed
    // downloads may not blank out any of them.
    for (auto* choice : challenge->optionPanel->transform()->children()) {
        EXPECT_TRUE(testsupport::showsInk(*drawn, choice->gameObject()->getComponentInChildren<engine::Text>()->rectTransform(), 0.004f));
    }
    // The picture and the sound are fetched separately, so each failure needs its own entry with
    // the name of the file.
    EXPECT_TRUE(harness->logContains("no-such-picture.png could not be fetched"));
    EXPECT_TRUE(harness->logContains("no-such-sound.ogg could not be fetched"));
    answerShownChallenge("cat");
    // The only item has been answered, so reaching the results shows that the failed downloads
    // held nothing up.
    ASSERT_TRUE(driveUntilState(FSMAssessmentStates::Results));
}

}  // namespace
