// The journey's screen services: banners, the selected word, the lightning-bolt prompt, the help
// pop-up, the text-language flip, the difficulty shortcuts, the task banner area and the custom
// lessons.

#include <algorithm>
#include <cmath>

#include "app/flows/journey/FilterDifficultyOverlayManager.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/SmallWidgets.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "server/Classes.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

using clienttest::Fault;
using clienttest::Service;

// The tests share two helpers that work as a pair: checkBanners makes the loaded journey choose
// its banner again, and shownBanner then reads the outcome from the active flags of the model's
// banner slots. Both read the model of the scene that is loaded at that moment, so a scene has to
// be loaded first.
class JourneyServicesTest : public JourneyFlowTest {
protected:
    // Gives the one active banner. The result is null when no slot is active and also when two or
    // more are, so a test that asserts non-null has shown that exactly one banner is up. Empty
    // slots are skipped.
    engine::GameObject* shownBanner() {
        engine::GameObject* shown = nullptr;
        for (auto& slot : model().categoryBanners) {
            if (slot && slot->activeSelf()) {
                if (shown) return nullptr;
                shown = slot.get();
            }
        }
        return shown;
    }
    // Raises the ready flag and gives the journey two steps to act on it. The flag has to be down
    // again afterwards: that shows the check was really taken up, and that a banner read next is
    // not left over from before.
    void checkBanners() {
        model().userAssignmentComponent()->setIsBannerCheckReady(true);
        harness->step(2);
        EXPECT_FALSE(model().userAssignmentComponent()->isBannerCheckReady());
    }
};

