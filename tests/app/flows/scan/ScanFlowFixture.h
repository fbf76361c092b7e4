/*
 * Puts the scan scene on top of the client test's local server. Setup starts the base fixture,
 * points the scan addresses at its server, loads the languages, grants a camera and registers the
 * scenes; tear-down takes the camera and the permission answers away before the base class
 * finishes. Tests then open the scene, drive it until the flow reaches a state, and look at
 * objects by their path under the canvas. Settings, language data, user data and permissions live
 * in shared instances, so what is set here is what the app code reads.
 */
#pragma once
// The object-scan scene against the local server: the sample pack's languages in the content store,
// the scan addresses on the server, a still picture as the camera, and permissions answered as a
// phone would after its dialog.

#include <filesystem>
#include <memory>
#include <string>

#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/ScanScenes.h"
#include "app/flows/startup/MainMenuScene.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/capture/WebCamTexture.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Permissions.h"
#include "engine/render/Texture.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace scantest {

using States = FSMScanObjectStates;

// The still camera: a red block in the middle of a blue picture the size of the screen.
inline std::shared_ptr<engine::Texture> stillPicture() {
    auto picture = std::make_shared<engine::Texture>(750, 1334);
    picture->fill(engine::Color(0, 0, 1, 1));
    // The middle row is 667, so the block covers rows 317 to 1016 and columns 75 to 674: 600 wide
    // and 700 high, with the upper bounds left out.
    for (int32_t y = 1334 / 2 - 350; y < 1334 / 2 + 350; ++y) {
        for (int32_t x = 375 - 300; x < 375 + 300; ++x) picture->setPixel(x, y, engine::Color(1, 0, 0, 1));
    }
    picture->apply();
    return picture;
}

// The scan service's addresses of the settings, on the local server at `serverBase`.
inline void pointTheScanAt(const std::string& serverBase) {
    // Changes a copy and stores it whole, so settings not named here keep their values.
    GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
    const std::string scan = serverBase + "/index.php/scan/";
    settings.scanObjectDetermineURL = scan + "version";
    settings.photoAnalysisURL2 = scan + "analysev2";
    settings.photoAnalysisURL3 = scan + "analysev3";
    settings.textTranslationURL1 = scan + "translate";
    settings.textTranslationURL2 = scan + "translatev2";
    settings.audioTranslationURL = scan + "audio";
    GameSettingsManager::instance().setGameDataSettings(settings);
}

class ScanFlowTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Needs the server that the base setup has just started.
        pointTheScanAt(server->baseAddress());
        // Read again after pointTheScanAt; storing a copy taken earlier would undo the new
        // addresses.
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        settings.photoAnalysisDelay = 0.5;
        GameSettingsManager::instance().setGameDataSettings(settings);
        loadContent();
        UserDataManager::instance().userData()->userProfile->audioSFX = true;

        auto& permissions = engine::platform::Permissions::current();
        permissions.resetForTests();
        engine::platform::hookPermissionAnswers();
        engine::WebCamTexture::addStillDevice("Still", stillPicture());
        registerPopUpDialogTemplates();
        registerMainMenuScene();
        registerScanScenes();
    }

    void TearDown() override {
        engine::WebCamTexture::removeStillDevices();
        engine::platform::Permissions::current().resetForTests();
        ClientTest::TearDown();
    }

    static void loadContent() {
        const auto documents = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents";
        const auto read = [&](const std::string& name) {
            // A file that cannot be read goes on to the parser as empty text; it is not reported
            // here.
            return engine::platform::Files::readText((documents / name).string()).value_or("");
        };
        auto sources = engine::json::fromJson<SourceLanguagesDataModel>(read("sourcelanguages.json"));
        auto languages = engine::json::fromJson<LanguagesDataModel>(read("languages-ENG.json"));
        ASSERT_TRUE(sources.ok() && languages.ok());
        LanguageDataManager::instance().setSourceLanguagesData(std::make_shared<SourceLanguagesDataModel>(*sources));
        LanguageDataManager::instance().setLanguagesData(std::make_shared<LanguagesDataModel>(*languages));
    }

    // Looked up on each call and not kept, because a test may load the scene several times. It can
    // be null while no scan scene is loaded, which inState allows for.
    FSMScanObjectComponent* flow() const {
        return engine::GameObject::findObjectOfType<FSMScanObjectComponent>(true);
    }
    bool inState(States state) const { return flow() && flow()->currentState() == state; }
    bool reach(States state, double seconds = 10) {
        return driveUntil([&] { return inState(state); }, seconds);
    }
    // A missing object and an inactive one both give false, so a mistyped path also reads as not
    // visible.
    bool visible(const std::string& path) const {
        engine::GameObject* object = harness->find(path);
        return object && object->activeInHierarchy();
    }
    std::string textAt(const std::string& path) const {
        auto* text = harness->findComponent<engine::Text>(path);
        // The marker makes a missing label fail a comparison with a readable value.
        return text ? text->text() : "<missing>";
    }
    void openScene() {
        ASSERT_TRUE(harness->loadScene("Scene_ScanObject"));
    }
    // Into the capture screen of a fresh scene.
    void openToCapture() {
        openScene();
        ASSERT_TRUE(reach(States::Capture));
        // Callers look at the screen a few frames after the state change, not on the very frame of
        // it.
        harness->step(3);
    }
    void pressShutter() { ASSERT_TRUE(harness->click("Canvas/TakePhotoPanel/ShutterButton")); }
    void pressPopUp(const std::string& name) { ASSERT_TRUE(harness->click("Canvas/" + name + "/PopUpDialog/OKButton")); }

    static std::string scanPath(const std::string& endpoint) { return path(clienttest::Service::Scan, endpoint); }
};

}  // namespace scantest
