// The widgets of the start-up screens on their own: the language list's marks, collapse and entry
// animation, the smooth frame, the option texts, the screen slider, the feature panel, and the
// login screens' conveyor and tutorial.

#include <gtest/gtest.h>

#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/flows/startup/ExpandableRect.h"
#include "app/flows/startup/LanguageFeatureSelectComponent.h"
#include "app/flows/startup/LanguageOptionComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/flows/startup/LoginScreenAnimations.h"
#include "app/flows/startup/LoginScreenSwipeComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/flows/startup/StartupLayout.h"
#include "app/flows/startup/StartupScenes.h"
#include "app/ui/SwipeComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/app/data/StoreTestFixture.h"

namespace startuptest {
namespace {

// Each test gets its own harness and canvas on top of the store fixture. Set-up goes base,
// harness, canvas, and tear-down runs the other way, so the harness is destroyed while the store
// fixture still stands. Keep that order when adding members that touch either.
class StartupWidgets : public StoreTest {
protected:
    // Runs once before the first test of the suite, so the registered scenes are shared by the
    // tests while the harness and canvas are not.
    static void SetUpTestSuite() { registerStartupScenes(); }
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        canvas = StartupLayout::makeCanvas("Canvas");
    }
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }

    // The tests pass a single title and then address the list through panel index 0; a second
    // title would be needed before index 1 could be used.
    LanguageSelectComponent* makeList(std::vector<std::string> titles, bool isSourceSelect) {
        return StartupLayout::makeLanguageList(canvas->transform(), 0, titles, isSourceSelect);
    }
    // The code doubles as identifier and shown name, so a test can hand the same string to
    // deselectAllOther. The language is set before the option joins the list, so the list never
    // receives an option without data.
    static SourceLanguageOptionComponent* addSource(LanguageSelectComponent* list, const std::string& code,
                                                    int32_t panel = 0) {
        const auto original = engine::Resources::load<engine::GameObject>("Templates/LanguageSelect/SourceLanguageOption");
        engine::GameObject* option = engine::instantiate(original.get());
        auto* component = option->getComponent<SourceLanguageOptionComponent>();
        auto language = std::make_shared<SourceLanguageDataModel>();
        language->sourceLanguage = code;
        language->presentationName = code;
        component->setSourceLanguageData(language);
        list->addOption(option, panel);
        return component;
    }
    // Same order as for a source option: copy the template, set the data, then add. The course and
    // font are fixed fillers, and the option goes to panel 0.
    static LanguageOptionComponent* addTarget(LanguageSelectComponent* list, const std::string& id) {
        const auto original = engine::Resources::load<engine::GameObject>("Templates/LanguageSelect/LanguageOption");
        engine::GameObject* option = engine::instantiate(original.get());
        auto* component = option->getComponent<LanguageOptionComponent>();
        auto language = std::make_shared<LanguageDataModel>();
        language->languageID = id;
        language->presentationName = id;
        component->setLanguageData(language, "course", "FONT_0");
        list->addOption(option, 0);
        return component;
    }

    std::unique_ptr<engine::testing::Harness> harness;
    // A plain pointer that SetUp fills anew for each test; the fixture does not delete it.
    engine::GameObject* canvas = nullptr;
};

TEST_F(StartupWidgets, DeselectingKeepsOnlyTheMatchingMark) {
    auto* list = makeList({""}, true);
    auto* english = addSource(list, "ENG");
    auto* spanish = addSource(list, "SPA");
    harness->step(3);
    // Both marks are set by hand, so the single call below has one mark to clear and one to keep.
    english->setSelectorIcon(true);
    spanish->setSelectorIcon(true);
    list->deselectAllOther("SPA", 0);
    EXPECT_FALSE(english->isSelected());
    EXPECT_TRUE(spanish->isSelected());
    // No option carries this code, so nothing matches and the last mark goes too. A matching
    // option keeps its mark; a missing one does not stop the clearing.
    list->deselectAllOther("WEL", 0);
    EXPECT_FALSE(spanish->isSelected());
}

