/*
 * Holds the analytics event names as strings with default values, so a default-constructed
 * AnalyticsDataDefs is ready to read without any set-up. The names sit in a nested struct, reached
 * through the mixpanel member. Nothing is static or const: each instance owns its own copies, and
 * a change made in one is not seen in another.
 */
#pragma once
// The analytics event names that the sender posts.

#include <string>

// The text in quotes is the event's name, while the member's name matters only to the code.
// Renaming a member is checked by the compiler; editing a string changes the event name with no
// such check. A braced initialiser list would fill the strings by position, so the order of
// members counts there.
struct MixpanelDataDefs {
    std::string loginEvent = "login";
    std::string forgottenPasswordEvent = "forgottenPassword";
    std::string sourceSelectEvent = "sourceSelect";
    std::string homeScreenButtonPressEvent = "homeScreenButtonPress";
    std::string footerBarButtonPressEvent = "footerBarButtonPress";
    std::string lightningBoltButtonPressEvent = "lightningBoltButtonPress";
    // Member and string don't always match word for word: SOStateChange holds "scanObjectState"
    // and SOResultsButtonPress holds "scanObjectButtonPress". To trace an event, search for its
    // string.
    std::string SOLanguageSelectEvent = "scanObjectLanguageSelect";
    std::string SOStateChange = "scanObjectState";
    std::string SOResultsButtonPress = "scanObjectButtonPress";
    std::string SOObjectRecognised = "scanObjectObjectRecognised";
    std::string videoPessedPlayEvent = "videoPressPlay";
    std::string audioButtonPressEvent = "audioButtonPress";
    // The LJ members in this group spell their prefix out as "learningJourney" in the string.
    std::string LJLanguageSelectEvent = "learningJourneyLanguageSelect";
    std::string languageFeatureSelectEvent = "languageFeatureSelect";
    std::string LJDifficultySelectEvent = "learningJourneyDifficultySelect";
    std::string LJCategorySelectEvent = "learningJourneyCategorySelect";
    std::string LJCategoryErrorEvent = "learningJourneyCategoryError";
    std::string LJCategoryDownloadPromptEvent = "learningJourneyCategoryDownloadPrompt";
    std::string LJLessonSelectEvent = "learningJourneyLessonSelect";
    std::string LJFeatureSelectEvent = "learningJourneyFeatureSelect";
    std::string LJChallengeSelectEvent = "learningJourneyChallengeSelect";
    std::string lessonQuitEvent = "lessonQuit";
    std::string lessonChallengeCompleteEvent = "lessonChallengeComplete";
    std::string lessonSpeakingChallengeShownEvent = "lessonSpeakingChallengeShown";
    std::string lessonSpeakingChallengeRetryEvent = "lessonSpeakingChallengeRetry";
    std::string lessonSpeakingChallengeResultEvent = "lessonSpeakingChallengeResult";
    std::string lessonHandwritingChallengeRetryEvent = "lessonSpeakingChallengeRetry";
    std::string lessonHandwritingChallengeResultEvent = "lessonSpeakingChallengeResult";
    std::string lessonCompleteEvent = "lessonComplete";
    std::string lessonFlashCardButtonPressEvent = "lessonFlashCardButtonPress";
    std::string lessonVideoFlashCardPlayEvent = "lessonVideoFlashCardPlay";
    std::string lessonTipReadEvent = "lessonTipRead";
    std::string lessonSuperChallengeShowTipsEvent = "lessonSuperChallengeShowTips";
    std::string categoryCompleteEvent = "categoryComplete";
    std::string gameStartEvent = "gameStart";
    std::string gameResultsEvent = "gameResults";
    std::string gameResultsButtonPressEvent = "gameResultsButtonPress";
    std::string gameQuitEvent = "gameQuit";
    std::string gameRoundCompleteEvent = "gameRoundComplete";
    std::string LWButtonPressEvent = "learnWordsButtonPress";
    std::string challengeRoundResultEvent = "challengeRoundResult";
    std::string challengeButtonPressEvent = "challengeButtonPress";
    std::string photoAddedEvent = "photoAdded";
    std::string classJoinedEvent = "classJoined";
    // This string keeps the "Event" ending, while the next one, "feedbackToAppStore", drops it.
    std::string feedbackEvent = "feedbackEvent";
    std::string feedbackToAppStoreEvent = "feedbackToAppStore";
    std::string gamesPromptAfterLessonEvent = "gamesPromptAfterLesson";
    std::string assessmentFeatureSelectEvent = "assessmentFeatureSelect";
    // This name is also the beginning of the next one, "assessmentStartSkill", so events have to
    // be matched by the whole name, not by a prefix.
    std::string assessmentStartEvent = "assessmentStart";
    std::string assessmentStartSkillEvent = "assessmentStartSkill";
    std::string assessmentDisciplineCompleteEvent = "assessmentDisciplineComplete";
    std::string assessmentCompleteEvent = "assessmentComplete";
    std::string assessmentPauseEvent = "assessmentPause";
    std::string assessmentQuitEvent = "assessmentQuit";
    std::string assessmentItemEvent = "assessmentItem";
    std::string assessmentSkipEvent = "assessmentSkip";
    std::string assessmentQuestionSubmittedEvent = "assessmentQuestionSubmitted";
    std::string assessmentValidationIssueEvent = "assessmentValidationIssue";
    std::string audioInstructionPressEvent = "audioInstructionPress";
};

struct AnalyticsDataDefs {
    // Held by value, so copying the outer struct copies every string, and a reference to one of
    // them lasts only as long as its owner.
    MixpanelDataDefs mixpanel;
};
