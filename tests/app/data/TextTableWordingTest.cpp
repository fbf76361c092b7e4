// The English texts of the text table, as the app's own wording gives them, and the sample pack's
// app-text documents that carry them. Expected texts are written out here, never read from the table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/data/StringDataDefs.h"
#include "app/data/models/ContentDataModels.h"
#include "engine/json/Json.h"

namespace {

// One expected text. The loops unpack rows by position, so id must stay the first field and the
// wording the second; swapping them would still compile, as both have the same type. The pointers
// refer to string literals, which live as long as the program.
struct Wording {
    // The exact field name of the table, case included, because it is passed unchanged to both has
    // and get.
    const char* id;
    // The wording with its line breaks, trailing blanks and tags. Braced parts such as {NUMBER}
    // are placeholders and are compared as plain text here.
    const char* english;
};

// Every text whose wording is fixed, character for character (trailing spaces and colons, curly
// quotes, line breaks and rich-text tags included).
const Wording kWordings[] = {
    {"androidPermissionCameraBody", "To use this feature, please allow access to the camera in your permission settings."},
    {"assessmentValidationErrorBody", "Sorry, we have encountered an error. Your assessment will need to be reset for you by your teacher."},
    {"assessmentValidationErrorHeader", "Error loading assessment"},
    {"assignmentDueIn", "Due in {val} days"},
    {"audio", "Audio"},
    {"avatarSaveChanges", "Save changes?"},
    {"bonusFeatureBody", "We appreciate your patience and here's a bonus feature in the meantime that allows you to translate any object around you!"},
    {"bonusFeatureHeader", "Bonus feature"},
    {"cancel", "Cancel"},
    {"categoryGreatWork", "Great work!"},
    {"categoryHeaderGrammarUnlocalised", "Grammar"},
    {"categoryHeaderIdiomsUnlocalised", "Idioms"},
    {"categoryHeaderPunctuationUnlocalised", "Punctuation"},
    {"categoryHeaderReadingUnlocalised", "Reading"},
    {"categoryHeaderVocabularyUnlocalised", "Vocabulary"},
    {"categoryLessonNumber", "Lesson {NUMBER}"},
    {"categoryName", "{USERNAME}!"},
    {"classroomCodeInstructionsDescriptions", "A classroom code is used by teachers to invite students to join a particular school class."},
    {"deleteAccountCancel", "Cancel Account Deletion"},
    {"deleteAccountCancelConfirm", "Are you sure you want to cancel account deletion?"},
    {"deleteAccountConfirm", "Are you sure you want to delete your account permanently?"},
    {"deleteAccountDate", "Your account will be deleted on this date:"},
    {"deleteAccountHeader", "Delete Account"},
    {"dueInXDays", "Due in {NUMBER} days"},
    {"errorContentUpdateBody", "Oops...\nWe weren't able to download any language data.\nDo you want us to try again?"},
    {"errorGenericBody", "Something went wrong...\n Please check your internet connection and try again."},
    {"errorGenericHeader", "Oops..."},
    {"flashcards", "Flashcards"},
    {"footerSOHighlightHeader", "Translate Object"},
    {"GAME_20", "Achieve over 20,000 game points in '{category}'"},
    {"gameDescription", "Test how much you have learned by playing a few word games!"},
    {"gameStats", "My Stats"},
    {"GBalloonsMainText", "Matching Balloons"},
    {"GBalloonsMainText2", "Pop"},
    {"GBasketballDesc", "Swipe the correct ball into the net"},
    {"GContinue", "Continue"},
    {"GDevozuDesc", "Tap incorrect letters"},
    {"GDivezDesc", "Tap CORRECT fish to spell"},
    {"GDuvodUvadaDesc", "Swipe missing letters to spell"},
    {"GPlaneDesc", "Tap CORRECT spelling"},
    {"GRacerDesc", "Swipe to avoid the obstacles and collect the correct letter to spell"},
    {"GRadarDesc", "Tap the missing letter to translate"},
    {"GRozezuzDesc", "Shoot CORRECT letters to spell:"},
    {"GSkip", "SKIP"},
    {"GStarWordDesc", "Avoid the obstacles and collect the correct letter to spell:"},
    {"GStarWordIntroText1", "Controls"},
    {"GStarWordIntroText2", "Avoid"},
    {"GTapMainText", "Tap correct word"},
    {"GVevadDesc", "Tap the matching domino"},
    {"GVururaziDesc", "Spell the word"},
    {"GWordFlipText", "Find the matching words"},
    {"GWordMatchDropZone", "DROP ZONE"},
    {"GWordMatchIntroHeader", "Get ready to tap\nTrue (tick) or False (cross)"},
    {"GWordMatchIntroPrompt", "Tap anywhere to begin"},
    {"GWordMatchMainText", "Tap true or false"},
    {"GWordMatchSearchText", "Drag to spell word in any direction"},
    {"GWordRockIntroPrompt", "Tap anywhere to begin"},
    {"GWordRockIntroText1", "Get ready to tap meteors"},
    {"GWordRockIntroText2", "with <color=#00FF00>CORRECT</color> translations"},
    {"GWordRockMainText", "Tap <color=#00FF00>CORRECT</color> Translations"},
    {"GWordSparkyMainText", "Connect to create words"},
    {"GWordSpinText", "Tap when correct word is at top"},
    {"GZHighScore", "High Score: "},
    {"GZPlayNow", "Play Now!"},
    {"GZTargetScore", "Target Score: "},
    {"GZTitle", "Word Games"},
    {"HSUpdatePromptDescription", "We’ve added extra language content for you.\nYour progress has been saved, but categories may need to be downloaded again."},
    {"HSUpdatePromptTitle", "Quick Update!"},
    {"joinClassGoButton", "Join Class"},
    {"joinClassHeader", "Classroom Code"},
    {"joinClassHelp", "What is a classroom code?"},
    {"joinClassInstruction", "To join a class enter the information below."},
    {"joinClassSuccessHeaderPrefix", "Welcome to"},
    {"joinClassSuccessHeaderSuffix", "!"},
    {"lastIntroOutroString", ""},
    {"launchingSoonBody", "We're a small UK team developing the platform for our growing community of learners."},
    {"launchingSoonHeader", "This language is launching soon!"},
    {"LChallenge16Prompt", "Listen and select"},
    {"LChallenge1PromptNew", "Select the correct translation"},
    {"LChallenge37PromptDrawing", "Write the letter"},
    {"LChallenge37PromptDrawingNumber", "Write the number"},
    {"LChallenge37PromptResultsError", "There was an error loading your results"},
    {"LChallenge37PromptTracing", "Write the letter"},
    {"LChallenge37PromptTracingNumber", "Write the number"},
    {"LChallenge37PromptTryAgainUnlocalised", "Try Again"},
    {"LChallenge37PromptVideo", "Watch the video"},
    {"LChallenge37PromptVideoLoadingError", "Could not load the letter video"},
    {"LChallenge46Accuracy", "You achieved {ACCURACY} accuracy!"},
    {"LChallenge46AccuracyBad", "Please try again!"},
    {"LChallenge46GreatWork", "Great work!"},
    {"LChallenge46LoadingBody", "We're just working out your score"},
    {"LChallenge46LoadingHeader", "Loading..."},
    {"LChallenge46PromptTracing", "Write the word"},
    {"LChallenge46Retry", "Retry?"},
    {"LChallenge46UpperText100", "Wow!/High five!/Perfect!"},
    {"LChallenge46UpperText60", "Pretty good!/Good job!/Nice work!/Good effort!"},
    {"LChallenge46UpperText70", "Great!/Very good!"},
    {"LChallenge46UpperText80", "Super!/Terrific!"},
    {"LChallenge46UpperText90", "Fantastic!/Impressive!/Almost perfect!/Amazing!/Awesome!"},
    {"LChallenge46UpperTextBad", "Sorry, we didn’t recognise that…"},
    {"LChallenge6Prompt", "Test your speech. Say:"},
    {"LChallengeCorrectPraise", "Well Done!"},
    {"leaderboardAccount", "Account"},
    {"leaderboardAddFailBody", "Sorry, we couldn't find that user..."},
    {"leaderboardAddFailHeader", "Oops..."},
    {"leaderboardAddFriendsAddLabel", "Add"},
    {"leaderboardAddFriendsEmailHeader", "Email"},
    {"leaderboardAddFriendsEmailPlaceholder", "Search by email..."},
    {"leaderboardAddFriendsFBDescription", "Facebook Friends using Quorvia"},
    {"leaderboardAddFriendsFBHeader", "Facebook"},
    {"leaderboardAddFriendsLabel", "Add Friends"},
    {"leaderboardAllLanguages", "All Languages"},
    {"leaderboardChooseAvatar", "Choose avatar"},
    {"leaderboardHighScore", "Games High Score: "},
    {"leaderboardLessons", "Lessons Completed: "},
    {"leaderboardLoadingDescription", "Downloading Leaderboard Data..."},
    {"leaderboardOfflineBody", "Your leaderboard will show here when you're back online."},
    {"leaderboardOfflineHeader", "You're Offline!"},
    {"leaderboardProfile", "My profile"},
    {"leaderboardStatsUsername", "Username:"},
    {"leaderboardStreakTitle", "Weekly Achievement"},
    {"leaderboardTargetLanguage", "Learning: {LANGUAGE}"},
    {"leaderboardWords", "Words Learned: "},
    {"leaderboardXP", "XP Achieved: "},
    {"leaderboardXPLeaderboard", "XP Leaderboard"},
    {"LESSON_1", "Complete any lesson in '{category}'"},
    {"LESSON_1_ANY", "Complete any lesson in any category"},
    {"LESSON_LEVEL", "Complete any {level} lesson"},
    {"lessonTypeSpelling", "Spelling"},
    {"LGamePromptBody", "Now unlocked!"},
    {"LGamePromptHeader", "Word Games!"},
    {"LGamePromptPlay", "Play now"},
    {"LGamePromptQuit", "Play later"},
    {"LGraduationCompletionLabel", "App Completion"},
    {"LGraduationContinue", "Continue"},
    {"LGraduationGamesLabel", "Target Game Score"},
    {"LGraduationHeader", "YOU HAVE GRADUATED"},
    {"LGraduationLessonsLabel", "Lessons Complete"},
    {"LGraduationReplay", "Replay graduation ceremony"},
    {"LGraduationReportCard", "Report Card"},
    {"LGraduationWordsLabel", "Words Learned"},
    {"LGraduationXPLabel", "Xp Achieved"},
    {"LHandwritingGreatWork", "Great work"},
    {"LHandwritingScore", "You achieved {ACCURACY}% accuracy"},
    {"LIntroGo", "Go!"},
    {"LJBannerB2C", "It looks like you're on the right track. Tap here to pick up where you left off."},
    {"LJBannerCompletedAllTasks", "You’ve completed all your tasks. Tap here to continue with your learning."},
    {"LJBannerNoTasks", "You currently have no tasks. Tap here to pick up where you left off."},
    {"LJCategoryBeginner", "Beginner"},
    {"LJCategoryChallengeLockedBody", "Complete two lessons to unlock word games."},
    {"LJCategoryDownloadPrompt", "Download lessons and games for this category?"},
    {"LJCategoryFilterGeneral", "General"},
    {"LJCategoryFilterWorkplace", "Workplace"},
    {"LJCategoryKS12", "Beginner (KS1 & KS2)"},
    {"LJCategoryPreEntryEntry1", "Pre-Entry & Entry 1"},
    {"LJCategoryProfileBodyPrefix", "You are"},
    {"LJCategoryProfileBodyProgress", "{prefix} {value} {suffix}"},
    {"LJCategoryProfileBodySuffix", "of the way to graduation!"},
    {"LJCategoryProfileDefaultBody", "Let's get your 1st lesson completed!"},
    {"LJCategoryProgressValue", "{category} {value}"},
    {"LJDownloadingCustomLessons", "Downloading your custom lessons"},
    {"LJFeatureFlashCards", "View FlashCards"},
    {"LJFeatureLesson", "Start lesson"},
    {"LJFeatureLessonRetake", "Review lesson"},
    {"LJFeatureViewTips", "View tips"},
    {"LJGraduationButtonHeader", "Your journey to graduation!"},
    {"LJGraduationDivider", "GRADUATION"},
    {"LJGraduationHeaderSuffix", "% of the way to graduation!"},
    {"LJGraduationInfoHeader", "Hi!"},
    {"LJGraduationInfoTopHeader", "How to graduate"},
    {"LJLearnWordsUsefulSentences", "Sentences"},
    {"LJLessonBegin", "Begin"},
    {"LJLessonDefaultTitle", "Lesson"},
    {"LJLessonRetake", "Review"},
    {"LJNoCustomLessons", "You have no custom lessons."},
    {"LNewTitle", "New!"},
    {"LNewWordTitle", "New Word!"},
    {"LOfflineVideoBody", "Sorry, you’re currently in offline mode.\nYou’ll need to go online to access your tutor videos."},
    {"LOfflineVideoHeader", "Play Video"},
    {"loginErrorAlreadyRegistered", "This account already exists...\nIf you've been here before, you can login using your details."},
    {"loginErrorNotExist", "We can't find you in our database...\nIf you're new here, you can register as a new user."},
    {"loginErrorWrong", "Email or password is incorrect.\nPlease try again."},
    {"loginScreen1Header", "Welcome to Quorvia"},
    {"loginSignUpEmailPlaceholder", "Email Address"},
    {"LPreChallengeGo", "Next"},
    {"LQuitBody", "If you quit now, your progress in this lesson will be lost.\n\nAre you sure you want to quit?"},
    {"LQuitHeader", "Quit?"},
    {"LResultsAccuracyPrompt", "Accuracy:"},
    {"LResultsContinue", "Continue"},
    {"LResultsContinueUnlocalised", "Continue"},
    {"LResultsLessonComplete", "Lesson Complete!"},
    {"LResultsLessonCompleteDescriptor", "Check out your report card below."},
    {"LResultsScorePrompt", "XP Awarded:"},
    {"LResultsStrengthPrompt", "Strength:"},
    {"LResultsWordsPrompt", "Words Learned:"},
    {"LSpeakingChallengeRetry", "Try again"},
    {"LSpeakingCorrectWord3", "Great!/Getting the hang of it!"},
    {"LSuperChallenge2FalsePrompt", "no"},
    {"LSuperChallenge2Prompt", "Is the statement below correct?"},
    {"LSuperChallenge2TruePrompt", "yes"},
    {"LTipCulture", "Culture tip"},
    {"LTipCultureUnlocalised", "Culture tip"},
    {"LTipFluency", "Fluency Boost tip"},
    {"LTipFluencyUnlocalised", "Fluency Boost tip"},
    {"LTipGo", "Okay, got it!"},
    {"LTipGrammar", "Grammar tip"},
    {"LTipGrammarUnlocalised", "Grammar tip"},
    {"LTipIdiom", "Idiom tip"},
    {"LTipIdiomUnlocalised", "Idiom tip"},
    {"LTipNext", "Next"},
    {"LTipPhonics", "Phonics tip"},
    {"LTipPhonicsUnlocalised", "Phonics tip"},
    {"LTipVisit", "Visit"},
    {"LTipVocab", "Vocab tip"},
    {"LTipVocabUnlocalised", "Vocab tip"},
    {"LTipWow", "Wow Word tip"},
    {"LTipWowUnlocalised", "Wow Word tip"},
    {"LVideoPrompt", "Click here for a quick video from a native speaker!"},
    {"motivation1Heading", "You're a star!"},
    {"motivation2Heading", "You're a natural"},
    {"motivation3Heading", "Awesome work!"},
    {"motivation4Heading", "Super effort! Keep going!"},
    {"motivation5Heading", "Perfect run of answers!"},
    {"motivation6Heading", "We see a big future for you!"},
    {"NotificationsLogOutBody", " Signing out now will sign you out of this profile and any active tasks, assessments or lessons."},
    {"NotificationsLogOutHeader", "Sure you want to sign out?"},
    {"offlineErrorAudio", "Sorry, you need to be online to use this feature."},
    {"offlineErrorContent", "Sorry, you need to be online to download new content.\nPlease check your connection and try again."},
    {"offlineErrorContentGeneric", "We can't connect right now. Please check your internet connection and try again."},
    {"offlineErrorScan", "Sorry, you need to be online to use this feature.\nPlease check your internet connection and try again."},
    {"offlineHeader", "You're offline"},
    {"ok", "OK"},
    {"profileChooseAvatarPrompt2", "Select one of the avatars below:"},
    {"profileChoosePhotoPrompt", "Choose Existing Photo"},
    {"profileFeedbackMessageBodyNegative", "We really value your feedback"},
    {"profileFeedbackMessageBodyPositive", "Why don't you leave a review on the app store to help others find us too!"},
    {"profileFeedbackMessageHeaderNegative", "Thanks!"},
    {"profileFeedbackMessageHeaderPositive", "Aw, you make us blush!"},
    {"profileFeedbackPrompt", "Tell us how you feel about Quorvia:"},
    {"profileReportCardGamesHeader", "Games Complete"},
    {"profileReportCardHeaderSuffix", "report card"},
    {"profileReportCardLanguage", "{language} {suffix}"},
    {"profileReportCardLessonsHeader", "Lessons Complete"},
    {"profileReportCardWordsHeader", "Words Learned"},
    {"profileReportCardXPHeader", "XP Achieved"},
    {"reportIssuePlaceholder", "Enter text"},
    {"reportIssueSubmit", "Send"},
    {"reportIssueTitle", "Report an issue"},
    {"scanObjectInstructionsDesc", "Scan any object to see instant translations."},
    {"scanObjectInstructionsScanNew", "Scan new object"},
    {"scanObjectInstructionsTitle", "Scan and translate"},
    {"scanObjectResultsDesc", "Find the translation for your scanned object below."},
    {"scanObjectResultsEntryTitle", "{LANGUAGE} translation"},
    {"scanObjectResultsScanNew", "Scan new object"},
    {"scanObjectResultsTitle", "Your results"},
    {"scanObjectSelectConfirm", "Confirm"},
    {"scanObjectSelectDesc", "Select language to translate object into."},
    {"scanObjectSelectTitle", "Select language"},
    {"scanZQUnavailable", "This feature is currently unavailable."},
    {"settingsActions", "Actions"},
    {"settingsAddClassroomCodeLabel", "Add Classroom Code"},
    {"settingsEmailLabel", "Email"},
    {"settingsFBLabel", "Facebook ID"},
    {"settingsMusicLabel", "Music"},
    {"settingsNameLabel", "Name"},
    {"settingsRedownloadLanguagesLabel", "Re-download Languages"},
    {"settingsSFXLabel", "SFX"},
    {"settingsSignOutLabel", "Sign Out"},
    {"settingsSubLabel", "Settings"},
    {"settingsUsernameLabel", "Username"},
    {"SLFullCourseSingle", "Full Language Course"},
    {"SLFullCourseStartedSingle", "Full Language Course (In Progress)"},
    {"SLLanguageCourseBody", "Start learning your language!"},
    {"SLLanguageCourseHeader", "Language Course"},
    {"SLMyLanguages", "My Languages"},
    {"SLObjectTranslatorOnly", "Object Translator Only"},
    {"SOAnalyzingState", "Analyzing object..."},
    {"SOHeader", "Translate Object"},
    {"SOResultsSimplifyDescriptionText", "Select words to translate:"},
    {"SOResultsSimplifyHeaderText", "Simplify"},
    {"SPHeader", "Scan Pindlets"},
    {"streak", "You have a {0} day streak!"},
    {"streakDate", "{0} {1}"},
    {"streakLoading", "Loading your day streaks"},
    {"streakMonthDecember", "December"},
    {"streakMonthJanuary", "January"},
    {"streakMore", "More"},
    {"streaks", "Streaks"},
    {"streakShortFriday", "F"},
    {"streakShortMonday", "M"},
    {"streakShortSaturday", "Sa"},
    {"streakShortSunday", "Su"},
    {"streakShortThursday", "Th"},
    {"streakShortTuesday", "Tu"},
    {"streakShortWednesday", "W"},
    {"streakSpeech", "Day streak is achieved when you complete 1 lesson or play a full Word Game or Scan an Object."},
    {"unlocalisedAssessmentDisciplineCompleteDesc", "You have completed the {DISCIPLINE} part of the assessment. You have {SECTIONS} sections left to go."},
    {"unlocalisedAssessmentDisciplineSecondaryText", "Skill "},
    {"unlocalisedAssessmentPaused", "Assessment Paused"},
    {"unlocalisedAssessmentPausedBody", "Continue with your assessment now, or return to this skill later and pick up where you left off."},
    {"unlocalisedAssessmentsResultsBanner", "Well Done!"},
    {"unlocalisedAssessmentsResultsFinish", "Finish"},
    {"unlocalisedAssessmentsResultsTitle", "Assessment Completed!"},
    {"unlocalisedAssessmentUpdateWarning", "Your app needs updating to the latest version so that you can do an assessment"},
    {"unlocalisedAudio", "Audio"},
    {"unlocalisedContinue", "Continue"},
    {"unlocalisedErrorGenericBody", "Something went wrong...\n Please check your internet connection and try again."},
    {"unlocalisedLChallenge16Prompt", "Listen and select the correct word"},
    {"unlocalisedLChallenge6Prompt", "Test your speech. Say the word:"},
    {"unlocalisedLSpeakingCorrectWord1", "Getting there.../Almost.../Keep practicing.../Good try!"},
    {"unlocalisedLSpeakingPerfectWord", "Wow!/Perfect Pronunciation!/Like a native!/Spot on!/Like a Boss!/High Five!"},
    {"unlocalisedSkip", "Skip"},
    {"unlocalisedVideo", "Video"},
    {"utilityNext", "Next"},
    {"utilityNextUnlocalised", "Next"},
    {"video", "Video"},
    {"videoUnlocalised", "Video"},
};

// Returns the file's bytes as one string. A file that cannot be opened gives an empty string and
// no error of its own; the failure shows when the caller tries to parse it.
std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, so no line-end translation can alter what is parsed.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the text table from one app-text document of the sample pack. An id the document leaves
// out takes its English default, as reading starts from the default table; a Spanish document with
// a gap therefore shows English there, and the tests below can find it by comparing the two.
StringDataDefs samplePackText(const std::string& language) {
    // The source folder comes in as a macro that the build must define as a string, so the test
    // finds the pack whatever the working directory is.
    const auto root = std::filesystem::path(QUORVIA_SOURCE_DIR);
    // The language code goes into the file name as it is: "ENG" gives apptext-ENG.json, so its
    // case matters on a case-sensitive file system.
    const auto path = root / "server/content/documents" / ("apptext-" + language + ".json");
    auto read = engine::json::fromJson<AppTextDataModel>(readFile(path));
    EXPECT_TRUE(read.ok()) << path;
    // The order of the checks matters: value() is read only after ok(), and the table pointer is
    // dereferenced only when it is set. Otherwise the English defaults are returned, so the
    // calling test still has a whole table to work on.
    return read.ok() && read.value().stringDefs ? *read.value().stringDefs : StringDataDefs();
}

// Collects the braced placeholders of a text. A multiset ignores their order, which a translation
// may change, but keeps repeats, so using {NUMBER} once where the original has it twice counts as
// a difference.
std::multiset<std::string> placeholders(const std::string& text) {
    // Needs at least one letter, digit or underscore between the braces, so "{0} {1}" yields {0}
    // and {1}, while an empty pair is ignored. Static, so the pattern is compiled once although
    // the function runs twice for every text id.
    static const std::regex brace(R"(\{[A-Za-z0-9_]+\})");
    std::multiset<std::string> found;
    // A default-constructed iterator marks the end. The iterator refers to the text and the
    // pattern without copying them, so both have to outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), brace); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Compares the built-in defaults with wording written out by hand, so an accidental edit to a
// default fails even if the sample documents were changed along with it.
TEST(TextTableWording, EachTextHasItsEnglishWording) {
    const StringDataDefs table;
    for (const auto& [id, english] : kWordings) {
        // Checked apart from the wording because get answers an unknown id with an empty text;
        // without this line a removed id could not be told from a text that is empty.
        EXPECT_TRUE(StringDataDefs::has(id)) << id;
        EXPECT_EQ(table.get(id), english) << id;
    }
}

// A twin holds the same words as its partner but is not meant to be translated. The expected
// wording is the partner's, so changing one default without the other fails here.
TEST(TextTableWording, UntranslatedTwinsKeepTheEnglishWording) {
    const StringDataDefs table;
    for (const auto& [id, english] : kWordings) {
        // For "video" this gives "videoUnlocalised", which exists and must also read "Video".
        const std::string twin = std::string(id) + "Unlocalised";
        // Two kinds of row are passed over: ids that have no twin, and ids that already are one,
        // such as LTipGoUnlocalised would be. The string_view is there because a plain char
        // pointer has no find.
        if (StringDataDefs::has(twin) && std::string_view(id).find("Unlocalised") == std::string_view::npos) {
            EXPECT_EQ(table.get(twin), english) << twin;
        }
    }
    // These two do not follow the id plus "Unlocalised" pattern, one having an extra r and the
    // other a prefix, so the loop cannot reach them and they are checked through their fields.
    // Renaming either field would stop the build.
    EXPECT_EQ(table.LJGraduationHeaderSuffixrUnlocalised, "% of the way to graduation!");
    EXPECT_EQ(table.unlocalisedLoginScreen1Header, "Welcome to Quorvia");
}

TEST(TextTableWording, RandomMessageListsStartWithTheirFirstEntries) {
    const StringDataDefs table;
    // Returns the first n entries, or fewer if the list is shorter, so a shortened list fails the
    // comparison instead of being read past its end. The cast makes the count signed, as iterator
    // arithmetic expects.
    auto head = [](const std::vector<std::string>& list, size_t n) {
        return std::vector<std::string>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(n, list.size())));
    };
    // The first entries of each list are enough to notice a reordering at the front or a list
    // filled from the wrong source; the list sizes are pinned in the tests of StringDataDefs.
    EXPECT_THAT(head(table.photoUploadStrings, 2),
                testing::ElementsAre("We're just putting this photo somewhere safe.",
                                     "Great, we'll have this photo uploaded in a jiffy for you."));
    EXPECT_THAT(head(table.photoAnalyzingStrings, 2),
                testing::ElementsAre("This is the part where we try to figure out what we have here.",
                                     "Scanning and translating in progress."));
    EXPECT_THAT(head(table.introOutroStrings, 3),
                testing::ElementsAre("Every word counts.", "Little by little.", "Step by step."));
    EXPECT_THAT(head(table.pullDownStrings, 2), testing::ElementsAre("Just cleaning up back here", "Fancy a snack?"));
}

