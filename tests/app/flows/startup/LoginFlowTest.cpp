// The login scene: the automatic login of a stored learner (and going offline), the screens'
// checks of what was typed, the replies that the flow shows, and the way back.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/flows/startup/LoginInputFieldComponent.h"
#include "app/services/GameSettingsManager.h"
#include "engine/platform/Browser.h"
#include "app/ui/PopUpDialogControllers.h"
#include "tests/app/flows/startup/LoginSceneFixture.h"

namespace startuptest {
namespace {

// The server is shared by the tests of the suite, so the counter gives each created learner a
// different address.
std::atomic<int> learnerCount{0};

// Keeps the password as typed, because the server's record is not a source for it and the tests
// enter it into the login fields.
struct StoredLearner {
    std::string id, email, password;
};

// Adds learners to the login scene's fixture. A test brings the device into its state with
// storeOnDevice, opens the scene, acts through flow() and then drives frames until a scene, an
// error or a request appears.
class LoginFlow : public LoginSceneTest {
protected:
    static StoredLearner createLearner(const std::string& email = "") {
        const std::string address =
            email.empty() ? "learner" + std::to_string(++learnerCount) + "@example.com" : email;
        const auto learner = server->learners().create(address, "secret-pass", {{"firstName", "Ana"}});
        // A fatal assertion is not possible in a function that returns a value, so a failure is
        // recorded here and the learner comes back with an empty id.
        EXPECT_TRUE(learner.has_value());
        return {learner ? learner->id : "", address, "secret-pass"};
    }

    // The learner as an earlier login on this device left it: the user file with a session.
    static void storeOnDevice(const StoredLearner& learner, std::optional<std::string> facebookID = std::nullopt) {
        // The session is a real one of the server, so the automatic login is accepted unless a
        // test spoils the key. The stored first name is "Stored" while the server knows the
        // learner as "Ana"; the name seen later tells which of the two documents is in use.
        UserDataManager& user = UserDataManager::instance();
        user.startSession();
        const auto tokens = server->sessions().open(learner.id);
        auto data = std::make_shared<UserDataModel>();
        data->userProfile->userID = learner.id;
        data->userProfile->facebookID = std::move(facebookID);
        data->userProfile->firstName = "Stored";
        data->userSession->sessionID = tokens.sessionID;
        data->userSession->sessionKey = tokens.sessionKey;
        user.setUserData(data);
    }

    static void type(const FSMLoginComponent::FieldRef& field, const std::string& text) { field->setText(text); }
    // The mark belongs to a component next to the input field, so a field passed here must have
    // one.
    static bool marked(const FSMLoginComponent::FieldRef& field) {
        return field->getComponent<LoginInputFieldComponent>()->showsError();
    }
    bool driveUntilMainMenu() { return driveUntilSceneRequested("Scene_MainMenu"); }
    // Frames until `count` requests reached the endpoint, then a few more for their replies.
    bool driveUntilSent(const std::string& to, size_t count = 1) {
        // At least the wanted number is enough, so a request too many does not hang the wait.
        // Tests that care about the exact number compare it themselves.
        const bool sent = driveUntil([&] { return requestsTo(to) >= count; });
        harness->step(10);
        return sent;
    }
};

// ---- automatic login ----

TEST_F(LoginFlow, AStoredLearnerIsLoggedInAgainWithoutAScreen) {
    // An e-mail learner's profile may carry no social-network id or an empty one (a social-network
    // learner's automatic login is the social login's own).
    for (const std::optional<std::string>& facebookID : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(facebookID.value_or("<null>"));
        // The second round would otherwise also see the request of the first, and the size check
        // below would find 2 instead of 1.
        server->recorder().clear();
        const StoredLearner learner = createLearner();
        storeOnDevice(learner, facebookID);
        ASSERT_TRUE(openLogin());
        ASSERT_TRUE(driveUntilMainMenu());
        const auto sent = server->recorder().requestsTo(app("loginupdatev2"));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].form.valueOr("username"), learner.id);
        EXPECT_EQ(sent[0].form.valueOr("platform"), "android");
        EXPECT_EQ(sent[0].form.valueOr("bundleVersion"), "6.10.5");
        // The session takes the place of the password: only the update endpoint is used and the
        // ordinary login is not called.
        EXPECT_EQ(requestsTo(app("loginv2")), 0u);
        EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName.value_or(""), "Ana");
        EXPECT_FALSE(UserDataManager::instance().containsOfflineData());
    }
}

