// The analytics sender against the local server's analytics sink: one form post per event, the
// properties in order with the common ones after them, sent only by production builds, and the
// session values only to the app server's own host over https.

#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/core/Scene.h"
#include "engine/net/Request.h"
#include "engine/platform/SystemInfo.h"
#include "tests/app/data/clients/ClientTestFixture.h"

using quorvia::server::Service;

namespace {

// Sets up a sender whose events reach the local server, with institution values that common()
// repeats word for word. A change to one has to be made in the other.
class MixpanelAnalytics : public clienttest::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Must contain "production", or the component sends nothing and each test waiting for an
        // event fails.
        useEnvironment("productionTest");
        analytics = addClient<MixpanelAnalyticsComponent>();
        auto& institution = *UserDataManager::instance().userData()->userInstitution;
        institution.institutionID = "INST-1";
        // The quotes in the name check that values are escaped when the properties are written as
        // JSON.
        institution.institutionName = "North \"School\"";
        institution.institutionType = "EDUCATION";
        institution.centreID = "C-9";
    }

    // Replaces the whole settings record but leaves the component alone, so a switch in the middle
    // of a test also shows that the prefix is looked up for each event and not remembered from
    // set-up.
    void useEnvironment(const std::string& prefix) {
        GameDataSettings settings = settingsFor(server->baseAddress());
        settings.saveFilePrefix = prefix;
        settings.mixpanelAnalyticsURL = server->baseAddress() + "/index.php/analytics/track";
        GameSettingsManager::instance().setGameDataSettings(settings);
    }

    // Only requests to the track path count, which has to agree with the address set in
    // useEnvironment.
    static std::vector<quorvia::server::ReceivedRequest> events() {
        return server->recorder().requestsTo(path(Service::Analytics, "track"));
    }
    // Waits for exactly one event and gives it.
    quorvia::server::ReceivedRequest onlyEvent() {
        // After the first event arrives, settle gives a wrongly repeated post time to show up
        // before the count. If nothing arrives, an empty request is returned, so the test fails on
        // its expectations and does not read the front of an empty list.
        EXPECT_TRUE(driveUntil([] { return !events().empty(); }));
        settle();
        const auto received = events();
        EXPECT_EQ(received.size(), 1u);
        return received.empty() ? quorvia::server::ReceivedRequest{} : received.front();
    }

    // Gives the value quoted and escaped as a JSON string, which matters for texts that depend on
    // the machine, such as the device model.
    static std::string text(const std::string& value) { return engine::json::toJson(value); }
    // The common properties of the signed-in learner of the fixture.
    std::string common() const {
        // The order is part of what is tested, because the result is compared as text. There is no
        // comma at either end; callers add their own. Truth values are sent as the strings "True"
        // and "False", not as JSON booleans.
        return "\"distinct_id\":" + text(ana.id) + ",\"isStudent\":\"False\",\"appUI\":\"PRIMARY\"," +
               "\"operatingSystem\":" + text(engine::platform::SystemInfo::operatingSystem()) +
               ",\"deviceModel\":" + text(engine::platform::SystemInfo::deviceModel()) +
               ",\"institutionID\":\"INST-1\",\"institutionName\":\"North \\\"School\\\"\","
               "\"institutionType\":\"EDUCATION\",\"centreID\":\"C-9\",\"platform\":\"android\"";
    }

    // The component belongs to its scene, so this pointer must not be used once that scene has
    // closed.
    MixpanelAnalyticsComponent* analytics = nullptr;
};

}  // namespace

TEST_F(MixpanelAnalytics, OneFormPostWithTheEventsPropertiesFirstThenTheCommonOnes) {
    // The missing lesson is sent as null and its key is kept, so the properties have the same keys
    // with or without a lesson.
    analytics->onLJFeatureSelect("ENG_FRE", "CAT_A", std::nullopt, "VIDEO", true);
    const auto event = onlyEvent();
    // The form has exactly these two fields; session values would appear here as extra names.
    EXPECT_EQ(names(event), (std::vector<std::string>{"eventID", "eventProperties"}));
    EXPECT_EQ(value(event, "eventID"), "learningJourneyFeatureSelect");
    EXPECT_EQ(value(event, "eventProperties"),
              "{\"languageID\":\"ENG_FRE\",\"categoryID\":\"CAT_A\",\"lessonID\":null,\"featureID\":\"VIDEO\","
              "\"lessonComplete\":\"True\"," + common() + "}");
}

