// The screen table's road through the object scan, from the journey's footer: the camera view, its
// language rows, the analysis and the result, with the engine's still capture as the camera.

#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/services/GameSettingsManager.h"
#include "engine/capture/WebCamTexture.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Permissions.h"
#include "engine/render/Texture.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

// A phone's camera for as long as it lives: a still picture of a red block on blue, permissions
// answered as after the phone's dialog, and the scan service on the local server.
class StillCamera {
public:
    explicit StillCamera(const std::string& serverBase) {
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        const std::string scan = serverBase + "/index.php/scan/";
        settings.scanObjectDetermineURL = scan + "version";
        settings.photoAnalysisURL2 = scan + "analysev2";
        settings.photoAnalysisURL3 = scan + "analysev3";
        settings.textTranslationURL1 = scan + "translate";
        settings.textTranslationURL2 = scan + "translatev2";
        settings.audioTranslationURL = scan + "audio";
        GameSettingsManager::instance().setGameDataSettings(settings);
        engine::platform::Permissions::current().resetForTests();
        engine::platform::hookPermissionAnswers();
        auto picture = std::make_shared<engine::Texture>(750, 1334);
        picture->fill(engine::Color(0, 0, 1, 1));
        for (int32_t y = 1334 / 2 - 350; y < 1334 / 2 + 350; ++y) {
            for (int32_t x = 375 - 300; x < 375 + 300; ++x) picture->setPixel(x, y, engine::Color(1, 0, 0, 1));
        }
        picture->apply();
        engine::WebCamTexture::addStillDevice("Still", picture);
    }
    ~StillCamera() {
        engine::WebCamTexture::removeStillDevices();
        engine::platform::Permissions::current().resetForTests();
    }
};

FSMScanObjectComponent* scan() { return engine::GameObject::findObjectOfType<FSMScanObjectComponent>(true); }
bool scanIn(FSMScanObjectStates state) { return scan() && scan()->currentState() == state; }

TEST_P(ScreenTable, ScanObject) {
    StillCamera camera(server->baseAddress());
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    tapFooter("ScanObject");
    ASSERT_TRUE(driveUntilScene("Scene_ScanObject", 30));
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Capture); }, 30));
    check("scan, the camera");

    tap(harness->find("Canvas/TopBar/FlagButton"));
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/LanguagePanel")); }));
    check("scan, its languages");
    tap(harness->find("Canvas/LanguagePanel/LanguageSelectArea/Panel/CloseButton"));

    tap(harness->find("Canvas/TakePhotoPanel/ShutterButton"));
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Analyzing); }, 30));
    check("scan, analysing");
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Results); }, 45));
    // The result is whole once the translation's sound has come.
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/ResultsPanel/TargetRow/AudioButton")); }, 30));
    check("scan, a result");
    tap(harness->find("Canvas/ResultsPanel/ChangeLanguageButton"));
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/SelectScreen")); }, 30));
    check("scan, the result's languages");
}

}  // namespace
}  // namespace screentable