// The match is by part of the name, so one text can show several banners at once. The names are
// collected in slot order and compared as a list, which pins the order as well as the set.
TEST_F(JourneyServicesTest, ShowCorrectBannerShowsEveryNameThatContainsTheText) {
    loadJourney();
    auto& banners = model().categoryBanners;
    controller().onShowCorrectBanner("Tasks", banners);
    std::vector<std::string> shown;
    for (auto& slot : banners) {
        if (slot->activeSelf()) shown.push_back(slot->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Banner No Tasks", "Banner Tasks Scroll View", "Banner All Tasks Complete"}));
    // The three banners shown by the first call have to go dark here, so the call hides what does
    // not match as well as showing what does.
    controller().onShowCorrectBanner("nothing like it", banners);
    for (auto& slot : banners) EXPECT_FALSE(slot->activeSelf()) << slot->name;
}

TEST_F(JourneyServicesTest, BannerChoiceFollowsTasksInstitutionAndProgress) {
    auto& institution = UserDataManager::instance().userData()->userInstitution;
    struct Case {
        std::string institutionType;
        const char* banner;
    };
    // No open tasks for any of these learners: a member of an institution is told so; everybody
    // else has all (none) done.
    for (const Case& c : {Case{"EDUCATION", "Banner No Tasks"}, Case{"WORKPLACE", "Banner No Tasks"},
                          Case{"", "Banner All Tasks Complete"}}) {
        // Set before the load, so that the journey sees this institution type from its first step.
        // Each round loads the scene afresh.
        institution->institutionType = c.institutionType;
        loadJourney();
        checkBanners();
        ASSERT_NE(shownBanner(), nullptr) << c.banner;
        EXPECT_EQ(shownBanner()->name, c.banner);
        // The count label may be absent from the model; that counts as zero tasks here.
        EXPECT_EQ(model().topBubbleTaskCount ? model().topBubbleTaskCount->text() : "0", "0");
    }
    // The all-done banner's preset carries the praise header.
    auto labels = model().preSetBannerButton[3]->getComponentsInChildren<TextComponent>(true);
    // An assert rather than an expectation, because the next line indexes the list and must not
    // run on an empty one.
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "Well Done!");
}

TEST_F(JourneyServicesTest, TheWelcomeKeepsTheLearnersNameThroughATextFlip) {
    // Two wordings of the test's own, each holding the name's place, so that the flip shows.
    DataDefsManager::instance().stringDefs->categorySummaryMessage = "Welcome back {USERNAME}.";
    // Both wordings must be in place before the load. The flip goes from the first to this one and
    // back, and the name has to be filled in anew each time: a flip that copied the raw text would
    // show {USERNAME}.
    DataDefsManager::instance().stringDefs->categorySummaryMessageUnlocalised = "Hello again {USERNAME}.";
    loadJourney();
    EXPECT_EQ(model().banner1Desc->text(), "Welcome back Ana.");
    flow()->onSourceTranslate();
    EXPECT_EQ(model().banner1Desc->text(), "Hello again Ana.");
    flow()->onSourceTranslate();
    EXPECT_EQ(model().banner1Desc->text(), "Welcome back Ana.");
}

TEST_F(JourneyServicesTest, FlippingTheTextLanguageTwiceRestoresEveryTile) {
    loadJourney();
    // The titles are kept as found, so the last check compares with the real starting state. The
    // English titles in between show that the first flip did change the tiles, without which the
    // round trip would prove nothing.
    auto before = titles(tilesUnder(model().lessonContentEducation.get()));
    flow()->onSourceTranslate();
    EXPECT_EQ(titles(tilesUnder(model().lessonContentEducation.get())),
              (std::vector<std::string>{"Food and drink", "Travel", "Nature"}));
    flow()->onSourceTranslate();
    EXPECT_EQ(titles(tilesUnder(model().lessonContentEducation.get())), before);
}

TEST_F(JourneyServicesTest, SelectedWordAndLightningBoltPrompt) {
    loadJourney();
    auto& users = UserDataManager::instance();
    controller().forceSetSelectedScarouselItem("ENG_FRE_tea");
    EXPECT_EQ(users.selectedWordID().value_or(""), "ENG_FRE_tea");
    // An empty id clears the selection: the stored value becomes absent rather than an empty
    // string. That is why the next check asks has_value, as value_or("") could not tell the two
    // apart.
    controller().forceSetSelectedScarouselItem("");
    EXPECT_FALSE(users.selectedWordID().has_value());

    // The id under which the learner's profile remembers the prompt.
    const std::string prompt = "lightningBoltButtonPrompt1";
    controller().showLBPrompt();
    EXPECT_FALSE(users.isTutorialComplete(prompt)) << "only after the list was opened more than once";
    // The count is set by hand in place of opening the list twice. The same call that did nothing
    // above now marks the prompt as complete.
    users.categoryScreenCount = 2;
    controller().showLBPrompt();
    EXPECT_TRUE(users.isTutorialComplete(prompt));
}

TEST_F(JourneyServicesTest, TheHelpPopUpClosesOnlyOnItsFirstButton) {
    loadJourney();
    flow()->onHelp();
    ASSERT_TRUE(flow()->_popUp);
    auto* dialog = flow()->_popUp->getComponent<PopUpDialogControllerStandard>();
    EXPECT_EQ(dialog->uiHeaderText->text(), "Which Level Am I?");
    // The press goes straight to the flow's handler with a button value other than the one that
    // closes, and the pop-up must survive it. The OK below goes through the dialog itself, which
    // also covers the link from dialog to flow.
    flow()->_onPopUpButtonPress(PopUpDialogControllerStandard::PressEvent(static_cast<PopUpStandardButtons>(3)));
    EXPECT_TRUE(flow()->_popUp);
    // The flow lets go of its pop-up during this call, so the raw dialog pointer is not used after
    // it.
    dialog->onOK();
    EXPECT_FALSE(flow()->_popUp);
}

TEST_F(JourneyServicesTest, DifficultyShortcutsColourTheChosenButtonAndTurnTheOtherArrows) {
    loadJourney();
    // Three group headers with an arrow each, and three shortcut buttons.
    auto headerTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/Layout/Category Header");
    std::vector<engine::Ref<engine::GameObject>> headers;
    // The headers are made without a parent, so only the references in this list and in the
    // model's copy name them. The list stays in use below, as arrowAngle reads it by index.
    for (int i = 0; i < 3; ++i) headers.emplace_back(engine::instantiate(headerTemplate.get(), nullptr, false));
    model().headers = headers;
    auto* shortcuts = engine::GameObject::createRect("Shortcuts")->addComponent<FilterDifficultyOverlayManager>();
    for (int i = 0; i < 3; ++i) {
        auto* button = engine::GameObject::createRect("Shortcut")->addComponent<engine::Button>();
        // The image sits on the button's own object because colourOf looks for it there.
        button->gameObject()->addComponent<engine::Image>();
        shortcuts->categoryShortCutButton.emplace_back(button);
    }
    // Flow and model each hold a pointer to the shortcuts. Both are given the same object, so that
    // whichever one the code goes through, it reaches these three buttons.
    flow()->filterDifficultyOverlayManager = shortcuts;
    model().filterDifficultyOverlayManager = shortcuts;
    // Relies on the header template having a child named Arrow; the result of find is used without
    // a null check.
    auto arrowAngle = [&](int i) { return headers[i]->transform()->find("Arrow")->localEulerAngles().z; };
    auto colourOf = [&](int i) { return shortcuts->categoryShortCutButton[i]->gameObject()->getComponent<engine::Image>()->color; };

    // The group named in the text picks index 1. Its arrow stays at 0 while the other two turn by
    // half a circle, leaving the arrows at 180, 0 and 180 for the next press.
    flow()->onNewFilterButtonPress("Show Intermediate");
    EXPECT_EQ(colourOf(1), shortcuts->_activeButton);
    EXPECT_EQ(colourOf(0), shortcuts->_deactiveButton);
    EXPECT_NEAR(arrowAngle(1), 0, 0.01);
    EXPECT_NEAR(arrowAngle(0), 180, 0.01);
    EXPECT_NEAR(arrowAngle(2), 180, 0.01);

    // No group named: Beginner is chosen and every header's arrow turns.
    flow()->onNewFilterButtonPress("none");
    EXPECT_EQ(colourOf(0), shortcuts->_activeButton);
    // The arrows start this press at 180, 0 and 180, and each turns by a half. The first therefore
    // ends at a full circle, which may read as 0 or as 360; adding 360 and taking the remainder
    // brings both to 0.
    EXPECT_NEAR(std::fmod(arrowAngle(0) + 360.0f, 360.0f), 0, 0.01);
    EXPECT_NEAR(arrowAngle(1), 180, 0.01);
}

TEST_F(JourneyServicesTest, CustomLessonsWithoutAnyShowTheirNotice) {
    // Chosen before the scene loads: with a category already selected the flow goes on to the
    // lesson list by itself, which the next wait relies on.
    UserDataManager::instance().selectedCategoryID = "CUSTOM";
    ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::LessonSelect; }));
    // A second wait, because the lesson list can be reached before the server's answer is in and
    // the notice has its text.
    ASSERT_TRUE(driveUntil([&] {
        return model().lessonDownloadBlocker->headerText->text() == "You have no custom lessons.";
    }));
    EXPECT_TRUE(model().lessonDownloadBlocker->gameObject()->activeSelf());
    // Exactly one request: finding no lessons must not make the journey ask again.
    EXPECT_EQ(server->recorder().requestsTo(path(Service::Content, "get-user-custom-lessons")).size(), 1u);
    EXPECT_TRUE(tilesUnder(model().lessonSelectContents.get()).empty());
}

