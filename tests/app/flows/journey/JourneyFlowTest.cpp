// The journey from its entry through the category list, a category's lessons and the feature choice
// to the lesson scene, and its other exits, against the local server.

#include <cmath>

#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/ui/FooterBarComponent.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

using clienttest::Fault;
using clienttest::Service;

// The titles are compared as one vector, so a tile out of order, missing or extra fails as surely
// as a wrong name.
TEST_F(JourneyFlowTest, EntryShowsEveryCategoryUnderItsLevelHeader) {
    loadJourney();
    EXPECT_EQ(titles(tilesUnder(model().lessonContentEducation.get())),
              (std::vector<std::string>{"Nourriture et boissons", "Les voyages", "La nature"}));
    // One level in the pack: only the beginner group has a header.
    ASSERT_EQ(model().headers.size(), 3u);
    // The vector keeps a slot for each of three level groups, and a slot stays null when its level
    // is not in the pack. A null slot is therefore a normal state, and code that walks the headers
    // has to check for it.
    EXPECT_TRUE(model().headers[0]);
    EXPECT_FALSE(model().headers[1]);
    EXPECT_FALSE(model().headers[2]);
    // One showing of the list counts once. The counterpart is the returning learner's test, where
    // the list is skipped and the count stays at 0.
    EXPECT_EQ(UserDataManager::instance().categoryScreenCount, 1);
    // Takes the last five characters, as " Ana!" is a space, three letters and the mark. The
    // wording before the name is left open.
    EXPECT_EQ(model().studentGreeting->text().substr(model().studentGreeting->text().size() - 5), " Ana!");
    EXPECT_TRUE(model().footerBarComponent()->gameObject()->activeSelf());
}

TEST_F(JourneyFlowTest, CategoryLessonFeatureChoiceThenTheLessonScene) {
    loadJourney();
    openCategory("Nourriture et boissons");
    auto& users = UserDataManager::instance();
    EXPECT_EQ(users.selectedCategoryID.value_or(""), "FOOD");
    // The journey and the category record were saved and posted before the list opened.
    EXPECT_TRUE(users.doesJourneyExist(std::string(language)));
    EXPECT_TRUE(users.doesCategoryExist(std::string("FOOD")));
    EXPECT_EQ(titles(tilesUnder(model().lessonSelectContents.get())),
              (std::vector<std::string>{"Boissons et douceurs", "Les repas", "À la maison"}));

    // The argument is a position in the lesson list just compared: 0 is "Boissons et douceurs",
    // whose ID is FOOD_1.
    openLesson(0);
    EXPECT_EQ(users.selectedLessonID.value_or(""), "FOOD_1");
    LessonFeaturesComponent* panel = model().lessonFeatureSelectPanel().get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LessonFeaturesComponent::buttonLabel(panel->lessonButton.get())->text(), "Start lesson");
    // Sibling index 0 makes the lesson button the first child of its parent, ahead of the panel's
    // other choices.
    EXPECT_EQ(panel->lessonButton->transform()->siblingIndex(), 0);
    // Passes as soon as one of the two flags is false, so the footer may be hidden on its own
    // object or through a parent.
    EXPECT_FALSE(model().footerBarComponent()->gameObject()->activeSelf() &&
                 model().footerBarComponent()->gameObject()->activeInHierarchy());

    press(panel->lessonButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_Lesson"));
    EXPECT_EQ(users.lessonsStartedCount, 1);
    // Starting a lesson already writes an entry to completedLessons, but without the completed
    // state. Hence one entry in the list below while isLessonComplete still answers false; the
    // length of that list is not a count of finished lessons.
    EXPECT_FALSE(users.isLessonComplete("FOOD", "FOOD_1"));
    auto category = users.getUserCategory(language, "FOOD");
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->completedLessons.size(), 1u);
    // The lesson scene reads the selections the journey left.
    EXPECT_EQ(users.selectedCategoryID.value_or(""), "FOOD");
    EXPECT_EQ(users.selectedLessonID.value_or(""), "FOOD_1");
}

