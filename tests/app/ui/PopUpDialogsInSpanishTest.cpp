// The app's notices, errors and questions in the standard pop-up with the Spanish app text of the
// sample pack: header and body hold their texts within their boxes.

#include <gtest/gtest.h>

#include <utility>

#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// Puts each header and body pair into a real copy of the standard template, since the boxes to be
// filled are the template's own.
class PopUpDialogsInSpanish : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Registration has to precede the load in the test, which finds the template by its path.
        registerPopUpDialogTemplates();
    }
};

TEST_F(PopUpDialogsInSpanish, EveryNoticeHoldsItsTexts) {
    // Stops the test if the Spanish text can't be used; otherwise the fit would be judged on the
    // wrong texts.
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    // Keys into the app text, not the texts themselves. Header and body are measured together, so
    // a header shared by several bodies is repeated. A new notice shown in this pop-up needs its
    // pair here to be covered.
    const std::pair<const char*, const char*> notices[] = {
        {"errorGenericHeader", "errorGenericBody"},
        {"errorGenericHeader", "errorContentUpdateBody"},
        {"errorGenericHeader", "offlineErrorContentGeneric"},
        {"errorGenericHeader", "iosLockFeatureBody"},
        {"errorGenericHeader", "facebookLockFeatureBody"},
        {"errorGenericHeader", "lockFeatureBody"},
        {"errorGenericHeader", "loginErrorWrong"},
        {"errorGenericHeader", "loginErrorNotExist"},
        {"errorGenericHeader", "loginErrorAlreadyRegistered"},
        {"errorGenericHeader", "scanZQUnavailable"},
        {"errorGenericHeader", "androidPermissionCameraBody"},
        {"androidPermissionMicrophoneHeader", "androidPermissionMicrophoneBody"},
        {"androidPermissionStorageHeader", "androidPermissionStorageBody"},
        {"offlineHeader", "offlineErrorContent"},
        {"offlineHeader", "offlineErrorScan"},
        {"offlineHeader", "offlineErrorAudio"},
        {"HSUpdatePromptTitle", "HSUpdatePromptDescription"},
        {"LOfflineVideoHeader", "LOfflineVideoBody"},
        {"LQuitHeader", "LQuitBody"},
        {"leaderboardAddFailHeader", "leaderboardAddFailBody"},
        {"leaderboardOfflineHeader", "leaderboardOfflineBody"},
        {"assessmentValidationErrorHeader", "assessmentValidationErrorBody"},
        {"deleteAccountHeader", "deleteAccountConfirm"},
        {"deleteAccountCancel", "deleteAccountCancelConfirm"},
        {"profileFeedbackMessageHeaderPositive", "profileFeedbackMessageBodyPositive"},
        {"profileFeedbackMessageHeaderNegative", "profileFeedbackMessageBodyNegative"},
        {"SPHeader", "SPOfflineBody"},
        {"SOLimitHeader", "SOLimitBody"},
        {"SONoAudioHeader", "SONoAudioBody"},
    };
    // Loaded once and held for the whole loop, as each copy is made from it.
    auto original = engine::Resources::load<engine::GameObject>("Templates/PopUps/NewStandardPopUpDialog");
    ASSERT_TRUE(original);
    const DataDefsManager& defs = DataDefsManager::instance();
    for (const auto& [header, body] : notices) {
        engine::GameObject* copy = engine::instantiate(original.get(), canvas->transform());
        auto* dialog = copy->getComponent<PopUpDialogControllerStandard>();
        ASSERT_NE(dialog, nullptr);
        dialog->setText(defs.text(header), defs.text(body));
        // The texts are measured after frames have run with them in place, not straight after they
        // are set.
        harness.step(2);
        // Names the pair in a failure, which would otherwise not tell which of the notices was too
        // long.
        SCOPED_TRACE(std::string(header) + " / " + body);
        testsupport::expectEveryLabelFits(copy);
        // Removed and stepped away before the next pair, so that copies don't pile up on the
        // canvas.
        engine::destroy(copy);
        harness.step();
    }
}

}  // namespace