TEST_F(JourneyServicesTest, CustomLessonsOfflineFailedAndUnreadableRepliesShowTheirTexts) {
    // Each row pairs a way for the download to go wrong with the header the learner reads. No
    // reply at all means offline; an error status means failure. The last two have status 200, so
    // only their bodies give them away: one is not JSON, the other is JSON but a list.
    struct Case {
        Fault fault;
        const char* header;
    };
    // A reply that is not a lesson map counts as a failed download, not as one still running.
    for (const Case& c : {Case{Fault::empty(), "You're offline"}, Case{Fault::error(500), "Oops..."},
                          Case{Fault::error(200, "<html>busy</html>"), "Oops..."},
                          Case{Fault::error(200, "[1, 2]"), "Oops..."}}) {
        UserDataManager::instance().selectedCategoryID = "CUSTOM";
        // The fault applies to the next request on this path, so it has to be set before the load
        // that sends that request.
        server->faults().setNext(path(Service::Content, "get-user-custom-lessons"), c.fault);
        ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
        ASSERT_TRUE(driveUntil([&] {
            // The order of the conditions matters: the flow may not exist yet while the scene
            // loads, and the notice is read only once the lesson list is up.
            return flow() && flow()->currentState() == States::LessonSelect &&
                   model().lessonDownloadBlocker->headerText->text() == c.header;
        })) << c.header;
    }
}

