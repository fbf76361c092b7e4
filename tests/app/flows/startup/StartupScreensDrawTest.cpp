// Every start-up screen draws headless with its labels and controls in their places; the pictures
// are kept under $QUORVIA_SCREENSHOTS when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/flows/startup/FSMSelectLangageComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/data/models/ContentDataModels.h"
#include "app/flows/startup/LockoutBlockerComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

// Loads each start-up scene, steps it to a known screen, saves that screen as a PNG and reads the
// file back to look for drawn content. Where to look comes from the live objects' own rectangles,
// so a picture has to be checked while the flow is still on the screen it shows. shot takes the
// picture, and the label and button helpers compare it with what the object says about itself, so
// moving or recolouring a control needs no new numbers here. Screens are reached by calling the
// flow's own methods in the order a learner would press them.
class StartupScreensDraw : public StartupFlowTest {
protected:
    // The screen as drawn; a blank or broken frame fails here.
    std::shared_ptr<engine::Texture> shot(const std::string& name) {
        // Without the variable the pictures go into the test's own data folder.
        const char* folder = std::getenv("QUORVIA_SCREENSHOTS");
        const std::string file = (folder ? std::string(folder) : dataFolder) + "/" + name + ".png";
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void. The result may therefore be null, and a caller that reads it should check
        // it first.
        EXPECT_TRUE(harness->screenshot(file)) << name;
        EXPECT_TRUE(testsupport::showsAScreen(file)) << name;
        // Loaded back from the file, so later checks see the picture exactly as it was written.
        auto picture = engine::Texture::loadFile(file);
        EXPECT_TRUE(picture) << name;
        return picture;
    }
    // A label that says `text` and whose letters are drawn where it stands.
    static void expectLabel(const engine::Texture& picture, const engine::Text* label, const std::string& text) {
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(testsupport::showsInk(picture, label->rectTransform())) << text;
    }
    // A button drawn where it stands, in its own colour (tinted while it waits for the fields), with
    // its label.
    static void expectButton(const engine::Texture& picture, const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->targetGraphic, nullptr);
        const engine::Color own = button->targetGraphic->color;
        // The tint follows the button's present state, so the same check serves a button that is
        // ready and one that still waits for its fields.
        const engine::Color tint = button->interactable ? button->colors.normalColor : button->colors.disabledColor;
        const engine::Color white = engine::Color::white();
        // Drawn over the white page: a half-transparent tint shows half of the page through.
        const engine::Color shown = engine::Color::lerp(white, own * tint, tint.a);
        EXPECT_TRUE(testsupport::showsFill(picture, button->rectTransform(), shown, 0.08f));
        auto* label = button->gameObject()->getComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(testsupport::showsInk(picture, label->rectTransform()));
    }
};