TEST_F(StartupWidgets, TheGoButtonAnnouncesOnceItIsEnabled) {
    auto* list = makeList({""}, true);
    harness->step(2);
    EXPECT_FALSE(list->goButton->interactable);
    int presses = 0;
    list->addListenerOnGo(LanguageSelectComponent::GoListener([&](const DownloadAppTextEvent&) { ++presses; }));
    // Pressing the disabled button must not reach the listener, although the listener is already
    // subscribed.
    list->goButton->press();
    EXPECT_EQ(presses, 0);
    list->enableGoButton();
    // Enabled twice on purpose: if each call hooked up the button again, the one press below would
    // be announced twice and presses would be 2.
    list->enableGoButton();
    list->goButton->press();
    EXPECT_EQ(presses, 1);
}

TEST_F(StartupWidgets, CollapsingAPanelWithAMarkShowsOnlyTheMark) {
    auto* list = makeList({"Learn"}, false);
    auto* french = addTarget(list, "ENG_FRE");
    auto* german = addTarget(list, "ENG_GER");
    harness->step(3);
    // The frame is looked up from the panel through its parents, because the panel holds the
    // options while the ExpandableRect around it holds the expanded state.
    auto* frame = list->languagesPanels[0]->gameObject()->getComponentInParent<ExpandableRect>();
    ASSERT_TRUE(frame);
    auto* arrow = list->collapseButtons[0]->getComponentInChildren<engine::Text>(true);

    // Without a mark only the frame changes.
    list->onCollapseButton(0);
    // The button toggles, and this press leaves the frame expanded. That is the starting state for
    // the next press, so the mark has to be set between the two.
    EXPECT_TRUE(frame->Expanded());
    EXPECT_TRUE(german->gameObject()->activeSelf());

    // The marked option is the one that stays visible when the panel closes; the unmarked one is
    // switched off as a whole object.
    french->setSelectorIcon(true);
    list->onCollapseButton(0);
    EXPECT_FALSE(frame->Expanded());
    EXPECT_TRUE(french->gameObject()->activeSelf());
    EXPECT_FALSE(german->gameObject()->activeSelf());
    EXPECT_EQ(arrow->text(), Style::glyph(LanguageSelectComponent::closedArrowGlyph));
    // Opening again must bring back what closing hid and turn the arrow glyph round, so the closed
    // state leaves nothing behind.
    list->onCollapseButton(0);
    EXPECT_TRUE(german->gameObject()->activeSelf());
    EXPECT_EQ(arrow->text(), Style::glyph(LanguageSelectComponent::openArrowGlyph));
}

TEST_F(StartupWidgets, TheEntryAnimationDropsOptionsByFallingSteps) {
    auto* list = makeList({""}, true);
    std::vector<SourceLanguageOptionComponent*> options;
    // Ten options, because the drop runs out at the ninth; the last two show that it stops at zero
    // and does not go negative.
    for (int i = 0; i < 10; ++i) options.push_back(addSource(list, "L" + std::to_string(i)));
    harness->step(4);
    // Switching the layout group off starts the animation. While enabled, the group would place
    // the options itself and undo the offsets.
    list->toggleLayoutGroup(false);
    harness->step(1);
    EXPECT_FALSE(list->layoutGroups[0]->enabled());
    // Each option drops 5 less than the one before: (8 - i) * 5, held at zero. Option 0 gives 40,
    // option 7 gives 5, and options 8 and 9 give 0.
    const float expected[] = {40, 35, 30, 25, 20, 15, 10, 5, 0, 0};
    for (size_t i = 0; i < options.size(); ++i) {
        const float y = options[i]->transform()->localPosition().y;
        // A positive difference means the option sits below its original place. The index is
        // streamed so that a failure names the option.
        EXPECT_FLOAT_EQ(options[i]->originalPosition().y - y, expected[i]) << i;
    }
    harness->step(1);
    // The group comes back one frame after the offsets were seen, without a call from the test.
    EXPECT_TRUE(list->layoutGroups[0]->enabled());
}