// Taps the task banner at that place as a learner would, dragging the row sideways to it first. The
// banners share one name, so the tap goes to the banner's own rectangle rather than to a path.
void tapBanner(engine::testing::Harness& harness, FSMLearningJourneyModel& model, size_t index) {
    // A failed assert in this function returns from the function alone, and the calling test
    // carries on. Callers therefore check afterwards that the expected scene was reached.
    ASSERT_LT(index, model.taskBanners.size());
    engine::GameObject* banner = model.taskBanners[index].get();
    auto* row = banner->getComponentInParent<engine::ScrollRect>();
    ASSERT_NE(row, nullptr);
    const engine::Rect view = engine::UiSystem::screenBounds(row->viewport.get());
    const engine::Vector2 middle = view.center();
    // Measured anew at each call, as the banner moves with the row.
    auto centre = [&] { return engine::UiSystem::screenBounds(banner->rectTransform()).center(); };
    // Drags until the banner's centre is within a quarter of the view from the middle, eight times
    // at most so that a row that does not move cannot hang the test. With a view 400 wide and a
    // banner 450 to the right, three drags of about 133 leave it 50 away, which is under the limit
    // of 100.
    for (int32_t drags = 0; drags < 8 && std::fabs(centre().x - middle.x) > view.width / 4; ++drags) {
        // A third of the view at most, so a drag that starts in the middle also ends inside the
        // view. Subtracting the distance below moves the pointer against it: a banner on the right
        // is pulled to the left.
        const float away = std::clamp(centre().x - middle.x, -view.width / 3, view.width / 3);
        harness.drag(middle, {middle.x - away, middle.y});
        harness.step(30);
    }
    // A wider limit than the loop's, because the first and last banners may not reach the middle
    // once the row is at its end. Within half the view the centre is still visible, so the tap can
    // land on it.
    ASSERT_LT(std::fabs(centre().x - middle.x), view.width / 2) << index;
    harness.tap(centre());
}

// One round of the test below: the banner's place in the row, the scene its tap must open, and the
// selections the tap must leave in the user data.
struct BannerCase {
    size_t banner;
    const char* scene;
    int32_t assessmentIndex;  // -1: not an assessment
    const char* categoryID;
    const char* lessonID;
};

TEST_F(JourneyServicesTest, AStudentsTasksFromTheServerShowAsBannersThatOpenThem) {
    // A learner of the sample class, whose tasks the journey fetches itself: the class's assessment
    // and its two homework lessons.
    const clienttest::Account sam = account("sam@example.com", "Sam");
    // The class is joined in the server's database before the sign-in, so the tasks are there by
    // the time the journey asks for them.
    ASSERT_TRUE(quorvia::server::Classes(server->database()).join("QV-DEMO", sam.id, "Sam", "Lee", 1700000000).has_value());
    signIn(sam);
    // Taken after the sign-in, so that the edits below go to this learner's profile.
    auto& profile = UserDataManager::instance().userData()->userProfile;
    profile->isStudent = true;
    // As the class's join gives it; a student with no content sets is set assessments only.
    profile->contentSetsAssigned = {"MFL"};
    profile->firstName = "Sam";
    profile->selectedLanguage->learningJourneyLanguage->sourceLanguage = "ENG";
    profile->selectedLanguage->learningJourneyLanguage->targetLanguage = "FRE";

    loadJourney();
    // The tasks come from the server some steps after the load, so the test waits for the banners
    // before it looks at them. The two steps that follow leave time for the choice of banner.
    ASSERT_TRUE(driveUntil([&] { return model().taskBanners.size() == 3; }));
    harness->step(2);
    ASSERT_NE(shownBanner(), nullptr);
    EXPECT_EQ(shownBanner()->name, "Banner Tasks Scroll View");
    EXPECT_EQ(model().userAssignmentComponent()->assignmentCount(), 3);
    auto* assessment = model().taskBanners[0]->getComponent<BannerTaskType>();
    auto* lesson = model().taskBanners[1]->getComponent<BannerTaskType>();
    ASSERT_TRUE(assessment && lesson);
    // A test for "starts with": searching backwards from position 0 can match only at 0. The line
    // break in the text shows that the task's name has the first line to itself.
    EXPECT_EQ(assessment->_taskBody->text().rfind("Food check\n", 0), 0u) << assessment->_taskBody->text();
    // Both lines of the body fit in the banner.
    EXPECT_LE(assessment->_taskBody->preferredHeight(), assessment->_taskBody->rectTransform()->rect().height);
    EXPECT_FALSE(assessment->_taskHeader->text().empty());
    EXPECT_FALSE(lesson->_taskHeader->text().empty());
    EXPECT_NE(assessment->_taskHeader->text(), lesson->_taskHeader->text());
    for (auto& banner : model().taskBanners) EXPECT_TRUE(banner->activeInHierarchy());
    // The homework list behind the banners is not drawn over the journey.
    for (const auto& row : model().userAssignmentComponent()->homeworkOptItemComp()) {
        // The rows may exist, and may even be active themselves; what counts is that they or a
        // parent are switched off, so that nothing is drawn.
        EXPECT_FALSE(row->gameObject()->activeInHierarchy());
    }

    // Each banner opens its task: the class's assessment, then the lessons of the two homework tasks,
    // whose words are on the device.
    for (const BannerCase& c : {BannerCase{0, "Scene_Assessment", 0, "", ""},
                                BannerCase{1, "Scene_Lesson", -1, "FOOD", "FOOD_1"},
                                BannerCase{2, "Scene_Lesson", -1, "TRAVEL", "TRAVEL_1"}}) {
        UserDataManager& store = UserDataManager::instance();
        // Cleared in each round, so that a value found after the tap comes from that tap. Without
        // this the index 0 left by the assessment round would still be there in the lesson rounds,
        // which expect -1.
        store.selectedAssessmentIndex = -1;
        store.selectedCategoryID.reset();
        store.selectedLessonID.reset();
        // The tap of the round before left the journey, so the scene and its banners are built
        // again.
        loadJourney();
        ASSERT_TRUE(driveUntil([&] { return model().taskBanners.size() == 3; }));
        harness->step(2);
        tapBanner(*harness, model(), c.banner);
        ASSERT_TRUE(driveUntilScene(c.scene)) << c.banner;
        EXPECT_EQ(store.selectedAssessmentIndex, c.assessmentIndex) << c.banner;
        EXPECT_EQ(store.selectedCategoryID.value_or(""), c.categoryID) << c.banner;
        EXPECT_EQ(store.selectedLessonID.value_or(""), c.lessonID) << c.banner;
    }
}