TEST_F(LoginFlow, AnEmptyLoginUpdateReplyGoesOffline) {
    storeOnDevice(createLearner());
    // The fault applies to the next request to this endpoint. An empty reply is treated
    // differently from an error status: the app goes on to the main menu offline, while the
    // failures tested further down show the screens.
    server->faults().setNext(app("loginupdatev2"), Fault::empty());
    ASSERT_TRUE(openLogin());
    ASSERT_TRUE(driveUntilMainMenu());
    EXPECT_TRUE(harness->logContains("Going Offline"));
    EXPECT_TRUE(exists(UserDataManager::instance().offlineFlagFilePath()));
    // The name is still the device's own, so the stored data was kept and not replaced by an empty
    // document.
    EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName.value_or(""), "Stored");
}

TEST_F(LoginFlow, AFailedLoginUpdateShowsTheScreens) {
    storeOnDevice(createLearner());
    auto english = std::make_shared<AppTextDataModel>();
    english->sourceLanguage = "ENG";
    LanguageDataManager::instance().setAppText(english);
    server->faults().setNext(app("loginupdatev2"), Fault::error(500));
    ASSERT_TRUE(openLogin());
    // The load block covers the screens while the automatic login runs; its disappearance marks
    // the end of the attempt.
    ASSERT_TRUE(driveUntil([] { return !active(flow()->loadBlock); }));
    EXPECT_EQ(flow()->currentState(), FSMLoginStates::HomeScreen);
    EXPECT_TRUE(active(flow()->loginTypeScreen));
    for (const auto& button : flow()->flipButtons) EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(harness->logContains("Scene_MainMenu"));
}

// What the learner is told when the server gives no answer: that it could not be reached.
constexpr const char* unreachableText =
    "We can't connect right now. Please check your internet connection and try again.";
// The replies' texts that the login screens show.
constexpr const char* wrongPasswordText = "Email or password is incorrect.\nPlease try again.";
// The space after the line break is part of the text, and the comparison is exact.
constexpr const char* genericErrorText = "Something went wrong...\n Please check your internet connection and try again.";