// These texts pack several praises into one string, separated by slashes. "Great!/Very good!"
// stands for two lines, so the slashes have to split it into usable pieces.
TEST(TextTableWording, PraiseLinesOfferAlternatives) {
    const StringDataDefs table;
    for (const char* id : {"LSpeakingCorrectWord1", "LSpeakingCorrectWord2", "LSpeakingCorrectWord3",
                           "LSpeakingCorrectWord4", "LSpeakingCorrectWord5", "LSpeakingPerfectWord",
                           "unlocalisedLSpeakingCorrectWord1", "unlocalisedLSpeakingCorrectWord2",
                           "unlocalisedLSpeakingCorrectWord3", "unlocalisedLSpeakingCorrectWord4",
                           "unlocalisedLSpeakingCorrectWord5", "unlocalisedLSpeakingPerfectWord",
                           "LChallenge46UpperText60", "LChallenge46UpperText70", "LChallenge46UpperText80",
                           "LChallenge46UpperText90", "LChallenge46UpperText100"}) {
        const std::string text = table.get(id);
        // At least one slash, hence at least two alternatives to choose from.
        EXPECT_NE(text.find('/'), std::string::npos) << id;
        // Two slashes in a row would give an empty alternative in the middle, and the next check
        // rules out an empty one at the end.
        EXPECT_EQ(text.find("//"), std::string::npos) << id;
        EXPECT_NE(text.back(), '/') << id;
    }
}