TEST_F(JourneyServicesTest, TheTaskBannerRowKeepsTheMarginsAndTheMouseDragsItFromAnywhereOnIt) {
    UserDataManager::instance().userData()->userProfile->contentSetsAssigned = {"MFL"};
    loadJourney();
    // Hands the component a reply as text, without a server. One open assessment and two open
    // lessons make the three banners expected below; checkBanners must follow for them to be
    // shown.
    model().userAssignmentComponent()->onGetAssignments(R"({
      "assessmentData": {"isValidBundle": true, "assessments": [{"completed": false, "assessment": {"name": "Reading check"}}]},
      "assignmentData": {"data": [
        {"assignmentType": "1_LESSON", "categoryID": "FOOD", "lessonID": "FOOD_1", "isComplete": false, "isActive": true},
        {"assignmentType": "1_LESSON", "categoryID": "TRAVEL", "lessonID": "TRAVEL_2", "isComplete": false, "isActive": true}]}
    })");
    checkBanners();
    ASSERT_EQ(model().taskBanners.size(), 3u);
    harness->step(30);
    auto* row = model().taskBanners[0]->getComponentInParent<engine::ScrollRect>();
    ASSERT_NE(row, nullptr);
    auto bounds = [](engine::GameObject* object) { return engine::UiSystem::screenBounds(object->rectTransform()); };

    // The row stands where the journey's cards stand, the first banner at their left edge.
    const engine::Rect card = bounds(harness->find("UICanvas/Screens/CategoryScreen/Body/CategoryScrollView/Content/ProfileCard"));
    const engine::Rect view = engine::UiSystem::screenBounds(row->viewport.get());
    EXPECT_NEAR(view.x, card.x, 0.5f);
    EXPECT_NEAR(view.x + view.width, card.x + card.width, 0.5f);
    EXPECT_NEAR(bounds(model().taskBanners[0].get()).x, card.x, 0.5f);

    // Pressed on a banner or on the gap between two, moved 300 pixels to the left in one move and held
    // there: the row follows the whole way; released, it has opened no task.
    const engine::Rect first = bounds(model().taskBanners[0].get()), second = bounds(model().taskBanners[1].get());
    const engine::Vector2 onBanner = first.center();
    // Halfway between the right edge of the first banner and the left edge of the second: for a
    // first banner from 20 to 320 and a second from 340, that is 330.
    const engine::Vector2 onGap{(first.x + first.width + second.x) / 2, first.center().y};
    // The gap must be wide enough for its middle to lie clearly on neither banner; otherwise the
    // second round would only repeat the first.
    ASSERT_GT(second.x - (first.x + first.width), 4);
    for (const engine::Vector2 from : {onBanner, onGap}) {
        // Back to the start, so that both rounds have the same way to go and the points measured
        // above still lie on the banner and on the gap.
        row->setHorizontalNormalizedPosition(0);
        harness->step();
        const float start = row->content->anchoredPosition.x;
        engine::Input::injectPointerMove(from);
        engine::Input::injectPointerButton(0, true, from);
        // Press and move are handled in separate steps, so the row sees the button go down at the
        // starting point before the pointer jumps.
        harness->step();
        engine::Input::injectPointerMove({from.x - 300, from.y});
        harness->step();
        // The full 300 pixels within 1: none of the way may be lost to the distance that tells a
        // drag from a click.
        EXPECT_NEAR(row->content->anchoredPosition.x, start - 300, 1) << from.x;
        engine::Input::injectPointerButton(0, false, {from.x - 300, from.y});
        harness->step(30);
        // The row may glide on to the left after the release, so this is a bound rather than an
        // exact place. It must not spring back.
        EXPECT_LE(row->content->anchoredPosition.x, start - 300) << from.x;
        // The press began on a banner in the first round; the scene is unchanged only if the
        // release after a drag does not count as a tap.
        EXPECT_EQ(activeScene(), "Scene_LearningJourney");
    }

    // The wheel over the row, on a banner or between two, scrolls the journey down, not the row sideways.
    auto* journey = model().categoryScrollRect.get();
    ASSERT_NE(journey, nullptr);
    // The drags above left the row moved to the left, while both points were measured with it at
    // its start.
    row->setHorizontalNormalizedPosition(0);
    harness->step();
    for (const engine::Vector2 at : {onBanner, onGap}) {
        journey->setVerticalNormalizedPosition(1);
        harness->step();
        const float journeyStart = journey->content->anchoredPosition.y;
        const float rowStart = row->content->anchoredPosition.x;
        engine::Input::injectPointerMove(at);
        engine::Input::injectWheel({0, -1});
        harness->step();
        // The content moves up as the list scrolls down, and y runs up, so its position grows. The
        // row's own position must stay put in the same step.
        EXPECT_GT(journey->content->anchoredPosition.y, journeyStart + 10) << at.x;
        EXPECT_NEAR(row->content->anchoredPosition.x, rowStart, 0.5f) << at.x;
    }
}

