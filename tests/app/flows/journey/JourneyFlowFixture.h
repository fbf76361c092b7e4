/*
 * Takes a test through the journey one state at a time. Data is prepared first, through the shared
 * LanguageDataManager and UserDataManager; then loadJourney waits for the category list,
 * openCategory moves on to the lessons and openLesson to the features, in that order. Each step
 * drives frames until the flow reports the new state and then runs a few more, so the next helper
 * finds its tiles in place. The flow is looked up in the scene on every call and is null when the
 * journey scene is not loaded.
 */
#pragma once
// "Scene_LearningJourney" against the local server: the sample content of "ENG_FRE" installed, the
// first learner signed in with that journey language, every scene registered (placeholders for the
// scenes the journey leaves to that are not built here), and helpers that find and press the screens'
// controls as a learner would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/flows/journey/LessonButton.h"
#include "app/scenes.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/TextComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/ui/Selectable.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace journeytest {

inline constexpr const char* language = "ENG_FRE";

class JourneyFlowTest : public clienttest::ClientTest {
public:
    static void SetUpTestSuite() {
        ClientTest::SetUpTestSuite();
        registerAppScenes();
        for (const char* exit : {"Scene_Lesson", "Scene_LanguageSelect", "Scene_Leaderboard", "Scene_Homework",
                                 "Scene_GameEngine", "Scene_ScanObject", "Scene_ScanPindlets", "Scene_Settings"}) {
            // Scenes that registerAppScenes has registered keep their real content, as do
            // placeholders left by an earlier suite; the rest get an empty one, so leaving the
            // journey can still be observed through activeScene.
            if (!engine::SceneManager::hasScene(exit)) engine::SceneManager::registerScene(exit, [] {});
        }
    }

protected:
    using States = FSMLearningJourneyEnumStates;

    void SetUp() override {
        ClientTest::SetUp();
        installContent();
        auto& profile = UserDataManager::instance().userData()->userProfile;
        profile->firstName = "Ana";
        // Follows pointers that the base SetUp must already have filled; nothing here checks them
        // for null.
        auto& journeyLanguage = profile->selectedLanguage->learningJourneyLanguage;
        journeyLanguage->sourceLanguage = "ENG";
        journeyLanguage->targetLanguage = "FRE";
    }

    static std::filesystem::path documents() {
        return std::filesystem::path(QUORVIA_SOURCE_DIR) /
               "server" / "content" / "documents";
    }

    template <class T>
    static std::shared_ptr<T> readDocument(const std::string& name) {
        // A file that is missing or does not parse marks the test as failed and gives null. EXPECT
        // is used because a fatal ASSERT cannot return from a function that yields a value.
        auto text = engine::platform::Files::readText((documents() / name).string());
        EXPECT_TRUE(text.has_value()) << name;
        if (!text) return nullptr;
        auto read = engine::json::fromJson<std::shared_ptr<T>>(*text);
        EXPECT_TRUE(read.ok()) << name;
        return read.ok() ? *read : nullptr;
    }

    static void installContent() {
        LanguageDataManager::instance().setCategoriesData(readDocument<CategoriesDataModel>("categories-ENG_FRE.json"));
        LanguageDataManager::instance().setLanguagesData(readDocument<LanguagesDataModel>("languages-ENG.json"));
    }

    // The category's lessons leave the device: opening it needs a download.
    static void forgetLessons(const std::string& categoryID) {
        auto category = LanguageDataManager::instance().getCategoryByID(categoryID, false);
        ASSERT_NE(category, nullptr);
        // An empty map, not null. The category is changed in place through the manager's pointer,
        // so the content must be installed first.
        category->lessons = std::make_shared<LessonDataMap>();
    }

    void loadJourney() {
        ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
        // For the ordinary start only: a start that goes straight on to the lessons may never be
        // seen in this state.
        ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::CategorySelect; }));
        harness->step(3);
    }

    static FSMLearningJourneyComponent* flow() {
        return engine::GameObject::findObjectOfType<FSMLearningJourneyComponent>();
    }
    // This and the two accessors below use flow() without a check, so call them only while the
    // journey scene is loaded.
    static FSMLearningJourneyController& controller() { return flow()->controller(); }
    static FSMLearningJourneyModel& model() { return flow()->model(); }
    static States state() { return flow()->currentState(); }

    static std::string activeScene() {
        auto* scene = engine::SceneManager::activeScene();
        return scene ? scene->name() : "";
    }

    // Frames until the scene of that name has been loaded.
    bool driveUntilScene(const std::string& name) {
        return driveUntil([&] { return activeScene() == name; });
    }

    // The tiles under a content parent, in order, active ones only.
    static std::vector<LessonButton*> tilesUnder(engine::Transform* parent, bool activeOnly = true) {
        std::vector<LessonButton*> tiles;
        if (!parent) return tiles;
        for (engine::Transform* child : parent->children()) {
            // A destroyed tile can still be listed under its parent, for example just after the
            // list was rebuilt.
            if (child->gameObject()->isDestroyed()) continue;
            if (activeOnly && !child->gameObject()->activeSelf()) continue;
            if (auto* tile = child->gameObject()->getComponent<LessonButton>()) tiles.push_back(tile);
        }
        return tiles;
    }
    static std::vector<std::string> titles(const std::vector<LessonButton*>& tiles) {
        std::vector<std::string> out;
        // A tile without a title text gives an empty string, so the result keeps the length and
        // order of the tiles.
        for (auto* tile : tiles) out.push_back(tile->titleText ? tile->titleText->text() : "");
        return out;
    }

    static void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // Fires the click directly, without a pointer, so the button need not be in view or
        // uncovered. A null button fails the test, but the assertion leaves only this helper and
        // the caller carries on.
        button->onClick.invoke();
    }

    // Opens the category whose tile has this title and waits for its lesson list.
    void openCategory(const std::string& title) {
        // Meant for categories whose lessons are on the device: the download question is not
        // answered here, so the wait would run out. The first matching tile ends the search; the
        // failure below is reached only when none matches.
        for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
            if (tile->titleText && tile->titleText->text() == title) {
                press(tile->button.get());
                ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; })) << title;
                harness->step(3);
                return;
            }
        }
        FAIL() << "no category tile " << title;
    }

    void openLesson(size_t index) {
        // The index counts the active tiles from 0, so hidden ones do not shift it.
        auto tiles = tilesUnder(model().lessonSelectContents.get());
        ASSERT_LT(index, tiles.size());
        press(tiles[index]->button.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
        harness->step(3);
    }
};

}  // namespace journeytest