TEST(TextTableWording, TheSamplePacksEnglishAppTextIsTheTablesWording) {
    const StringDataDefs document = samplePackText("ENG");
    // Measured against the handwritten wording and not against the table, so the document is held
    // to the same expected texts as the defaults are.
    for (const auto& [id, english] : kWordings) EXPECT_EQ(document.get(id), english) << id;
    const StringDataDefs table;
    // The facts are not part of the handwritten rows, so this list is compared with the table,
    // entry by entry and in order.
    EXPECT_EQ(document.introOutroStrings, table.introOutroStrings);
}

// Walks through all ids, not just those with handwritten wording, so a text added to the table is
// covered as soon as it exists.
TEST(TextTableWording, TheSamplePacksSpanishAppTextTranslatesEveryTextWithItsPlaceholders) {
    const StringDataDefs english;
    const StringDataDefs spanish = samplePackText("SPA");
    int32_t translated = 0;
    for (const std::string& id : StringDataDefs::getAll()) {
        const std::string text = spanish.get(id);
        const std::string original = english.get(id);
        // A translation may be empty only where the English is, and the other way round. The four
        // list ids come back empty on both sides and pass.
        EXPECT_EQ(text.empty(), original.empty()) << id;
        // A lost or misspelt placeholder would leave the screen with no spot to put its value. For
        // "Learning: {LANGUAGE}" the Spanish text must hold {LANGUAGE} once, and the name inside
        // the braces stays untranslated.
        EXPECT_EQ(placeholders(text), placeholders(original)) << id << ": " << text;
        if (text != original) ++translated;
    }
    // Two samples spelt out in full show that the text really is Spanish and that non-ASCII
    // characters survive reading.
    EXPECT_EQ(spanish.LQuitHeader, "\u00BFSalir?");
    EXPECT_EQ(spanish.leaderboardTargetLanguage, "Aprendiendo: {LANGUAGE}");
    // A low floor against a pack that is not translated at all: had samplePackText fallen back to
    // the defaults, the count would be 0. The next test looks at the texts one by one.
    EXPECT_GT(translated, 40);
}