TEST_F(JourneyServicesTest, TheWheelAndAMouseDragInTheJourneysMarginScrollIt) {
    loadJourney();
    harness->step(30);
    auto* journey = model().categoryScrollRect.get();
    ASSERT_NE(journey, nullptr);
    const engine::Rect card = engine::UiSystem::screenBounds(
        harness->find("UICanvas/Screens/CategoryScreen/Body/CategoryScrollView/Content/ProfileCard")->rectTransform());
    // Beside the first card, in the margin no card covers.
    const engine::Vector2 margin{card.x / 2, card.center().y};
    ASSERT_GT(card.x, 8);

    journey->setVerticalNormalizedPosition(1);
    harness->step();
    float start = journey->content->anchoredPosition.y;
    engine::Input::injectPointerMove(margin);
    engine::Input::injectWheel({0, -1});
    harness->step();
    EXPECT_GT(journey->content->anchoredPosition.y, start + 10);

    // The wheel has moved the list, so it goes back to the top and the starting position is read
    // again before the drag is measured.
    journey->setVerticalNormalizedPosition(1);
    harness->step();
    start = journey->content->anchoredPosition.y;
    // Pressed in the margin and moved up by 200 pixels (y runs up): the list follows the whole way.
    engine::Input::injectPointerButton(0, true, margin);
    harness->step();
    engine::Input::injectPointerMove({margin.x, margin.y + 200});
    harness->step();
    EXPECT_NEAR(journey->content->anchoredPosition.y, start + 200, 1);
    // Ends the drag, so that the test does not finish with the button still held down.
    engine::Input::injectPointerButton(0, false, {margin.x, margin.y + 200});
    harness->step();
}

