// Social-network sign-up, login and automatic login against the local server and its stand-in
// network, with this test in the browser's role: it opens the page the app asked for, signs in as a
// sample person and follows the redirect back to the app's loopback address.

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>

#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/platform/Browser.h"
#include "engine/social/BrowserSocialNetworkClient.h"
#include "server/ServicePaths.h"
#include "tests/app/flows/startup/LoginSceneFixture.h"
#include "tests/server/NetworkBrowser.h"

namespace startuptest {
namespace {

using quorvia::server::testing::NetworkBrowser;

// Presses the social sign-up and login buttons in the login scene, then checks what the screen
// shows and what the server's recorder received. A launcher hook set in SetUp collects each
// address the app wants opened, and browseAs follows that address on a second thread while the
// test steps frames. Most tests end by counting requests per endpoint, so a loop clears the
// recorder and the opened list before it starts another sign-in. The server lives for the whole
// suite, so an account made by one test is still there for the next.
const std::string tokenPath = "/network/oauth/access_token";

class SocialLoginFlow : public LoginSceneTest {
protected:
    // The social settings go in after the base class has run, so they replace whatever settings
    // the base applied.
    void SetUp() override {
        LoginSceneTest::SetUp();
        GameSettingsManager::instance().setGameDataSettings(socialSettings());
        engine::platform::Browser::setLauncherForTests([this](const std::vector<std::string>& argv) {
            // The page address is the last argument of the launch command. Returning true tells
            // the app that a browser was started, though none is.
            opened.push_back(argv.back());
            return true;
        });
    }

    void TearDown() override {
        // A test that stops at a failed ASSERT can leave the browser thread still talking to the
        // server, so it is waited for before the base tears down. After get() the future is no
        // longer valid, and waiting on it then would be undefined behaviour, hence the check.
        if (visit.valid()) visit.wait();
        // The launcher holds a pointer to this fixture, which is destroyed after the test, so it
        // must not stay installed.
        engine::platform::Browser::setLauncherForTests(nullptr);
        LoginSceneTest::TearDown();
    }

    static GameDataSettings socialSettings() {
        GameDataSettings settings = settingsFor(server->baseAddress());
        settings.socialNetworkAppID = "quorvia-local";
        settings.socialNetworkSignInURL = server->baseAddress() + "/network/dialog/oauth";
        // Built from the same constant that the tests pass to requestsTo, so the address the app
        // calls and the path being counted stay equal.
        settings.socialNetworkTokenURL = server->baseAddress() + tokenPath;
        settings.socialNetworkGraphURL = server->baseAddress() + "/network/graph/";
        return settings;
    }

    // The browser signs in as the person while the app keeps drawing frames.
    void browseAs(const std::string& email) {
        // Exactly one page may have been opened since the list was last cleared. A test that signs
        // in twice has to clear `opened` in between.
        ASSERT_EQ(opened.size(), 1u);
        const std::string page = opened.back();
        // The page and e-mail are copied into the lambda because the thread goes on after this
        // function has returned.
        visit = std::async(std::launch::async, [page, email] {
            return NetworkBrowser::signIn(page, email, std::string(quorvia::server::testing::testNetworkPassword));
        });
    }

    // Name of the last field in the order the form arrived, or an empty string for a form without
    // fields. The tests use it to pin that the access token is sent last.
    static std::string lastFieldName(const quorvia::server::ReceivedRequest& request) {
        return request.form.parts.empty() ? "" : request.form.parts.back().name;
    }

    // A file that cannot be opened gives an empty string and no error, so a check that some text
    // is absent needs a second check that the file had content.
    static std::string fileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // False both when nothing exists at the path and when the object or one of its parents is
    // inactive.
    bool shownAt(const std::string& path) const {
        engine::GameObject* object = harness->find(path);
        return object && object->activeInHierarchy();
    }