TEST_F(LoginFlow, AReturningLearnerWhoseServerDoesNotAnswerIsToldSoAndKeepsTheProgress) {
    struct Case {
        // A case either scripts a reply or takes the server away. For the latter there is no
        // fault, since one that no request uses up would stay waiting for the next case.
        std::string name;
        std::optional<Fault> fault;
        bool serverDown;
    };
    // The cases cover error statuses, a missing server, JSON that ends inside a string, a
    // redirect, and a body of 17 << 20 = 17825792 blanks. They must all end in the same message,
    // even those with status 200.
    const std::vector<Case> cases = {
        {"server error", Fault::error(500), false},
        {"server error with a page", Fault::error(502, "<html>Bad gateway</html>"), false},
        {"server down", std::nullopt, true},
        {"a reply cut short", Fault::error(200, R"({"userProfile":{"userID":"u-1","firstName":"An)"), false},
        {"a redirect", Fault::error(302, "<html>Moved</html>"), false},
        {"a reply larger than any document", Fault::error(200, std::string(size_t{17} << 20, ' ')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeOnDevice(createLearner());
        UserDataManager::instance().createOfflineDataFlag();
        // The file is kept as text and compared with its later content, so any rewriting by the
        // failed login would show, not just a changed name.
        const std::string stored = read(UserDataManager::instance().userFilePath());
        if (c.fault) server->faults().setNext(app("loginupdatev2"), *c.fault);
        // Nothing is expected to listen on that port, so the connection fails without a reply.
        if (c.serverDown) GameSettingsManager::instance().setGameDataSettings(settingsFor("http://127.0.0.1:1"));
        ASSERT_TRUE(openLogin());
        ASSERT_TRUE(driveUntilErrorShown());
        // The error may appear before the block is lifted, so both are waited for before the state
        // is checked.
        ASSERT_TRUE(driveUntil([] { return !active(flow()->loadBlock); }));
        EXPECT_EQ(errorBody(), unreachableText);
        EXPECT_EQ(flow()->currentState(), FSMLoginStates::HomeScreen);
        EXPECT_EQ(read(UserDataManager::instance().userFilePath()), stored);
        // The offline flag has to survive as well, because it is what makes the next login upload
        // the progress.
        EXPECT_TRUE(UserDataManager::instance().containsOfflineData());
        // The next round creates its learner and scripts its fault on the real server, so the
        // settings point back to it.
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
    }
}

TEST_F(LoginFlow, ASignInWithTheServerDownSaysSoNotThatThePasswordIsWrong) {
    // The account exists and the password is the right one, so a message about the password could
    // come only from misreading the missing answer.
    const StoredLearner learner = createLearner();
    GameSettingsManager::instance().setGameDataSettings(settingsFor("http://127.0.0.1:1"));
    ASSERT_TRUE(openLogin());
    flow()->selectPersonalLogin();
    flow()->selectLogin();
    type(flow()->loginEmailAddress, learner.email);
    type(flow()->loginPassword, learner.password);
    flow()->loginButton->press();
    ASSERT_TRUE(driveUntilErrorShown());
    EXPECT_EQ(errorBody(), unreachableText);
}

TEST_F(LoginFlow, ARefusedLoginUpdateShowsItsErrorOverTheScreens) {
    StoredLearner learner = createLearner();
    storeOnDevice(learner);
    // Only the key is changed, so the learner is known but the session does not fit. The refusal
    // is the server's own and not a scripted reply, and setUserData passes the changed data on
    // before the scene opens.
    UserDataManager::instance().userData()->userSession->sessionKey = "not-the-key";
    UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    ASSERT_TRUE(openLogin());
    ASSERT_TRUE(driveUntilErrorShown());
    ASSERT_TRUE(driveUntil([] { return !active(flow()->loadBlock); }));
    EXPECT_EQ(errorBody(), wrongPasswordText);
}

// With the offline flag set, the login update is followed by the upload and then by a second
// update, so the document finally taken already contains what was uploaded.
TEST_F(LoginFlow, JourneysKeptOfflineAreUploadedBeforeTheLoginIsRepeated) {
    storeOnDevice(createLearner());
    UserDataManager::instance().createOfflineDataFlag();
    ASSERT_TRUE(openLogin());
    ASSERT_TRUE(driveUntilMainMenu());
    EXPECT_EQ(requestsTo(path(Service::Journey, "updatefromofflinev20")), 1u);
    // Two updates, one on each side of the upload. When the upload fails there is only the first,
    // as the next test shows.
    EXPECT_EQ(requestsTo(app("loginupdatev2")), 2u);
    EXPECT_FALSE(UserDataManager::instance().containsOfflineData());
    EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName.value_or(""), "Ana");
}

TEST_F(LoginFlow, AFailedOfflineUploadKeepsTheFlagAndTakesTheReply) {
    storeOnDevice(createLearner());
    UserDataManager::instance().createOfflineDataFlag();
    // Only the upload fails; both the login before it and the way to the main menu remain open.
    server->faults().setNext(path(Service::Journey, "updatefromofflinev20"), Fault::error(500));
    ASSERT_TRUE(openLogin());
    ASSERT_TRUE(driveUntilMainMenu());
    EXPECT_EQ(requestsTo(app("loginupdatev2")), 1u);
    // The flag stays, so the upload can be tried at a later login. The name checked next shows
    // that the reply of the single login update was still used.
    EXPECT_TRUE(UserDataManager::instance().containsOfflineData());
    EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName.value_or(""), "Ana");
}

TEST_F(LoginFlow, ProfileChangesTheServerDidNotTakeReachItAtTheNextLogin) {
    using Change = std::function<void(UserDataManager::Callback)>;
    struct Case {
        std::string name;
        bool offline;                // the learner works offline: the server is not there
        std::optional<Fault> fault;  // the server refuses the save
        Change change;
        // Gets a profile as JSON and is applied to three copies of it, so it may use only names
        // that the server's and the device's documents have in common.
        std::function<void(const nlohmann::json& profile)> check;
    };
    const std::vector<Case> cases = {
        {"music switched off offline", true, std::nullopt,
         [](auto done) { UserDataManager::instance().onToggleMusic(false, done); },
         [](const nlohmann::json& profile) { EXPECT_EQ(profile.value("audioMusic", true), false); }},
        {"a tutorial finished offline", true, std::nullopt,
         [](auto done) { UserDataManager::instance().onTutorialComplete("journeyTutorial", done, true, false); },
         [](const nlohmann::json& profile) {
             EXPECT_EQ(profile.value("completedTutorials", nlohmann::json::array()),
                       nlohmann::json::array({"journeyTutorial"}));
         }},
        {"sounds switched off, the save refused", false, Fault::error(500),
         [](auto done) { UserDataManager::instance().onToggleSFX(false, done); },
         [](const nlohmann::json& profile) { EXPECT_EQ(profile.value("audioSFX", true), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StoredLearner learner = createLearner();
        storeOnDevice(learner);
        UserDataManager& user = UserDataManager::instance();
        // Offline takes both steps: the flag tells the app to keep changes on the device, and the
        // dead address makes sure that nothing reaches the server.
        if (c.offline) {
            user.createOfflineDataFlag();
            GameSettingsManager::instance().setGameDataSettings(settingsFor("http://127.0.0.1:1"));
        }
        if (c.fault) server->faults().setNext(app("saveuserprofile"), *c.fault);
        // A bare object with the download component stands in for a settings screen, so that a
        // refused save has a place to show its error panel.
        engine::GameObject* screen = engine::GameObject::create("Settings");
        auto* client = screen->addComponent<UserDownloadComponent>();
        bool taken = false;
        c.change([&] { taken = true; });
        // Waits for whichever outcome comes first; the expectation below then says which one it
        // had to be. The panel is tested for null first, because it may not exist yet.
        ASSERT_TRUE(driveUntil([&] { return taken || (client->errorPanel && client->errorPanel->activeSelf()); }));
        EXPECT_EQ(taken, c.offline) << "offline the change is taken; a refused save shows the error panel";
        // Destroyed at once, so its panel is gone before the login scene opens. The client pointer
        // must not be used from here on.
        engine::destroyImmediate(screen);

        // The app starts again with the server there.
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
        ASSERT_TRUE(openLogin());
        ASSERT_TRUE(driveUntilMainMenu());
        const auto onServer = server->learners().find(learner.id);
        ASSERT_TRUE(onServer.has_value());
        // The same check is made on the server's document, on the profile in memory and on the
        // user file, because the change could be lost in any one of them.
        c.check(onServer->document);
        c.check(nlohmann::json::parse(engine::json::toJson(*user.userData()->userProfile)));
        c.check(nlohmann::json::parse(read(user.userFilePath()))["userProfile"]);
        // After the change has reached the server nothing may be left marked as waiting, or it
        // would be sent again at the next login.
        EXPECT_FALSE(user.hasOfflineProgress());
    }
}

// The reply has two values of the wrong kind: a string for audioMusic and the fraction 4321.5 for
// the whole number xpScore. Each is dropped by itself, while the rest of the reply is used.
TEST_F(LoginFlow, AValueOfTheReplyThatDoesNotReadKeepsTheOneOnTheDevice) {
    const StoredLearner learner = createLearner();
    storeOnDevice(learner);
    UserDataManager& user = UserDataManager::instance();
    auto journey = std::make_shared<UserJourneyDataModel>();
    journey->journeyID = "J1";
    journey->xpScore = 4321;
    user.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    // Set to false so that a fallback to a switched-on default could be told from keeping the
    // device's value.
    user.userData()->userProfile->audioMusic = false;
    user.setUserData(user.userData());
    // The reply repeats the session that is already stored, so the session plays no part in the
    // outcome.
    const auto session = user.userData()->userSession;
    server->faults().setNext(
        app("loginupdatev2"),
        Fault::error(200, R"({"userProfile":{"userID":")" + learner.id +
                              R"(","firstName":"Ana","audioMusic":"off"},"userSession":{"sessionID":")" +
                              session->sessionID + R"(","sessionKey":")" + session->sessionKey +
                              R"("},"userJourneys":{"journeys":{"ENG_FRE":{"journeyID":"J1","xpScore":4321.5}}}})"));
    ASSERT_TRUE(openLogin());
    ASSERT_TRUE(driveUntilMainMenu());
    const auto& data = *user.userData();
    EXPECT_EQ(data.userProfile->firstName.value_or(""), "Ana") << "the reply was taken";
    EXPECT_FALSE(data.userProfile->audioMusic);
    ASSERT_TRUE(data.userJourneys->journeys.contains("ENG_FRE"));
    // The device's 4321 stays; neither a rounded value nor 0 takes its place.
    EXPECT_EQ(data.userJourneys->journeys.find("ENG_FRE")->second->xpScore, 4321);
}

TEST_F(LoginFlow, AStudentOnADeviceOfAPrivateLearnerDropsTheStoredLanguages) {
    const auto learner = server->learners().create("student@example.com", "secret-pass",
                                                   {{"firstName", "Sam"}, {"isStudent", true}});
    ASSERT_TRUE(learner.has_value());
    // Stands for the languages that an earlier learner left on the device; without them the two
    // checks at the end would hold trivially.
    auto languages = std::make_shared<LanguagesDataModel>();
    languages->sourceLanguage = "ENG";
    LanguageDataManager::instance().setLanguages(languages);
    ASSERT_TRUE(openLogin());
    type(flow()->loginEmailAddress, "student@example.com");
    type(flow()->loginPassword, "secret-pass");
    // The password has 11 characters and so has the mask. The field's own text still holds what
    // was typed, as the login that follows needs it.
    EXPECT_EQ(flow()->loginPassword->textComponent->text(), "***********");  // never shown as typed
    flow()->onLogin();
    ASSERT_TRUE(driveUntilMainMenu());
    EXPECT_TRUE(UserDataManager::instance().userIsStudent());
    // Dropped from memory and from disk, since a remaining file could bring the languages back at
    // the next start.
    EXPECT_FALSE(LanguageDataManager::instance().languagesData());
    EXPECT_FALSE(exists(LanguageDataManager::instance().languagesFilePath()));
}

// ---- replies ----

TEST_F(LoginFlow, AWrongPasswordShowsTheMappedText) {
    const StoredLearner learner = createLearner();
    ASSERT_TRUE(openLogin());
    flow()->selectPersonalLogin();
    flow()->selectLogin();
    type(flow()->loginEmailAddress, learner.email);
    type(flow()->loginPassword, "wrong-pass");
    // The button depends on what was typed, not on whether it is right; only the server can tell
    // that.
    EXPECT_TRUE(flow()->loginButton->interactable);
    flow()->loginButton->press();
    ASSERT_TRUE(driveUntilErrorShown());
    EXPECT_EQ(errorBody(), wrongPasswordText);
    // Compares the names in the order in which they were sent, so a missing, additional or moved
    // field fails the test.
    EXPECT_EQ(server->recorder().requestsTo(app("loginv2")).back().form.names(),
              (std::vector<std::string>{"username", "password", "platform", "bundleVersion", "operatingSystem",
                                        "deviceModel"}));
    flow()->closeError();
    EXPECT_FALSE(active(flow()->errorDialog));
}

TEST_F(LoginFlow, AGoodLoginTakesTheServersDocumentAndMovesOn) {
    const StoredLearner learner = createLearner();
    UserDataManager::instance().startSession();
    // Chosen before the login, when there is no learner yet. It must outlast the document that the
    // reply brings.
    UserDataManager::instance().setProfileSourceLanguage("SPA", false);
    ASSERT_TRUE(openLogin());
    type(flow()->loginEmailAddress, learner.email);
    type(flow()->loginPassword, learner.password);
    flow()->onLogin();
    ASSERT_TRUE(driveUntilMainMenu());
    const auto& profile = UserDataManager::instance().userData()->userProfile;
    EXPECT_EQ(profile->userID.value_or(""), learner.id);
    // The language chosen on this device wins over the reply's.
    EXPECT_EQ(profile->sourceLanguage, "SPA");
    // A stored session is what lets the next start log in without the screens.
    EXPECT_FALSE(UserDataManager::instance().userData()->userSession->sessionID.empty());
}

// The text shown belongs to the app and differs from the server's error, so both are listed side
// by side.
struct ErrorCase {
    const char* reply;
    const char* shown;
};

TEST_F(LoginFlow, EachServerErrorShowsItsText) {
    const ErrorCase cases[] = {
        {R"({"error":"User not found."})",
         "We can't find you in our database...\nIf you're new here, you can register as a new user."},
        {R"({"error":"Account already exists."})",
         "This account already exists...\nIf you've been here before, you can login using your details."},
        {R"({"error":"Something else entirely."})", genericErrorText},
        {R"({"error":42})", genericErrorText},
    };
    ASSERT_TRUE(openLogin());
    for (const ErrorCase& c : cases) {
        // The dialog of the previous round is closed first; otherwise the wait below would be
        // satisfied by the old one before the new reply has arrived.
        flow()->closeError();
        server->faults().setNext(app("loginv2"), Fault::error(200, c.reply));
        type(flow()->loginEmailAddress, "someone@example.com");
        type(flow()->loginPassword, "pass");
        flow()->onLogin();
        ASSERT_TRUE(driveUntilErrorShown()) << c.reply;
        EXPECT_EQ(errorBody(), c.shown) << c.reply;
    }
    EXPECT_FALSE(harness->logContains("Scene_MainMenu"));
}

// The bodies are read through their ids: this is about which of the two the reply picks, whatever
// their wording.
TEST_F(LoginFlow, ASuspendedInstitutionShowsTheLockout) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"error":"Institution is suspended.","institutionType":"WORKPLACE"})", "loginLockoutBlockerBodyWorkplace"},
        {R"({"error":"Institution is suspended."})", "loginLockoutBlockerBodySchools"},
    };
    std::vector<std::string> shown;
    for (const auto& [reply, body] : cases) {
        // The scene is opened again for each reply, so the lockout of the first round cannot be
        // taken for that of the second.
        ASSERT_TRUE(openLogin());
        server->faults().setNext(app("loginv2"), Fault::error(200, reply));
        type(flow()->loginEmailAddress, "someone@example.com");
        type(flow()->loginPassword, "pass");
        flow()->onLogin();
        // Waits for activeInHierarchy, which also needs all parents to be active, so the blocker
        // is really part of the visible screen.
        ASSERT_TRUE(driveUntil([] { return flow()->lockoutBlocker->gameObject()->activeInHierarchy(); })) << reply;
        EXPECT_EQ(flow()->lockoutBlocker->bodyText->text(), DataDefsManager::instance().text(body));
        EXPECT_FALSE(active(flow()->errorDialog));
        shown.push_back(flow()->lockoutBlocker->bodyText->text());
    }
    // If both ids had the same text, the checks in the loop would pass with the wrong one picked;
    // this comparison rules that out.
    EXPECT_NE(shown.front(), shown.back()) << "a workplace and a school are told apart";
}

