// The source-language scene: the stored lists and app text brought up to date, a learner's choice of
// language, the connection-error pop-up and its retries.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMSourceSelectComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

// Runs the source-language scene with stored content that is absent, current or out of date, and
// tells from the request counts what the app checked, downloaded or skipped. The sample pack's own
// documents are read from the source tree, both as the stored copies and as the source of the
// expected stamps, so the tests follow the pack when its stamps change. storeContent has to run
// before the scene is loaded: it saves the copies and then resets the stores, so that the scene
// reads them back as a new start would.
std::string packDocument(const std::string& name) {
    const auto file = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stamp the pack's document carries, as the server hands it out.
int32_t packStampOf(const std::string& name) {
    auto document = engine::json::fromJson<std::shared_ptr<LanguageUpdateDataModel>>(packDocument(name));
    // An unreadable or null document counts as stamp 0. ok() is asked first because value() is
    // only meaningful after a successful parse.
    return document.ok() && document.value() ? document.value()->lastUpdate : 0;
}

// Both stamps are worked out while the program loads, before any test or fixture runs.
const int32_t languagesStamp = packStampOf("sourcelanguages.json");
const int32_t appTextStamp = packStampOf("apptext-ENG.json");

// The helpers look up the scene's objects on every call and keep no pointers, because a scene
// change destroys them. They give null or an empty list while the scene is not there, so the
// driveUntil conditions can poll them from the first frame.
class SourceSelectFlow : public StartupFlowTest {
protected:
    // Stores the pack's source languages and English app text with the given stamps, as an earlier
    // run would have left them.
    static void storeContent(int32_t storedLanguagesStamp, int32_t storedAppTextStamp) {
        auto languages = engine::json::fromJson<std::shared_ptr<SourceLanguagesDataModel>>(
            packDocument("sourcelanguages.json"));
        auto appText = engine::json::fromJson<std::shared_ptr<AppTextDataModel>>(packDocument("apptext-ENG.json"));
        ASSERT_TRUE(languages.ok() && appText.ok());
        // The stamp decides the path taken: the pack's own value makes the copy current, and one
        // less makes the server's copy newer.
        languages.value()->lastUpdate = storedLanguagesStamp;
        appText.value()->lastUpdate = storedAppTextStamp;
        LanguageDataManager::instance().setSourceLanguages(languages.value());
        LanguageDataManager::instance().setAppText(appText.value());
        // Drops what the managers hold in memory, so the scene has to load the saved copies
        // itself.
        resetStores();
    }

    static FSMSourceSelectComponent* flow() { return engine::GameObject::findObjectOfType<FSMSourceSelectComponent>(); }
    static LanguageSelectComponent* list() {
        return engine::GameObject::findObjectOfType<LanguageSelectComponent>(true);
    }
    // Empty while there is no list, so the same helper serves for waiting until options appear and
    // for asserting that none were offered.
    static std::vector<SourceLanguageOptionComponent*> options() {
        std::vector<SourceLanguageOptionComponent*> found;
        if (LanguageSelectComponent* languages = list()) {
            for (engine::GameObject* option : languages->optionsOf(0)) {
                found.push_back(option->getComponent<SourceLanguageOptionComponent>());
            }
        }
        return found;
    }
    bool driveUntilOptions(size_t count) {
        return driveUntil([&] { return options().size() == count; });
    }
    bool driveUntilLoginRequested() {
        // Reads the log instead of the active scene, so it turns true as soon as the login scene
        // is mentioned there, and it stays true afterwards.
        return driveUntil([&] { return harness->logContains("Scene_Login"); });
    }
    static PopUpDialogControllerStandard* popUp() { return flow() ? flow()->connectionErrorPopUp.get() : nullptr; }
    static PopUpDialogControllerStandard* userDataPopUp() { return flow() ? flow()->userDataErrorPopUp.get() : nullptr; }
};

TEST_F(SourceSelectFlow, NewLearnerChoosesALanguageAndItsTextsReplaceTheTable) {
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilOptions(2));
    EXPECT_EQ(requestsTo(content("getsourcelanguagesv37")), 1u);
    EXPECT_EQ(server->recorder().requestsTo(content("getsourcelanguagesv37")).back().method,
              quorvia::server::Method::Get);
    // With nothing stored there is no stamp to compare, so the list is fetched without a check
    // first.
    EXPECT_EQ(requestsTo(content("checksourcelanguages")), 0u);
    EXPECT_EQ(flow()->currentState(), FSMSourceSelectStates::Selecting);
    // Go stays locked until a language has been chosen.
    EXPECT_FALSE(list()->goButton->interactable);

    auto chosen = options();
    harness->step(3);
    chosen[0]->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_EQ(UserDataManager::instance().getProfileSourceLanguage(), "ENG");
    // A second choice replaces the first at once, in the profile as well as in the selection
    // marks: ENG becomes SPA before Go is pressed.
    chosen[1]->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_EQ(UserDataManager::instance().getProfileSourceLanguage(), "SPA");
    EXPECT_EQ(UserDataManager::instance().sourceLanguage, "SPA");
    EXPECT_TRUE(chosen[1]->isSelected());
    EXPECT_FALSE(chosen[0]->isSelected());
    EXPECT_TRUE(list()->goButton->interactable);
    // Two choices must still leave one listener; with one added per choice, a single press of Go
    // would act twice.
    EXPECT_EQ(list()->goButton->onClick.listenerCount(), 1);

    list()->goButton->press();
    ASSERT_TRUE(driveUntilLoginRequested());
    EXPECT_EQ(server->recorder().requestsTo(content("getapptext")).back().form.valueOr("source"), "SPA");
    // The text table now answers in Spanish, so the download has replaced the texts in use and not
    // just the stored file.
    EXPECT_EQ(DataDefsManager::instance().text("loginErrorWrong"),
              "El correo o la contraseña no son correctos.\nInténtalo de nuevo.");
    ASSERT_TRUE(LanguageDataManager::instance().appTextData());
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->sourceLanguage.value_or(""), "SPA");
    EXPECT_TRUE(exists(LanguageDataManager::instance().appTextFilePath()));
}

