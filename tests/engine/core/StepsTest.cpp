/*
 * Checks when coroutine steps and delayed calls run and what ends them. The tests start work on a
 * component, advance the harness by frames or seconds, and compare the shared journal or a counter
 * with what should have happened by then. A step runs at once up to its first wait and then
 * continues from inside the harness's frames, so a read between two calls shows how far it got. An
 * Unwind object in a step's body adds an entry when the coroutine's locals are destroyed, which
 * tells a stopped step from one that is merely waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using engine::Step;
using enginetest::journal;
using testing::ElementsAre;

namespace {

// Notes its progress into the journal; its destructor shows that a stopped step still unwinds.
struct Unwind {
    ~Unwind() { journal().push_back("unwound"); }
};

// The guard lives in the coroutine's own frame, so its entry comes last whether the loop finishes
// or the suspended coroutine is destroyed. A full run of countFrames(2) writes frame 1, frame 2,
// unwound.
Step countFrames(int frames) {
    Unwind guard;
    for (int i = 1; i <= frames; ++i) {
        co_await engine::nextFrame();
        journal().push_back("frame " + std::to_string(i));
    }
}

class Steps : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        owner = GameObject::create("Owner")->addComponent<engine::Component>();
    }
    engine::testing::Harness harness;
    engine::Component* owner = nullptr;
};

TEST_F(Steps, RunToFirstWaitInsideStartThenOncePerFrame) {
    auto handle = owner->startStep([]() -> Step {
        journal().push_back("began");
        co_await engine::nextFrame();
        journal().push_back("resumed");
    }());
    EXPECT_THAT(journal(), ElementsAre("began"));
    EXPECT_TRUE(handle.isRunning());
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("began", "resumed"));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Steps, StoppedStepsNeverResumeButUnwind) {
    struct Case {
        const char* name;
        std::function<void(engine::Component*, const engine::StepHandle&)> stop;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> stoppedAtOnce{"frame 1", "unwound"};
    const Case cases[] = {
        {"deactivation", [](engine::Component* c, const engine::StepHandle&) { c->gameObject()->setActive(false); },
         stoppedAtOnce},
        {"destroyImmediate", [](engine::Component* c, const engine::StepHandle&) { engine::destroyImmediate(c); },
         stoppedAtOnce},
        // A deferred destroy lands at the end of the next frame, after that frame's resumption.
        {"destroy", [](engine::Component* c, const engine::StepHandle&) { engine::destroy(c->gameObject()); },
         {"frame 1", "frame 2", "unwound"}},
        {"stopStep", [](engine::Component* c, const engine::StepHandle& h) { c->stopStep(h); }, stoppedAtOnce},
        {"stopAllSteps", [](engine::Component* c, const engine::StepHandle&) { c->stopAllSteps(); }, stoppedAtOnce},
    };
    for (const auto& c : cases) {
        // Each case gets a reset runtime and a component of its own, so a leftover step cannot
        // write into the next case's journal.
        engine::Runtime::reset();
        journal().clear();
        auto* component = GameObject::create("Owner")->addComponent<engine::Component>();
        auto handle = component->startStep(countFrames(10));
        harness.step();
        c.stop(component, handle);
        // A step that survived would write frame 2 to frame 4 here.
        harness.step(3);
        EXPECT_EQ(journal(), c.expected) << c.name;
        EXPECT_FALSE(handle.isRunning()) << c.name;
    }
}

TEST_F(Steps, ReactivatedObjectDoesNotRevivePreviousSteps) {
    owner->startStep(countFrames(5));
    owner->gameObject()->setActive(false);
    owner->gameObject()->setActive(true);
    harness.step(3);
    // The step was still at its first wait when the object went inactive, so not even frame 1
    // appears.
    EXPECT_THAT(journal(), ElementsAre("unwound"));
}

TEST_F(Steps, CannotStartOnInactiveObject) {
    owner->gameObject()->setActive(false);
    auto handle = owner->startStep(countFrames(1));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_TRUE(harness.logContains("inactive"));
}

TEST_F(Steps, AwaitingAnotherStepContinuesWhenItEnds) {
    owner->startStep([]() -> Step {
        co_await countFrames(2);
        journal().push_back("after child");
    }());
    harness.step(3);
    // The child's locals are destroyed before the parent continues, hence unwound ahead of after
    // child.
    EXPECT_THAT(journal(), ElementsAre("frame 1", "frame 2", "unwound", "after child"));
}

TEST_F(Steps, SecondsFollowScaledTimeAndRealSecondsDoNot) {
    owner->startStep([]() -> Step {
        co_await engine::seconds(1.0);
        journal().push_back("scaled");
    }());
    owner->startStep([]() -> Step {
        co_await engine::realSeconds(1.0);
        journal().push_back("real");
    }());
    // The scale changes after both waits have begun and still counts. The first stretch is about
    // 1.05 real but only 0.5 scaled seconds; the second brings the totals to about 2.05 and 1.03.
    harness.runtime().setTimeScale(0.5);
    harness.stepSeconds(1.05, 0.1);
    EXPECT_THAT(journal(), ElementsAre("real"));
    harness.stepSeconds(1.0, 0.1);
    EXPECT_THAT(journal(), ElementsAre("real", "scaled"));
}

TEST_F(Steps, ConditionIsCheckedFromTheNextFrame) {
    bool ready = true;
    // The flag is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures stay in the closure object, which is gone when this statement ends.
    owner->startStep([](bool* flag) -> Step {
        co_await engine::until([flag] { return *flag; });
        journal().push_back("ready");
    }(&ready));
    // The flag is already true, yet the step still waits for a frame.
    EXPECT_TRUE(journal().empty());
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("ready"));
}

TEST_F(Steps, AConditionThatThrowsEndsItsStepWithOneError) {
    auto handle = owner->startStep([]() -> Step {
        Unwind guard;
        co_await engine::until([]() -> bool { throw std::runtime_error("condition failed"); });
        journal().push_back("resumed");
    }());
    // Five frames, so a condition tried again after throwing would log more than one error.
    harness.step(5);
    EXPECT_THAT(journal(), ElementsAre("unwound"));
    EXPECT_FALSE(handle.isRunning());
    int errors = 0;
    for (const auto& line : harness.log()) errors += line.text == "condition failed";
    EXPECT_EQ(errors, 1);
}

TEST_F(Steps, EndOfFrameStepsSeeTheFrameLayout) {
    int layoutPasses = 0;
    harness.runtime().addHook(engine::Phase::Layout, "test-layout", [&] { ++layoutPasses; });
    std::vector<int> seen;
    owner->startStep([](int* passes, std::vector<int>* seenPasses) -> Step {
        for (int i = 0; i < 2; ++i) {
            co_await engine::endOfFrame();
            seenPasses->push_back(*passes);
        }
    }(&layoutPasses, &seen));
    harness.step(2);
    // Resuming before the layout hook would give 0 and 1.
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(Steps, ExceptionEndsOnlyThatStep) {
    auto failing = owner->startStep([]() -> Step {
        co_await engine::nextFrame();
        throw std::runtime_error("boom");
    }());
    owner->startStep(countFrames(2));
    // The exception does not leave step(), and the other step goes on counting.
    harness.step(2);
    EXPECT_FALSE(failing.isRunning());
    EXPECT_TRUE(harness.logContains("boom"));
    EXPECT_THAT(journal(), ElementsAre("frame 1", "frame 2", "unwound"));
}

TEST_F(Steps, DelayedCallsNeverRunInline) {
    owner->invoke("now", 0, [] { journal().push_back("now"); });
    EXPECT_TRUE(owner->isInvoking("now"));
    EXPECT_TRUE(journal().empty());
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("now"));
    EXPECT_FALSE(owner->isInvoking("now"));

    // A zero-delay call made by a delayed call waits for the next frame.
    journal().clear();
    owner->invoke("outer", 0, [this] {
        journal().push_back("outer");
        owner->invoke("inner", 0, [] { journal().push_back("inner"); });
    });
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("outer"));
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("outer", "inner"));
}

TEST_F(Steps, DelayedCallsRunWhileInactiveAndEndWithDestroy) {
    int repeats = 0;
    owner->invokeRepeating("tick", 0.1, 0.1, [&] { ++repeats; });
    owner->gameObject()->setActive(false);
    harness.stepSeconds(0.35, 0.05);
    // Inactive objects keep their delayed calls: in 0.35 seconds the call falls due at 0.1, 0.2
    // and 0.3.
    EXPECT_EQ(repeats, 3);
    owner->cancelInvoke("tick");
    EXPECT_FALSE(owner->isInvoking());

    int once = 0;
    owner->invoke("later", 0.1, [&] { ++once; });
    engine::destroy(owner->gameObject());
    // The object is gone at the end of the first 0.05-second frame, before the call is due at 0.1.
    harness.stepSeconds(0.5, 0.05);
    EXPECT_EQ(once, 0);
}

}  // namespace
