/*
 * Checks the order in which a state machine calls awake, start, update and destroy on its states,
 * first by calling the controller's update by hand, then through a scene component driven by
 * frames. The states write each call to a shared journal, and a table in the model tells a state
 * which change to ask for during which call. A test fills the table, runs one update at a time and
 * compares what was written. The journal outlives a single test, so it is cleared in set-up and
 * before each step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestEvents.h"
#include "TestFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

using frameworktest::EnumTestStates;
using frameworktest::flowJournal;
using frameworktest::FSMTestComponent;
using frameworktest::FSMTestController;
using frameworktest::PingEvent;
using TovikLibs::Generic::EventsDispatcher;
using TovikLibs::Generic::NullError;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using StateChanged = FSMTestController::EventStateChanged;

class FSMControllerTest : public testing::Test {
protected:
    void SetUp() override { flowJournal().clear(); }
    // Runs one update and returns what the states did in it.
    std::vector<std::string> frame() {
        flowJournal().clear();
        controller.update();
        return flowJournal();
    }
    // The key is a state with the name of one of its calls. For example {Init, "update"} -> B
    // makes Init ask for B when it is updated. A second entry for the same key replaces the first.
    void change(EnumTestStates state, const std::string& call, EnumTestStates next) {
        controller.model().changes[{state, call}] = next;
    }
    FSMTestController controller;
};

TEST_F(FSMControllerTest, StartsAtTheSecondUpdateAfterAChangeAndUpdatesAfterThat) {
    std::vector<StateChanged> announcements;
    controller.eventsDispatcher()->listenerAdd(EventsDispatcher::Callback<StateChanged>(
        [&](const StateChanged& e) { announcements.push_back(e); }));
    EXPECT_EQ(controller.stateCurrent(), EnumTestStates::Init);

    controller.stateChange(EnumTestStates::Init);
    EXPECT_THAT(flowJournal(), ElementsAre("Init.awake"));
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].stateCurrent, EnumTestStates::Init);
    // The controller reports Init before it has any state, so the first announcement names Init as
    // both current and previous.
    EXPECT_EQ(announcements[0].statePrevious, EnumTestStates::Init);

    change(EnumTestStates::Init, "update", EnumTestStates::B);  // a change from update
    change(EnumTestStates::B, "start", EnumTestStates::C);      // a change inside start
    // A change from outside or from update costs one empty update before start: rows 1 and 4. A
    // change inside start costs none: C wakes in row 5 and starts in row 6. Destroy of the old
    // state comes before awake of the new one, within the same update.
    const std::vector<std::vector<std::string>> expected = {
        {},
        {"Init.start"},
        {"Init.update", "Init.destroy", "B.awake"},
        {},
        {"B.start", "B.destroy", "C.awake"},
        {"C.start"},
        {"C.update"},
        {"C.update"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("update " + std::to_string(i + 1));
        EXPECT_THAT(frame(), ElementsAreArray(expected[i]));
    }
    EXPECT_EQ(controller.stateCurrent(), EnumTestStates::C);
    // Three in all, counting the one from before the loop; the rows that change no state announce
    // nothing.
    ASSERT_EQ(announcements.size(), 3u);
    EXPECT_EQ(announcements[1].stateCurrent, EnumTestStates::B);
    EXPECT_EQ(announcements[1].statePrevious, EnumTestStates::Init);
    EXPECT_EQ(announcements[2].stateCurrent, EnumTestStates::C);
    EXPECT_EQ(announcements[2].statePrevious, EnumTestStates::B);
}

TEST_F(FSMControllerTest, AChangeFromAnEventHandlerAfterAnUpdateIsAccepted) {
    controller.stateChange(EnumTestStates::Init);
    auto events = EventsDispatcher::eventsDispatcherCreate("FlowEvents");
    events->listenerAdd(EventsDispatcher::Callback<PingEvent>(
        [&](const PingEvent&) { controller.stateChange(EnumTestStates::A); }));
    frame();
    // Cleared so that the next check sees just what the dispatch itself caused.
    flowJournal().clear();
    events->dispatch(PingEvent());
    // Both calls happen inside dispatch, before another update runs; after that the usual empty
    // update follows.
    EXPECT_THAT(flowJournal(), ElementsAre("Init.destroy", "A.awake"));
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), ElementsAre("A.start"));
    EXPECT_THAT(frame(), ElementsAre("A.update"));
    EventsDispatcher::eventsDispatcherDestroy(events);
}

TEST_F(FSMControllerTest, AChangeFromTheFirstStatesAwakeOrFirstAnnouncementIsRefused) {
    const std::string refusal =
        "Sate cannot be changed in awake, states can only change on start and update of state class";
    change(EnumTestStates::Init, "awake", EnumTestStates::A);
    try {
        controller.stateChange(EnumTestStates::Init);
        FAIL() << "expected the refusal";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), refusal);
    }
    // The refusal comes after Init woke. A is never woken, so the refused change has no effect on
    // the states.
    EXPECT_THAT(flowJournal(), ElementsAre("Init.awake"));

    // A new controller, because the first was left in the middle of its change by the exception.
    FSMTestController second;
    second.eventsDispatcher()->listenerAdd(EventsDispatcher::Callback<StateChanged>(
        [&](const StateChanged&) { second.stateChange(EnumTestStates::B); }));
    try {
        second.stateChange(EnumTestStates::A);
        FAIL() << "expected the refusal";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), refusal);
    }
    // The state was already set when the announcement went out. The exception from the listener
    // passes through stateChange to the caller and does not undo it.
    EXPECT_EQ(second.stateCurrent(), EnumTestStates::A);
}

TEST_F(FSMControllerTest, AFactoryWithoutAStateLeavesNoneAndRaises) {
    controller.stateChange(EnumTestStates::Init);
    // Two updates take Init past its empty update and its start, so the failing change begins from
    // a running state.
    frame();
    frame();
    flowJournal().clear();
    try {
        controller.stateChange(EnumTestStates::Unknown);
        FAIL() << "expected a null error";
    } catch (const NullError& e) {
        EXPECT_EQ(std::string(e.what()), "State cannot be null!");
    }
    // The old state is destroyed before the missing new one is noticed, and the current value has
    // already moved to Unknown. A failed change is not rolled back.
    EXPECT_THAT(flowJournal(), ElementsAre("Init.destroy"));
    EXPECT_EQ(controller.stateCurrent(), EnumTestStates::Unknown);
    // Nothing left to drive, and nothing breaks.
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(FSMControllerTest, DestroyEndsAnnouncementsButKeepsDrivingTheCurrentState) {
    controller.stateChange(EnumTestStates::Init);
    frame();
    frame();
    controller.stateChange(EnumTestStates::Exiting);
    flowJournal().clear();
    // Destroy calls the current state's destroy and drops the dispatcher, but the controller keeps
    // the state: later updates still start and update it as if newly entered.
    controller.destroy();
    EXPECT_EQ(controller.eventsDispatcher(), nullptr);
    EXPECT_THAT(flowJournal(), ElementsAre("Exiting.destroy"));
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), ElementsAre("Exiting.start"));
    EXPECT_THAT(frame(), ElementsAre("Exiting.update"));
    // A change after destroy has nobody to tell, and still works.
    controller.stateChange(EnumTestStates::A);
    EXPECT_EQ(controller.stateCurrent(), EnumTestStates::A);
}

TEST_F(FSMControllerTest, EnumNamesParseCaseInsensitivelyAndTheEmptyStringIsRefused) {
    struct Case {
        const char* text;
        EnumTestStates expected;
    };
    // Letter case does not matter, and a number in text form is taken as the enum's value, so "2"
    // gives B.
    for (const Case c : {Case{"Exiting", EnumTestStates::Exiting}, Case{"exiting", EnumTestStates::Exiting},
                         Case{"B", EnumTestStates::B}, Case{"b", EnumTestStates::B}, Case{"2", EnumTestStates::B}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FSMTestController::_parseEnum(c.text), c.expected);
    }
    try {
        FSMTestController::_parseEnum("");
        FAIL() << "expected a null error";
    } catch (const NullError& e) {
        EXPECT_EQ(std::string(e.what()), "Enum string is null");
    }
    // An unknown name raises a different error type than the empty string, so a caller can tell
    // the two apart.
    EXPECT_THROW(FSMTestController::_parseEnum("Nowhere"), std::invalid_argument);
    EXPECT_EQ(TovikLibs::Generic::enumName(EnumTestStates::Exiting), "Exiting");
    // A value without a name is printed as its number instead of failing.
    EXPECT_EQ(TovikLibs::Generic::enumName(static_cast<EnumTestStates>(42)), "42");
}

TEST_F(FSMControllerTest, TheControllersDispatcherIsNamedAfterItsClass) {
    EXPECT_EQ(controller.eventsDispatcher()->name(), "[FSMTestController]EventsDispatcher");
}

// ---- the flow's scene component, driven by the frame loop ----

class FSMComponentTest : public testing::Test {
protected:
    void SetUp() override {
        flowJournal().clear();
        // The scene is given as a function that builds it, so each load creates a new object and a
        // new component.
        engine::SceneManager::registerScene("Test_Framework_Flow", [] {
            engine::GameObject::create("Flow")->addComponent<FSMTestComponent>();
        });
        engine::SceneManager::registerScene("Test_Framework_NoFlow", [] { engine::GameObject::create("Empty"); });
    }
    // The frame counterpart of frame(): clears the journal, runs one harness step and returns what
    // the states wrote.
    std::vector<std::string> step() {
        flowJournal().clear();
        harness.step();
        return flowJournal();
    }
    FSMTestComponent* component() const { return harness.findComponent<FSMTestComponent>("Flow"); }
    engine::testing::Harness harness;
};

TEST_F(FSMComponentTest, RecordsTheFlowFrameByFrame) {
    ASSERT_TRUE(harness.loadScene("Test_Framework_Flow"));
    FSMTestComponent* flow = component();
    ASSERT_NE(flow, nullptr);
    // Read before a frame has run: the state is already Init although no state has woken.
    EXPECT_EQ(flow->currentState(), EnumTestStates::Init);
    // The table is filled before the first step, since the flow begins moving with it.
    auto& model = flow->controller().model();
    model.changes[{EnumTestStates::Init, "update"}] = EnumTestStates::A;
    model.changes[{EnumTestStates::A, "start"}] = EnumTestStates::Exiting;

    const std::vector<std::vector<std::string>> expected = {
        {"Init.awake"},                                    // first frame: the first change, then counting
        {"Init.start"},
        {"Init.update", "Init.destroy", "A.awake"},
        {},
        {"A.start", "A.destroy", "Exiting.awake", "Exiting.destroy"},  // destroy() from the announcement
        {"Exiting.start"},                                 // still reached after destroy()
        {"Exiting.update"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_THAT(step(), ElementsAreArray(expected[i]));
    }
    EXPECT_THAT(flow->announced, ElementsAre(EnumTestStates::Init, EnumTestStates::A, EnumTestStates::Exiting));
    EXPECT_EQ(flow->currentState(), EnumTestStates::Exiting);
    // This is the beginning of the refusal text, so its absence from the log shows that no change
    // in the flow was turned down.
    EXPECT_FALSE(harness.logContains("Sate cannot"));
}

TEST_F(FSMComponentTest, TheFlowsComponentIsTheScenesOneSingleton) {
    ASSERT_TRUE(harness.loadScene("Test_Framework_Flow"));
    // Addresses are compared: the lookup must give the very component in the scene, not another of
    // the same type.
    EXPECT_EQ(&FSMTestComponent::instance(), component());

    // A second component of the same flow is refused when it is created.
    engine::GameObject::create("Flow2")->addComponent<FSMTestComponent>();
    // The refusal shows in the log; no exception reaches the code that adds the component.
    EXPECT_TRUE(harness.logContains("Multple standard singletons of type [BaseFSMControllerCompSingletonStandard<"));

    // After a scene load, the new scene's component is found, not the destroyed one.
    ASSERT_TRUE(harness.loadScene("Test_Framework_NoFlow"));
    try {
        // The scene now has no such component, so the lookup must throw and not hand back the one
        // that went with the old scene.
        FSMTestComponent::instance();
        FAIL() << "expected the lookup to fail";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), testing::StartsWith(
                                  "Cannot find standard singleton in scene of type [BaseFSMControllerCompSingletonStandard<"));
    }
    // Loading the flow scene again makes a new component, and the lookup has to follow to it even
    // after having failed.
    ASSERT_TRUE(harness.loadScene("Test_Framework_Flow"));
    EXPECT_EQ(&FSMTestComponent::instance(), component());
}

}  // namespace