// The first visit creates the category record; the second visit is the one under test. Going back
// in between clears the selection but leaves the record.
TEST_F(JourneyFlowTest, ACategoryWithARecordOpensWithoutASave) {
    loadJourney();
    openCategory("Nourriture et boissons");
    press(model().lessonSelectBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::CategorySelect; }));
    harness->step(3);
    EXPECT_FALSE(UserDataManager::instance().selectedCategoryID.has_value());
    // Lets the first visit's requests arrive before the recorder is emptied. Without this a late
    // post from that visit would be counted against the second one.
    settle();
    server->recorder().clear();
    for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
        if (tile->titleText->text() != "Nourriture et boissons") continue;
        // The state is read right after the press, with no driveUntil between, because waiting
        // would also accept a path that goes through a save first.
        press(tile->button.get());
        // Straight on: the record exists, nothing is posted.
        EXPECT_EQ(state(), States::LessonSelect);
    }
    // Gives a stray post time to reach the server, so that the empty list below means nothing was
    // sent rather than nothing has arrived yet.
    settle();
    EXPECT_TRUE(server->recorder().requestsTo(path(Service::Journey, "updatev20")).empty());
}

// Back undoes one choice at a time: the lesson is dropped, while the category stays selected
// because the list returned to belongs to it.
TEST_F(JourneyFlowTest, BackFromTheFeatureChoiceReturnsToTheLessonList) {
    loadJourney();
    openCategory("Les voyages");
    openLesson(1);
    press(model().featureSelectBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; }));
    EXPECT_FALSE(UserDataManager::instance().selectedLessonID.has_value());
    EXPECT_EQ(UserDataManager::instance().selectedCategoryID.value_or(""), "TRAVEL");
}

TEST_F(JourneyFlowTest, AReturningLearnerGoesStraightToTheSelectedCategory) {
    // The selection is set before the scene loads, since the entry reads it to decide between the
    // category list and the lesson list.
    UserDataManager::instance().selectedCategoryID = "NATURE";
    ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
    // The flow can be null while the scene is still coming up, so the pointer is tested before its
    // state.
    ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::LessonSelect; }));
    EXPECT_EQ(UserDataManager::instance().categoryScreenCount, 0);
    EXPECT_EQ(model().selectedCategory()->categoryID, "NATURE");
}

TEST_F(JourneyFlowTest, HeaderBackLeavesForTheLanguageScreenWithThePointersCleared) {
    loadJourney();
    auto& users = UserDataManager::instance();
    // Word selections are planted first; otherwise the checks that they are gone would hold even
    // if leaving cleared nothing.
    users.setSelectedWordID(std::string("w1"));
    users.selectedWordFileName = "w1.png";
    press(model().selectLanguageButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect"));
    EXPECT_TRUE(users.canExitFromLanguageSelect);
    EXPECT_FALSE(users.selectedCategoryID.has_value());
    EXPECT_FALSE(users.selectedWordID().has_value());
    EXPECT_FALSE(users.selectedWordFileName.has_value());
}

TEST_F(JourneyFlowTest, ReloadClearsTheCategoryAndStartsAgainFromIntro) {
    loadJourney();
    openCategory("La nature");
    controller().onReload();
    // The first wait proves that the old lesson list was left. It accepts no flow at all, the
    // intro, or the category list with the selection already cleared, because frames may run past
    // the intro before the condition is looked at. The second wait then needs the new flow to have
    // reached the list.
    ASSERT_TRUE(driveUntil([&] { return flow() == nullptr || flow()->currentState() == States::Intro ||
                                        (UserDataManager::instance().selectedCategoryID == std::nullopt &&
                                         flow()->currentState() == States::CategorySelect); }));
    ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::CategorySelect; }));
    EXPECT_EQ(activeScene(), "Scene_LearningJourney");
    EXPECT_FALSE(UserDataManager::instance().selectedCategoryID.has_value());
}

