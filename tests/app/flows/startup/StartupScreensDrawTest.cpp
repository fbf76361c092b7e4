// Every start-up screen draws headless; the pictures are kept under $QUORVIA_SCREENSHOTS when set.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/flows/startup/FSMSelectLangageComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/data/models/ContentDataModels.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

class StartupScreensDraw : public StartupFlowTest {
protected:
    void expectDrawn(const std::string& name) {
        const char* folder = std::getenv("QUORVIA_SCREENSHOTS");
        const std::string file = (folder ? std::string(folder) : dataFolder) + "/" + name + ".png";
        ASSERT_TRUE(harness->screenshot(file)) << name;
        EXPECT_TRUE(exists(file));
    }
};

TEST_F(StartupScreensDraw, SourceLanguageScreens) {
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    harness->step(20);
    expectDrawn("source-intro");
    ASSERT_TRUE(driveUntil([] {
        auto* list = engine::GameObject::findObjectOfType<LanguageSelectComponent>();
        return list && list->optionsOf(0).size() == 2;
    }));
    harness->stepSeconds(1.0);
    expectDrawn("source-select");
}

TEST_F(StartupScreensDraw, LoginScreens) {
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_Login"));
    harness->step(5);
    auto* flow = engine::GameObject::findObjectOfType<FSMLoginComponent>();
    ASSERT_TRUE(flow);
    expectDrawn("login-type");
    flow->selectPersonalLogin();
    harness->step(2);
    expectDrawn("login-method");
    flow->selectLogin();
    flow->loginEmailAddress->setText("ana@example.com");
    harness->step(2);
    expectDrawn("login-email");
    flow->onLoginBack();
    flow->selectSignUp();
    harness->step(2);
    expectDrawn("login-signup");
    flow->onSignUpBack();
    flow->onHomeScreenBack();
    flow->selectSchoolLogin();
    harness->step(2);
    expectDrawn("login-school");
    flow->lockoutBlocker->showLockoutBlocker(true);
    harness->step(2);
    expectDrawn("login-lockout");
}

TEST_F(StartupScreensDraw, TargetLanguageScreen) {
    auto languages = std::make_shared<LanguagesDataModel>();
    languages->sourceLanguage = "ENG";
    languages->languages = std::make_shared<std::vector<std::shared_ptr<LanguageDataModel>>>();
    for (const char* name : {"French", "German", "Arabic"}) {
        auto language = std::make_shared<LanguageDataModel>();
        language->presentationName = name;
        language->languageID = std::string("ENG_") + name;
        language->targetLanguage = name;
        language->sourceLanguage = "ENG";
        language->learningJourney = true;
        language->popular = std::string(name) != "Arabic";
        languages->languages->push_back(language);
    }
    LanguageDataManager::instance().setLanguages(languages);
    resetStores();
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_LanguageSelect"));
    harness->stepSeconds(1.5);
    expectDrawn("language-select");
    auto* flow = engine::GameObject::findObjectOfType<FSMSelectLangageComponent>();
    ASSERT_TRUE(flow);
    flow->loadingPanel->setActive(true);
    harness->step(2);
    expectDrawn("language-loading");
}

TEST_F(StartupScreensDraw, MainMenuCheck) {
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_MainMenu"));
    harness->step(2);
    expectDrawn("main-menu");
}

}  // namespace
}  // namespace startuptest