TEST_F(StartupScreensDraw, SourceLanguageScreens) {
    ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
    harness->step(20);
    shot("source-intro");
    // The options arrive with the download, so the wait is for both of them and not for a fixed
    // number of frames.
    ASSERT_TRUE(driveUntil([] {
        auto* list = engine::GameObject::findObjectOfType<LanguageSelectComponent>();
        return list && list->optionsOf(0).size() == 2;
    }));
    harness->stepSeconds(1.0);
    auto picture = shot("source-select");
    ASSERT_TRUE(picture);
    // Each language of the sample pack is offered with its name and its flag.
    auto* list = engine::GameObject::findObjectOfType<LanguageSelectComponent>();
    // A set, so two options showing the same name would collapse into one and fail the count at
    // the end.
    std::set<std::string> names;
    for (engine::GameObject* option : list->optionsOf(0)) {
        auto* source = option->getComponent<SourceLanguageOptionComponent>();
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->languageDisplay);
        names.insert(source->languageDisplay->text());
        EXPECT_TRUE(testsupport::showsInk(*picture, source->languageDisplay->rectTransform()));
        ASSERT_TRUE(source->flagIcon);
        EXPECT_TRUE(testsupport::showsInk(*picture, source->flagIcon->rectTransform(), 0.2f));
    }
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(StartupScreensDraw, LoginScreens) {
    // The login scene is opened directly here, without the source-language scene that loads the
    // stored data in a normal start, so the sessions are started by hand.
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_Login"));
    harness->step(5);
    auto* flow = engine::GameObject::findObjectOfType<FSMLoginComponent>();
    ASSERT_TRUE(flow);
    auto picture = shot("login-type");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->typeSchoolText->rectTransform()));
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->typePersonalText->rectTransform()));

    flow->selectPersonalLogin();
    harness->step(2);
    picture = shot("login-method");
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->methodExistingAccountText->rectTransform()));
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->methodCreateAccountText->rectTransform()));

    flow->selectLogin();
    // Only the address is filled in. The button may thus still be locked, and expectButton takes
    // its colour from whichever state it is in.
    flow->loginEmailAddress->setText("ana@example.com");
    harness->step(2);
    picture = shot("login-email");
    expectButton(*picture, flow->loginButton.get());
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->loginEmailAddress->rectTransform()));

    // One step back leads from the login form to the choice of method, from which sign-up is
    // reached.
    flow->onLoginBack();
    flow->selectSignUp();
    harness->step(2);
    picture = shot("login-signup");
    expectButton(*picture, flow->signUpButton.get());

    flow->onSignUpBack();
    // Two steps back are needed: from sign-up to the choice of method, and from there to the
    // choice between school and personal login.
    flow->onHomeScreenBack();
    flow->selectSchoolLogin();
    harness->step(2);
    picture = shot("login-school");
    expectButton(*picture, flow->schoolLoginButton.get());

    // The blocker is switched on directly, over the school login, so no failed logins are needed
    // to reach it.
    flow->lockoutBlocker->showLockoutBlocker(true);
    harness->step(2);
    picture = shot("login-lockout");
    expectLabel(*picture, flow->lockoutBlocker->logOutText.get(), "Log out");
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->lockoutBlocker->headerText->rectTransform()));
}

TEST_F(StartupScreensDraw, TargetLanguageScreen) {
    auto languages = std::make_shared<LanguagesDataModel>();
    languages->sourceLanguage = "ENG";
    languages->languages = std::make_shared<std::vector<std::shared_ptr<LanguageDataModel>>>();
    for (const char* name : {"French", "German", "Arabic"}) {
        auto language = std::make_shared<LanguageDataModel>();
        language->presentationName = name;
        // Gives IDs such as ENG_French, the source language first and then the target.
        language->languageID = std::string("ENG_") + name;
        language->targetLanguage = name;
        language->sourceLanguage = "ENG";
        language->learningJourney = true;
        // French and German are marked popular and Arabic is not, so the list holds both kinds.
        language->popular = std::string(name) != "Arabic";
        languages->languages->push_back(language);
    }
    LanguageDataManager::instance().setLanguages(languages);
    // Saved, dropped from memory and loaded again by the session start, so the scene works from
    // the stored file and no download is needed to fill it.
    resetStores();
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_LanguageSelect"));
    harness->stepSeconds(1.5);
    auto picture = shot("language-select");
    ASSERT_TRUE(picture);
    auto* flow = engine::GameObject::findObjectOfType<FSMSelectLangageComponent>();
    ASSERT_TRUE(flow);
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->targetLanguagesText->rectTransform()));
    // Shown by hand, so the loading screen can be pictured without a transfer going on.
    flow->loadingPanel->setActive(true);
    harness->step(2);
    picture = shot("language-loading");
    EXPECT_TRUE(testsupport::showsInk(*picture, flow->loadingPanel->rectTransform()));
}

TEST_F(StartupScreensDraw, MainMenuCheck) {
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
    ASSERT_TRUE(harness->loadScene("Scene_MainMenu"));
    harness->step(2);
    // No control is looked up here: the checks inside shot are the whole test, so it fails on a
    // blank or unreadable picture.
    shot("main-menu");
}

}  // namespace
}  // namespace startuptest