TEST_F(JourneyFlowTest, FooterHomeOnTheCategoryListOnlyScrollsToTheTop) {
    // Enough categories to scroll.
    auto& level = LanguageDataManager::instance().categoriesData()->levelCategories[0]->categories;
    // The copy is needed because inserting a vector's own range into itself is undefined. Four
    // rounds over the three categories give 3 + 4 * 3 = 15, and this happens before the load so
    // that the tiles are built from the longer list.
    const auto original = level;
    for (int i = 0; i < 4; ++i) level.insert(level.end(), original.begin(), original.end());
    loadJourney();
    harness->step(8);
    auto* scroll = model().categoryScrollRect.get();
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(0);
    harness->step();
    // Position 1 is the top and 0 the bottom. This confirms the list really moved down; if it had
    // not, the final check for 1 would prove nothing.
    ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    server->recorder().clear();
    controller().onHome(FooterOptionButtonEvent(FooterBarOptions::homeScreen));
    EXPECT_EQ(state(), States::CategorySelect);
    // No frame is stepped after onHome, so the jump to the top has to happen within the call
    // itself.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(JourneyFlowTest, FooterHomeElsewhereReturnsToTheListWithoutACategory) {
    loadJourney();
    openCategory("La nature");
    controller().onHome(FooterOptionButtonEvent(FooterBarOptions::homeScreen));
    ASSERT_TRUE(driveUntil([&] { return state() == States::CategorySelect; }));
    EXPECT_FALSE(UserDataManager::instance().selectedCategoryID.has_value());
}

TEST_F(JourneyFlowTest, FooterExitsChooseTheirExitAndLeave) {
    using Exits = FSMLearningJourneyModel::LearningJourneyExits;
    struct Case {
        void (FSMLearningJourneyController::*handler)(const FooterOptionButtonEvent&);
        Exits exit;
    };
    // The scan case has to stay last: the loop stops each case at Outro, and the wait after the
    // loop follows whichever exit was chosen last.
    for (const Case& c : {Case{&FSMLearningJourneyController::onProfileSelect, Exits::leaderboards},
                          Case{&FSMLearningJourneyController::onChangeLanguage, Exits::languageSelect},
                          Case{&FSMLearningJourneyController::onScanObject, Exits::scanObject}}) {
        // Each handler leaves the flow in Outro, so the next case needs a freshly loaded journey.
        loadJourney();
        (controller().*c.handler)(FooterOptionButtonEvent());
        EXPECT_EQ(model().selectedExit, c.exit);
        EXPECT_EQ(state(), States::Outro);
    }
    // The scan exit's scene is a placeholder here, so the whole way out can run.
    EXPECT_TRUE(driveUntilScene("Scene_ScanObject"));
    EXPECT_FALSE(UserDataManager::instance().selectedCategoryID.has_value());
}

TEST_F(JourneyFlowTest, TheStickerScannerOnlyShowsAPopUp) {
    loadJourney();
    controller().onScanPindlets(FooterOptionButtonEvent());
    harness->step(2);
    EXPECT_EQ(state(), States::CategorySelect);
    auto dialogs = engine::GameObject::findObjectsOfType<PopUpDialogControllerStandard>();
    // The flag is needed because the header check runs only for a matching dialog; with none on
    // screen the loop would pass in silence.
    bool shown = false;
    for (auto* dialog : dialogs) {
        if (dialog->uiBodyText && dialog->uiBodyText->text() == "This feature is currently unavailable.") {
            shown = true;
            EXPECT_EQ(dialog->uiHeaderText->text(), "Scan Pindlets");
            dialog->onOK();
        }
    }
    EXPECT_TRUE(shown);
}