TEST_F(MixpanelAnalytics, PropertyOrderAndValueTexts) {
    struct Case {
        std::string name;
        std::function<void(MixpanelAnalyticsComponent&)> send;
        std::string eventID;
        std::string ownProperties;
    };
    // onGameRoundComplete takes no category, so its row expects this selected one. onGameQuit is
    // given CAT_Q and must send that instead.
    UserDataManager::instance().selectedCategoryID = "CAT_SEL";
    const std::string bundle = DataDefsManager::instance().bundleVersion.bundleVersion;
    const std::vector<Case> cases = {
        {"login", [](auto& a) { a.onLogin("EMAIL", "ENG", false); }, "login",
         "\"loginType\":\"EMAIL\",\"sourceLanguage\":\"ENG\",\"isNew\":\"False\",\"bundleVersion\":\"" + bundle + "\""},
        {"game round", [](auto& a) { a.onGameRoundComplete("WordTap", 0.75); }, "gameRoundComplete",
         "\"languageID\":\"ENG_FRE\",\"categoryID\":\"CAT_SEL\",\"gameID\":\"WordTap\",\"accuracy\":\"0.75\""},
        {"game quit", [](auto& a) { a.onGameQuit("CAT_Q", -3, "Racer"); }, "gameQuit",
         "\"languageID\":\"ENG_FRE\",\"categoryID\":\"CAT_Q\",\"score\":\"-3\",\"gameID\":\"Racer\""},
        {"handwriting retry", [](auto& a) { a.onLessonHandwritingChallengeRetry("L", "C", "LS", "W", "CH"); },
         "lessonSpeakingChallengeRetry",
         "\"languageID\":\"L\",\"categoryID\":\"C\",\"lessonID\":\"LS\",\"wordID\":\"W\",\"challengeID\":\"CH\""},
        {"tip read", [](auto& a) { a.onLessonTipRead("L", "C", "LS", "GRAMMAR", 12.0); }, "lessonTipRead",
         "\"languageID\":\"L\",\"categoryID\":\"C\",\"lessonID\":\"LS\",\"tipType\":\"GRAMMAR\",\"readTime\":\"12\""},
        {"discipline complete", [](auto& a) { a.onAssessmentDisciplineComplete("A1", "U1", "READING"); },
         "assessmentDisciplineComplete",
         "\"assessmentID\":\"A1\",\"disciplineID\":\"READING\",\"assessmentUniqueID\":\"U1\""},
        {"assessment item", [](auto& a) { a.onSkipAssessment("A1", "U1", "READING", "I1"); }, "assessmentSkip",
         "\"assessmentUniqueID\":\"U1\",\"assessmentID\":\"A1\",\"disciplineID\":\"READING\",\"itemID\":\"I1\""},
        {"forgotten password, without the address", [](auto& a) { a.onForgottenPassword(); }, "forgottenPassword",
         "\"bundleVersion\":\"" + bundle + "\""},
        {"feature", [](auto& a) { a.onLanguageFeatureSelect("ENG_FRE", "SCAN"); }, "languageFeatureSelect",
         "\"languageID\":\"ENG_FRE\",\"lessonID\":\"SCAN\""},
        {"video play", [](auto& a) { a.onVideoPressPlay("PLAY", "L", "C", "LS", "clip.mp4"); }, "videoPressPlay",
         "\"buttonID\":\"PLAY\",\"languageID\":\"L\",\"categoryID\":\"C\",\"lessonID\":\"LS\",\"video\":\"clip.mp4\""},
        {"audio button", [](auto& a) { a.onAudioButtonPress("SPEAKER", "L", "C", "LS", "chat"); }, "audioButtonPress",
         "\"buttonID\":\"SPEAKER\",\"languageID\":\"L\",\"categoryID\":\"C\",\"lessonID\":\"LS\",\"word\":\"chat\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, onlyEvent would also count the events of earlier rows.
        server->recorder().clear();
        c.send(*analytics);
        const auto event = onlyEvent();
        EXPECT_EQ(value(event, "eventID"), c.eventID);
        EXPECT_EQ(value(event, "eventProperties"), "{" + c.ownProperties + "," + common() + "}");
    }
}

TEST_F(MixpanelAnalytics, AnEventsOwnValueWinsOverACommonOneOfTheSameName) {
    analytics->onClassJoined("INST-7", "7B");
    const std::string properties = value(onlyEvent(), "eventProperties");
    std::string expected = common();
    // Cuts the common institutionID out together with its leading comma, leaving a well-formed
    // list. The key must appear once, at the place of the event's own value, INST-7, and not a
    // second time among the common ones.
    expected.replace(expected.find(",\"institutionID\":\"INST-1\""), std::string(",\"institutionID\":\"INST-1\"").size(), "");
    EXPECT_EQ(properties, "{\"className\":\"7B\",\"institutionID\":\"INST-7\"," + expected + "}");
}

TEST_F(MixpanelAnalytics, WithoutASignedInLearnerOnlyThePlatformIsAdded) {
    // Only the user ID is cleared. The institution values from SetUp are still there, so their
    // absence below shows that the ID alone decides whether they are added.
    UserDataManager::instance().userData()->userProfile->userID.reset();
    analytics->onSourceLanguageSelect("FRE");
    EXPECT_EQ(value(onlyEvent(), "eventProperties"), "{\"sourceLanguage\":\"FRE\",\"platform\":\"android\"}");
}

TEST_F(MixpanelAnalytics, ARecognisedObjectSendsTheScanRecordAsItsProperties) {
    // The text is split at each single space, so the double space yields an empty word between
    // "red" and "car". The words go out as a real JSON array. Of the common properties, this event
    // gets only distinct_id and platform, even with a learner signed in.
    analytics->onSOObjectRecognised("red  car");
    const auto event = onlyEvent();
    EXPECT_EQ(value(event, "eventID"), "scanObjectObjectRecognised");
    EXPECT_EQ(value(event, "eventProperties"), "{\"fullText\":\"red  car\",\"splitWords\":[\"red\",\"\",\"car\"],"
                                               "\"distinct_id\":" + text(ana.id) + ",\"platform\":\"android\"}");
}

TEST_F(MixpanelAnalytics, OnlyProductionBuildsSend) {
    for (const std::string prefix : {"localTest", "stagingTest", "local_"}) {
        SCOPED_TRACE(prefix);
        useEnvironment(prefix);
        analytics->onFeedback(5);
        analytics->onGameStart();
    }
    // There is no event to wait for, so the test lets time pass before concluding that none of the
    // six calls was sent.
    settle();
    EXPECT_TRUE(events().empty());

    // The same component now sends, which shows that the silence above came from the prefix.
    // onlyEvent also fails if one of the earlier events turns up late.
    useEnvironment("production_");
    analytics->onFeedback(4);
    const auto event = onlyEvent();
    EXPECT_EQ(value(event, "eventID"), "feedbackEvent");
    // rfind with position 0 can only match at the very start, so this tests how the text begins.
    EXPECT_EQ(value(event, "eventProperties").rfind("{\"rating\":\"4\",", 0), 0u);
}

TEST_F(MixpanelAnalytics, NoSessionValuesOverPlainHttpEvenToTheAppServer) {
    // Analytics and app share one host here, the local server, so plain http is the only thing
    // that keeps the session values out.
    analytics->onCategoryComplete("ENG_FRE", "CAT_A");
    const auto event = onlyEvent();
    EXPECT_EQ(value(event, "sessionID"), "<absent>");
    EXPECT_EQ(value(event, "sessionKey"), "<absent>");
}

TEST(MixpanelSessionValues, OnlyTheAppServersHostOverHttps) {
    struct Case {
        std::string analytics, appServer;
        bool carries;
    };
    // Both addresses must be https and agree in host and port; the path plays no part and the
    // host's case is ignored. The host is compared whole, since app.example.org.evil.net also
    // begins with the app server's name. Port 8443 differs from the https default, and two empty
    // addresses are equal but still carry nothing.
    const std::vector<Case> cases = {
        {"https://app.example.org/index.php/analytics/track", "https://app.example.org/index.php/app/", true},
        {"https://APP.example.org/track", "https://app.example.org/index.php/app/", true},
        {"http://app.example.org/index.php/analytics/track", "https://app.example.org/index.php/app/", false},
        {"https://app.example.org/track", "http://app.example.org/index.php/app/", false},
        {"https://collector.example.net/track", "https://app.example.org/index.php/app/", false},
        {"https://app.example.org.evil.net/track", "https://app.example.org/index.php/app/", false},
        {"https://app.example.org:8443/track", "https://app.example.org/index.php/app/", false},
        {"not an address", "https://app.example.org/index.php/app/", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MixpanelAnalyticsComponent::carriesSessionValues(c.analytics, c.appServer), c.carries)
            << c.analytics << " / " << c.appServer;
    }
}

namespace {

TEST_F(MixpanelAnalytics, AnEventSentAsItsSceneCloses) {
    engine::SceneManager::registerScene("Scene_AnalyticsTestNext", [] {});
    analytics->onVideoPressPlay("PLAY", "L", "C", "LS", "clip.mp4");
    // Requested before any frame has run since the event, so the post cannot rely on frames of the
    // old scene to finish. It has to outlive the component that started it.
    engine::SceneManager::loadScene("Scene_AnalyticsTestNext");
    harness->step();  // the scene goes, and the component that sent the event with it
    EXPECT_EQ(value(onlyEvent(), "eventID"), "videoPressPlay");
}

}  // namespace
