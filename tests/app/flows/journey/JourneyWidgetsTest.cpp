// The journey's small widgets: the difficulty tab, the self-hiding message, the language marker,
// the filter bar, the graduation percentage of the profile card and the rating panel.

#include <memory>
#include <string>
#include <vector>

#include "app/flows/journey/CategoryWidgets.h"
#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/ui/TextComponent.h"
#include "engine/platform/Browser.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

using TovikLibs::Generic::EventsDispatcher;

// The widgets are built by hand from bare rects and driven by direct calls and harness frames, so
// no scene is loaded. Each test wires only the fields its widget uses, then reads the result from
// the widget, its objects or the shared UserDataManager.
class JourneyWidgetsTest : public StoreTest {
protected:
    void SetUp() override {
        // The store fixture comes up first, and the session starts only once the harness exists.
        // TearDown runs the other way round: the harness is released while the store fixture is
        // still up.
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        UserDataManager::instance().startSession();
    }
    void TearDown() override {
        // The launcher is static and would outlive the test, so an empty one is put back whatever
        // the test left there.
        engine::platform::Browser::setLauncherForTests({});
        harness.reset();
        StoreTest::TearDown();
    }
    // The Image sits on the button's own object, where the filter bar test reads its colour. The
    // Text sits on a child, where getComponentInChildren finds it for the tab's label.
    static engine::Button* button(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::createRect(name, parent);
        object->addComponent<engine::Image>();
        engine::GameObject::createRect("Label", object->transform())->addComponent<engine::Text>();
        return object->addComponent<engine::Button>();
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(JourneyWidgetsTest, ADifficultyTabSelectsOnceAndReportsItsLevel) {
    engine::GameObject* row = engine::GameObject::createRect("Tabs");
    // A sibling created first puts the tab at index 1, so the later drop to index 0 can be seen.
    engine::GameObject::createRect("Other", row->transform());
    engine::GameObject* object = engine::GameObject::createRect("Tab", row->transform());
    button("Button", object->transform());
    auto* tab = object->addComponent<DifficultyOptionComponent>();
    tab->setLevel("Beginner");
    std::vector<std::string> chosen;
    tab->addListenerOnDifficultySelect(DifficultyOptionComponent::Listener(
        [&](const DifficultyOptionSelectEvent& e) { chosen.push_back(e.difficulty); }));
    harness->step(2);
    EXPECT_EQ(object->getComponentInChildren<engine::Text>()->text(), "BEGINNER");
    // The second call finds the tab already selected and must report nothing, so the list holds
    // one entry. The event carries the level as given to setLevel, "Beginner", while the label
    // shows it in capitals.
    tab->selectDifficulty();
    tab->selectDifficulty();
    EXPECT_EQ(chosen, std::vector<std::string>{"Beginner"});
    EXPECT_EQ(object->transform()->siblingIndex(), 1);
    // This call deselects the tab and moves it behind its sibling, from index 1 to 0.
    tab->onDifficultyChange();
    EXPECT_FALSE(tab->selected());
    EXPECT_EQ(object->transform()->siblingIndex(), 0);
}

TEST_F(JourneyWidgetsTest, AMessageShownForZeroSecondsHidesOnTheNextFrame) {
    engine::GameObject* object = engine::GameObject::createRect("Message");
    engine::GameObject::createRect("Text", object->transform())->addComponent<engine::Text>();
    auto* message = object->addComponent<InfoDialogComponent>();
    harness->step();
    // The text changes within the call, but hiding waits: after the first step the object is still
    // active, and after the second it is not.
    message->hideAfterSeconds(0, "Saved");
    EXPECT_EQ(object->getComponentInChildren<engine::Text>()->text(), "Saved");
    harness->step();
    EXPECT_TRUE(object->activeSelf()) << "shown for the frame of the call";
    harness->step();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(JourneyWidgetsTest, TheLanguageMarkerFollowsTheLearningLanguage) {
    struct Case {
        bool hasLanguage;
        bool activeWhenTarget;
        bool shown;
    };
    // The marker shows when exactly one of the two flags is true. With a language set and
    // activeWhenTarget false it shows; with both true, or both false, it hides.
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        auto& language = UserDataManager::instance().userData()->userProfile->selectedLanguage->learningJourneyLanguage;
        // The language is written to the shared profile before the marker is created, so the
        // marker's first frame already sees this case.
        language->languageID = c.hasLanguage ? std::optional<std::string>("ENG_FRE") : std::nullopt;
        engine::GameObject* object = engine::GameObject::createRect("Marker");
        object->addComponent<LanguageSelectExclusive>()->activeWhenTarget = c.activeWhenTarget;
        harness->step();
        EXPECT_EQ(object->activeSelf(), c.shown) << c.hasLanguage << c.activeWhenTarget;
    }
}

TEST_F(JourneyWidgetsTest, TheGrammarContainerReportsContinue) {
    engine::GameObject* object = engine::GameObject::createRect("Container");
    auto* container = object->addComponent<GrammarPanelContainerComponent>();
    container->continueButton = engine::GameObject::createRect("Continue", object->transform());
    // Hidden at the start, so that only showButton can account for the button being active at the
    // end.
    container->continueButton->setActive(false);
    int32_t continues = 0;
    container->addListenerOnContinue(GrammarPanelContainerComponent::Listener([&](const LessonStartEvent&) { ++continues; }));
    container->showButton();
    container->onContinue();
    EXPECT_TRUE(container->continueButton->activeSelf());
    EXPECT_EQ(continues, 1);
}

TEST_F(JourneyWidgetsTest, TheFilterBarTogglesItsSelectionAndReportsEveryChange) {
    engine::GameObject* bar = engine::GameObject::createRect("Filters");
    auto* filter = bar->addComponent<CategoryFilterComponent>();
    filter->btnWorkplace = button("Workplace", bar->transform());
    filter->btnDefault = button("General", bar->transform());
    std::vector<std::pair<bool, std::vector<std::string>>> reports;
    auto selection = std::make_shared<std::vector<std::string>>();
    // The test and the filter share one vector through the pointer, so the selection can be
    // checked without asking the filter. The callback copies the names, which keeps each report as
    // it was when it was made.
    filter->init(selection, [&](bool any, const std::vector<std::string>& names) { reports.emplace_back(any, names); });
    EXPECT_TRUE(reports.empty());
    // The first call selects Workplace and reports true; the second removes it and reports false,
    // leaving the shared list empty.
    filter->forceWorkplace();
    filter->forceWorkplace();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].first);
    EXPECT_FALSE(reports[1].first);
    EXPECT_TRUE(selection->empty()) << "the owner's list is the selection";
    filter->forceWorkplace();
    // With Workplace already in the list, forceAll adds General behind it. The comparison is of
    // vectors, so the order counts too.
    filter->forceAll();
    EXPECT_EQ(*selection, (std::vector<std::string>{"Workplace", "General"}));
    // Selected, a button takes the app's blue.
    EXPECT_EQ(filter->btnDefault->gameObject()->getComponent<engine::Image>()->color, (Colour32{16, 160, 243, 255}.toColor()));
}