    std::vector<std::string> opened;
    // Valid from browseAs until a test calls get().
    std::future<quorvia::server::testing::BrowserVisit> visit;
};

TEST_F(SocialLoginFlow, ASignUpSignsInInTheBrowserAndSendsTheNetworksToken) {
    ASSERT_TRUE(openLogin());
    flow()->onSignUpWithFacebook();
    // No frame has been stepped since the press, so the launch has to happen inside the button
    // call itself.
    ASSERT_EQ(opened.size(), 1u);
    const std::string page = opened[0];
    EXPECT_TRUE(page.starts_with(server->baseAddress() + "/network/dialog/oauth?")) << page;
    EXPECT_EQ(NetworkBrowser::queryValue(page, "client_id"), "quorvia-local");
    EXPECT_EQ(NetworkBrowser::queryValue(page, "code_challenge_method"), "S256");
    EXPECT_EQ(NetworkBrowser::queryValue(page, "scope"), "public_profile,email");
    // The state comes back on the redirect and ties the answer to this request; the
    // foreign-redirect test below relies on it.
    EXPECT_GE(NetworkBrowser::queryValue(page, "state").size(), 16u);
    // Only the loopback host is pinned, so the check holds for whatever port follows the colon.
    EXPECT_TRUE(NetworkBrowser::queryValue(page, "redirect_uri").starts_with("http://127.0.0.1:"));
    browseAs("mira@network.local");
    ASSERT_TRUE(driveUntilSceneRequested("Scene_MainMenu", 20));
    EXPECT_EQ(visit.get().returnStatus, 200);

    const auto signUps = server->recorder().requestsTo(app("signupv3"));
    ASSERT_EQ(signUps.size(), 1u);
    const auto& form = signUps[0].form;
    // A sign-up sends the e-mail as username. A login by button sends the network ID instead
    // ("100002" below), and the automatic login sends the learner's own ID.
    EXPECT_EQ(form.valueOr("username"), "mira@network.local");
    EXPECT_EQ(form.valueOr("facebookID"), "100001");
    EXPECT_EQ(form.valueOr("firstName"), "Mira");
    EXPECT_EQ(form.valueOr("type"), "1");
    EXPECT_EQ(lastFieldName(signUps[0]), "accessToken");
    const std::string token = form.valueOr("accessToken");
    // An empty token would spoil the searches below, since find("") matches at position 0 of any
    // text.
    ASSERT_FALSE(token.empty());

    const auto& profile = UserDataManager::instance().userData()->userProfile;
    EXPECT_EQ(profile->facebookID.value_or(""), "100001");
    // The token stays in memory: not in the user file, not in the log.
    const std::string userFile = fileText(UserDataManager::instance().userFilePath());
    // Finding the ID proves that the file was read; in an empty text the next check would pass
    // without meaning anything.
    EXPECT_NE(userFile.find("100001"), std::string::npos);
    EXPECT_EQ(userFile.find(token), std::string::npos);
    EXPECT_FALSE(harness->logContains(token));
    // The grant is kept in the credential store, where the automatic login of a later start looks
    // for it.
    EXPECT_TRUE(credentials->entries().count(engine::social::BrowserSocialNetworkClient::kGrantKey));
}

TEST_F(SocialLoginFlow, SigningUpAgainAndTheLoginButtonBothLogTheSamePersonIn) {
    const auto existing = server->learners().create("jonah@network.local", "unused-secret", {{"firstName", "Jonah"}, {"facebookID", "100002"}},
                                                    std::string("100002"));
    ASSERT_TRUE(existing);
    // First pass: the sign-up button for a person who already has an account. Second pass: the
    // login button. Both must end in the same account.
    for (const bool signUp : {true, false}) {
        SCOPED_TRACE(signUp ? "sign-up" : "login");
        // A device on which nobody is signed in yet.
        std::filesystem::remove(UserDataManager::instance().userFilePath());
        resetStores();
        // The old harness is destroyed before the new one is built. Assigning directly would
        // construct the second while the first still exists.
        harness.reset();
        harness = std::make_unique<engine::testing::Harness>();
        opened.clear();
        server->recorder().clear();
        ASSERT_TRUE(openLogin());
        signUp ? flow()->onSignUpWithFacebook() : flow()->onFacebookLoginPress();
        browseAs("jonah@network.local");
        ASSERT_TRUE(driveUntilSceneRequested("Scene_MainMenu", 20));
        visit.get();
        // The sign-up pass sends one sign-up request and then one login; the login pass sends the
        // login alone.
        EXPECT_EQ(requestsTo(app("signupv3")), signUp ? 1u : 0u);
        const auto logins = server->recorder().requestsTo(app("loginv2"));
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].form.valueOr("username"), "100002");
        EXPECT_EQ(lastFieldName(logins[0]), "accessToken");
        // The ID of the account created above shows that the sign-up pass did not make a second
        // account.
        EXPECT_EQ(UserDataManager::instance().userData()->userProfile->userID.value_or(""), existing->id);
    }
}