TEST_F(StartupWidgets, TheFrameReportsExpandedAtOnceAndGrowsSmoothly) {
    auto* object = engine::GameObject::createRect("Frame", canvas->transform());
    object->rectTransform()->sizeDelta = {100, 100};
    auto* frame = object->addComponent<ExpandableRect>();
    frame->expandedDimensions = {100, 400};
    frame->collapsedDimensions = {100, 100};
    // The flag changes inside this call, before a frame has run; the size follows later. Code that
    // asks Expanded() therefore learns the target, not the present height.
    frame->setExpand(true);
    EXPECT_TRUE(frame->Expanded());
    harness->step(1);
    const float height = object->rectTransform()->rect().height;
    // Both bounds are strict: one frame must move the height off 100 and must not finish the way
    // to 400.
    EXPECT_GT(height, 100);
    EXPECT_LT(height, 400);
    EXPECT_EQ(ExpandableRect::stepToward({100, 100}, {100, 400}, 1), (engine::Vector2{100, 400}));
    // A plain blend would give 399.5 + 0.5 * 0.6 = 399.8. The expected 400 means a small remaining
    // gap is closed at once, so the growth does end on the exact size.
    EXPECT_EQ(ExpandableRect::stepToward({100, 399.5f}, {100, 400}, 0.6f), (engine::Vector2{100, 400}));
}

TEST_F(StartupWidgets, SourceOptionTextsFollowTheLanguage) {
    SourceLanguageDataModel language;
    language.presentationName = "English";
    // With an empty text the name stands alone, without an empty pair of brackets after it.
    language.ISpeakString = "";
    EXPECT_EQ(SourceLanguageOptionComponent::displayName(language), "English");
    language.ISpeakString = "I speak";
    EXPECT_EQ(SourceLanguageOptionComponent::displayName(language), "English (I speak)");
    language.presentationName = "عربي";
    language.ISpeakString = "أتكلم";
    // For a right-to-left language the bracketed part comes first in the stored string. An editor
    // may draw the line in another order, so compare the characters, not their look.
    language.rightToLeft = true;
    EXPECT_EQ(SourceLanguageOptionComponent::displayName(language), "(أتكلم) عربي");
}

TEST_F(StartupWidgets, TheSliderMovesTheContentToTheScreen) {
    auto slider = StartupLayout::makeSlider("Screens", canvas->transform(), {"A", "B", "C"}, engine::Color::white());
    harness->step(1);
    // Screens count from zero, so 2 is the last of the three, and the content shifts left by two
    // screen widths. The time stepped below lets the slide finish.
    slider.swipe->scrollTo(2);
    harness->stepSeconds(0.7);
    const auto* content = slider.swipe->scrollRect()->content.get();
    EXPECT_FLOAT_EQ(content->localPosition().x, -2 * StartupLayout::screenWidth);
    // Index 7 lies past the last screen. No frame runs before the next scrollTo, so what is
    // checked is that the request does no harm and the slider still gets back to 0.
    slider.swipe->scrollTo(7);
    slider.swipe->lockScrollRect();
    EXPECT_FALSE(slider.swipe->scrollRect()->enabled());
    // Locking disables the scroll rect, yet a scroll asked for by code still moves the content.
    slider.swipe->scrollTo(0);
    harness->stepSeconds(0.7);
    EXPECT_FLOAT_EQ(content->localPosition().x, 0);
}

