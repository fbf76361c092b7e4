/*
 * Pins down when the runtime calls component methods, by letting recorders append to one shared
 * journal and comparing it with an exact order. Time advances only through harness steps, so calls
 * made at once, such as Awake on activation, can be told from those that wait for a frame, such as
 * Start. Scenes, copies, destruction, activation and reparenting are each checked this way. Many
 * tests clear the journal midway, so that only entries from the action under test remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using engine::Ref;
using enginetest::journal;
using enginetest::Recorder;
using testing::ElementsAre;

namespace {

class Lifecycle : public testing::Test {
protected:
    // The journal outlives a test, so entries from the one before must go.
    void SetUp() override { journal().clear(); }
    engine::testing::Harness harness;
};

TEST_F(Lifecycle, FrameRunsCallbacksInOrderAcrossTwoFrames) {
    auto* go = GameObject::create("A");
    go->addComponent<Recorder>("A");
    // Hooks have no component of their own, so they write to the journal themselves to show where
    // physics and layout fall between the callbacks.
    harness.runtime().addHook(engine::Phase::Physics, "test-physics", [] { journal().push_back("physics"); });
    harness.runtime().addHook(engine::Phase::Layout, "test-layout", [] { journal().push_back("layout"); });
    // 0.02 s frames: exactly one fixed step each.
    harness.step(2, 0.02);
    // Physics follows FixedUpdate and comes before Update, and layout closes the frame. Start
    // appears in the first frame only.
    EXPECT_THAT(journal(), ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:FixedUpdate", "physics", "A:Update",
                                       "A:LateUpdate", "layout", "A:FixedUpdate", "physics", "A:Update", "A:LateUpdate",
                                       "layout"));
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    struct Case {
        double frame;
        double scale;
        long fixedSteps;
    };
    // Fixed steps are 0.02 s of scaled time. 0.05 s holds two with 0.01 s left over, 0.01 s holds
    // none, scale 0 stops them, and 0.04 s at scale 2 is 0.08 s, which holds four.
    for (Case c : {Case{0.05, 1.0, 2}, Case{0.01, 1.0, 0}, Case{0.05, 0.0, 0}, Case{0.04, 2.0, 4}}) {
        // A new runtime for each case drops the time left over. The 0.01 s from the first case
        // would otherwise complete a step in the second.
        engine::Runtime::reset();
        GameObject::create("A")->addComponent<Recorder>("A");
        harness.runtime().setTimeScale(c.scale);
        journal().clear();
        harness.step(1, c.frame);
        EXPECT_EQ(std::count(journal().begin(), journal().end(), "A:FixedUpdate"), c.fixedSteps)
            << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST_F(Lifecycle, SceneBuildsWholeTreeBeforeWaking) {
    engine::SceneManager::registerScene("Scene_BuildThenWake", [] {
        auto* root = GameObject::create("Root");
        root->addComponent<Recorder>("Root");
        journal().push_back("built Root");
        auto* child = GameObject::create("Child", root->transform());
        child->addComponent<Recorder>("Child");
        journal().push_back("built Child");
        auto* hidden = GameObject::create("Hidden", root->transform());
        hidden->addComponent<Recorder>("Hidden");
        // Switched off while the scene is still being built, so its recorder must not wake along
        // with the others.
        hidden->setActive(false);
    });
    ASSERT_TRUE(harness.loadScene("Scene_BuildThenWake"));
    // Both "built" entries come before the first Awake, so Awake can rely on the whole tree being
    // there. Each object gets Awake and OnEnable before the next one in the tree.
    EXPECT_THAT(journal(), ElementsAre("built Root", "built Child", "Root:Awake", "Root:OnEnable", "Child:Awake",
                                       "Child:OnEnable"));
    EXPECT_TRUE(harness.logContains("Loading scene Scene_BuildThenWake"));

    journal().clear();
    harness.step();
    // Only the two starts matter here; the frame also logs the update callbacks.
    EXPECT_THAT(journal(), testing::IsSupersetOf({"Root:Start", "Child:Start"}));

    // An object built inactive wakes at its first activation, and starts at the next frame.
    journal().clear();
    harness.find("Root/Hidden")->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("Hidden:Awake", "Hidden:OnEnable"));
    journal().clear();
    harness.step();
    // Start comes ahead of the other callbacks in the frame after activation.
    EXPECT_EQ(journal().front(), "Hidden:Start");
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationEnablesWithoutSecondAwake) {
    auto* parent = GameObject::create("P");
    auto* child = GameObject::create("C", parent->transform());
    child->addComponent<Recorder>("C");
    journal().clear();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching off the parent changes whether the child is active in the hierarchy, not the
    // child's own flag, which is why the child returns with its parent.
    EXPECT_TRUE(child->activeSelf());
    parent->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("C:OnDisable", "C:OnEnable"));
}

// Makes one copy in its first Update, then does nothing. The two journal entries mark the moment
// the call returns and the end of the creator's work.
class Spawner : public engine::Component {
public:
    Ref<GameObject> prototype;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject* copy = engine::instantiate(prototype.get());
        journal().push_back("instantiated " + copy->name);
        journal().push_back("creator done");
    }
    bool spawned = false;
};

TEST_F(Lifecycle, InstantiatedCopyWakesInsideTheCallAndStartsAfterItsCreator) {
    engine::Templates::registerTemplate("Templates/Test/Recorded", [] {
        auto* go = GameObject::create("Recorded");
        go->addComponent<Recorder>("Copy");
        return go;
    });
    auto prototype = engine::Resources::load<GameObject>("Templates/Test/Recorded");
    ASSERT_TRUE(prototype);
    auto* spawner = GameObject::create("Spawner")->addComponent<Spawner>();
    spawner->prototype = prototype.get();
    // Drops whatever loading the prototype logged, so the entries below belong to the copy.
    journal().clear();
    harness.step();
    // The copy is awake before instantiate() returns, so its creator can use it at once. It gets
    // neither Start nor Update in the frame it was made.
    EXPECT_THAT(journal(), ElementsAre("Copy:Awake", "Copy:OnEnable", "instantiated Recorded(Clone)", "creator done"));
    journal().clear();
    harness.step(1, 0.001);  // too short for a fixed step
    EXPECT_THAT(journal(), ElementsAre("Copy:Start", "Copy:Update", "Copy:LateUpdate"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::create("Doomed");
    auto* recorder = go->addComponent<Recorder>("D");
    // Ref handles turn false when their object dies. The raw pointers above must not be used after
    // the step.
    Ref<GameObject> handle(go);
    Ref<Recorder> component(recorder);
    struct Killer : engine::Component {
        Ref<GameObject> target;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            // The handle is empty in later frames, so the target is destroyed only once.
            if (!target) return;
            engine::destroy(target.get());
            // Read right after destroy(), where the target must still be alive: the rest of the
            // frame may go on using it.
            sawTargetAfterDestroy = static_cast<bool>(target);
        }
    };
    auto* killer = GameObject::create("Killer")->addComponent<Killer>();
    killer->target = handle;
    harness.step();
    EXPECT_TRUE(killer->sawTargetAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(GameObject::find("Doomed"), nullptr);
    EXPECT_THAT(journal(), testing::IsSupersetOf({"D:OnDisable", "D:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateTakesChildrenWithIt) {
    auto* parent = GameObject::create("P");
    auto* child = GameObject::create("C", parent->transform());
    child->addComponent<Recorder>("C");
    Ref<GameObject> childRef(child);
    journal().clear();
    engine::destroyImmediate(parent);
    // No frame was stepped, so the child died inside the call, after its OnDisable and OnDestroy.
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal(), ElementsAre("C:OnDisable", "C:OnDestroy"));
}

TEST_F(Lifecycle, ComponentEnableFlagDrivesOnEnableAndUpdate) {
    auto* go = GameObject::create("A");
    auto* recorder = go->addComponent<Recorder>("A");
    harness.step();
    journal().clear();
    recorder->setEnabled(false);
    harness.step();
    recorder->setEnabled(true);
    // The step in between adds nothing, so a disabled component gets no updates. Enabling it again
    // brings OnEnable but no second Awake.
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "A:OnEnable"));
}

TEST_F(Lifecycle, LookUps) {
    auto* root = GameObject::create("Root");
    root->tag = "Player";
    auto* a = GameObject::create("A", root->transform());
    auto* b = GameObject::create("B", a->transform());
    b->addComponent<Recorder>("B");
    auto* hidden = GameObject::create("Hidden", root->transform());
    hidden->tag = "Player";
    hidden->setActive(false);
    auto* second = GameObject::create("Second");
    second->tag = "Player";

    // A bare name is found at any depth, while a name with slashes is followed as a path.
    EXPECT_EQ(GameObject::find("B"), b);
    EXPECT_EQ(GameObject::find("Hidden"), nullptr);  // active objects only
    EXPECT_EQ(GameObject::find("Root/A/B"), b);
    EXPECT_EQ(root->transform()->find("Hidden"), hidden->transform());  // children include inactive
    EXPECT_EQ(root->transform()->find("A/B"), b->transform());
    // The hidden object has the same tag but is left out, because the tag search covers active
    // objects only.
    EXPECT_THAT(GameObject::findGameObjectsWithTag("Player"), ElementsAre(root, second));
    EXPECT_NE(root->getComponentInChildren<Recorder>(), nullptr);
    // The search starts at the object itself, so it finds B's own transform rather than A's.
    EXPECT_EQ(b->getComponentInParent<engine::Transform>(), b->transform());
    EXPECT_NE(GameObject::findObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(b->transform()->siblingIndex(), 0);
    EXPECT_EQ(hidden->transform()->siblingIndex(), 1);
    // Moving Hidden to the front changes the order of its siblings, which is also the order
    // getChild() counts in.
    hidden->transform()->setAsFirstSibling();
    EXPECT_EQ(root->transform()->getChild(0), hidden->transform());
}

}  // namespace

namespace {

// Notes the frame each callback falls in: frame 0 is before the first frame.
class FrameRecorder : public engine::Component {
public:
    FrameRecorder() = default;
    explicit FrameRecorder(std::string label) : label(std::move(label)) {}
    std::string label;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }

private:
    void note(const char* what) {
        // Reads as "1 Child:Awake" for label Child in frame 1. The number shows whether a callback
        // ran at once or waited for the next frame.
        journal().push_back(std::to_string(engine::Runtime::instance().frameCount()) + " " + label + ":" + what);
    }
};

TEST_F(Lifecycle, ReparentingFollowsActivityInTheHierarchy) {
    auto* hidden = GameObject::create("Hidden");
    hidden->setActive(false);
    auto* shown = GameObject::create("Shown");
    auto* child = GameObject::create("Child", hidden->transform());
    child->addComponent<FrameRecorder>("Child");
    auto* ticks = child->getComponent<FrameRecorder>();
    harness.step();
    // A component added under an inactive parent gets no Awake, even after a frame has passed.
    EXPECT_TRUE(journal().empty());

    // Out from under the inactive parent: first activation, then its steps.
    child->transform()->setParent(shown->transform());
    // Still numbered 1, so setParent() itself woke the child, without waiting for frame 2.
    EXPECT_THAT(journal(), ElementsAre("1 Child:Awake", "1 Child:OnEnable"));
    int frames = 0;
    // The counter is passed as a parameter, not captured. The lambda is gone when this statement
    // ends, while its coroutine lives on with its own copy of the parameters, so a captured
    // variable would be read from a dead object.
    ticks->startStep([](int* count) -> engine::Step {
        for (;;) {
            co_await engine::nextFrame();
            ++*count;
        }
    }(&frames));
    harness.step();
    EXPECT_THAT(journal(), ElementsAre("1 Child:Awake", "1 Child:OnEnable", "2 Child:Start", "2 Child:Update"));
    // The first run stops at nextFrame() without counting, and the one frame since then resumed it
    // once.
    EXPECT_EQ(frames, 1);

    // Back under the inactive parent: disabled, its steps end, no more updates.
    journal().clear();
    child->transform()->setParent(hidden->transform());
    EXPECT_THAT(journal(), ElementsAre("2 Child:OnDisable"));
    harness.step(2);
    EXPECT_THAT(journal(), ElementsAre("2 Child:OnDisable"));
    // The loop never ends by itself, so the count stays at 1 only because disabling the component
    // ended its steps.
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifecycle, StartFollowsTheBuiltTreeAsAwakeDoes) {
    engine::SceneManager::registerScene("Scene_StartOrder", [] {
        auto* root = GameObject::create("Root");
        auto* first = GameObject::create("First", root->transform());
        auto* second = GameObject::create("Second", root->transform());
        // Added bottom-up, against the tree's order.
        second->addComponent<FrameRecorder>("Second");
        first->addComponent<FrameRecorder>("First");
        root->addComponent<FrameRecorder>("Root");
    });
    ASSERT_TRUE(harness.loadScene("Scene_StartOrder"));
    harness.step();
    // Root, First, Second is the order of the tree, the reverse of the order in which the
    // components were added. The three starts also finish before the first Update, so an Update
    // can rely on its neighbours having started.
    EXPECT_THAT(journal(), ElementsAre("0 Root:Awake", "0 Root:OnEnable", "0 First:Awake", "0 First:OnEnable",
                                       "0 Second:Awake", "0 Second:OnEnable", "1 Root:Start", "1 First:Start",
                                       "1 Second:Start", "1 Root:Update", "1 First:Update", "1 Second:Update"));
}

}  // namespace
