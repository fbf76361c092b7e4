/*
 * Gets a learner to the lesson scene and plays it by stepping frames and calling the handlers that
 * buttons would call. SetUp leaves the chosen category and lesson in UserDataManager, and
 * loadLesson then builds the scene. The accessors look the flow up afresh at each call, so they
 * follow a scene change, but controller() and model() need the lesson scene to be loaded.
 * playLesson and enterChallenge read the state before each action and move time on through the
 * harness.
 */
#pragma once
// "Scene_Lesson" against the local server: the sample content of "ENG_FRE" installed, the first
// learner signed in with a journey holding the lesson's category, every scene registered, and a
// driver that plays the lesson as a learner would (continuing flash cards, answering challenges).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/ChallengeAreaComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/flows/lesson/LessonAnswerRules.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/scenes.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace lessontest {

inline constexpr const char* language = "ENG_FRE";
inline constexpr const char* category = "FOOD";
inline constexpr const char* lessonID = "FOOD_1";

class LessonFlowTest : public clienttest::ClientTest {
public:
    static void SetUpTestSuite() {
        ClientTest::SetUpTestSuite();
        registerAppScenes();
        // The journey's scene is another owner's; the lesson only needs somewhere to leave to.
        for (const char* exit : {"Scene_LearningJourney", "Scene_LanguageSelect", "Scene_Leaderboard", "Scene_Homework"}) {
            // Google Test runs this once for each suite, derived ones included, so a name may be
            // registered already. The empty builder makes a scene with nothing in it.
            if (!engine::SceneManager::hasScene(exit)) engine::SceneManager::registerScene(exit, [] {});
        }
    }

protected:
    void SetUp() override {
        ClientTest::SetUp();
        installContent();
        clients->addComponent<UserDownloadComponent>();
        auto& users = UserDataManager::instance();
        // The journey comes before the category record, which is later looked up inside the
        // current journey.
        ASSERT_TRUE(run([&](auto done) { users.updateLearningJourneyData(users.createNewUserJourney("Beginner"), done); }));
        auto record = std::make_shared<UserCategoryDataModel>();
        record->categoryID = category;
        users.selectedCategoryID = category;
        ASSERT_TRUE(run([&](auto done) { users.updateCategoryData(record, done); }));
        settle();
        users.selectedLessonID = lessonID;
        users.selectedLessonIsCustom = false;
        // Cleared last, so that a test finds just the requests made after the set-up.
        server->recorder().clear();
    }

    static void installContent() {
        const auto pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / "categories-ENG_FRE.json";
        auto text = engine::platform::Files::readText(pack.string());
        ASSERT_TRUE(text.has_value());
        auto read = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(*text);
        ASSERT_TRUE(read.ok());
        LanguageDataManager::instance().setCategoriesData(*read);
    }

    // True only if the callback has come exactly once when the waiting ends: two calls within the
    // same step give calls == 2 and fail.
    bool run(const std::function<void(UserDataManager::Callback)>& operation) {
        int32_t calls = 0;
        operation([&] { ++calls; });
        return driveUntil([&] { return calls > 0; }) && calls == 1;
    }

    void loadLesson() {
        ASSERT_TRUE(harness->loadScene("Scene_Lesson"));
        harness->step(3);
        ASSERT_NE(flow(), nullptr);
    }

    static FSMLessonComponent* flow() { return engine::GameObject::findObjectOfType<FSMLessonComponent>(); }
    static FSMLessonController& controller() { return flow()->controller(); }
    static FSMLessonModel& model() { return controller().model(); }
    // Without a flow this answers Exiting, so a wait on the state can go on after the lesson scene
    // is gone.
    static FSMLessonStates state() { return flow() ? flow()->currentState() : FSMLessonStates::Exiting; }
    static std::string sceneName() {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        return scene ? scene->name() : "";
    }