TEST_F(SourceSelectFlow, UpToDateContentGoesStraightToLogin) {
    // Both stamps equal the server's, so each check finds nothing newer and neither document is
    // downloaded.
    storeContent(languagesStamp, appTextStamp);
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilLoginRequested());
    EXPECT_EQ(requestsTo(content("checksourcelanguages")), 1u);
    EXPECT_EQ(requestsTo(content("checkapptext")), 1u);
    EXPECT_EQ(requestsTo(content("getsourcelanguagesv37")), 0u);
    EXPECT_EQ(requestsTo(content("getapptext")), 0u);
    EXPECT_TRUE(options().empty());
}

TEST_F(SourceSelectFlow, AReturningLearnersContentLoadsAfterTheFirstFrameWithinTheIntro) {
    storeContent(languagesStamp, appTextStamp);
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    // The first frame only draws. The stored content and the user file are read in the second, so
    // the intro is on screen before any loading work starts.
    harness->step();
    EXPECT_FALSE(LanguageDataManager::instance().sourceLanguagesData());
    EXPECT_FALSE(UserDataManager::instance().userData());
    harness->step();
    ASSERT_TRUE(LanguageDataManager::instance().sourceLanguagesData());
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->lastUpdate, appTextStamp);
    EXPECT_TRUE(UserDataManager::instance().userData());
    // The data is in memory by now, yet the intro still runs and the selection canvas stays
    // hidden.
    EXPECT_EQ(flow()->currentState(), FSMSourceSelectStates::Intro);
    EXPECT_TRUE(flow()->introAnimation->activeSelf());
    EXPECT_FALSE(flow()->uiCanvas->activeSelf());
    ASSERT_TRUE(driveUntilLoginRequested());
}

TEST_F(SourceSelectFlow, NewerContentOnTheServerIsDownloadedWithoutAsking) {
    // One below the server's stamps is enough to count as out of date.
    storeContent(languagesStamp - 1, appTextStamp - 1);
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilLoginRequested());
    EXPECT_EQ(requestsTo(content("getsourcelanguagesv37")), 1u);
    EXPECT_EQ(requestsTo(content("getapptext")), 1u);
    EXPECT_TRUE(options().empty());
    EXPECT_TRUE(harness->logContains("Updating Source Languages"));
    EXPECT_TRUE(harness->logContains("Updating App Text"));
    // The new stamps show that the downloaded documents took the place of the older copies.
    EXPECT_EQ(LanguageDataManager::instance().sourceLanguagesData()->lastUpdate, languagesStamp);
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->lastUpdate, appTextStamp);
}

TEST_F(SourceSelectFlow, AFailedCheckKeepsTheStoredContent) {
    // The app text is deliberately behind: a check that worked would lead to a download, so the
    // zero requests below can only come from the failed check.
    storeContent(languagesStamp, appTextStamp - 1);
    server->faults().setNext(content("checkapptext"), Fault::error(500));
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilLoginRequested());
    EXPECT_TRUE(harness->logContains("Check Update Error"));
    EXPECT_EQ(requestsTo(content("getapptext")), 0u);
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->lastUpdate, appTextStamp - 1);
}

TEST_F(SourceSelectFlow, BackToSourceSelectShowsTheListOnceAfterTheChecks) {
    storeContent(languagesStamp, appTextStamp);
    // With the same stored content and without this flag the scene goes straight on to login, as
    // the test of up-to-date content shows.
    UserDataManager::instance().backToSourceSelect = true;
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilOptions(2));
    EXPECT_EQ(requestsTo(content("checkapptext")), 1u);
    // The flag works once. It is cleared when the list is shown, so the next start is an ordinary
    // one again.
    EXPECT_FALSE(UserDataManager::instance().backToSourceSelect);
    EXPECT_FALSE(harness->logContains("Scene_Login"));
}

