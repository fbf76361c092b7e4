// The main menu's start-up check: app text, target languages and categories brought up to date in
// order, the update prompt, the error pop-up's retries, and the routing that follows.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMHomeScreenComponent.h"
#include "engine/json/Json.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

// Reads from the source tree, at the path compiled in as QUORVIA_SOURCE_DIR. A file that can't be
// opened gives an empty string and no error; stampOf then returns 0, and the callers that parse
// the text assert on the result.
std::string packDocument(const std::string& name) {
    const auto file = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The update stamp a pack document carries (each document has its own).
int32_t stampOf(const std::string& name) {
    // The match holds iterators into the searched string, so the document is kept in a named local
    // that lives as long as the match is read. The first hit counts, and the pattern wants exactly
    // one space after the colon: "lastUpdate": 1234 gives 1234.
    std::smatch found;
    const std::string text = packDocument(name);
    if (!std::regex_search(text, found, std::regex(R"("lastUpdate": (\d+))"))) return 0;
    return static_cast<int32_t>(std::stol(found[1].str()));
}
// Both stamps are read while the program initialises, before any test runs. Tests use them as they
// are for current content and minus one for outdated content, so no stamp is written into a test.
const int32_t languagesStamp = stampOf("languages-ENG.json");
const int32_t categoriesStamp = stampOf("categories-ENG_FRE.json");

class MainMenuFlow : public StartupFlowTest {
protected:
    // Creates a real learner and session on the local server and copies the ids and tokens into
    // the local user data, so the requests of the flow can carry a session the server knows.
    // English app text is stored as well, to match the learner's source language; tests that need
    // a mismatch change one side afterwards.
    void SetUp() override {
        StartupFlowTest::SetUp();
        const auto learner = server->learners().create("menu" + std::to_string(++count) + "@example.com", "pass-word",
                                                       {{"firstName", "Mo"}});
        ASSERT_TRUE(learner.has_value());
        const auto tokens = server->sessions().open(learner->id);
        UserDataManager& user = UserDataManager::instance();
        user.startSession();
        auto data = std::make_shared<UserDataModel>();
        data->userProfile->userID = learner->id;
        data->userProfile->sourceLanguage = "ENG";
        data->userSession->sessionID = tokens.sessionID;
        data->userSession->sessionKey = tokens.sessionKey;
        user.setUserData(data);
        user.sourceLanguage = "ENG";
        auto appText = engine::json::fromJson<std::shared_ptr<AppTextDataModel>>(packDocument("apptext-ENG.json"));
        ASSERT_TRUE(appText.ok());
        LanguageDataManager::instance().setAppText(appText.value());
    }

    // Overwrites the stamp and the source language of the parsed list before storing it, so one
    // pack document can stand for a current, an outdated or a foreign list.
    static void storeLanguages(int32_t stamp, const std::string& source = "ENG") {
        auto languages = readLanguagesDataModel(packDocument("languages-ENG.json"));
        ASSERT_TRUE(languages.ok());
        languages.value()->lastUpdate = stamp;
        languages.value()->sourceLanguage = source;
        LanguageDataManager::instance().setLanguages(languages.value());
    }
    // The sample pack's French categories as they stand: their word ids carry the language pair's id.
    static void storeCategories(int32_t stamp) {
        auto categories = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(packDocument("categories-ENG_FRE.json"));
        ASSERT_TRUE(categories.ok());
        categories.value()->lastUpdate = stamp;
        LanguageDataManager::instance().changeLanguage(categories.value());
    }
    // Edits the current user data in place through references, then hands the same object back to
    // the manager. With withJourney the journey is filed under the same id as the chosen language;
    // without it the language is chosen but no journey is added.
    static void chooseFrench(bool withJourney) {
        auto& profile = UserDataManager::instance().userData()->userProfile;
        auto& language = profile->selectedLanguage->learningJourneyLanguage;
        language->languageID = "ENG_FRE";
        language->sourceLanguage = "ENG";
        language->targetLanguage = "FRE";
        if (withJourney) {
            auto journey = std::make_shared<UserJourneyDataModel>();
            journey->languageID = "ENG_FRE";
            UserDataManager::instance().userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
        }
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    }

    // Call this after the test has stored its content: the stores are reset and both sessions
    // started again before the scene loads. It returns once the scene is loaded, with the start-up
    // check still to be driven by the caller.
    bool openMainMenu() {
        resetStores();
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        return harness->loadScene("Scene_MainMenu");
    }
    static FSMHomeScreenComponent* flow() { return engine::GameObject::findObjectOfType<FSMHomeScreenComponent>(); }
    static PopUpDialogControllerStandard* prompt() { return flow()->updatePrompt.get(); }
    static PopUpDialogControllerStandard* errorPopUp() {
        return flow()->errorPanel->getComponent<PopUpDialogControllerStandard>();
    }

    inline static int count = 0;
};

TEST_F(MainMenuFlow, UpToDateContentGoesToTheJourneyWithoutDownloads) {
    storeLanguages(languagesStamp);
    storeCategories(categoriesStamp);
    chooseFrench(true);
    ASSERT_TRUE(openMainMenu());
    // These references are taken before driving because flow() may find nothing once the next
    // scene is requested; the callback tests each one before use.
    const engine::Ref<engine::GameObject> updatePrompt = prompt()->gameObject();
    const engine::Ref<engine::GameObject> loadingPanel = flow()->loadingPanel;
    // The prompt flag is sticky, so a prompt seen in a single poll fails the test. The loading
    // flag keeps only the last state and starts as true, so the test passes only if the panel was
    // really seen hidden.
    bool prompted = false, loadingLastShown = true;
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LearningJourney", [&] {
        if (updatePrompt) prompted = prompted || updatePrompt->activeSelf();
        if (loadingPanel) loadingLastShown = loadingPanel->activeSelf();
    }));
    EXPECT_EQ(requestsTo(content("checklanguages")), 1u);
    EXPECT_EQ(requestsTo(content("checkcategories")), 1u);
    EXPECT_EQ(requestsTo(content("getapptext")), 0u);
    EXPECT_EQ(requestsTo(content("getlanguagesv3")), 0u);
    EXPECT_EQ(requestsTo(content("getcategoriesv48")), 0u);
    EXPECT_FALSE(prompted);
    EXPECT_FALSE(loadingLastShown);
}

