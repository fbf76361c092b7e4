// Reports and saves sent in the frame in which their scene closes: the local server still receives
// them, and a save that never reached it leaves the marker that makes the next login upload.

#include <gtest/gtest.h>

#include "app/data/OfflineProgress.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/core/Scene.h"
#include "engine/net/Deliveries.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace clienttest {
namespace {

// Checks that requests outlive the client component that sent them. A test starts a report or
// save, removes the client through a scene change or by destroying its object, and then steps
// frames until the outcome shows. With the client gone, the outcome is read from the server's
// recorder, from the pending count in Deliveries and from the unsent markers.
class Delivery : public ClientTest {
protected:
    // The next scene is registered with an empty builder, so loading it brings no client of its
    // own; changeScene asserts exactly that.
    void SetUp() override {
        ClientTest::SetUp();
        engine::SceneManager::registerScene("Scene_DeliveryTestNext", [] {});
        client = addClient<UserDownloadComponent>();
    }
    // What a screen does when it leaves: the load takes effect at the end of this frame.
    void changeScene() {
        engine::SceneManager::loadScene("Scene_DeliveryTestNext");
        harness->step();
        ASSERT_FALSE(UserDataManager::instance().downloadComponent) << "the client went with its scene";
    }
    static std::string app(std::string_view name) { return path(Service::App, name); }

    UserDownloadComponent* client = nullptr;
};

TEST_F(Delivery, ReportsSentAsTheSceneClosesReachTheServer) {
    UserDownloadComponent::TrackingMap tracking;
    tracking.insertOrAssign("WRITING", std::make_shared<LessonChallengeTrackingDataModel>("WRITING"));
    client->trackPoints("J1", "FOOD", "FOOD_1", "xp", 40);
    client->trackLessonChallengeResult("J1", "FOOD", "FOOD_1", tracking);
    // No frame runs between these three calls and the scene change, so none of the reports can
    // have been answered while the client was still there.
    client->trackUserActivity("", "", "", "", "scanPindlet");
    changeScene();

    // The three reports are separate requests, so the wait is for all of them and assumes no
    // order.
    ASSERT_TRUE(driveUntil([&] {
        return !server->recorder().requestsTo(app("trackuserpointsactivity")).empty() &&
               !server->recorder().requestsTo(app("trackuserlessonchallengeresult")).empty() &&
               !server->recorder().requestsTo(app("trackuseractivity")).empty();
    }));
    EXPECT_EQ(value(lastTo(app("trackuserpointsactivity")), "points"), "40");
    // Once answered, the process lets them go.
    EXPECT_TRUE(driveUntil([] { return engine::net::Deliveries::instance().pendingCount() == 0; }));
}

TEST_F(Delivery, AJourneysSaveSentAsTheSceneClosesIsDeliveredAndClearsTheMarker) {
    auto& store = UserDataManager::instance();
    int32_t calledBack = 0;
    store._saveUserData(false, true, [&] { ++calledBack; });
    changeScene();
    EXPECT_TRUE(store.hasUnsentJourneys()) << "until the server has taken it";

    ASSERT_TRUE(driveUntil([&] { return !store.hasUnsentJourneys(); }));
    // Exactly one request: outliving the scene must not make the save go out twice.
    EXPECT_EQ(server->recorder().requestsTo(path(Service::Journey, "updatev20")).size(), 1u);
    // The marker clears as soon as the save is accepted; the extra frames give a late callback the
    // chance to run before the zero is checked.
    settle();
    EXPECT_EQ(calledBack, 0) << "the screen that asked has gone";
}

TEST_F(Delivery, AJourneysSaveThatCannotReachTheServerLeavesTheMarkerForTheNextLogin) {
    GameSettingsManager::instance().setGameDataSettings(settingsFor(unreachableBase()));
    // This client is made after the address has changed. It has to go with the scene as well,
    // since changeScene asserts that no client is left.
    client = engine::GameObject::create("Unreachable")->addComponent<UserDownloadComponent>();
    auto& store = UserDataManager::instance();
    store._saveUserData(false, true, nullptr);
    changeScene();
    // A failed delivery leaves the pending count too, so zero means ended, not delivered. The
    // limit is 20 seconds instead of the default 10.
    ASSERT_TRUE(driveUntil([] { return engine::net::Deliveries::instance().pendingCount() == 0; }, 20));
    EXPECT_TRUE(store.hasUnsentJourneys());
    EXPECT_TRUE(store.hasOfflineProgress());
    EXPECT_FALSE(store.containsOfflineData()) << "the marker asks for an upload; it does not make the learner offline";
}

TEST_F(Delivery, AProfileSaveRefusedAfterItsScreenWentIsKeptForTheNextLoginAndNotShownOnTheNextScreen) {
    auto& store = UserDataManager::instance();
    server->faults().setNext(app("saveuserprofile"), Fault::error(500));
    // Toggling the music is what starts the profile save here; the fault set above answers it with
    // status 500.
    store.onToggleMusic(false, nullptr);
    // The screen closes and the next one brings its own client before the refusal arrives.
    engine::destroyImmediate(clients);
    // The old client was destroyed without a frame in between, so the refusal arrives while a
    // client that never sent the save is the live one.
    auto* next = engine::GameObject::create("NextScreen")->addComponent<UserDownloadComponent>();
    ASSERT_TRUE(driveUntil([] { return engine::net::Deliveries::instance().pendingCount() == 0; }));
    settle();
    EXPECT_EQ(server->recorder().requestsTo(app("saveuserprofile")).size(), 1u);
    // Passes both when the panel was never created and when it exists but is hidden.
    EXPECT_FALSE(next->errorPanel && next->errorPanel->activeSelf()) << "the refusal is not the next screen's";
    EXPECT_TRUE(offline_progress::hasUnsentProfile());
    EXPECT_TRUE(store.hasOfflineProgress()) << "the next login sends the profile";
}

}  // namespace
}  // namespace clienttest
