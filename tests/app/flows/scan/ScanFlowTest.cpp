/*
 * Plays the scan flow against the local server, from the version check through capture and
 * analysis to the results, and then the branches that leave this path. A test queues a fault for
 * an address before the step that sends the request there, presses objects and advances frames,
 * and then compares the flow's state, the screen and the requests the server recorded. Where the
 * shown words matter, they are worked out by running the server's own dictionary on the uploaded
 * photo, so the tests hold no fixed word list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/flows/scan/ScanObjectComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "server/ContentPack.h"
#include "server/ScanDictionary.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/flows/scan/ScanFlowFixture.h"

namespace scantest {
namespace {

using quorvia::server::Fault;

// The marker keeps a header that was not sent apart from one sent with an empty value.
std::string headerOf(const quorvia::server::ReceivedRequest& request, const std::string& name) {
    return request.headers.valueOr(name, "<absent>");
}

std::filesystem::path packDir() {
    return std::filesystem::path(QUORVIA_SOURCE_DIR) /
           "server" / "content";
}

TEST_F(ScanFlowTest, WalksFromTheVersionCheckThroughCaptureAndAnalysisToTheResults) {
    openToCapture();
    // The version decides the address and the language codes of the upload: here the photo goes to
    // analysev3 with "ENG", while the version-2 test below expects analysev2 with "en".
    EXPECT_EQ(flow()->controller().model().scanObjectVersion, "v3");
    EXPECT_EQ(value(lastTo(scanPath("version")), "bundleVersion"), "6.10.5");
    EXPECT_TRUE(harness->logContains("GRANTED => True"));
    EXPECT_TRUE(visible("Canvas/ScanObjectCamera"));
    EXPECT_FALSE(visible("Canvas/BlockerScreen"));
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("scanCompleteTutorial"));

    // Taken before the shutter is pressed, because the analysis screen changes what is drawn. This
    // frame is the reference for the pixels of the photo.
    const auto screen = engine::Graphics::captureFrame();
    ASSERT_TRUE(screen);
    pressShutter();
    ASSERT_TRUE(reach(States::Analyzing));
    harness->step(3);
    const auto& model = flow()->controller().model();
    ASSERT_TRUE(model.capturedPhoto);
    // Exactly what the crop window framed: 540 pixels square from its lower-left corner.
    EXPECT_EQ(model.capturedPhoto->width(), 540);
    EXPECT_EQ(model.capturedPhoto->height(), 540);
    // The window's position serves as its lower-left corner in screen pixels, so photo pixel (x,
    // y) is compared with screen pixel (corner.x + x, corner.y + y).
    const engine::Vector3 corner = harness->find("Canvas/CropWindow")->transform()->position();
    // Two opposite corners, the centre and two points off the diagonal; a flipped or shifted crop
    // would move what these points show.
    for (const auto& [x, y] : {std::pair{0, 0}, {270, 270}, {539, 539}, {3, 530}, {500, 40}}) {
        const engine::Color expected = screen->getPixel(static_cast<int32_t>(corner.x) + x, static_cast<int32_t>(corner.y) + y);
        const engine::Color pixel = model.capturedPhoto->getPixel(x, y);
        // The tolerance of 0.02 is about five steps of an 8-bit channel.
        EXPECT_NEAR(pixel.r, expected.r, 0.02f) << x << "," << y;
        EXPECT_NEAR(pixel.b, expected.b, 0.02f) << x << "," << y;
    }
    EXPECT_TRUE(visible("Canvas/AnalyzingInfo/AnalyzingPanel"));
    EXPECT_EQ(textAt("Canvas/AnalyzingInfo/AnalyzingPanel/StateText"), "Analyzing object...");

    ASSERT_TRUE(reach(States::Results));
    harness->step(3);
    const auto analysis = lastTo(scanPath("analysev3"));
    // Comparing whole vectors fixes the number of the form's fields and their order as well as
    // their names.
    EXPECT_EQ(names(analysis), (std::vector<std::string>{"pindletsObjectScan", "sourceLanguageCode",
                                                         "targetLanguageCode", "sessionID", "sessionKey"}));
    EXPECT_EQ(value(analysis, "sourceLanguageCode"), "ENG");
    EXPECT_EQ(value(analysis, "targetLanguageCode"), "fr");
    const auto* photo = analysis.form.file("pindletsObjectScan");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->contentType, "image/jpeg");
    // rfind with position 0 tests for a prefix: it gives 0 when the name starts with the text and
    // npos otherwise. An absent file name becomes empty and fails.
    EXPECT_EQ(photo->fileName.value_or("").rfind("pindletsObjectScan-", 0), 0u);
    // Decoding the uploaded bytes shows that a readable picture was sent and that the crop kept
    // its width on the way.
    const auto sent = engine::Texture::decode(photo->value);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->width(), 540);

    const quorvia::server::ContentPack pack(packDir());
    // The dictionary gets the bytes exactly as uploaded, not the captured texture, so it works
    // from the same input as the service did.
    const auto expected = quorvia::server::ScanDictionary(pack).recognise(photo->value, "ENG", "fr");
    ASSERT_TRUE(expected);
    EXPECT_TRUE(visible("Canvas/ResultsPanel"));
    EXPECT_EQ(textAt("Canvas/ResultsPanel/SourceRow/Word"), expected->sourceText);
    EXPECT_EQ(textAt("Canvas/ResultsPanel/TargetRow/Word"), expected->translatedText);

    // Both words are spoken; the target's button shows once its clip has come.
    ASSERT_TRUE(driveUntil([&] { return visible("Canvas/ResultsPanel/TargetRow/AudioButton"); }));
    const auto audio = server->recorder().requestsTo(scanPath("audio"));
    ASSERT_EQ(audio.size(), 2u);
    // The recorder's value is compared with the fingerprint of the session's ID and key, not with
    // the raw values.
    EXPECT_EQ(headerOf(audio.back(), "X-Session-ID"), quorvia::server::RequestRecorder::fingerprint(ana.sessionID));
    EXPECT_EQ(headerOf(audio.back(), "X-Session-Key"), quorvia::server::RequestRecorder::fingerprint(ana.sessionKey));
    std::vector<std::string> spoken;
    for (const auto& request : audio) spoken.push_back(value(request, "pindletsTranslatedText"));
    // The two words are fetched by separate requests, so their order of arrival is left open.
    EXPECT_THAT(spoken, ::testing::UnorderedElementsAre(expected->sourceText, expected->translatedText));
    auto* target = harness->findComponent<engine::AudioSource>("Canvas/ResultsPanel/TargetRow/AudioButton");
    ASSERT_TRUE(target && target->clip());
    EXPECT_GT(target->clip()->length(), 0.0f);

    EXPECT_TRUE(driveUntilReceived(1));
    EXPECT_FALSE(server->recorder().requestsTo(path(clienttest::Service::App, "trackuseractivity")).empty());
}

// The translated word is said once as its sound arrives, the source word only when its button is
// tapped, each button says its own word again, and nothing is heard once the scene has gone.
TEST_F(ScanFlowTest, TheTranslationIsSaidAsItArrivesAndEachAudioButtonSaysItsWord) {
    openToCapture();
    pressShutter();
    ASSERT_TRUE(reach(States::Results));
    // Started before the wait for the buttons, so the unasked playing of the translation falls
    // inside the recording. The times below are seconds of this recording.
    soundcheck::SoundRecording recording;
    const char* targetButton = "Canvas/ResultsPanel/TargetRow/AudioButton";
    const char* sourceButton = "Canvas/ResultsPanel/SourceRow/AudioButton";
    // The translation's button shows as its sound arrives; the source word's shows before its own
    // sound, which comes on its own download.
    ASSERT_TRUE(driveUntil([&] { return visible(targetButton) && visible(sourceButton); }));
    // The translation's button has just appeared, so this is the moment its sound is expected to
    // begin.
    const double arrived = recording.seconds();
    auto* target = harness->findComponent<engine::AudioSource>(targetButton);
    auto* source = harness->findComponent<engine::AudioSource>(sourceButton);
    ASSERT_TRUE(target && target->clip());
    ASSERT_NE(source, nullptr);
    // The source clip is needed although it should stay silent: it is the pattern that the
    // recording is searched for.
    ASSERT_TRUE(driveUntil([&] { return source->clip() != nullptr; }));
    const auto translated = target->clip();
    const auto original = source->clip();
    // Runs past the whole length of the clip, so that a second playing right after the first would
    // begin inside the recording.
    harness->stepSeconds(translated->length() + 0.5);
    EXPECT_TRUE(soundcheck::heardOnce(recording, *translated, 0, recording.seconds())) << "the translation, unasked";
    EXPECT_NEAR(soundcheck::startOf(recording, *translated, 0, recording.seconds()), arrived, 0.1);
    EXPECT_TRUE(soundcheck::notHeard(recording, *original)) << "the source word waits for its button";

    for (const auto& [button, clip] : {std::pair{targetButton, translated}, std::pair{sourceButton, original}}) {
        SCOPED_TRACE(button);
        // Searching from the moment of the tap keeps earlier playings out of the count, above all
        // the translation's unasked one.
        const double tapped = recording.seconds();
        ASSERT_TRUE(harness->click(button));
        harness->stepSeconds(clip->length() + 0.5);
        EXPECT_TRUE(soundcheck::heardOnce(recording, *clip, tapped, tapped + 0.1));
        // The other word is looked for from the tap onwards too: a button must not set off its
        // neighbour.
        EXPECT_TRUE(soundcheck::notHeard(recording, clip == translated ? *original : *translated, tapped));
    }
    EXPECT_TRUE(soundcheck::silentOnceTheSceneHasGone(*harness, recording));
}

TEST_F(ScanFlowTest, ThePhotoGoesWithTheTimeOutOfMediaUploads) {
    // The stalled reply keeps the analysis request open, so that its time-outs can be read from
    // the component while it is still under way.
    server->faults().setNext(scanPath("analysev3"), Fault::stall());
    openToCapture();
    pressShutter();
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(scanPath("analysev3")) == 1; }));
    auto* scan = engine::GameObject::findObjectOfType<ScanObjectComponent>(true);
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(scan->webRequestAnalysis);
    EXPECT_EQ(scan->webRequestAnalysis->timeouts().overallSeconds, engine::net::Timeouts::media().overallSeconds);
    // Lets the held request go before the test ends.
    server->faults().release(scanPath("analysev3"));
}

TEST_F(ScanFlowTest, AVersionTwoServiceGetsThePhotoAtOnceWithTranslationCodes) {
    // A fault with status 200 serves as a prepared reply: the server answers the version check
    // with "v2" in place of its own answer.
    server->faults().setNext(scanPath("version"), Fault::error(200, R"({"version":"v2"})"));
    openToCapture();
    EXPECT_EQ(flow()->controller().model().scanObjectVersion, "v2");
    pressShutter();
    ASSERT_TRUE(reach(States::Analyzing));
    // Waits for the request itself, since the Analyzing state alone does not show that the photo
    // has reached the server.
    ASSERT_TRUE(driveUntil([&] { return !server->recorder().requestsTo(scanPath("analysev2")).empty(); }));
    const auto analysis = lastTo(scanPath("analysev2"));
    EXPECT_EQ(value(analysis, "sourceLanguageCode"), "en");
    EXPECT_EQ(value(analysis, "targetLanguageCode"), "fr");
    // The version picks one address; the photo must not go to both.
    EXPECT_TRUE(server->recorder().requestsTo(scanPath("analysev3")).empty());

    // The first entry of the version-2 reply is the word shown.
    ASSERT_TRUE(reach(States::Results));
    harness->step(3);
    EXPECT_FALSE(visible("Canvas/ErrorPopUp"));
    const auto* photo = analysis.form.file("pindletsObjectScan");
    ASSERT_NE(photo, nullptr);
    const quorvia::server::ContentPack pack(packDir());
    const auto expected = quorvia::server::ScanDictionary(pack).recognise(photo->value, "en", "fr");
    ASSERT_TRUE(expected);
    // Two empty texts would also be equal, so the comparison of the target word below means
    // something only if the expected word is not empty.
    EXPECT_FALSE(expected->translatedText.empty());
    EXPECT_EQ(textAt("Canvas/ResultsPanel/SourceRow/Word"), expected->sourceText);
    EXPECT_EQ(textAt("Canvas/ResultsPanel/TargetRow/Word"), expected->translatedText);
}

TEST_F(ScanFlowTest, AFailedOrUnreadableVersionCheckFallsBackToVersionThree) {
    // Three ways to get no usable version: an error status, an empty reply, and a good status with
    // a body that is not JSON. The fault is queued before the scene opens, because the version
    // check has been made by the time the capture screen is reached.
    for (const Fault& fault : {Fault::error(500, "down"), Fault::empty(), Fault::error(200, "<html>")}) {
        server->faults().setNext(scanPath("version"), fault);
        openToCapture();
        EXPECT_EQ(flow()->controller().model().scanObjectVersion, "v3") << fault.body;
    }
}

// Without a camera there is nothing to photograph: the learner is told so, no photo is taken and
// nothing is sent, and the dialog's button leads out of the scene.
TEST_F(ScanFlowTest, WithoutACameraTheLearnerIsToldAndNoPhotoIsTaken) {
    // The fixture has added the still camera, so it must go before the scene opens and looks for
    // one.
    engine::WebCamTexture::removeStillDevices();
    openScene();
    ASSERT_TRUE(driveUntil([&] { return visible("Canvas/AndroidPermissionDialog"); }));
    harness->step(5);
    EXPECT_EQ(textAt("Canvas/AndroidPermissionDialog/PopUpDialog/Header"), "Translate Object");
    EXPECT_EQ(textAt("Canvas/AndroidPermissionDialog/PopUpDialog/Body"),
              "To use this feature, please allow access to the camera in your permission settings.");
    const auto screen = engine::Graphics::captureFrame();
    ASSERT_TRUE(screen);
    // Looks at the drawn frame: the text component can hold the right words while nothing of them
    // is seen.
    EXPECT_TRUE(testsupport::showsInk(*screen, harness->find("Canvas/AndroidPermissionDialog/PopUpDialog/Body")->rectTransform()));
    // The shutter, pressed where it lies, takes nothing.
    harness->click("Canvas/TakePhotoPanel/ShutterButton");
    // Calls the handler directly as well, so the flow itself has to refuse the capture, whether or
    // not the dialog caught the press.
    flow()->onCapture();
    harness->step(30);
    EXPECT_FALSE(flow()->controller().model().photoCaptured);
    EXPECT_FALSE(inState(States::Analyzing));
    // Both upload addresses are checked, so the result does not depend on which version was
    // chosen.
    EXPECT_TRUE(server->recorder().requestsTo(scanPath("analysev3")).empty());
    EXPECT_TRUE(server->recorder().requestsTo(scanPath("analysev2")).empty());
    // The button leads to the main menu, whose scene the fixture registered so that it can be
    // loaded here.
    pressPopUp("AndroidPermissionDialog");
    ASSERT_TRUE(driveUntil([] {
        auto* scene = engine::SceneManager::activeScene();
        return scene && scene->name() == "Scene_MainMenu";
    }));
}

TEST_F(ScanFlowTest, TheLanguageScreenOfTheResultsCoversTheShutter) {
    openToCapture();
    pressShutter();
    ASSERT_TRUE(reach(States::Results));
    harness->step(30);
    ASSERT_TRUE(harness->click("Canvas/ResultsPanel/ChangeLanguageButton"));
    // Changing the language from the results goes back to the capture state, with the language
    // screen lying over it.
    ASSERT_TRUE(reach(States::Capture));
    harness->step(30);
    ASSERT_TRUE(visible("Canvas/SelectScreen"));
    // The shutter has to be active underneath; if it were hidden, the tap below would prove
    // nothing about which of the two receives it.
    ASSERT_TRUE(visible("Canvas/TakePhotoPanel/ShutterButton"));
    // A tap where the shutter lies lands on the language screen: no photo is taken.
    pressShutter();
    harness->step(30);
    EXPECT_TRUE(inState(States::Capture));
    // This scene has already taken one photo, so false here also means that the return to capture
    // cleared the flag.
    EXPECT_FALSE(flow()->controller().model().photoCaptured);
}

TEST_F(ScanFlowTest, ARefusedCameraLeadsOutOfTheSceneAfterTheDialog) {
    // Has to be set before the scene opens, because the scene asks for the camera while it
    // initialises. The fixture's tear-down resets the permissions.
    engine::platform::Permissions::current().setGrantPolicyForTests([](const std::string&) { return false; });
    openScene();
    ASSERT_TRUE(driveUntil([&] { return visible("Canvas/AndroidPermissionDialog"); }));
    EXPECT_TRUE(harness->logContains("GRANTED => False"));
    EXPECT_EQ(textAt("Canvas/AndroidPermissionDialog/PopUpDialog/Header"), "Translate Object");
    // After a refusal the flow does not move on: it stays in Initialize behind the blocker until
    // the dialog is answered.
    EXPECT_TRUE(inState(States::Initialize));
    EXPECT_TRUE(visible("Canvas/BlockerScreen"));
    pressPopUp("AndroidPermissionDialog");
    ASSERT_TRUE(driveUntil([] {
        auto* scene = engine::SceneManager::activeScene();
        return scene && scene->name() == "Scene_MainMenu";
    }));
}

TEST_F(ScanFlowTest, NoReplyWithinTheTimeOutShowsTheErrorAndItsButtonStartsOver) {
    openToCapture();
    // Queued after the scene is open and before the shutter, as the press is what leads to the
    // upload.
    server->faults().setNext(scanPath("analysev3"), Fault::stall());
    pressShutter();
    ASSERT_TRUE(reach(States::Analyzing));
    // Either sign is enough that the request has reached the server: it is being held, or it has
    // been recorded.
    ASSERT_TRUE(server->faults().waitUntilHeld(scanPath("analysev3"), 1, std::chrono::seconds(10)) ||
                driveUntil([&] { return !server->recorder().requestsTo(scanPath("analysev3")).empty(); }));
    // The two waits put the time-out between bounds: no pop-up after 39 seconds, and one after 39
    // + 1.5 = 40.5 seconds.
    harness->stepSeconds(39, 0.25);
    EXPECT_FALSE(visible("Canvas/ErrorPopUp"));
    harness->stepSeconds(1.5, 0.25);
    EXPECT_TRUE(visible("Canvas/ErrorPopUp"));
    EXPECT_EQ(textAt("Canvas/ErrorPopUp/PopUpDialog/Header"), "Oops...");
    // The pop-up lies over the analysis; the state changes when its button is pressed, not when it
    // appears.
    EXPECT_TRUE(inState(States::Analyzing));
    // A reply that comes after the time-out changes nothing.
    settle();
    EXPECT_TRUE(inState(States::Analyzing));
    pressPopUp("ErrorPopUp");
    ASSERT_TRUE(reach(States::Capture));
    EXPECT_FALSE(visible("Canvas/ErrorPopUp"));
    // Starting over lets go of the old photo, so the next scan cannot begin with it.
    EXPECT_FALSE(flow()->controller().model().capturedPhoto);
}

TEST_F(ScanFlowTest, AnAnalysisThatFailsOrDoesNotParseShowsTheErrorPopUp) {
    // Four replies that give no result: text that is not JSON, an error status, an empty body, and
    // valid JSON whose translation is empty. The last shows that parsing alone is not enough for
    // the results screen.
    for (const Fault& fault : {Fault::error(200, "{not json"), Fault::error(500, "down"), Fault::empty(),
                               Fault::error(200, R"({"sourceText":"cup","translatedText":""})")}) {
        // Each round loads the scene again, so no round starts from the screens of the one before.
        openToCapture();
        server->faults().setNext(scanPath("analysev3"), fault);
        pressShutter();
        ASSERT_TRUE(driveUntil([&] { return visible("Canvas/ErrorPopUp"); })) << fault.body;
        EXPECT_TRUE(inState(States::Analyzing)) << fault.body;
        pressPopUp("ErrorPopUp");
        ASSERT_TRUE(reach(States::Capture)) << fault.body;
    }
}

TEST_F(ScanFlowTest, BackDuringTheAnalysisStartsOverAndALateReplyIsNotShown) {
    openToCapture();
    server->faults().setNext(scanPath("analysev3"), Fault::stall());
    pressShutter();
    ASSERT_TRUE(reach(States::Analyzing));
    // Back is pressed once the request is with the server, so there really is an analysis to
    // abandon.
    ASSERT_TRUE(server->faults().waitUntilHeld(scanPath("analysev3"), 1, std::chrono::seconds(10)) ||
                driveUntil([&] { return !server->recorder().requestsTo(scanPath("analysev3")).empty(); }));
    ASSERT_TRUE(harness->click("Canvas/TopBar/BackButton"));
    ASSERT_TRUE(reach(States::Capture));
    settle();
    harness->step(5);
    EXPECT_TRUE(inState(States::Capture));
    // A late success would open the results and a late failure the error pop-up, so both have to
    // stay away.
    EXPECT_FALSE(visible("Canvas/ResultsPanel"));
    EXPECT_FALSE(visible("Canvas/ErrorPopUp"));
}

TEST_F(ScanFlowTest, WithoutAJourneyLanguageThePanelWaitsForAPick) {
    // Cleared before the scene opens, because the flow looks for the language while it
    // initialises.
    UserDataManager::instance().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID =
        std::nullopt;
    openScene();
    ASSERT_TRUE(reach(States::Initialize));
    // Reaching Initialize says little, as the flow starts there; still being there two seconds
    // later shows that it waits.
    harness->stepSeconds(2);
    EXPECT_TRUE(inState(States::Initialize));
    EXPECT_TRUE(visible("Canvas/LanguagePanel"));
    // Without a close button the learner cannot get past the panel without a language.
    EXPECT_FALSE(visible("Canvas/LanguagePanel/LanguageSelectArea/Panel/CloseButton"));
    auto* content = harness->find("Canvas/LanguagePanel/LanguageSelectArea/LanguageContainer/LanguageSelectContent");
    ASSERT_NE(content, nullptr);
    // Every language of the pack offers the scan, Arabic (offered for the scan only) too.
    ASSERT_EQ(content->transform()->childCount(), 3);
    // The options stand in the order French, German, Arabic, at child indexes 0, 1 and 2.
    auto* arabic = content->transform()->getChild(2)->gameObject()->getComponent<ScanObjectLanguageOptionComponent>();
    ASSERT_TRUE(arabic && arabic->title);
    EXPECT_EQ(arabic->title->text(), "Arabic");
    auto* german = content->transform()->getChild(1)->gameObject()->getComponent<ScanObjectLanguageOptionComponent>();
    ASSERT_TRUE(german && german->title);
    EXPECT_EQ(german->title->text(), "German");
    // Fires the button's event directly, without a tap on the screen, so this does not test
    // whether the option can be reached.
    german->selectButton->onClick.invoke();
    ASSERT_TRUE(reach(States::Capture));
    EXPECT_EQ(flow()->controller().model().selectedLanguage->languageID.value_or(""), "ENG_GER");

    // Opened again from the capture screen, the same options run the capture screen's handling:
    // the language changes and the capture screen stays, without starting over.
    // Entering the capture screen tests the connection without waiting for the answer.
    const std::string ping(quorvia::server::pingPath);
    // The ping may still be on its way when the capture state is reached. It is awaited and given
    // another second, so that the count taken next no longer grows by itself.
    ASSERT_TRUE(driveUntil([&] { return !server->recorder().requestsTo(ping).empty(); }));
    harness->stepSeconds(1);
    const size_t pings = server->recorder().requestsTo(ping).size();
    ASSERT_TRUE(harness->click("Canvas/TopBar/FlagButton"));
    harness->stepSeconds(1);
    // Now a language is already chosen, so the panel can be closed without a pick.
    EXPECT_TRUE(visible("Canvas/LanguagePanel/LanguageSelectArea/Panel/CloseButton"));
    // Still three: opening the panel again must not add the options a second time.
    ASSERT_EQ(content->transform()->childCount(), 3);
    auto* french = content->transform()->getChild(0)->gameObject()->getComponent<ScanObjectLanguageOptionComponent>();
    french->selectButton->onClick.invoke();
    harness->stepSeconds(1);
    EXPECT_TRUE(inState(States::Capture));
    EXPECT_EQ(flow()->controller().model().selectedLanguage->languageID.value_or(""), "ENG_FRE");
    // Entering the capture state sends a ping, so an unchanged count shows that it was not entered
    // again. The state alone could not tell, since it would read Capture either way.
    EXPECT_EQ(server->recorder().requestsTo(ping).size(), pings);
    EXPECT_FALSE(visible("Canvas/LanguagePanel"));
}

TEST_F(ScanFlowTest, TheOfflinePopUpActsAsBack) {
    // An error status from the ping counts as offline, although the server can be reached. It is
    // queued before the scene opens, because the connection is tested on the way in.
    server->faults().setNext(std::string(quorvia::server::pingPath), Fault::error(500));
    openScene();
    ASSERT_TRUE(driveUntil([&] { return visible("Canvas/OfflinePopUp"); }));
    EXPECT_EQ(textAt("Canvas/OfflinePopUp/PopUpDialog/Header"), "You're offline");
    pressPopUp("OfflinePopUp");
    ASSERT_TRUE(driveUntil([] {
        auto* scene = engine::SceneManager::activeScene();
        return scene && scene->name() == "Scene_MainMenu";
    }));
}

}  // namespace
}  // namespace scantest
