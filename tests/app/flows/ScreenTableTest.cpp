// The screen check on every screen the learner meets, reached through the real scenes against the
// local server by taps at the controls' drawn centres, in English and in the pack's Spanish, on
// phones of 375 x 667, 750 x 1334 and 1080 x 1920 pixels. Each road of the table is a test of its
// own for every language and size; every scene and pop-up of the app is listed, so that a new one
// without a row is seen.

#include "tests/app/flows/ScreenTable.h"

namespace screentable {

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

// One reason for many controls drawn in the same colours.
static void waive(std::vector<ScreenWaiver>& into, ScreenRule rule, const std::string& reason, std::initializer_list<const char*> controls) {
    for (const char* control : controls) into.push_back({control, rule, reason});
}

// Controls let off, every one with its reason. Some pairs of the colour table fall short of the
// contrast the check asks for; the table is the app's own and stands, so those pairs are named here.
const std::vector<ScreenWaiver>& waivers() {
    static const std::vector<ScreenWaiver> all = [] {
        std::vector<ScreenWaiver> list;
        waive(list, ScreenRule::Contrast, "white and the colour table's appBlue (#10A0F3): 2.86:1, the colour table's own pair",
              {"IntroAnimation/AltProf/Glyph", "IntroAnimation/Title", "BackButton/BackGlyph", "BackButton/Icon",
               "Badge/Glyph", "ClassroomCode/Icon", "Figure1/Value", "Figure2/Value", "Figure3/Value", "Figure4/Value",
               "FlipButton/Icon", "GoButton/Text", "Header/Language", "Header/Title", "LessonButton/Label",
               "MyLanguages/Icon", "PlayAudioButton/Text", "PresetButton/Body", "PresetButton/Header",
               "ProfileCard/Language", "Redownload/Icon", "Row/Value", "Selector/Check", "SettingsButton/Icon",
               "SignUpButton/Text", "LoginButton/Text", "OKButton/Text", "TitleArea/HeaderText", "LoadingPanel/Title",
               "LoadingPanel/Loading", "Game-Intro(Clone)/Backdrop/Header", "Game-Intro(Clone)/Backdrop/Category",
               "Game-Intro(Clone)/Backdrop/ViewLeaderboard", "SwitchButton/Icon", "TargetScore/Value",
               "Results(Clone)/Backdrop/ResultsHeader", "Results(Clone)/Backdrop/CategoryName", "ScoreCard/XP",
               "RestartButton/Text"});
        waive(list, ScreenRule::Contrast, "white and the colour table's appOrange (#F9BA00): 1.74:1, the colour table's own pair",
              {"HighScore/Value", "Game-Intro(Clone)/Backdrop/PlayButton/Text", "Intro_Mobile(Clone)/PlayButton/Text",
               "PausePanel/Score", "ScoreBox/Score", "ScoreCard/UserScore", "PlayAgainButton/Text", "SkipButton/Text"});
        waive(list, ScreenRule::Contrast, "white on the colour table's gameTileSnowBlue (#7CCEE0): 1.79:1, the colour table's own pair",
              {"GridTile(Clone)/Text", "WordSearch-Intro_Mobile(Clone)/Picture/Hand/Icon"});
        waive(list, ScreenRule::Contrast, "white on the colour table's gameTileBlue (#31A4F1): 2.72:1, the colour table's own pair",
              {"AnswerTile(Clone)/Text"});
        waive(list, ScreenRule::Contrast, "appOrange (#F9BA00) on appBlue (#10A0F3): 1.64:1, the colour table's own pair",
              {"Results(Clone)/Backdrop/HighScoreHeader"});
        waive(list, ScreenRule::Contrast, "white on the colour table's appGreen (#76C513): 2.15:1, the colour table's own pair",
              {"ResumeButton/Text", "AddFriendsButton/Text", "Correct/Glyph"});
        waive(list, ScreenRule::Contrast, "white on the colour table's appRed (#E85858): 3.52:1, the colour table's own pair",
              {"QuitButton/Text", "ExitButton/Text"});
        waive(list, ScreenRule::Contrast, "appBlue (#10A0F3) on the page's appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair",
              {"Account/Text", "Actions/Text", "Audio/Text", "Back/Icon", "BackButton/BackText", "BackButton/Icon",
               "ForgotPasswordLink/Text", "HelpLink/Link", "Next/Icon", "Settings/Text", "XPLeaderboardTitle/Text"});
        waive(list, ScreenRule::Contrast, "appGrey (#747474) on appBGWhite (#F3F5F4): 4.27:1, the colour table's own pair",
              {"HelpLink/Lead", "/SubTitle", "Screen/Description", "SubText/Text"});
        waive(list, ScreenRule::Contrast, "field hints and unchosen marks in footerBarLightGrey (#D1D1D1) on white: 1.53:1",
              {"Field/Placeholder", "Selector/Check"});
        waive(list, ScreenRule::Contrast, "the picture placeholder's appBlue glyph on footerBarLightBlue: 2.16:1",
              {"Placeholder/Glyph", "Avatar/Person", "UserIcon/Person", "UserImage/Person"});
        waive(list, ScreenRule::Contrast, "light greys of the colour table on white, 1.66:1 to 2.73:1, the table's own colours",
              {"Lesson Button(Clone)/Downloaded", "Edit/Icon", "GameZone/Body", "GameZone/Header", "GameZone/Star",
               "ProfileCard/ChooseAvatar", "LeaderboardUserOption(Clone)/Position", "LeaderboardUserOption(Clone)/UserScore",
               "LeaderboardUserOption(Clone)/WordScore"});
        waive(list, ScreenRule::Contrast, "the lesson header's icons and the continue button's white label: 2.15:1 to 2.34:1, the colour table's own pair",
              {"Header/ExitButton/Text", "Header/ReportButton/Text", "Header/TranslateButton/Text", "ContinueButton/Text"});
        waive(list, ScreenRule::PictureDrawn, "open: the pack's lessons show no picture of their own here",
              {"Lesson Button(Clone)/Icon", "LessonPicture/Icon", "LessonSelectSidePanel/Icon"});
        return list;
    }();
    return all;
}

namespace {

// The start-up: the interface language, every sign-in screen, and the way back through them.
TEST_P(ScreenTable, StartUp) {
    ASSERT_NO_FATAL_FAILURE(chooseInterfaceLanguage());
    check("sign-in kind");
    tap(login()->typeSchoolText.get());
    check("school sign-in");
    typeInto(login()->schoolLoginCentreID.get(), "QV-1234");
    check("school sign-in, filled in");
    tapBack();
    tap(login()->typePersonalText.get());
    tap(login()->methodExistingAccountText.get());
    check("sign-in");
    typeInto(login()->loginEmailAddress.get(), "ana@example.com");
    check("sign-in, filled in");
    tapBack();
    tap(login()->methodCreateAccountText.get());
    check("sign-up");
}

// The journey: its categories, a category's lessons, a lesson's features and its word cards.
TEST_P(ScreenTable, Journey) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    check("journey");
    openFirstCategory();
    check("lessons");
    openFirstLesson();
    check("lesson features");
    tap(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntilState(States::LearnWords));
    check("word cards");
    tap(model().learnWordBackButton.get());
    ASSERT_TRUE(driveUntilState(States::FeatureSelect));
    tap(model().featureSelectBackButton.get());
    ASSERT_TRUE(driveUntilState(States::LessonSelect));
    tap(model().lessonSelectBackButton.get());
    ASSERT_TRUE(driveUntilState(States::CategorySelect));
    check("journey, back from a category");
}

// A lesson from the journey: its first challenge.
TEST_P(ScreenTable, Lesson) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    ASSERT_NO_FATAL_FAILURE(openFirstCategory());
    ASSERT_NO_FATAL_FAILURE(openFirstLesson());
    check("lesson features");
    tap(model().lessonFeatureSelectPanel()->lessonButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_Lesson", 30));
    harness->stepSeconds(3.0);
    check("lesson, first challenge");
}

// The game zone of a category, locked until two of its lessons are done: its pop-up.
TEST_P(ScreenTable, GameZone) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    ASSERT_NO_FATAL_FAILURE(openFirstCategory());
    swipeUntilShown(model().lessonScrollRect.get(), model().gameButton->gameObject());
    check("lessons, game zone");
    tap(model().gameButton.get());
    check("game zone, locked pop-up");
}