TEST_F(JourneyFlowTest, LeavingTheJourneyTakesItsDispatchersAlong) {
    // The first visit makes the process-wide dispatchers that outlive scenes; later visits add none.
    loadJourney();
    openCategory("La nature");
    ASSERT_TRUE(harness->loadScene("Scene_ScanPindlets"));
    harness->step(3);
    using TovikLibs::Generic::EventsDispatcher;
    // The baseline is taken after one full visit has been left and three frames have run. A
    // dispatcher leaked per visit would then show as one more, two more and three more in the
    // loop.
    const int32_t after = EventsDispatcher::eventsDispatchersCount();
    for (int visit = 0; visit < 3; ++visit) {
        // openCategory left a selection behind, and with it the entry would go straight to the
        // lesson list instead of the category list.
        UserDataManager::instance().selectedCategoryID = std::nullopt;
        loadJourney();
        openCategory("La nature");
        ASSERT_TRUE(harness->loadScene("Scene_ScanPindlets"));
        harness->step(3);
        EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), after) << "visit " << visit;
    }
}

TEST_F(JourneyFlowTest, HeadersAndShortcutsMatchTheirOwnLevelWhateverGroupsExist) {
    // Beginner, Advanced and a level the table does not name; no Intermediate.
    auto& levels = LanguageDataManager::instance().categoriesData()->levelCategories;
    auto& beginner = levels[0]->categories;
    for (const char* name : {"Advanced", "Expert"}) {
        auto level = std::make_shared<CategoryLevelDataModel>();
        level->level = name;
        // Each round moves the last beginner category to the new level. From food, travel and
        // nature, Advanced gets "La nature", then Expert gets "Les voyages", and the beginner
        // level keeps "Nourriture et boissons".
        level->categories.push_back(beginner.back());
        beginner.pop_back();
        levels.push_back(level);
    }
    loadJourney();
    std::vector<engine::GameObject*> headers;
    for (engine::Transform* child : model().lessonContentEducation->children()) {
        engine::GameObject* object = child->gameObject();
        // A header is told from a tile by having no LessonButton of its own but a button somewhere
        // inside it. Objects already destroyed can still be listed as children, so they are passed
        // over.
        if (!object->isDestroyed() && !object->getComponent<LessonButton>() && object->getComponentInChildren<engine::Button>(true)) {
            headers.push_back(object);
        }
    }
    ASSERT_EQ(headers.size(), 3u);
    auto tile = [&](const std::string& title) {
        for (auto* found : tilesUnder(model().lessonContentEducation.get(), false)) {
            if (found->titleText->text() == title) return found;
        }
        // The cast gives this return the same type as the one in the loop, which a lambda with a
        // deduced return type requires.
        return static_cast<LessonButton*>(nullptr);
    };
    ASSERT_NE(tile("Les voyages"), nullptr);
    ASSERT_NE(tile("La nature"), nullptr);

    // The unnamed level's header folds its own tiles, not the beginner ones.
    press(headers[2]->getComponentInChildren<engine::Button>(true));
    EXPECT_TRUE(tile("Les voyages")->Collapsed());
    EXPECT_FALSE(tile("Nourriture et boissons")->Collapsed());
    EXPECT_FALSE(tile("La nature")->Collapsed());

    // The groups' slots follow their values: Advanced is the third, although it is the second header.
    ASSERT_EQ(model().headers.size(), 3u);
    EXPECT_EQ(model().headers[0].get(), headers[0]);
    EXPECT_FALSE(model().headers[1]);
    EXPECT_EQ(model().headers[2].get(), headers[1]);
    auto arrowAngle = [](engine::GameObject* header) {
        // Brings the angle into 0 to 360, so that -90 and 270 compare as the same direction.
        return std::fmod(header->transform()->find("Arrow")->localEulerAngles().z + 360.0f, 360.0f);
    };
    const float advancedBefore = arrowAngle(headers[1]);
    const float beginnerBefore = arrowAngle(headers[0]);
    flow()->onNewFilterButtonPress("Show Advanced");
    // Thirty frames give the arrows time to turn before they are read. The filter must leave the
    // arrow of the level it shows alone and turn the beginner one, which tells the two slots
    // apart.
    harness->step(30);
    EXPECT_NEAR(arrowAngle(headers[1]), advancedBefore, 0.01);
    EXPECT_GT(std::fabs(arrowAngle(headers[0]) - beginnerBefore), 1.0f);
}

}  // namespace
}  // namespace journeytest