TEST_F(MainMenuFlow, RoutesByTheLearnersContent) {
    struct Case {
        const char* name;
        bool student, categories;
        const char* scene;
    };
    const Case cases[] = {
        {"assessment-only student", true, true, "Scene_Homework"},
        {"categories of the chosen language", false, true, "Scene_LearningJourney"},
        {"no categories", false, false, "Scene_LanguageSelect"},
    };
    // Each pass clears the language and category data, so the last row truly has no categories
    // although the row before stored some. The student row comes first: later rows fill
    // contentSetsAssigned, and nothing in the loop empties it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness->clearLog();
        LanguageDataManager::instance().clearLanguageAndCategoryData();
        storeLanguages(languagesStamp);
        if (c.categories) storeCategories(categoriesStamp);
        chooseFrench(false);
        UserDataManager::instance().userData()->userProfile->isStudent = c.student;
        if (!c.student) UserDataManager::instance().userData()->userProfile->contentSetsAssigned = {"MFL"};
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
        ASSERT_TRUE(openMainMenu());
        EXPECT_TRUE(driveUntilSceneRequested(c.scene));
    }
}

// The stored list has the current stamp and differs only in its source language, SPA against the
// learner's ENG, so age can't be the cause of the download. The categories go with the old list,
// which is why the flow ends at language selection although a journey and current categories were
// stored.
TEST_F(MainMenuFlow, AListForAnotherSourceLanguageIsReplacedWithoutAsking) {
    storeLanguages(languagesStamp, "SPA");
    storeCategories(categoriesStamp);
    chooseFrench(true);
    ASSERT_TRUE(openMainMenu());
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LanguageSelect"));
    EXPECT_EQ(requestsTo(content("getlanguagesv3")), 1u);
    EXPECT_EQ(requestsTo(content("checklanguages")), 0u);
    EXPECT_EQ(requestsTo(content("checkcategories")), 0u);
    EXPECT_FALSE(LanguageDataManager::instance().categoriesData());
    ASSERT_TRUE(LanguageDataManager::instance().languagesData());
    EXPECT_EQ(LanguageDataManager::instance().languagesData()->sourceLanguage.value_or(""), "ENG");
}