// Texts that read the same in Spanish: names, bare placeholders and punctuation, and words spelt
// alike in both languages.
const std::set<std::string> kSameInSpanish = {
    "audio", "no", "loginTypePersonalText", "avatar", "LJCategoryProgressValue", "LJCategoryProfileBodyProgress",
    "LJCategoryFilterGeneral", "LSuperChallenge2FalsePrompt", "leaderboardAddFriendsFBHeader",
    "profileReportCardLanguage", "joinClassSuccessHeaderSuffix", "GPauseAudioLabel", "streakDate"};

// Collects rich-text tags the way placeholders() collects braces. "Tap
// <color=#00FF00>CORRECT</color> Translations" yields the opening tag with its colour and the
// closing tag, so a translation that drops a tag or alters the colour differs.
std::multiset<std::string> richTextTags(const std::string& text) {
    // Excluding both angle brackets inside the tag keeps a match from running on to the next one,
    // so an opening and a closing tag are found separately.
    static const std::regex tag(R"(<[^<>]+>)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Takes equality with the English as the sign of a text that was not translated. A text that is
// rightly the same in both languages has to be listed in kSameInSpanish, or it fails here.
TEST(TextTableWording, NoSpanishAppTextIsLeftInEnglish) {
    const StringDataDefs english;
    const StringDataDefs spanish = samplePackText("SPA");
    // Because ids absent from the document fall back to the English default, this loop finds
    // forgotten entries as well as entries copied over unchanged.
    for (const std::string& id : StringDataDefs::getAll()) {
        // The untranslated twins keep the English wording on purpose.
        if (id.find("nlocalised") != std::string::npos || kSameInSpanish.contains(id)) continue;
        const std::string text = spanish.get(id);
        const std::string original = english.get(id);
        // Empty texts and the lists (checked below) have no text of their own here.
        if (original.empty()) continue;
        EXPECT_NE(text, original) << id << " is still in English";
        // The number of line breaks must match, wherever they fall. errorContentUpdateBody has
        // two, so its translation must be three lines long as well.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(original.begin(), original.end(), '\n')) << id;
        // Tags are compared with their attributes but without their order, since the highlighted
        // word may move within the translated sentence.
        EXPECT_EQ(richTextTags(text), richTextTags(original)) << id;
    }
    // Keeps the exceptions honest: once a listed text gets a Spanish wording of its own, this
    // fails and the id has to leave the set.
    for (const std::string& id : kSameInSpanish) EXPECT_EQ(spanish.get(id), english.get(id)) << id;
    // Pairs of pointers, so the lists are not copied; both tables live until the end of the test.
    const std::pair<const std::vector<std::string>*, const std::vector<std::string>*> lists[] = {
        {&spanish.photoUploadStrings, &english.photoUploadStrings},
        {&spanish.photoAnalyzingStrings, &english.photoAnalyzingStrings},
        {&spanish.introOutroStrings, &english.introOutroStrings},
        {&spanish.pullDownStrings, &english.pullDownStrings}};
    for (const auto& [translated, original] : lists) {
        // Fatal, because the loop runs over the English length and indexes the Spanish list with
        // the same position.
        ASSERT_EQ(translated->size(), original->size());
        // Entries are compared place by place, and the English one is printed to show which is
        // still to be translated.
        for (size_t i = 0; i < original->size(); ++i) EXPECT_NE((*translated)[i], (*original)[i]) << (*original)[i];
    }
    EXPECT_EQ(spanish.GDivezDesc, "Toca el pez CORRECTO para escribir");
    // The tag stays as it is while the word inside it is translated.
    EXPECT_EQ(spanish.GWordRockMainText, "Toca las traducciones <color=#00FF00>CORRECTAS</color>");
}

// Counts the places where the mark occurs, without overlaps. The mark must not be empty: the
// search would then find the same position again and the loop would not end.
size_t occurrences(const std::string& text, const std::string& mark) {
    size_t count = 0;
    // Moves on by the length of the mark and not by one, as an inverted mark takes two bytes in
    // UTF-8 while "!" takes one.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) ++count;
    return count;
}

// Spanish opens every exclamation and question with its inverted mark, also where a screen builds
// the sentence from a prefix, a value and a suffix.
TEST(TextTableWording, SpanishSentencesOpenTheirExclamationsAndQuestions) {
    const StringDataDefs spanish = samplePackText("SPA");
    auto expectPaired = [](const std::string& sentence, const std::string& id) {
        EXPECT_EQ(occurrences(sentence, "\u00A1"), occurrences(sentence, "!")) << id << ": " << sentence;
        EXPECT_EQ(occurrences(sentence, "\u00BF"), occurrences(sentence, "?")) << id << ": " << sentence;
    };
    for (const std::string& id : StringDataDefs::getAll()) {
        // "nlocalised" without its first letter matches both Unlocalised and unlocalised, the two
        // spellings of the twins, which stay English. rfind with position 0 tests for a prefix;
        // the class-joined header is left out because its opening and closing marks sit in
        // different texts, which are checked joined below.
        if (id.find("nlocalised") != std::string::npos || id.rfind("joinClassSuccessHeader", 0) == 0) continue;
        std::stringstream alternatives(spanish.get(id));
        for (std::string line; std::getline(alternatives, line, '/');) expectPaired(line, id);
    }
    // The welcome of the class-joined screen: prefix, one blank, the class name, suffix.
    expectPaired(spanish.joinClassSuccessHeaderPrefix + " Year 7 French" + spanish.joinClassSuccessHeaderSuffix,
                 "joinClassSuccessHeader");
}

// The report card's title is first shown as the language's name, a blank and the suffix, then through
// its template: both read alike, and as Spanish.
TEST(TextTableWording, TheSpanishReportCardTitleReadsAlikeFromBothCompositions) {
    const StringDataDefs spanish = samplePackText("SPA");
    // The suffix is expected to bring its own dash, so just a blank is put between it and the
    // language name.
    const std::string joined = "Franc\u00E9s " + spanish.profileReportCardHeaderSuffix;
    std::string templated = spanish.profileReportCardLanguage;
    // 10 is the length of "{language}" and 8 below that of "{suffix}". If the template lacked a
    // placeholder, find would return npos and replace would throw, ending the test as failed.
    templated.replace(templated.find("{language}"), 10, "Franc\u00E9s");
    templated.replace(templated.find("{suffix}"), 8, spanish.profileReportCardHeaderSuffix);
    EXPECT_EQ(templated, joined);
    // Spelt out as well, since the two compositions could agree with each other and still both
    // read wrong.
    EXPECT_EQ(joined, "Franc\u00E9s \u2013 bolet\u00EDn de notas");
}

}  // namespace
