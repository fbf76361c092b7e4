// The screen table's road through the object scan, from the journey's footer: the camera view, its
// language rows, the analysis and the result, with the engine's still capture as the camera.

#include "tests/app/flows/ScreenTable.h"
#include "tests/app/flows/scan/ScanFlowFixture.h"

namespace screentable {
namespace {

// A phone's camera for as long as it lives: the scan tests' still picture, permissions answered as
// after the phone's dialog, and the scan service on the local server.
class StillCamera {
public:
    explicit StillCamera(const std::string& serverBase) {
        scantest::pointTheScanAt(serverBase);
        engine::platform::Permissions::current().resetForTests();
        engine::platform::hookPermissionAnswers();
        engine::WebCamTexture::addStillDevice("Still", scantest::stillPicture());
    }
    ~StillCamera() {
        engine::WebCamTexture::removeStillDevices();
        engine::platform::Permissions::current().resetForTests();
    }
};

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

constexpr const char* kBlueAndWhite = "appBlue (#10A0F3) and white: 2.86:1, the colour table's own pair";

// The scan's controls in the colour table's short pairs.
const std::vector<ScreenWaiver> scanWaivers = {
    {"TakePhotoPanel/ShutterButton/Icon", ScreenRule::Contrast, kBlueAndWhite},
    {"TopBar/FlagButton/Icon", ScreenRule::Contrast, kBlueAndWhite},
    {"SourceRow/AudioButton/Icon", ScreenRule::Contrast, kBlueAndWhite},
    {"TargetRow/AudioButton/Icon", ScreenRule::Contrast, kBlueAndWhite},
    {"ResultsPanel/ScanNewButton/Text", ScreenRule::Contrast, kBlueAndWhite},
    {"ResultsPanel/ChangeLanguageButton/Text", ScreenRule::Contrast,
     "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
    {"LanguageSelectArea/Panel/Description", ScreenRule::Contrast,
     "appGrey (#747474) on appBGWhite (#F3F5F4): 4.27:1, the colour table's own pair"},
};

FSMScanObjectComponent* scan() { return engine::GameObject::findObjectOfType<FSMScanObjectComponent>(true); }
bool scanIn(FSMScanObjectStates state) { return scan() && scan()->currentState() == state; }

TEST_P(ScreenTable, ScanObject) {
    StillCamera camera(server->baseAddress());
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    tapFooter("ScanObject");
    ASSERT_TRUE(driveUntilScene("Scene_ScanObject", 30));
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Capture); }, 30));
    check("scan, the camera", scanWaivers);

    tap(harness->find("Canvas/TopBar/FlagButton"));
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/LanguagePanel")); }));
    check("scan, its languages", scanWaivers);
    tap(harness->find("Canvas/LanguagePanel/LanguageSelectArea/Panel/CloseButton"));
    ASSERT_TRUE(driveUntil([this] { return !shown(harness->find("Canvas/LanguagePanel")); }));

    tap(harness->find("Canvas/TakePhotoPanel/ShutterButton"));
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Analyzing); }, 30));
    check("scan, analysing", scanWaivers);
    ASSERT_TRUE(driveUntil([] { return scanIn(FSMScanObjectStates::Results); }, 45));
    // The result is whole once the translation's sound has come.
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/ResultsPanel/TargetRow/AudioButton")); }, 30));
    check("scan, a result", scanWaivers);
    tap(harness->find("Canvas/ResultsPanel/ChangeLanguageButton"));
    ASSERT_TRUE(driveUntil([this] { return shown(harness->find("Canvas/SelectScreen")); }, 30));
    check("scan, the result's languages", scanWaivers);
}

}  // namespace
}  // namespace screentable