TEST_F(MainMenuFlow, ANewerListIsDownloadedAfterThePrompt) {
    storeLanguages(languagesStamp - 1);
    ASSERT_TRUE(openMainMenu());
    // The null test on flow() must come first, since prompt() dereferences it. The download count
    // is read while the prompt is still open, which shows that nothing is fetched before the
    // press.
    ASSERT_TRUE(driveUntil([] { return flow() && prompt()->gameObject()->activeInHierarchy(); }));
    EXPECT_EQ(prompt()->uiHeaderText->text(), DataDefsManager::instance().text("HSUpdatePromptTitle"));
    EXPECT_EQ(requestsTo(content("getlanguagesv3")), 0u);
    prompt()->onOK();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LanguageSelect"));
    EXPECT_EQ(requestsTo(content("getlanguagesv3")), 1u);
    EXPECT_EQ(LanguageDataManager::instance().languagesData()->lastUpdate, languagesStamp);
}

TEST_F(MainMenuFlow, NewerCategoriesReplaceTheStoredOnesAndTheirMedia) {
    storeLanguages(languagesStamp);
    storeCategories(categoriesStamp - 1);
    chooseFrench(true);
    // Plants a file in the word audio cache, so that its absence later shows the old media was
    // cleared along with the old categories.
    const std::string cached = dataFolder + DataDefsManager::instance().cacheDefs.wordAudioCache;
    write(cached + "/old.ogg", "old");
    ASSERT_TRUE(openMainMenu());
    // Two waits are needed because the server counts the request before the client has stored the
    // answer. No prompt is pressed in between, so outdated categories, unlike an outdated language
    // list, are replaced without asking.
    ASSERT_TRUE(driveUntil([] { return requestsTo(content("getcategoriesv48")) == 1; }));
    ASSERT_TRUE(driveUntil([] { return LanguageDataManager::instance().categoriesData()->lastUpdate == categoriesStamp; }));
    EXPECT_FALSE(exists(cached + "/old.ogg"));
    EXPECT_TRUE(UserDataManager::instance().doesJourneyExist(std::string("ENG_FRE")));
}

// No language list is stored, so the flow has to download one at once. Each fault is set for the
// next request only: request 1 fails, the press sends request 2, which fails too, and the second
// press sends request 3, which succeeds.
TEST_F(MainMenuFlow, TwoFailuresAndOnePressMakeOneNewAttempt) {
    server->faults().setNext(content("getlanguagesv3"), Fault::error(500));
    ASSERT_TRUE(openMainMenu());
    ASSERT_TRUE(driveUntil([] { return flow() && flow()->errorPanel->activeInHierarchy(); }));
    server->faults().setNext(content("getlanguagesv3"), Fault::error(500));
    errorPopUp()->onOK();
    // The panel alone proves nothing here, as it may still be open from the first failure; the
    // count of 2 ties the wait to the second attempt.
    ASSERT_TRUE(driveUntil([] { return requestsTo(content("getlanguagesv3")) == 2 && flow()->errorPanel->activeInHierarchy(); }));
    using Press = PopUpDialogControllerStandard::PressEvent;
    // If the second failure added another listener, one press would start two downloads and the
    // final count would be 4 instead of 3.
    EXPECT_EQ(errorPopUp()->eventsDispatcher()->eventListenersCount<Press>(), 1);
    errorPopUp()->onOK();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LanguageSelect"));
    EXPECT_EQ(requestsTo(content("getlanguagesv3")), 3u);
}

TEST_F(MainMenuFlow, AnAppTextOfAnotherLanguageIsDownloadedFirst) {
    // Profile and language list are both set to SPA, so the English app text from SetUp is the
    // only thing that doesn't match.
    UserDataManager::instance().setProfileSourceLanguage("SPA", false);
    storeLanguages(languagesStamp, "SPA");
    ASSERT_TRUE(openMainMenu());
    ASSERT_TRUE(driveUntilSceneRequested("Scene_LanguageSelect"));
    EXPECT_EQ(server->recorder().requestsTo(content("getapptext")).back().form.valueOr("source"), "SPA");
    EXPECT_EQ(LanguageDataManager::instance().appTextData()->sourceLanguage.value_or(""), "SPA");
    // Looks the text up through DataDefsManager as well, to show that the download reached the
    // lookup and not just the stored model.
    EXPECT_EQ(DataDefsManager::instance().text("loginErrorWrong"),
              "El correo o la contraseña no son correctos.\nInténtalo de nuevo.");
}

}  // namespace
}  // namespace startuptest