TEST_F(SocialLoginFlow, TheAutomaticLoginAsksTheNetworkForAFreshTokenFirst) {
    const auto learner = server->learners().create("ines@network.local", "unused-secret", {{"firstName", "Ines"}, {"facebookID", "100003"}},
                                                   std::string("100003"));
    ASSERT_TRUE(learner);
    ASSERT_TRUE(openLogin());
    flow()->onFacebookLoginPress();
    browseAs("ines@network.local");
    ASSERT_TRUE(driveUntilSceneRequested("Scene_MainMenu", 20));
    visit.get();

    // The next start: a fresh token from the grant this device holds, then the login with it.
    server->recorder().clear();
    opened.clear();
    GameSettingsManager::instance().setGameDataSettings(socialSettings());  // a new process's client: no token
    ASSERT_TRUE(openLogin());
    // No button is pressed after the scene opens, so the login has to start by itself, and without
    // opening a browser page.
    ASSERT_TRUE(driveUntilSceneRequested("Scene_MainMenu", 20));
    EXPECT_TRUE(opened.empty());
    const auto renewals = server->recorder().requestsTo(tokenPath);
    ASSERT_EQ(renewals.size(), 1u);
    EXPECT_EQ(renewals[0].form.valueOr("grant_type"), "refresh_token");
    const auto logins = server->recorder().requestsTo(app("loginv2"));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].form.valueOr("username"), learner->id);
    EXPECT_FALSE(logins[0].form.valueOr("accessToken").empty());
    EXPECT_EQ(requestsTo(app("loginupdatev2")), 0u);

    // A device without the grant (or one the network refuses) shows the screens and sends no login.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused grant" : "no grant");
        server->recorder().clear();
        credentials->set(engine::social::BrowserSocialNetworkClient::kGrantKey, "made-up-grant");
        if (!refused) credentials->remove(engine::social::BrowserSocialNetworkClient::kGrantKey);
        GameSettingsManager::instance().setGameDataSettings(socialSettings());
        ASSERT_TRUE(openLogin());
        // Waits until the blocking cover is gone, which is when the automatic attempt has been
        // given up.
        ASSERT_TRUE(driveUntil([] { return flow() && !active(flow()->loadBlock); }));
        EXPECT_EQ(requestsTo(app("loginv2")), 0u);
        EXPECT_EQ(requestsTo(app("loginupdatev2")), 0u);
        // A refused grant is erased by the app; in the first pass the entry simply stays absent.
        EXPECT_FALSE(credentials->entries().count(engine::social::BrowserSocialNetworkClient::kGrantKey));
    }
}

