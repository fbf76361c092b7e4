/*
 * Covers the bottom navigation bar and the top panel, whose look depends on the learner's profile
 * and on the current screen. Both fixtures start a user session first, because the profile is
 * reached through it. A navigation test sets the selected item and any profile fields, then calls
 * init, which passes in the callback and dispatcher; top panel tests set the profile, load a named
 * scene and step one frame. Results are read from colours, active flags and texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/NavigationBarComponent.h"
#include "app/ui/TopPanelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// Wires a complete bar by hand and records the items reported through its callback. Tests call
// init themselves, after adjusting whatever initNav is to read.
class NavigationBar : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UserDataManager::instance().startSession();
        auto* bar = engine::GameObject::createRect("NavigationBar", canvas->transform());
        nav = bar->addComponent<NavigationBarComponent>();
        auto* background = engine::GameObject::createRect("BG Panel", bar->transform())->addComponent<engine::Image>();
        // Values that do not fit a byte exactly, so the bar's colour is seen to go through 8-bit
        // storage: 0.1234 * 255 = 31.5 becomes 31, 127.5 becomes 128 and 191.25 becomes 191.
        background->color = {0.1234f, 0.5f, 0.75f, 1};
        // Takes nav's fields by reference, so creating the objects also fills the component. The
        // selectors are left active, and initNav has to switch off the ones not chosen.
        auto item = [&](const std::string& name, engine::Ref<engine::Text>& label, engine::Ref<engine::Graphic>& icon,
                        engine::Ref<engine::GameObject>& selector, engine::Ref<engine::GameObject>& button) {
            button = engine::GameObject::createRect(name + "Button", bar->transform());
            label = engine::GameObject::createRect("Label", button->transform())->addComponent<engine::Text>();
            icon = engine::GameObject::createRect("Icon", button->transform())->addComponent<engine::Text>();
            selector = engine::GameObject::createRect("Selector", button->transform());
        };
        item("Home", nav->home, nav->homeIcon, nav->homeSelector, nav->homeButton);
        item("Tasks", nav->tasks, nav->tasksIcon, nav->tasksSelector, nav->tasksButton);
        item("Profile", nav->profile, nav->profileIcon, nav->profileSelector, nav->profileButton);
        nav->selectorMasks = {engine::GameObject::createRect("Mask", bar->transform())->addComponent<engine::Image>()};
        nav->schoolIcon = engine::GameObject::createRect("School", bar->transform());
        nav->flipButton = engine::GameObject::createRect("Flip", bar->transform());
        nav->flag = engine::GameObject::createRect("Flag", bar->transform())->addComponent<engine::Image>();
        nav->welcomeMessage = engine::GameObject::createRect("Welcome", bar->transform())->addComponent<engine::Text>();
        nav->welcomeMessageName = engine::GameObject::createRect("Name", bar->transform())->addComponent<engine::Text>();
        nav->taskCounter = engine::GameObject::createRect("Badge", bar->transform());
        engine::GameObject::createRect("Count", nav->taskCounter->transform())->addComponent<engine::Text>();
        // Hidden from the start, so a visible badge can only come from a reply that was counted.
        nav->taskCounter->setActive(false);
        UserDataManager::instance().userData()->userProfile->firstName = "Ada";
        dispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("NavigationBarTest");
    }
    // Undoes SetUp in reverse: the dispatcher goes before the base fixture is torn down.
    void TearDown() override {
        TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(dispatcher);
        WidgetTest::TearDown();
    }
    void init() {
        nav->initNav([this](NavItems item) { reported.push_back(item); }, dispatcher);
    }
    // Folds the badge's visibility and its text into one value, so that a single comparison covers
    // both.
    std::string badge() const {
        return nav->taskCounter->activeSelf() ? nav->taskCounter->getComponentInChildren<engine::Text>(true)->text()
                                              : "hidden";
    }
    // The background colour as stored bytes.
    static engine::Color barColour() { return Colour32{31, 128, 191, 255}.toColor(); }

    NavigationBarComponent* nav = nullptr;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> dispatcher;
    std::vector<NavItems> reported;
};

// The chosen item has its selector on and takes the bar's colour for label and icon; the others
// stay white without a selector.
TEST_F(NavigationBar, HighlightsTheScreensOwnItemInTheBarsColour) {
    nav->selected = NavItems::Tasks;
    init();
    const engine::Color white = colour(&ColourDataDefs::fullWhite);
    EXPECT_FALSE(nav->homeSelector->activeSelf());
    EXPECT_TRUE(nav->tasksSelector->activeSelf());
    EXPECT_FALSE(nav->profileSelector->activeSelf());
    EXPECT_EQ(nav->tasks->color, barColour());
    EXPECT_EQ(nav->tasksIcon->color, barColour());
    EXPECT_EQ(nav->home->color, white);
    EXPECT_EQ(nav->profileIcon->color, white);
    EXPECT_EQ(nav->selectorMasks[0]->color, barColour());
    EXPECT_TRUE(nav->schoolIcon->activeSelf());
    EXPECT_EQ(nav->welcomeMessageName->text(), "Ada");
    EXPECT_EQ(nav->welcomeMessage->text(), "Hello");
    // The label is its text of the table, whatever its wording.
    EXPECT_EQ(nav->home->text(), DataDefsManager::instance().text("FooterHomeButton"));
    // The labels follow the screen's source-text switch.
    auto* converter = nav->profile->getComponent<SourceTextConverter>();
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(converter);
    EXPECT_EQ(converter->id, "FooterProfileButton");
}

// The adult blue replaces the colour otherwise taken from the background panel, so the selected
// item and the selector mask must both follow it.
TEST_F(NavigationBar, AdultLearnersGetTheAdultBlueAndNoSchoolBadge) {
    setAdultEducation(true);
    nav->selected = NavItems::Home;
    init();
    EXPECT_EQ(nav->home->color, colour(&ColourDataDefs::appAdultBlue));
    EXPECT_EQ(nav->selectorMasks[0]->color, colour(&ColourDataDefs::appAdultBlue));
    EXPECT_FALSE(nav->schoolIcon->activeSelf());
}

// This screen has no item of its own in the bar. Black is a colour the normal highlighting would
// overwrite, and the selectors are all still on as built, so either changing would show that the
// items had been touched.
TEST_F(NavigationBar, TheLanguageScreenKeepsTheLaidOutItems) {
    nav->selected = NavItems::LanguageSelect;
    nav->home->color = engine::Color::black();
    init();
    EXPECT_EQ(nav->home->color, engine::Color::black());
    EXPECT_TRUE(nav->homeSelector->activeSelf());
    EXPECT_TRUE(nav->tasksSelector->activeSelf());
}

// One open assessment, two open assignments and one custom lesson make 4. The lesson L1 has no
// completion flag and counts by being present; finished entries are left out.
TEST_F(NavigationBar, TheBadgeCountsEveryOpenTask) {
    init();
    nav->_onGotAssignments(R"({"assessmentData":{"assessments":[{"completed":false},{"completed":true}]},)"
                           R"("assignmentData":{"data":[{"isComplete":false},{"isComplete":false},{"isComplete":true}]},)"
                           R"("customLessonData":{"L1":{}}})");
    EXPECT_EQ(badge(), "4");
}

// The replies are a list with everything complete, an empty string, JSON cut short and a bare
// null. All go to the same bar in turn, and the badge must still be hidden after each.
TEST_F(NavigationBar, NothingOpenOrAnUnreadableReplyLeavesTheBadgeAlone) {
    init();
    for (const char* reply : {R"({"assignmentData":{"data":[{"isComplete":true}]}})", "", "{\"assessmentData\":",
                              "null"}) {
        nav->_onGotAssignments(reply);
        EXPECT_EQ(badge(), "hidden") << reply;
    }
}

// Space is injected as pressed and not released, so it is still held in the second frame, where
// taps do get through. What blocks a tap is the key going down in that frame, not the key being
// held.
TEST_F(NavigationBar, TapsReachTheScreenExceptInTheFrameSpaceWentDown) {
    init();
    engine::Input::injectKey(engine::KeyCode::Space, true);
    harness.step();
    nav->onLearn();
    EXPECT_TRUE(reported.empty());
    harness.step();
    nav->onLearn();
    nav->onTasks();
    nav->onProfile();
    nav->onLanguageSelect();
    EXPECT_EQ(reported,
              (std::vector<NavItems>{NavItems::Home, NavItems::Tasks, NavItems::Profile, NavItems::LanguageSelect}));
}

// A student with no content sets assigned is the assessment-only case, and the profile has to say
// so before init reads it.
TEST_F(NavigationBar, AssessmentOnlyLearnersLoseTheHomeButton) {
    auto& profile = *UserDataManager::instance().userData()->userProfile;
    profile.isStudent = true;
    profile.contentSetsAssigned.clear();
    init();
    EXPECT_FALSE(nav->homeButton->activeSelf());
}

// The top panel reads the scene it is in.
class TopPanel : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UserDataManager::instance().startSession();
    }
    // Loads the scene and then makes a new canvas inside it, so the panel belongs to the scene
    // whose name it reads. Its flip button starts active, which makes hiding it an observable
    // change.
    TopPanelComponent* panelIn(const std::string& sceneName) {
        // Two tests share a scene name, so registration is skipped when it already exists.
        if (!engine::SceneManager::hasScene(sceneName)) engine::SceneManager::registerScene(sceneName, [] {});
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(harness.loadScene(sceneName));
        auto* root = kittest::makeCanvas();
        auto* panel = engine::GameObject::createRect("TopPanel", root->transform())->addComponent<TopPanelComponent>();
        panel->backButton = engine::GameObject::createRect("Back", root->transform());
        panel->backButton->addComponent<engine::Image>();
        panel->flipButton = engine::GameObject::createRect("Flip", root->transform());
        panel->backButtonSprite = Style::circleSprite();
        panel->quitButtonSprite = Style::roundedSprite();
        return panel;
    }
    // Gives the profile an id, the student flag and a content set. Call it before the frame in
    // which the panel starts.
    static void makeStudent() {
        auto& profile = *UserDataManager::instance().userData()->userProfile;
        profile.userID = "u1";
        profile.isStudent = true;
        profile.contentSetsAssigned = {"SET"};
    }
};

// The learner here would get the flip button in another scene, so it is the assessment scene that
// hides it.
TEST_F(TopPanel, AssessmentsShowTheQuitPictureAndNeverTheFlipButton) {
    makeStudent();
    auto* panel = panelIn("Scene_Assessment");
    harness.step();
    EXPECT_EQ(panel->backButton->getComponent<engine::Image>()->sprite, panel->quitButtonSprite);
    EXPECT_FALSE(panel->flipButton->activeSelf());
}

TEST_F(TopPanel, ElsewhereStudentsGetTheFlipButtonAndTheBackPicture) {
    makeStudent();
    auto* panel = panelIn("Scene_TopPanelTest");
    harness.step();
    EXPECT_EQ(panel->backButton->getComponent<engine::Image>()->sprite, panel->backButtonSprite);
    EXPECT_TRUE(panel->flipButton->activeSelf());
    // Takes effect at once, without another frame.
    panel->explicitHideFlipButton();
    EXPECT_FALSE(panel->flipButton->activeSelf());
}

// No makeStudent call, so the test gives this learner no id and the button goes off in the first
// frame.
TEST_F(TopPanel, LearnersWithoutAnIdSeeNoFlipButton) {
    auto* panel = panelIn("Scene_TopPanelTest");
    harness.step();
    EXPECT_FALSE(panel->flipButton->activeSelf());
}

// No frame is stepped: adding the component is enough to switch its object off.
TEST_F(WidgetTest, TheDesktopHeaderHidesItselfOnPhones) {
    auto* header = engine::GameObject::createRect("Header", canvas->transform());
    header->addComponent<StandaloneHeaderPanel>();
    EXPECT_FALSE(header->activeSelf());
}

}  // namespace