TEST_F(LoginFlow, TheLockoutsLogOutDeletesTheLearnersDataAndStartsAgain) {
    ASSERT_TRUE(openLogin());
    server->faults().setNext(app("loginv2"), Fault::error(200, R"({"error":"Institution is suspended."})"));
    type(flow()->loginEmailAddress, "someone@example.com");
    type(flow()->loginPassword, "pass");
    flow()->onLogin();
    ASSERT_TRUE(driveUntil([] { return flow()->lockoutBlocker->gameObject()->activeInHierarchy(); }));
    UserDataManager& store = UserDataManager::instance();
    // Set to something other than ENG so that the reset at the end can be seen.
    store.sourceLanguage = "FRE";
    const std::string file = store.userFilePath();
    ASSERT_FALSE(file.empty());
    // Nobody is logged in, so there may be no user file yet. One is written here to give the log
    // out something to delete.
    std::ofstream(file) << "{}";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(flow()->lockoutBlocker->logOutText->text(), "Log out");

    // The blocker gives access to the label only; the button is found by going up from it.
    auto* logOut = flow()->lockoutBlocker->logOutText->gameObject()->getComponentInParent<engine::Button>();
    ASSERT_NE(logOut, nullptr);
    logOut->onClick.invoke();
    EXPECT_TRUE(driveUntilSceneRequested("Scene_GameSettings"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(store.sourceLanguage, "ENG");
}

// The reply has status 200 and a body that is not empty, yet a single character is no document. It
// leads neither to an error dialog nor to a login, so the learner stays where they were.
TEST_F(LoginFlow, AOneCharacterReplyChangesNothing) {
    ASSERT_TRUE(openLogin());
    server->faults().setNext(app("loginv2"), Fault::error(200, "x"));
    type(flow()->loginEmailAddress, "someone@example.com");
    type(flow()->loginPassword, "pass");
    flow()->onLogin();
    // Nothing visible marks the end here, so the test waits for the request and a few frames more
    // for its reply.
    ASSERT_TRUE(driveUntilSent(app("loginv2")));
    EXPECT_FALSE(active(flow()->errorDialog));
    EXPECT_EQ(flow()->currentState(), FSMLoginStates::HomeScreen);
    EXPECT_FALSE(UserDataManager::instance().userData()->userProfile->userID.has_value());
}

// ---- what was typed ----

TEST_F(LoginFlow, ANameWithoutAnAtSignEnablesTheButtonButIsNotSent) {
    ASSERT_TRUE(openLogin());
    type(flow()->loginEmailAddress, "abcd");
    type(flow()->loginPassword, "pass");
    // Two separate checks are at work: the button reacts to the entries being long enough, and the
    // form of the address is looked at only when the login is started.
    EXPECT_TRUE(flow()->loginButton->interactable);
    flow()->onLogin();
    EXPECT_TRUE(marked(flow()->loginEmailAddress));
    // Leaves time for a request that should not have been sent, so that the count of 0 is
    // reliable.
    harness->step(10);
    EXPECT_EQ(requestsTo(app("loginv2")), 0u);
}

TEST_F(LoginFlow, TheEmailTestNeedsAnAtSignAndADotAnywhere) {
    // The dot here comes before the at sign and there is none after it, which is enough: the test
    // asks for both characters but not for their order.
    EXPECT_TRUE(FSMLoginComponent::_isValidEmail("first.last@example"));
    EXPECT_TRUE(FSMLoginComponent::_isValidEmail("a@b.c"));
    EXPECT_FALSE(FSMLoginComponent::_isValidEmail("a@bc"));
    EXPECT_FALSE(FSMLoginComponent::_isValidEmail("ab.c"));
    EXPECT_FALSE(FSMLoginComponent::_isValidEmail(""));
}

TEST_F(LoginFlow, TheSchoolLoginSendsCentreAndNameAndRemembersTheCentre) {
    // The account's name is the centre, an underscore and the pupil's name. The pupil types the
    // two parts separately, and the app joins them for the request.
    const StoredLearner pupil = createLearner("QV01_pupil");
    ASSERT_TRUE(openLogin());
    flow()->selectSchoolLogin();
    EXPECT_TRUE(active(flow()->schoolLoginScreen));
    // The centre must have 2 to 6 characters: "Q" has 1 and "QV0123X" has 7, while "QV" and
    // "QV0123" lie exactly on the limits.
    const std::pair<const char*, bool> centres[] = {{"Q", false}, {"QV0123X", false}, {"QV", true}, {"QV0123", true}};
    type(flow()->schoolLoginEmailAddress, "pupil");
    type(flow()->schoolLoginPassword, pupil.password);
    // Name and password are filled in already, so the centre alone decides whether the button is
    // enabled.
    for (const auto& [centre, enabled] : centres) {
        type(flow()->schoolLoginCentreID, centre);
        EXPECT_EQ(flow()->schoolLoginButton->interactable, enabled) << centre;
    }
    type(flow()->schoolLoginCentreID, "QV01");
    flow()->onSchoolLogin();
    ASSERT_TRUE(driveUntilMainMenu());
    EXPECT_EQ(server->recorder().requestsTo(app("loginv2")).back().form.valueOr("username"), "QV01_pupil");
    EXPECT_EQ(UserDataManager::instance().getCachedCentreID(), "QV01");
}

// No such pupil exists, so the reply is an error. The centre may be remembered only after a login
// that worked, or a mistyped one would be offered again next time.
TEST_F(LoginFlow, AnErrorReplyToASchoolLoginStoresNoCentre) {
    ASSERT_TRUE(openLogin());
    type(flow()->schoolLoginEmailAddress, "nobody");
    type(flow()->schoolLoginPassword, "pass");
    type(flow()->schoolLoginCentreID, "QV01");
    flow()->onSchoolLogin();
    ASSERT_TRUE(driveUntilErrorShown());
    EXPECT_FALSE(UserDataManager::instance().containsCentreIDData());
}

TEST_F(LoginFlow, TheCentreOfAnEarlierSchoolLoginIsFilledIn) {
    UserDataManager::instance().startSession();
    // Stored before the scene opens, as an earlier login would have left it.
    UserDataManager::instance().createCentreIDData(CentreIDDataModel(std::string("QV01")));
    ASSERT_TRUE(openLogin());
    flow()->selectSchoolLogin();
    EXPECT_EQ(flow()->schoolLoginCentreID->text(), "QV01");
}

TEST_F(LoginFlow, ASignUpNeedsFourPasswordCharactersAndSendsEveryField) {
    ASSERT_TRUE(openLogin());
    type(flow()->signUpEmailAddress, "new.learner@example.com");
    type(flow()->signUpFirstName, "Nia");
    // Three characters are enough for the button but not for the sign-up, which marks the field
    // and sends nothing. "abcd" is the shortest password that goes through.
    type(flow()->signUpPassword, "abc");
    EXPECT_TRUE(flow()->signUpButton->interactable);
    flow()->onSignUp();
    EXPECT_TRUE(marked(flow()->signUpPassword));
    harness->step(10);
    EXPECT_EQ(requestsTo(app("signupv3")), 0u);

    type(flow()->signUpPassword, "abcd");
    flow()->onSignUp();
    // The mark of the first attempt must go as soon as the entry is accepted.
    EXPECT_FALSE(marked(flow()->signUpPassword));
    ASSERT_TRUE(driveUntilMainMenu());
    const auto sent = server->recorder().requestsTo(app("signupv3")).back();
    EXPECT_EQ(sent.form.names(),
              (std::vector<std::string>{"username", "facebookID", "appleID", "firstName", "password", "type",
                                        "sourceLanguage", "deviceID", "platform", "bundleVersion", "operatingSystem",
                                        "deviceModel"}));
    // The field is sent although it is empty: the fallback "<absent>" would appear if it were
    // missing.
    EXPECT_EQ(sent.form.valueOr("facebookID", "<absent>"), "");
    EXPECT_EQ(sent.form.valueOr("type"), "0");
    EXPECT_EQ(UserDataManager::instance().userData()->userProfile->firstName.value_or(""), "Nia");
}

TEST_F(LoginFlow, TheForgottenPasswordConfirmationShowsAtOnce) {
    ASSERT_TRUE(openLogin());
    flow()->selectLogin();
    flow()->selectForgotPassword();
    // Scripted early on purpose. The first attempt is stopped by the address check and sends
    // nothing, so the fault is still waiting for the second.
    server->faults().setNext(app("forgottenpassword"), Fault::error(500));
    type(flow()->forgotPasswordEmail, "nobody");
    flow()->onResetPassword();
    EXPECT_TRUE(marked(flow()->forgotPasswordEmail));
    EXPECT_FALSE(active(flow()->ResetSentToUser));
    type(flow()->forgotPasswordEmail, "someone@example.com");
    flow()->onResetPassword();
    // Checked without driving a frame, so the confirmation cannot depend on a reply.
    EXPECT_TRUE(active(flow()->ResetSentToUser));
    EXPECT_FALSE(active(flow()->forgotPasswordScreen));
    ASSERT_TRUE(driveUntilSent(app("forgottenpassword")));
    EXPECT_EQ(server->recorder().requestsTo(app("forgottenpassword")).back().form.valueOr("userID"),
              "someone@example.com");
    // The server's refusal tells nothing about the account: the confirmation stays.
    EXPECT_TRUE(active(flow()->ResetSentToUser));
    EXPECT_FALSE(active(flow()->errorDialog));
    // Back from the confirmation leads to the login screen and not to the form for the forgotten
    // password.
    flow()->onForgottenPasswordBack();
    EXPECT_FALSE(active(flow()->ResetSentToUser));
    EXPECT_TRUE(active(flow()->loginScreen));
}

// Counterpart of the test above: a refusal by the server leaves the confirmation in place, but
// when no server is reached it is taken back and the form returns.
TEST_F(LoginFlow, AForgottenPasswordRequestThatNeverReachesTheServerShowsTheError) {
    GameSettingsManager::instance().setGameDataSettings(settingsFor("http://127.0.0.1:1"));
    ASSERT_TRUE(openLogin());
    flow()->selectLogin();
    flow()->selectForgotPassword();
    type(flow()->forgotPasswordEmail, "someone@example.com");
    flow()->onResetPassword();
    EXPECT_TRUE(active(flow()->ResetSentToUser));
    ASSERT_TRUE(driveUntilErrorShown());
    EXPECT_FALSE(active(flow()->ResetSentToUser));
    EXPECT_TRUE(active(flow()->forgotPasswordScreen));
    // The address is still in the field, so the learner can try again without typing it anew.
    EXPECT_EQ(flow()->forgotPasswordEmail->text(), "someone@example.com");
}

TEST_F(LoginFlow, PlatformSignInIsNotOfferedHere) {
    ASSERT_TRUE(openLogin());
    flow()->onLogInWithApple();
    harness->step(2);
    // One standard popup is the whole answer; no login request is sent for it.
    EXPECT_EQ(engine::GameObject::findObjectsOfType<PopUpDialogControllerStandard>().size(), 1u);
    EXPECT_EQ(requestsTo(app("loginv2")), 0u);
}

TEST_F(LoginFlow, BackFromTheFirstScreenClearsTheContentAndReturns) {
    auto english = std::make_shared<AppTextDataModel>();
    english->sourceLanguage = "ENG";
    // Gives the device a stored app text, so the missing file at the end shows that it was deleted
    // on the way back.
    LanguageDataManager::instance().setAppText(english);
    ASSERT_TRUE(openLogin());
    flow()->onLoginMethodScreenBack();
    ASSERT_TRUE(driveUntilSceneRequested("Scene_SourceSelect"));
    EXPECT_FALSE(exists(LanguageDataManager::instance().appTextFilePath()));
}

// The login screen's help link opens the contact page of the web site the settings name.
TEST_F(LoginFlow, TheHelpLinkOpensTheContactPageOfTheSettingsWebSite) {
    GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
    settings.websiteURL = "https://www.quorvia.app";
    GameSettingsManager::instance().setGameDataSettings(settings);
    std::vector<std::string> opened;
    // Takes the place of the real browser launcher. It notes the last argument, which is the page
    // to open, and returns true to report success, so no browser starts.
    engine::platform::Browser::setLauncherForTests([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    ASSERT_TRUE(openLogin());
    flow()->selectPersonalLogin();
    flow()->selectLogin();
    // Lets the screens come to rest after the two changes, because the click that follows goes to
    // the link's place on the screen by its path.
    harness->step(60);
    ASSERT_TRUE(harness->click("Canvas/Screens/LoginScreen/HelpLink"));
    // The launcher refers to the local list above, so it is removed while that list still exists.
    engine::platform::Browser::setLauncherForTests(nullptr);
    // The page is the web site from the settings with the path and referrer added, and the list's
    // single entry shows that one click opened it once.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.quorvia.app/contact-us/?referrer=AppLoginHelp"}));
}

}  // namespace
}  // namespace startuptest
