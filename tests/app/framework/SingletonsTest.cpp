/*
 * Checks four ways of keeping one instance: a plain object built on first use, a scene component
 * searched for among active objects, a component that outlives scene loads, and a lookup that logs
 * and returns null on a miss. A recorder component also turns engine callbacks into journal
 * entries, so their order is compared in one assertion. The plain instance, its construction
 * counter and the journal live as long as the process, so the tests that use them reset them
 * first. Scene tests get a fresh harness each and register a builder before loading the scene it
 * fills.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/BaseBehaviourSingletonPersistent.h"
#include "app/framework/BaseBehaviourSingletonStandard.h"
#include "app/framework/BaseSingleton.h"
#include "app/framework/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

using TovikLibs::Generic::BaseSingleton;
using TovikLibs::TovikScene::BaseBehaviour;
using TovikLibs::TovikScene::BaseBehaviourSingletonPersistent;
using TovikLibs::TovikScene::BaseBehaviourSingletonStandard;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- BaseSingleton ----

class CountedManager : public BaseSingleton<CountedManager> {
public:
    // Atomic because a race in instance() could run the constructor on several threads at once,
    // and a plain int might then miss the extra construction the test looks for.
    static inline std::atomic<int> constructed{0};
    int32_t value = 0;

private:
    // Gives the base access to the private constructor; without it only this class's own members
    // could build one.
    friend class BaseSingleton<CountedManager>;
    CountedManager() { ++constructed; }
};

// The base refuses, at compile time, a class whose parameterless constructor is public.
static_assert(!std::is_default_constructible_v<CountedManager>);

TEST(BaseSingletonTest, CreatesOnceOnFirstUseAndResetsOnlyThroughTheTestHook) {
    // An instance may be left over from another test in this process, so it is dropped before the
    // counter is zeroed. From there the first instance() call brings the count to 1 and the
    // repeated call leaves it there.
    CountedManager::resetInstanceForTests();
    CountedManager::constructed = 0;
    CountedManager& first = CountedManager::instance();
    first.value = 5;
    EXPECT_EQ(&CountedManager::instance(), &first);
    EXPECT_EQ(CountedManager::constructed, 1);

    // The 5 written above marks the old object: reading 0 afterwards, with a count of 2, shows
    // that a new one was built. The reference first must not be used past this point.
    CountedManager::resetInstanceForTests();
    EXPECT_EQ(CountedManager::instance().value, 0);
    EXPECT_EQ(CountedManager::constructed, 2);
}

TEST(BaseSingletonTest, ThreadsRacingForTheFirstInstanceShareOne) {
    CountedManager::resetInstanceForTests();
    CountedManager::constructed = 0;
    // One slot per thread, sized before the first thread starts. The threads write to different
    // elements and the vector is not resized meanwhile, so no lock is needed.
    std::vector<CountedManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([&seen, i] { seen[i] = &CountedManager::instance(); });
    }
    // Joining has to come before the checks: it makes the slot writes visible here, and destroying
    // a thread that is still joinable would end the process.
    for (auto& t : threads) t.join();
    EXPECT_EQ(CountedManager::constructed, 1);
    for (CountedManager* p : seen) EXPECT_EQ(p, seen.front());
}

// ---- BaseBehaviour ----

class HookRecorder : public BaseBehaviour {
public:
    // Not owned, and null simply drops the entries.
    std::vector<std::string>* journal = nullptr;

protected:
    void _submAwake() override { note("_submAwake"); }
    void _submOnEnable() override { note("_submOnEnable"); }
    void _submStart() override { note("_submStart"); }
    void _submFixedUpdate() override { note("_submFixedUpdate"); }
    void _submUpdate() override { note("_submUpdate"); }
    void _submLateUpdate() override { note("_submLateUpdate"); }
    void _submOnBecomeInvisible() override { note("_submOnBecomeInvisible"); }
    // Pause and resume write different entries, so a flag passed on the wrong way round would show
    // in the journal.
    void _submOnAppliationPause(bool paused) override { note(paused ? "_submOnAppliationPause(true)" : "resume"); }
    void _submOnApplicationQuit() override { note("_submOnApplicationQuit"); }
    void _submOnDisable() override { note("_submOnDisable"); }
    void _submOnDestroy() override { note("_submOnDestroy"); }

private:
    void note(const char* hook) {
        if (journal) journal->push_back(hook);
    }
};

std::vector<std::string>& hookJournal() {
    static std::vector<std::string> entries;
    return entries;
}

// Sets the pointer in its constructor so that it is in place before any engine callback; a caller
// setting it after addComponent could miss _submAwake.
class JournalledRecorder : public HookRecorder {
public:
    JournalledRecorder() { journal = &hookJournal(); }
};

TEST(BaseBehaviourTest, ForwardsEveryEngineCallbackToItsHook) {
    engine::testing::Harness harness;
    hookJournal().clear();
    auto* go = engine::GameObject::create("Hooks");
    auto* recorder = go->addComponent<JournalledRecorder>();
    // A single frame of 0.02 seconds accounts for the entries from _submStart to _submLateUpdate,
    // once each.
    harness.step(1, 0.02);
    harness.runtime().broadcastPause(true);
    harness.runtime().broadcastQuit();
    recorder->OnBecameInvisible();
    // Destruction is deferred: the object still gets one more update and late update in the step
    // below before it is disabled and destroyed. That step advances no time, so no second
    // _submFixedUpdate is expected.
    engine::destroy(go);
    harness.step(1, 0.0);
    EXPECT_THAT(hookJournal(),
                ElementsAre("_submAwake", "_submOnEnable", "_submStart", "_submFixedUpdate", "_submUpdate",
                            "_submLateUpdate", "_submOnAppliationPause(true)", "_submOnApplicationQuit",
                            "_submOnBecomeInvisible", "_submUpdate", "_submLateUpdate", "_submOnDisable",
                            "_submOnDestroy"));
}

// ---- scene singletons ----

class SceneManagerComponent : public BaseBehaviourSingletonStandard<SceneManagerComponent> {};
class KeptComponent : public BaseBehaviourSingletonPersistent<KeptComponent> {};
class GameWidget : public Singleton<GameWidget> {};

class SceneSingletonTest : public testing::Test {
protected:
    engine::testing::Harness harness;

    // Objects are made inside one builder, so every Awake sees the whole scene.
    void build(int active, int inactive) {
        // The counts are captured by value because the registered builder stays behind after
        // build() returns. The table test registers this name once per case and relies on the
        // latest builder being the one that runs.
        engine::SceneManager::registerScene("Test_Framework_Singletons", [active, inactive] {
            for (int i = 0; i < active; ++i) engine::GameObject::create("Active")->addComponent<SceneManagerComponent>();
            for (int i = 0; i < inactive; ++i) {
                auto* go = engine::GameObject::create("Inactive");
                go->addComponent<SceneManagerComponent>();
                // Switched off while still inside the builder; any later and it would already have
                // woken and counted as a second component beside an active one.
                go->setActive(false);
            }
        });
        // A failed ASSERT leaves only this helper, so the calling test would carry on.
        ASSERT_TRUE(harness.loadScene("Test_Framework_Singletons"));
    }
};

TEST_F(SceneSingletonTest, CountsOnlyActiveComponents) {
    const std::string missing = "Cannot find standard singleton in scene of type [SceneManagerComponent]!";
    const std::string duplicated =
        "Multple standard singletons of type [SceneManagerComponent] has been detected, there should be only one of "
        "its kind.";
    struct Case {
        int active;
        int inactive;
        std::string error;  // of instance(), empty when found
        bool awakeRefuses;
    };
    const std::vector<Case> cases = {
        {1, 0, "", false},
        {1, 2, "", false},
        {0, 0, missing, false},
        {0, 1, missing, false},  // never awoken: inactive objects do not wake
        {2, 0, duplicated, true},
        {2, 1, duplicated, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active, " + std::to_string(c.inactive) + " inactive");
        // Without this, the message logged by the {2, 0} case would also satisfy the {2, 1} case.
        harness.clearLog();
        build(c.active, c.inactive);
        EXPECT_EQ(harness.logContains(duplicated), c.awakeRefuses);
        if (c.error.empty()) {
            SceneManagerComponent& found = SceneManagerComponent::instance();
            EXPECT_TRUE(found.gameObject()->activeInHierarchy());
        } else if (!c.awakeRefuses) {
            // A try block instead of EXPECT_THROW, because the message text is compared as well as
            // the type.
            try {
                SceneManagerComponent::instance();
                ADD_FAILURE() << "expected the lookup to fail";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
        }
    }
}

TEST_F(SceneSingletonTest, TheCacheEmptiesAtQuitAndWhenTheComponentIsDestroyed) {
    build(1, 0);
    SceneManagerComponent* first = &SceneManagerComponent::instance();
    // Quitting empties the cache but leaves the component in the scene, so the next call has to
    // search and ends at the same address.
    harness.runtime().broadcastQuit();
    EXPECT_EQ(&SceneManagerComponent::instance(), first);  // found again
    // Immediate destruction, because the lookup on the next line runs with no frame in between.
    engine::destroyImmediate(first->gameObject());
    EXPECT_THROW(SceneManagerComponent::instance(), std::logic_error);
    // The failed lookup must not be remembered, or this later component would stay unseen.
    auto* replacement = engine::GameObject::create("Again")->addComponent<SceneManagerComponent>();
    EXPECT_EQ(&SceneManagerComponent::instance(), replacement);
}

TEST_F(SceneSingletonTest, APersistentSingletonSurvivesSceneLoadsAndRefusesASecond) {
    engine::SceneManager::registerScene("Test_Framework_Kept", [] {
        engine::GameObject::create("Kept")->addComponent<KeptComponent>();
    });
    engine::SceneManager::registerScene("Test_Framework_Empty", [] { engine::GameObject::create("Empty"); });
    ASSERT_TRUE(harness.loadScene("Test_Framework_Kept"));
    KeptComponent* kept = &KeptComponent::instance();
    ASSERT_TRUE(harness.loadScene("Test_Framework_Empty"));
    EXPECT_EQ(&KeptComponent::instance(), kept);
    EXPECT_EQ(kept->gameObject()->scene(), harness.runtime().persistentScene());

    // This builds a second KeptComponent while the first still lives in the persistent scene,
    // which is what triggers the logged message.
    ASSERT_TRUE(harness.loadScene("Test_Framework_Kept"));
    EXPECT_TRUE(harness.logContains(
        "Multple persistent singletons of type [KeptComponent] has been detected, there should be only one of its kind."));
}

TEST_F(SceneSingletonTest, SingletonLogsWhenMissingAndSearchesAgainLater) {
    EXPECT_EQ(GameWidget::Instance(), nullptr);
    // The logged name is fully qualified, so moving GameWidget to another namespace changes this
    // text; the scene singletons above log the bare class name.
    EXPECT_TRUE(harness.logContains("An instance of (anonymous namespace)::GameWidget is not in the scene."));

    auto* inactive = engine::GameObject::create("Hidden");
    inactive->addComponent<GameWidget>();
    inactive->setActive(false);
    // An inactive widget counts as missing, the same rule the standard singleton follows.
    EXPECT_EQ(GameWidget::Instance(), nullptr);

    auto* widget = engine::GameObject::create("Widget")->addComponent<GameWidget>();
    EXPECT_EQ(GameWidget::Instance(), widget);
    engine::destroyImmediate(widget->gameObject());
    EXPECT_EQ(GameWidget::Instance(), nullptr);
}

}  // namespace
