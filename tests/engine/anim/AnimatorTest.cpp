// States, parameters, tracks and events of the animator.

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Collects event names in the order they fire, whether or not a method of that name exists on the
// object.
struct EventLog : Component {
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& name) override { events.push_back(name); }
};

// Has no OnAnimationEvent, so its count can rise only when the animator finds the method by the
// event's name. That needs the Messages::add call in SetUp.
struct Named : Component {
    int32_t calls = 0;
    void HideTheTooth() { ++calls; }
};

// Counts entries and exits in statics, because the animator makes the instance through a factory
// and the test holds no pointer to it. A test that reads the counts must zero them first.
struct LeaveRecorder : StateMachineBehaviour {
    static inline int32_t enters = 0, exits = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        ++exits;
        // Disabling the animator from inside its own exit callback checks that a state change
        // survives being switched off halfway through.
        animator.setEnabled(false);
    }
};

// Builds a looping Idle, a half-second Pop that returns by itself, and a Held state without a
// clip. Each call makes a new controller. An empty track path means the animator's own object, and
// "Badge" names its child.
std::shared_ptr<AnimatorController> buttonController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    idle->length = 1;
    idle->loop = true;
    // Both keys hold scale 1, so Idle visibly undoes whatever scale Pop left behind.
    idle->tracks.push_back(AnimationTrack::vectors("", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {1, {1, 1, 1}}}));

    auto pop = std::make_shared<AnimationClip>();
    pop->name = "pop";
    pop->length = 0.5f;
    pop->tracks.push_back(AnimationTrack::vectors("", AnimatedProperty::LocalScale, {{0, {0, 0, 0}}, {0.5f, {2, 2, 2}}}));
    pop->tracks.push_back(AnimationTrack::active("Badge", {{0, false}, {0.25f, true}}));
    pop->tracks.push_back(AnimationTrack::colors("Badge", {{0, Color::black()}, {0.5f, Color::white()}}));
    pop->events.push_back({0.25f, "halfway"});
    pop->events.push_back({0.5f, "HideTheTooth"});

    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("pop", AnimatorParameterType::Trigger);
    controller->addParameter("held", AnimatorParameterType::Bool);
    controller->addState("Idle", idle);
    controller->addState("Pop", pop);
    controller->addState("Held");
    controller->addTransition("Idle", "Pop").conditions.push_back({AnimatorConditionMode::If, "pop", 0});
    auto& back = controller->addTransition("Pop", "Idle");
    // Without a condition, this transition waits for the exit time. That time is a fraction of the
    // clip, so 1 means the end of Pop, at 0.5 s.
    back.hasExitTime = true;
    back.exitTime = 1;
    // An empty source name lets the transition start from whichever state is current.
    controller->addTransition("", "Held").conditions.push_back({AnimatorConditionMode::If, "held", 0});
    controller->addTransition("Held", "Idle").conditions.push_back({AnimatorConditionMode::IfNot, "held", 0});
    return controller;
}

// Gives each test a button with a Badge child, an event log and an animator already running the
// button controller. Time moves only through frames().
class AnimatorFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    GameObject* button = nullptr;
    GameObject* badge = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;

    void SetUp() override {
        // The flag is static because the registrations outlive a single test. They must be made
        // before the load at the end of SetUp, which finds the controller by its path.
        static bool registered = false;
        if (!registered) {
            Messages::add("HideTheTooth", &Named::HideTheTooth);
            AnimatorController::registerController("Animations/testButton", buttonController);
            registered = true;
        }
        button = GameObject::createRect("ContinueButton");
        badge = GameObject::createRect("Badge", button->transform());
        // Pop's colour track needs an Image on the badge to write to.
        badge->addComponent<Image>();
        log = button->addComponent<EventLog>();
        animator = button->addComponent<Animator>();
        animator->setController(Resources::load<AnimatorController>("Animations/testButton"));
    }
    // Each frame lasts 0.05 s, so Pop takes ten of them from start to end.
    void frames(int n) { harness.step(n, 0.05); }
};

TEST_F(AnimatorFixture, ControllersLoadByPathOnceAndShared) {
    EXPECT_EQ(Resources::load<AnimatorController>("Animations/testButton"), animator->controller());
    EXPECT_EQ(Resources::load<AnimatorController>("Animations/missing"), nullptr);
}