TEST_F(SourceSelectFlow, AFailedListDownloadRetriesFromItsPopUpUntilItWorks) {
    server->faults().setNext(content("getsourcelanguagesv37"), Fault::error(500));
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntil([&] { return popUp() && popUp()->gameObject()->activeInHierarchy(); }));
    using Press = PopUpDialogControllerStandard::PressEvent;
    // One listener is the baseline for the retries: two of them would turn one press of OK into
    // two downloads.
    EXPECT_EQ(popUp()->eventsDispatcher()->eventListenersCount<Press>(), 1);

    // A fault set with setNext covers one request, so the second failure has to be arranged
    // separately. The third request then succeeds.
    server->faults().setNext(content("getsourcelanguagesv37"), Fault::error(500));
    popUp()->onOK();
    ASSERT_TRUE(driveUntil([&] { return requestsTo(content("getsourcelanguagesv37")) == 2; }));
    // The server has seen the second request, but its failed answer still needs some frames to
    // reach the flow.
    harness->step(10);
    EXPECT_TRUE(popUp()->gameObject()->activeInHierarchy());
    EXPECT_EQ(popUp()->eventsDispatcher()->eventListenersCount<Press>(), 1);

    popUp()->onOK();
    ASSERT_TRUE(driveUntilOptions(2));
    EXPECT_FALSE(popUp()->gameObject()->activeInHierarchy());
    // After a download that worked, the pop-up is closed and has no listeners left.
    EXPECT_EQ(popUp()->eventsDispatcher()->eventsCount(), 0);
}

TEST_F(SourceSelectFlow, AStudentWhoseLanguageIsGoneChoosesAgain) {
    storeContent(languagesStamp - 1, appTextStamp);
    {
        // The session has to start first, as it loads the user data that the lines below change.
        UserDataManager::instance().startSession();
        auto& profile = UserDataManager::instance().userData()->userProfile;
        profile->isStudent = true;
        // The pack offers ENG and SPA, so this profile points to a language that the list no
        // longer has.
        profile->sourceLanguage = "WEL";
        // Handing the same object back saves the changes. The reset after it makes the scene read
        // them from the file.
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
        resetStores();
    }
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    ASSERT_TRUE(driveUntilOptions(2));
    // No app text is checked while the language is still to be chosen.
    EXPECT_EQ(requestsTo(content("checkapptext")), 0u);
}

TEST_F(SourceSelectFlow, AUserFileThatCannotBeReadIsToldToTheLearnerOnceTheIntroEnds) {
    storeContent(languagesStamp, appTextStamp);
    // The readable pass is the control: the same start without the read failure must not show the
    // pop-up.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        {
            UserDataManager::instance().startSession();
            UserDataManager::instance().userData()->userProfile->firstName = "Ada";
            UserDataManager::instance().setUserData(UserDataManager::instance().userData());
            resetStores();
        }
        const std::string file = UserDataManager::instance().userFilePath();
        // Only reads of the user file fail; the language list and app text still load normally.
        if (!readable) engine::platform::Files::setReadFailureForTests([file](const std::string& path) { return path == file; });
        ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
        // A flow that no longer exists also counts as past the intro, since the scene may already
        // have been left.
        const auto pastTheIntro = [&] { return !flow() || flow()->currentState() != FSMSourceSelectStates::Intro; };
        if (readable) {
            bool shown = false;
            ASSERT_TRUE(driveUntil([&] {
                // Remembers whether the pop-up was up in any frame, because a look at the end
                // alone would not notice one that came and went.
                shown = shown || (userDataPopUp() && userDataPopUp()->gameObject()->activeInHierarchy());
                return pastTheIntro();
            }));
            EXPECT_FALSE(shown);
            continue;
        }
        ASSERT_TRUE(driveUntil([&] { return userDataPopUp() && userDataPopUp()->gameObject()->activeInHierarchy(); }));
        // Reads work again from here on, so the file's content can be checked at the end. The
        // pop-up must stay up all the same.
        engine::platform::Files::setReadFailureForTests(nullptr);
        // The start waits for the learner to have read it.
        harness->stepSeconds(3);
        EXPECT_TRUE(userDataPopUp()->gameObject()->activeInHierarchy());
        EXPECT_EQ(flow()->currentState(), FSMSourceSelectStates::Intro);
        EXPECT_EQ(userDataPopUp()->uiBodyText->text(),
                  "We couldn't read the progress saved on this device. It has been kept as it is.\n"
                  "Please restart the app to try again.");
        userDataPopUp()->uiOKButton->onClick.invoke();
        EXPECT_FALSE(userDataPopUp()->gameObject()->activeInHierarchy());
        // The start goes on towards sign-in, and the file is still the learner's.
        ASSERT_TRUE(driveUntil(pastTheIntro));
        // A new session reads the file again: finding "Ada" proves that the start did not
        // overwrite what it could not read.
        UserDataManager::instance().startSession();
        EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName, "Ada");
        resetStores();
    }
}

}  // namespace
}  // namespace startuptest