TEST_F(JourneyServicesTest, TaskBannersNameAndOpenTheOpenTasksPastTheFinishedOnes) {
    // A learner set content as well as assessments.
    UserDataManager::instance().userData()->userProfile->contentSetsAssigned = {"MFL"};
    loadJourney();
    // A finished assessment and a finished lesson come before the open ones in the list.
    model().userAssignmentComponent()->onGetAssignments(R"({
      "assessmentData": {"isValidBundle": true, "assessments": [
        {"completed": true, "assessment": {"name": "Done check"}},
        {"completed": false, "assessment": {"name": "Reading check"}}]},
      "assignmentData": {"data": [
        {"assignmentType": "1_LESSON", "categoryID": "FOOD", "lessonID": "FOOD_1", "isComplete": true, "isActive": true},
        {"assignmentType": "1_LESSON", "categoryID": "TRAVEL", "lessonID": "TRAVEL_2", "isComplete": false, "isActive": true}]}
    })");
    checkBanners();
    // Four tasks came in and two are finished, so two banners remain: the second assessment, then
    // the second lesson.
    ASSERT_EQ(model().taskBanners.size(), 2u);
    auto* assessment = model().taskBanners[0]->getComponent<BannerTaskType>();
    ASSERT_NE(assessment, nullptr);
    EXPECT_EQ(assessment->_taskBody->text().rfind("Reading check\n", 0), 0u) << assessment->_taskBody->text();

    tapBanner(*harness, model(), 1);
    ASSERT_TRUE(driveUntilScene("Scene_Lesson"));
    EXPECT_EQ(UserDataManager::instance().selectedCategoryID.value_or(""), "TRAVEL");
    EXPECT_EQ(UserDataManager::instance().selectedLessonID.value_or(""), "TRAVEL_2");

    // The tap above opened the lesson, so the journey is loaded again. This reply has no
    // assignmentData at all, which must leave the assessment's banner unaffected.
    loadJourney();
    model().userAssignmentComponent()->onGetAssignments(R"({
      "assessmentData": {"isValidBundle": true, "assessments": [
        {"completed": true, "assessment": {"name": "Done check"}},
        {"completed": false, "assessment": {"name": "Reading check"}}]}
    })");
    checkBanners();
    ASSERT_EQ(model().taskBanners.size(), 1u);
    tapBanner(*harness, model(), 0);
    ASSERT_TRUE(driveUntilScene("Scene_Assessment"));
    // The index counts the whole list of the reply, finished assessments included. The only banner
    // stands at place 0, yet its assessment is at 1, so passing on the banner's place would open
    // the finished one.
    EXPECT_EQ(UserDataManager::instance().selectedAssessmentIndex, 1);
}

TEST_F(JourneyServicesTest, ASecondBuildOfTheTaskBannersReplacesTheFirst) {
    loadJourney();
    model().userAssignmentComponent()->onGetAssignments(R"({
      "assessmentData": {"isValidBundle": true, "assessments": [{"completed": false, "assessment": {"name": "Reading check"}}]},
      "assignmentData": {"data": [{"assignmentType": "2_LESSONS", "categoryID": "FOOD", "isComplete": false, "isActive": true}]}
    })");
    // The expected number is the component's own count; the check for at least one keeps the
    // comparisons below from passing on an empty row.
    const int32_t tasks = model().userAssignmentComponent()->assignmentCount();
    ASSERT_GE(tasks, 1);
    auto rows = [&] {
        ASSERT_FALSE(model().taskBanners.empty());
        engine::Transform* content = model().taskBanners.front()->transform()->parent();
        int32_t live = 0;
        // Banners of an earlier build may still hang under the row after being destroyed, so only
        // the living ones count. If a second build added to the first, the number here would be
        // twice the number of tasks.
        for (engine::Transform* child : content->children()) live += child->gameObject()->isDestroyed() ? 0 : 1;
        EXPECT_EQ(live, tasks);
        EXPECT_EQ(static_cast<int32_t>(model().taskBanners.size()), tasks);
    };
    checkBanners();
    rows();
    // No new reply comes in between: the same tasks are built a second time, and both the row and
    // the model's list must keep their size.
    checkBanners();
    rows();
}

}  // namespace
}  // namespace journeytest
