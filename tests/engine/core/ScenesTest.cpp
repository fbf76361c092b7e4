/*
 * Checks scene loading, shared templates, resource lookup and messages by driving the engine
 * through a harness. The fixture empties the journal and registers two scenes whose builders
 * create one recording object each; the tests then load scenes, step frames and look at objects,
 * journal entries and log lines. The static variables and the resource root are not tied to the
 * fixture, so a test must restore them or allow for what earlier tests left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "engine/core/Messages.h"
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

// The count lives as long as the process and is not reset between tests, so callers compare it
// with a value read earlier, not with a fixed number.
int& processWideCounter() {
    static int counter = 0;
    return counter;
}

class Scenes : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine::SceneManager::registerScene("Scene_First", [] {
            GameObject::create("FirstRoot")->addComponent<Recorder>("First");
        });
        engine::SceneManager::registerScene("Scene_Second", [] {
            ++processWideCounter();
            GameObject::create("SecondRoot")->addComponent<Recorder>("Second");
        });
    }
    engine::testing::Harness harness;
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsOnlyProcessWideState) {
    ASSERT_TRUE(harness.loadScene("Scene_First"));
    auto* keeper = GameObject::create("Keeper");
    engine::dontDestroyOnLoad(keeper);
    // The handle turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> first(GameObject::find("FirstRoot"));
    const int before = processWideCounter();

    engine::SceneManager::loadScene("Scene_Second");
    EXPECT_TRUE(first);  // still there until the frame ends
    harness.step();
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Scene_Second");
    EXPECT_NE(GameObject::find("SecondRoot"), nullptr);
    EXPECT_NE(GameObject::find("Keeper"), nullptr);
    EXPECT_EQ(processWideCounter(), before + 1);
    // Other journal entries and their order are ignored; only the old scene's destruction and the
    // new one's awakening must be present.
    EXPECT_THAT(journal(), testing::IsSupersetOf({"First:OnDestroy", "Second:Awake"}));
}

TEST_F(Scenes, UnknownSceneIsReportedAndTheSceneStays) {
    ASSERT_TRUE(harness.loadScene("Scene_First"));
    engine::SceneManager::loadScene("Scene_Missing");
    harness.step();
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Scene_First");
    EXPECT_TRUE(harness.logContains("Scene_Missing"));
    EXPECT_NE(GameObject::find("FirstRoot"), nullptr);
}

// Holds one handle to a part of the template, one to an object beyond it, and a closure with a
// handle inside: the three cases a copy has to tell apart.
struct Linked : engine::Component {
    Ref<GameObject> partner;
    Ref<GameObject> outside;
    std::function<std::string()> describe;
};

TEST_F(Scenes, TemplatesAreSharedAndCopiesPointAtTheirOwnParts) {
    // Static, so the builder lambda can use it without a capture.
    static Ref<GameObject> outsider;
    outsider = GameObject::create("Outsider");
    engine::Templates::registerTemplate("Templates/Test/Pair", [] {
        auto* root = GameObject::create("Pair");
        auto* partner = GameObject::create("Partner", root->transform());
        auto* link = root->addComponent<Linked>();
        link->partner = partner;
        link->outside = outsider;
        Ref<GameObject> captured(partner);
        link->describe = [captured] { return captured ? captured->name : std::string("none"); };
        return root;
    });
    auto prototype = engine::Resources::load<GameObject>("Templates/Test/Pair");
    ASSERT_TRUE(prototype);
    EXPECT_EQ(engine::Resources::load<GameObject>("Templates/Test/Pair"), prototype);
    EXPECT_EQ(GameObject::find("Pair"), nullptr);  // a template is not part of the scene

    prototype->transform()->find("Partner")->gameObject()->name = "Renamed";  // later copies see the change
    GameObject* copy = engine::instantiate(prototype.get());
    auto* link = copy->getComponent<Linked>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(copy->name, "Pair(Clone)");
    EXPECT_EQ(link->partner.get(), copy->transform()->find("Renamed")->gameObject());
    EXPECT_EQ(link->outside.get(), outsider.get());
    // The template's own partner stays alive, so a closure still tied to it would return Renamed
    // here instead of none.
    engine::destroyImmediate(link->partner.get());
    EXPECT_EQ(link->describe(), "none");  // the captured handle was retargeted to the copy's partner
    // The static handle outlives the test, so it is emptied by hand.
    outsider = nullptr;
}

TEST_F(Scenes, ResourcePathsThatCouldLeaveTheAssetsFolderAreRefused) {
    // Covers climbing out through .., an absolute path, a backslash and control characters.
    const std::string bad[] = {"../secret", "Settings/../../etc/passwd", "/etc/passwd", "Settings\\local",
                               std::string("Settings/a\nb"), std::string("a\x01"), ""};
    for (const auto& path : bad) {
        EXPECT_FALSE(engine::Resources::isSafePath(path)) << path;
        EXPECT_EQ(engine::Resources::load<engine::TextAsset>(path), nullptr) << path;
    }
    for (const char* good : {"Settings/localGameSettings", "Games/WordTapGame", "Fonts/ProximaNova-Bold"}) {
        EXPECT_TRUE(engine::Resources::isSafePath(good)) << good;
    }
}

TEST_F(Scenes, TextAssetsLoadFromTheAssetsFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvia-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Settings");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the load.
    std::ofstream(dir / "Settings/sample.json") << "{\"a\":1}";
    auto previous = engine::Resources::root();
    engine::Resources::setRoot(dir);
    // The resource path leaves out the .json extension.
    auto asset = engine::Resources::load<engine::TextAsset>("Settings/sample");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "{\"a\":1}");
    EXPECT_EQ(engine::Resources::load<engine::TextAsset>("Settings/missing"), nullptr);
    // The root is shared, so later tests would look in the deleted folder without this.
    engine::Resources::setRoot(previous);
    std::filesystem::remove_all(dir);
}

struct Receiver : engine::Component {
    std::string got;
    void initTest(std::string value) { got = value; }
};

TEST_F(Scenes, MessagesReachTheRegisteredHandler) {
    engine::Messages::add<Receiver, std::string>("initTest", &Receiver::initTest);
    auto* go = GameObject::create("R");
    auto* receiver = go->addComponent<Receiver>();
    go->sendMessage("initTest", std::string("hello"));
    EXPECT_EQ(receiver->got, "hello");
    // A message nobody handles is logged and does not stop the caller.
    go->sendMessage("noSuchMessage");
    EXPECT_TRUE(harness.logContains("SendMessage noSuchMessage has no receiver!"));
}

}  // namespace