TEST_F(JourneyWidgetsTest, GraduationPercentRoundsHalfToEvenAndStopsShortOfFull) {
    struct Case {
        int32_t done, total;
        std::optional<int32_t> percent;
    };
    // 5 of 200 is 2.5 and goes to the even 2, while 7 of 200 is 3.5 and goes to 4. 199 of 200 is
    // 99.5 but stays at 99, because 100 is kept for a finished course. 1 of 300 is raised to 1 so
    // that a start shows. Nothing done, or a total of zero, gives no percentage.
    for (const Case& c : {Case{199, 200, 99}, Case{200, 200, 100}, Case{1, 300, 1}, Case{5, 200, 2}, Case{7, 200, 4},
                          Case{0, 200, std::nullopt}, Case{3, 0, std::nullopt}}) {
        EXPECT_EQ(CategoryProfileComponent::graduationPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
    }
}

TEST_F(JourneyWidgetsTest, ALowRatingThanksAndClosesItselfAndASecondTapIsIgnored) {
    engine::GameObject* panel = engine::GameObject::createRect("Feedback");
    auto* feedback = panel->addComponent<ProfileFeedbackComponent>();
    feedback->actionPanel = engine::GameObject::createRect("Action", panel->transform());
    // The action panel starts hidden and the go button starts active, so the checks after the
    // rating see both change.
    feedback->actionPanel->setActive(false);
    feedback->goButton = engine::GameObject::createRect("Go", panel->transform());
    feedback->ratingMessageHeader =
        engine::GameObject::createRect("Header", panel->transform())->addComponent<TextComponent>();
    feedback->ratingMessageBody = engine::GameObject::createRect("Body", panel->transform())->addComponent<TextComponent>();
    feedback->showRatingPanel();
    feedback->onRatingSelect(3);
    feedback->onRatingSelect(5);
    EXPECT_EQ(feedback->selectedRating(), 3);
    EXPECT_EQ(feedback->ratingMessageHeader->text(), "Thanks!");
    EXPECT_EQ(feedback->ratingMessageBody->text(), "We really value your feedback");
    // After 1.3 seconds the thanks are showing without the go button; by 4.4 seconds in all, the
    // whole panel has hidden itself.
    harness->stepSeconds(1.3);
    EXPECT_TRUE(feedback->actionPanel->activeSelf());
    EXPECT_FALSE(feedback->goButton->activeSelf());
    harness->stepSeconds(3.1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("appFeedbackPrompt1")) << "the panel never opens again";
}

TEST_F(JourneyWidgetsTest, TheContactAddressEscapesTheLearnersValues) {
    auto& profile = UserDataManager::instance().userData()->userProfile;
    profile->userID = "ana@example.com";
    profile->firstName = "Ana & Bo";
    engine::GameObject* panel = engine::GameObject::createRect("Feedback");
    auto* feedback = panel->addComponent<ProfileFeedbackComponent>();
    feedback->contactPageURL = "https://example.test/contact";
    // An unescaped "&" in the name would end the fname value and begin another parameter, so it
    // becomes %26, the space %20 and the "@" %40.
    EXPECT_EQ(feedback->contactAddress(),
              "https://example.test/contact?referrer=AppFeedbackForm&useremail=ana%40example.com&fname=Ana%20%26%20Bo");
    // Without a first name the whole fname parameter is dropped, not sent empty.
    profile->firstName = std::nullopt;
    EXPECT_EQ(feedback->contactAddress(), "https://example.test/contact?referrer=AppFeedbackForm&useremail=ana%40example.com");
}

}  // namespace