    // Asks before each step, so a condition that already holds costs no frame, and once more after
    // the last step.
    bool stepUntil(const std::function<bool()>& done, int32_t frames = 600) {
        for (int32_t i = 0; i < frames; ++i) {
            if (done()) return true;
            harness->step();
        }
        return done();
    }

    static BaseLessonChallengeComponent* challenge() {
        auto& area = model().challengeAreaComponent;
        return area ? area->currentChallengeComponent.get() : nullptr;
    }

    // Continues flash cards until a challenge is on screen (with its screen when `withScreen`).
    bool enterChallenge(bool withScreen) {
        return stepUntil([&] {
            // The condition acts as well as asks: each frame spent in PreChallenge presses
            // continue, and the state is read again below because the press may have changed it.
            if (state() == FSMLessonStates::PreChallenge) model().flashcardAreaComponent->onContinue();
            return state() == FSMLessonStates::InChallenge && (!withScreen || challenge() != nullptr);
        }, 3000);
    }

    // The answer that the lesson judges right for the current challenge.
    static std::string rightAnswer() {
        const auto& id = model().selectedChallengeID;
        const auto& word = *model().currentWordData;
        // These challenges are judged on the word's text without punctuation, in the target
        // language here and in the source language below; the others take the word's ID.
        if (id == "CHALLENGE_4" || id == "CHALLENGE_13") return LessonAnswerRules::removePunctuation(word.targetWord);
        if (id == "CHALLENGE_8" || id == "CHALLENGE_11") return LessonAnswerRules::removePunctuation(word.sourceWord);
        return word.wordID;
    }

    struct Played {
        int32_t flashCards = 0;
        int32_t answered = 0;
        int32_t motivations = 0;
    };

    // Plays until Results (or until `stop` holds), answering right unless `answer` says otherwise.
    // `pause` frames pass in each state before the learner acts, as a person would wait for the screen.
    Played playLesson(const std::function<bool()>& stop = nullptr,
                      const std::function<bool(int32_t)>& answerRight = nullptr, int32_t pause = 0) {
        Played played;
        FSMLessonStates seen = state();
        int32_t framesInState = 0;
        for (int32_t frame = 0; frame < 40000 && state() != FSMLessonStates::Results; ++frame) {
            if (stop && stop()) break;
            // With a pause of 30, a state entered during play counts 0 on its first frame, and the
            // learner acts when the count reaches 30. A pause of 0 never waits.
            framesInState = state() == seen ? framesInState + 1 : 0;
            seen = state();
            if (framesInState < pause) {
                harness->step();
                continue;
            }
            if (state() == FSMLessonStates::PreChallenge && controller().stateCurrent() == FSMLessonStates::PreChallenge) {
                auto& area = model().flashcardAreaComponent;
                auto* header = area ? area->newWordHeader.get() : nullptr;
                // An active header marks a new card. The count stays at one a card because
                // onContinue ends this condition before the next frame.
                if (header && header->activeSelf()) {
                    ++played.flashCards;
                    area->onContinue();
                }
            }
            if (state() == FSMLessonStates::InChallenge) {
                if (auto* current = challenge(); current && !current->answered() && current->eventsDispatcher()) {
                    // The index counts answers from 0, wrong ones included, so answerRight(2)
                    // decides the third answer.
                    const bool right = !answerRight || answerRight(played.answered);
                    current->onAnswer(LessonChallengeAnswerEvent({right ? rightAnswer() : "NOT_IT"}, 0, 1));
                    ++played.answered;
                    current->onChallengeEnd();
                }
            }
            const bool visible = model().motivationContainer && model().motivationContainer->activeSelf();
            // Counts the change from hidden to shown: a panel visible for 50 frames adds one.
            if (visible && !motivationSeen) ++played.motivations;
            motivationSeen = visible;
            harness->step();
        }
        return played;
    }

    // A member, not a local, so that a panel already counted is not counted again by the next
    // playLesson.
    bool motivationSeen = false;
};

}  // namespace lessontest