// The footer's screens: the profile and the change of language.
TEST_P(ScreenTable, Footer) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    tapFooter("Profile");
    ASSERT_TRUE(driveUntil([] { return sceneName() != "Scene_LearningJourney"; }, 30));
    harness->stepSeconds(2.0);
    check("profile, " + sceneName());
}

// The change of language from the journey, and the settings it opens.
TEST_P(ScreenTable, Settings) {
    ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
    tapFooter("ChangeLanguage");
    ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
    ASSERT_TRUE(driveUntil([] { return languages() && languages()->currentState() == FSMSelectLanguageStates::Selecting; }));
    check("change of language");
    tap(languages()->settingsButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_Settings", 30));
    check("settings");
}

// Every screen the app can show, by scene and pop-up, with the road that reaches it; those without
// one yet say so, and a scene or pop-up in neither list fails.
TEST(ScreenTableCoverage, EveryRegisteredSceneAndPopUpIsListed) {
    registerAppScenes();
    const std::map<std::string, std::string> scenes = {
        {"Scene_SourceSelect", "StartUp"},
        {"Scene_Login", "StartUp"},
        {"Scene_LanguageSelect", "Journey, Settings"},
        {"Scene_LearningJourney", "Journey, GameZone"},
        {"Scene_Lesson", "Lesson"},
        {"Scene_Leaderboard", "Footer, ProfileFriends, ProfileEditor, ProfileActions, JoinAClass"},
        {"Scene_Settings", "Settings, SettingsDialogs"},
        {"Scene_GameSettings", "none: it shows no screen, it loads the settings and moves on"},
        {"Scene_MainMenu", "MainMenu: its error pop-up and its loading panel"},
        {"Scene_GameEngine", "GameWordTap .. GameRacer: the game menu, and each game's start, play, pause and results"},
        {"Scene_Assessment", "Assessment, Homework"},
        {"Scene_ScanObject", "ScanObject"},
        {"Scene_Homework", "Homework: a student whose class sets only assessments starts there"},
    };
    for (const std::string& name : engine::testing::registeredScenes()) {
        EXPECT_TRUE(scenes.count(name)) << name << " has no row in the screen table";
    }
    const std::map<std::string, std::string> popUps = {
        {"Templates/PopUpDialog", "GameZone: the locked game zone's pop-up is this dialog"},
        {"Templates/PopUps/NewStandardPopUpDialog", "SettingsDialogs: a failed request's pop-up is this dialog"},
    };
    for (const std::string& path : engine::testing::registeredTemplates()) {
        if (path.find("PopUp") == std::string::npos) continue;
        EXPECT_TRUE(popUps.count(path)) << path << " has no row in the screen table";
    }
}

// `make test` runs the middle size; `make test-screens` runs all three.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenTable,
                         ::testing::Values(Run{"ENG", {750, 1334}}, Run{"SPA", {750, 1334}}, Run{"ENG", {375, 667}},
                                           Run{"SPA", {375, 667}}, Run{"ENG", {1080, 1920}}, Run{"SPA", {1080, 1920}}),
                         [](const auto& info) { return runName(info.param); });

}  // namespace
}  // namespace screentable