TEST_F(SocialLoginFlow, AForeignRedirectIsIgnoredAndACancelledSignInShowsTheError) {
    ASSERT_TRUE(openLogin());
    flow()->onFacebookLoginPress();
    ASSERT_EQ(opened.size(), 1u);
    const std::string back = NetworkBrowser::queryValue(opened[0], "redirect_uri");
    const std::string state = NetworkBrowser::queryValue(opened[0], "state");
    auto follow = [](const std::string& address) {
        return std::async(std::launch::async, [address] { return NetworkBrowser::get(address); });
    };
    // The right address with a code but another state. The app has to answer 400 and go on waiting
    // for its own redirect.
    auto foreign = follow(back + "?code=stolen&state=not-this-one");
    // A zero wait only polls the future, so frames keep running; calling get() here would block
    // the loop that steps the app.
    ASSERT_TRUE(driveUntil([&] { return foreign.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    // The foreign page is told it signed nobody in.
    EXPECT_EQ(foreign.get(), 400);
    // Some extra frames give a wrong reaction time to show before the checks that nothing
    // happened.
    harness->step(5);
    EXPECT_FALSE(active(flow()->errorDialog));
    EXPECT_EQ(requestsTo(tokenPath), 0u);

    // Carries the state the app sent, so this answer is accepted even though a foreign one came
    // first, and the refusal reaches the error dialog.
    auto cancelled = follow(back + "?error=access_denied&state=" + state);
    ASSERT_TRUE(driveUntilErrorShown());
    cancelled.wait();
    EXPECT_EQ(requestsTo(app("loginv2")), 0u);
}

TEST_F(SocialLoginFlow, AnEnvironmentWithoutANetworkSaysSignInIsNotConfigured) {
    GameDataSettings none = socialSettings();
    none.socialNetworkAppID = none.socialNetworkSignInURL = none.socialNetworkTokenURL = none.socialNetworkGraphURL = "";
    GameSettingsManager::instance().setGameDataSettings(none);
    ASSERT_TRUE(openLogin());
    for (const bool signUp : {true, false}) {
        signUp ? flow()->onSignUpWithFacebook() : flow()->onFacebookLoginPress();
        EXPECT_TRUE(active(flow()->errorDialog));
        EXPECT_EQ(errorBody(), "Social-network sign-in is not configured.");
        // Closed so that the second button has to raise the dialog again for its own check to
        // pass.
        flow()->closeError();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(requestsTo(app("loginv2")) + requestsTo(app("signupv3")), 0u);
}

// A person the network knows but who has no account here is told so, and that they may register.
TEST_F(SocialLoginFlow, ALoginOfAPersonWithoutAnAccountSaysSoAndOffersRegistering) {
    // The sign-up test creates this person on the shared server. Removing the account keeps the
    // result independent of the order the tests run in.
    if (const auto earlier = server->learners().findByFacebookID("100001")) server->learners().remove(earlier->id);
    ASSERT_TRUE(openLogin());
    flow()->onFacebookLoginPress();
    browseAs("mira@network.local");
    ASSERT_TRUE(driveUntilErrorShown());
    visit.get();
    EXPECT_EQ(errorBody(), "We can't find you in our database...\nIf you're new here, you can register as a new user.");
}

// While the browser has the sign-in, the screen says it is waiting and offers to give up; an answer
// that comes after Cancel is dropped.
TEST_F(SocialLoginFlow, TheWaitForTheBrowserShowsAndCancelDropsItsAnswer) {
    ASSERT_TRUE(openLogin());
    for (const bool signUp : {false, true}) {
        SCOPED_TRACE(signUp ? "sign-up" : "login");
        opened.clear();
        server->recorder().clear();
        signUp ? flow()->onSignUpWithFacebook() : flow()->onFacebookLoginPress();
        harness->step(2);
        ASSERT_TRUE(shownAt("Canvas/SocialWait"));
        EXPECT_EQ(harness->findComponent<engine::Text>("Canvas/SocialWait/Panel/Text")->text(), "Loading...");
        EXPECT_EQ(harness->findComponent<engine::Text>("Canvas/SocialWait/Panel/CancelButton/Text")->text(), "Cancel");
        ASSERT_TRUE(harness->click("Canvas/SocialWait/Panel/CancelButton"));
        EXPECT_FALSE(shownAt("Canvas/SocialWait"));

        // The browser signs in only now, after Cancel, with the page that was opened before it.
        browseAs("jonah@network.local");
        ASSERT_TRUE(driveUntil([&] { return visit.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        visit.get();
        // Thirty frames leave a late answer time to raise an error or send a request, which the
        // checks below rule out.
        harness->step(30);
        EXPECT_FALSE(active(flow()->errorDialog));
        EXPECT_EQ(requestsTo(app("loginv2")), 0u);
        EXPECT_EQ(requestsTo(app("signupv3")), 0u);
    }
}

}  // namespace
}  // namespace startuptest