TEST_F(StartupWidgets, TheFeaturePanelCountsTheFirstChoicePerShowing) {
    auto* panelObject = engine::GameObject::createRect("FeaturePanel", canvas->transform());
    panelObject->rectTransform()->sizeDelta = {750, 600};
    auto* scan = engine::GameObject::createRect("Scan", panelObject->transform())->addComponent<LanguageFeatureOptionComponent>();
    scan->optionID = LanguageFeatureOptions::ScanObject;
    auto* pindlets = engine::GameObject::createRect("Pindlets", panelObject->transform())
                         ->addComponent<LanguageFeatureOptionComponent>();
    pindlets->optionID = LanguageFeatureOptions::ScanPindlets;
    auto* panel = panelObject->addComponent<LanguageFeatureSelectComponent>();
    // The panel is built from code here, so its options are handed over directly; after one frame
    // the panel has hidden them.
    panel->options = {scan, pindlets};
    harness->step(1);
    EXPECT_FALSE(scan->gameObject()->activeSelf());

    std::vector<LanguageFeatureOptions> chosen;
    panel->addListenerOnFeatureSelect(LanguageFeatureSelectComponent::FeatureListener(
        [&](const LanguageFeatureSelectEvent& event) { chosen.push_back(event.featureID); }));
    const float start = panelObject->transform()->localPosition().y;
    panel->showPanel(true, false, false);
    // This call comes while the panel is already showing and must change nothing. Had it taken
    // effect, the scan option would be visible, as it is after the call with (false, true, false)
    // further down.
    panel->showPanel(true, true, true);
    EXPECT_FALSE(scan->gameObject()->activeSelf());
    harness->stepSeconds(1.0);
    // The panel rises by its own height, the 600 given in sizeDelta, measured from where it stood
    // before being shown.
    EXPECT_FLOAT_EQ(panelObject->transform()->localPosition().y, start + 600);
    panel->onScanObjectSelect();
    // A second choice during the same showing is dropped, so the list holds the scan choice alone.
    panel->onScanPindletsSelect();
    EXPECT_EQ(chosen, std::vector<LanguageFeatureOptions>{LanguageFeatureOptions::ScanObject});
    // Hiding and showing again opens a new round: the flags are read afresh, and the next choice
    // counts, bringing the total to 2.
    panel->hidePanel();
    panel->showPanel(false, true, false);
    EXPECT_TRUE(scan->gameObject()->activeSelf());
    EXPECT_FALSE(pindlets->gameObject()->activeSelf());
    panel->onScanPindletsSelect();
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(StartupWidgets, TheConveyorRepeatsItsPicturesAndRestsWhenInactive) {
    auto* belt = engine::GameObject::createRect("Conveyor", canvas->transform());
    auto* itemTemplate = engine::GameObject::createRect("Item", canvas->transform());
    itemTemplate->addComponent<LoginMonumentComponent>()->imageComponent = itemTemplate->addComponent<engine::Image>();
    itemTemplate->setActive(false);
    auto point = [&](const char* name, float x) {
        auto* go = engine::GameObject::createRect(name, canvas->transform());
        go->transform()->setPosition({x, 100, 0});
        return go;
    };
    auto* conveyor = belt->addComponent<ConveyorComponent>();
    conveyor->conveyorObjects = {itemTemplate};
    // One template and two sprites for three pictures, so the third has to start over: picture 2
    // takes sprite 2 % 2 = 0, the circle.
    conveyor->conveyorSprites = {Style::circleSprite(), Style::roundedSprite()};
    conveyor->initialStartingPoint1 = point("P1", 300);
    conveyor->initialStartingPoint2 = point("P2", 200);
    conveyor->startingPoint = point("Start", 100);
    conveyor->endpoint = point("End", 700);
    conveyor->intervalTime = 0.5f;
    // Without startConveyor the clock stays at 0 and no picture is made, however many frames pass.
    harness->step(3);
    EXPECT_EQ(conveyor->timeElapsed(), 0);
    EXPECT_EQ(belt->transform()->childCount(), 0);

    conveyor->startConveyor();
    // The pictures are there as soon as the start call returns, with no frame in between. The
    // check is an ASSERT because the lines below fetch children by index.
    ASSERT_EQ(belt->transform()->childCount(), 3);
    auto picture = [&](int32_t i) {
        return belt->transform()->getChild(i)->gameObject()->getComponent<LoginMonumentComponent>()->imageComponent->sprite;
    };
    EXPECT_EQ(picture(0), Style::circleSprite());
    EXPECT_EQ(picture(1), Style::roundedSprite());
    EXPECT_EQ(picture(2), Style::circleSprite());
    conveyor->stopConveyor();
    // One second is two intervals, enough for a running belt to add pictures. The count of 0 shows
    // that stopping also took away the three already there.
    harness->stepSeconds(1.0);
    EXPECT_EQ(belt->transform()->childCount(), 0);
}

TEST_F(StartupWidgets, TheClocksHourHandTurnsTwentyDegreesASecondAndTheMinuteHandTwelveTimesFaster) {
    struct Case {
        const char* name;
        float degrees;  // after one second, clockwise
    };
    // The cases differ in the object's name alone, so it is the name that selects the speed: 240
    // is 12 * 20, and a hand called "seconds" stays still.
    for (const Case& c : {Case{"hour", 20}, Case{"minutes", 240}, Case{"seconds", 0}}) {
        auto* hand = engine::GameObject::createRect(c.name);
        hand->addComponent<SchoolClock>();
        harness->stepSeconds(1.0, 0.05);
        // The hour hand reads 340, and 360 - 340 gives 20. A hand that has not moved reads 0,
        // which would give 360, so fmod brings it back to 0.
        const float z = hand->transform()->localEulerAngles().z;
        // A clockwise turn of d degrees reads as 360 - d.
        EXPECT_NEAR(std::fmod(360.0f - z, 360.0f), c.degrees, 0.5f) << c.name;
        // Removed at once, so the next case runs with its own hand alone.
        engine::destroyImmediate(hand);
    }
}

TEST_F(StartupWidgets, ATutorialSwipeTurnsOnePageAndNeedsANewHold) {
    auto* tutorialObject = engine::GameObject::createRect("Tutorial", canvas->transform());
    auto* tutorial = tutorialObject->addComponent<TutorialScreenComponent>();
    tutorial->screen1 = engine::GameObject::createRect("S1", tutorialObject->transform());
    tutorial->screen2 = engine::GameObject::createRect("S2", tutorialObject->transform());
    tutorial->screen3 = engine::GameObject::createRect("S3", tutorialObject->transform());
    bool completed = false;
    tutorial->startTutorial([&] { completed = true; });
    EXPECT_TRUE(tutorial->screen1->activeSelf());
    EXPECT_FALSE(tutorial->screen2->activeSelf());

    auto* swipe = tutorialObject->addComponent<TutorialScreenSwipeComponent>();
    swipe->tutorialComponent = tutorial;
    swipe->screenIndex = 1;
    // A positive distance does not turn the page forward; the same distance with a negative sign
    // does.
    swipe->onSwipe(40);
    EXPECT_TRUE(tutorial->screen1->activeSelf());
    swipe->onSwipe(-40);
    EXPECT_TRUE(tutorial->screen2->activeSelf());
    // The index tells the component which page it speaks for. Setting it to 3 makes this swipe the
    // last page's, which runs the completion callback given to startTutorial.
    swipe->screenIndex = 3;
    swipe->onSwipe(-40);
    EXPECT_TRUE(completed);
}

TEST_F(StartupWidgets, ASwipeMarkerCountsAMovingTouchOnlyAfterItsHold) {
    auto* marker = engine::GameObject::createRect("Screen", canvas->transform())->addComponent<SwipeComponent>();
    // A swipe during the first half second is not one.
    harness->drag({100, 600}, {400, 600}, 5, 1.0 / 60);
    EXPECT_FALSE(marker->swiped());
    // 40 frames of 1/60 s are about 0.67 s, past the half second of holding, so the marker has
    // started and the next drag counts.
    harness->step(40, 1.0 / 60);
    ASSERT_TRUE(marker->started());
    harness->drag({400, 600}, {100, 600}, 5, 1.0 / 60);
    EXPECT_TRUE(marker->swiped());
    // Reset clears both flags and also the hold, so a drag straight afterwards is too early again,
    // just like the first one.
    marker->reset();
    EXPECT_FALSE(marker->started());
    EXPECT_FALSE(marker->swiped());
    harness->drag({100, 600}, {400, 600}, 5, 1.0 / 60);
    EXPECT_FALSE(marker->swiped());
}

}  // namespace
}  // namespace startuptest