TEST_F(AnimatorFixture, TriggerStartsTheStateAndIsUsedUp) {
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Idle");
    animator->setTrigger("pop");
    // The frame that takes the transition leaves Pop at time 0, so the counts below start from the
    // next frame.
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Pop");
    // Scale from 0 towards 2 over half a second, the badge appears halfway.
    frames(2);
    // Two frames make 0.1 s, a fifth of the clip, so the scale is 0.2 * 2 = 0.4.
    EXPECT_NEAR(button->transform()->localScale().x, 0.4f, 1e-4f);
    EXPECT_FALSE(badge->activeSelf());
    frames(4);
    // Six frames make 0.3 s: the scale is 0.6 * 2 = 1.2, the badge is past its key at 0.25 s, and
    // its red channel is 0.6 of the way from black to white.
    EXPECT_NEAR(button->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_NEAR(badge->getComponent<Image>()->color.r, 0.6f, 1e-4f);
    // At its end the exit time takes it back, and the used trigger does not fire it again.
    frames(4);
    EXPECT_EQ(animator->currentState().name, "Idle");
    // Ten more frames would be time enough to see Pop again if the trigger were still set.
    frames(10);
    EXPECT_EQ(animator->currentState().name, "Idle");
}

TEST_F(AnimatorFixture, EventsCallComponentsByNameOncePerPass) {
    auto* named = button->addComponent<Named>();
    frames(1);
    animator->setTrigger("pop");
    // One frame enters Pop and ten play it, so the event on the very last instant of the clip is
    // covered too.
    frames(12);
    EXPECT_EQ(log->events, (std::vector<std::string>{"halfway", "HideTheTooth"}));
    EXPECT_EQ(named->calls, 1);
}

TEST_F(AnimatorFixture, BoolFromAnyStateAndBack) {
    frames(1);
    animator->setBool("held", true);
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Held");
    EXPECT_TRUE(animator->getBool("held"));
    animator->setBool("held", false);
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Idle");
    // An unknown parameter is reported in the log and does not stop the test.
    animator->setBool("nothing", true);
    EXPECT_TRUE(harness.logContains("Parameter 'nothing' does not exist."));
}

TEST_F(AnimatorFixture, SpeedAndDisablingHoldOrHurryThePlay) {
    frames(1);
    animator->play("Pop");
    animator->speed = 2;
    // play() enters the state at once, so both frames count: 2 * 0.05 * 2 = 0.2 s of clip time,
    // which gives scale 0.8.
    frames(2);
    EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-4f);
    animator->speed = 0;
    frames(5);
    EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-4f);
    animator->speed = 1;
    animator->setEnabled(false);
    frames(5);
    EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-4f);
}

TEST_F(AnimatorFixture, RebindRestoresValuesAndTheDefaultState) {
    // Set before the first frame, so 3 is the value the animator has to remember. Idle and Pop
    // both overwrite it before rebind() brings it back.
    button->transform()->setLocalScale({3, 3, 3});
    frames(1);
    animator->play("Pop");
    frames(3);
    animator->setBool("held", true);
    animator->rebind();
    EXPECT_EQ(button->transform()->localScale().x, 3.0f);
    EXPECT_FALSE(animator->getBool("held"));
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Idle");
}

TEST_F(AnimatorFixture, BehaviourHearsItsStateLeft) {
    // Works on a private controller, so the extra behaviour does not reach the one other tests
    // load by path.
    auto controller = std::make_shared<AnimatorController>(*buttonController());
    for (auto& s : controller->states) {
        // States hold factories rather than behaviours, which lets each animator make its own
        // instance.
        if (s.name == "Pop") s.behaviours.push_back([] { return std::make_unique<LeaveRecorder>(); });
    }
    animator->setController(controller);
    LeaveRecorder::enters = LeaveRecorder::exits = 0;
    frames(1);
    animator->setTrigger("pop");
    frames(1);
    EXPECT_EQ(LeaveRecorder::enters, 1);
    frames(12);
    EXPECT_EQ(LeaveRecorder::exits, 1);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(AnimatorFixture, CopiesRunTheirOwnState) {
    frames(1);
    // Instantiated after Idle has begun. Both animators use the same controller, but a trigger set
    // on one must not move the other.
    GameObject* copy = instantiate(button);
    auto* copied = copy->getComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    copied->setTrigger("pop");
    frames(1);
    EXPECT_EQ(copied->currentState().name, "Pop");
    EXPECT_EQ(animator->currentState().name, "Idle");
}

// Tries both ways of switching off, the component's own flag and the object's activity, and
// expects the same restart from each.
TEST_F(AnimatorFixture, SwitchedOffAndOnItPlaysFromTheStart) {
    auto grow = std::make_shared<AnimationClip>();
    grow->name = "grow";
    grow->length = 0.5f;
    grow->tracks.push_back(AnimationTrack::vectors("", AnimatedProperty::LocalScale, {{0, {0, 0, 0}}, {0.5f, {2, 2, 2}}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Grow", grow);
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"own flag", [&](bool on) { animator->setEnabled(on); }},
        {"object", [&](bool on) { button->setActive(on); }},
    };
    for (const auto& [way, turn] : ways) {
        // Setting the controller again restarts the clip. Otherwise the second pass would go on
        // from 0.05 s and read 1.2 instead of 1.0.
        animator->setController(controller);
        frames(5);  // 0.25 s into the clip
        EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f) << way;
        turn(false);
        frames(2);
        turn(true);
        frames(1);
        // One frame from the start gives 0.05 / 0.5 * 2 = 0.2. Resuming from 0.25 s would give
        // 1.2.
        EXPECT_NEAR(button->transform()->localScale().x, 0.2f, 1e-4f) << way;
    }
}

}  // namespace
}  // namespace engine
