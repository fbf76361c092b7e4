#pragma once
// The fixed code tables: login types, institution types, remembered tutorial ids, media cache
// folders and assessment codes.

#include <string>
#include <vector>

// Login type codes as the app server stores them, and their names in analytics.
struct LoginTypeDataDefs {
    std::string client = "0";
    std::string facebook = "1";
    std::string apple = "2";
    std::string clientDisplayName = "email";
    std::string facebookDisplayName = "facebook";
    std::string appleDisplayName = "apple";
};

// Values of an institution's `institutionType`.
struct InstitutionDataDefs {
    std::string typeEducation = "EDUCATION";
    std::string typeWorkplace = "WORKPLACE";
    std::string typeAdultEducation = "ADULT_EDUCATION";
};

// Ids under which a finished tutorial or a shown prompt is remembered in `completedTutorials`.
struct TutorialDataDefs {
    std::string notificationPermission = "notificationPermission1";
    std::string lightningBoltButtonPrompt = "lightningBoltButtonPrompt1";
    std::string firstLessonPrompt = "firstLessonPrompt1";
    std::string gamesUnlockedPrompt = "gamesUnlockedPrompt1";
    std::string lessonVideoPrompt = "lessonVideoPrompt1";
    std::string spellingChallengeIncorrectTilePrompt = "spellingChallengeIncorrectTilePrompt1";
    std::string scanObjectSimplifyPrompt = "scanObjectSimplifyPrompt1";
    std::string scanCompleteTutorial = "scanCompleteTutorial";
    std::string scanPindletCompleteTutorial = "scanPindletCompleteTutorial";
    std::string appFeedbackPrompt = "appFeedbackPrompt1";
    std::string appIOSFeedbackRequest = "appIOSFeedbackRequest";
    std::string overrideIncomingSource = "forceSourceLanguageOverride";
    std::string teacherPopUpPrompt = "showTeacherPopUp";
};

// Media cache folders, relative to the app's data folder.
struct CacheDataDefs {
    std::string rootCache = "/dataCache/";
    std::string rootWordCache = rootCache + "words/";
    std::string wordPindletsCache = rootWordCache + "pindlets/";
    std::string wordVideoCache = rootWordCache + "video/";
    std::string spVideoCache = rootWordCache + "SPVideo/";
    std::string wordVTVideoCache = rootWordCache + "VTVideo/";
    std::string wordAudioCache = rootWordCache + "audio/";
    std::string audioInstructionsCache = rootWordCache + "instructions/";
    std::string assessmentCache = rootWordCache + "assessment/";
    std::string assessmentAudioCache = assessmentCache + "audio/";
    std::string assessmentVideoCache = assessmentCache + "video/";
    std::string assessmentImageCache = assessmentCache + "image/";
};

// Codes of the assessment's server records and flow. The threshold-grade and grade types share "GRADE".
struct AssessmentDataDefs {
    std::string ASSESSMENT_TYPE_LINEAR = "PASS";
    std::string ASSESSMENT_TYPE_POINTS = "PASS_POINTS";
    std::string ASSESSMENT_TYPE_THRESHOLD_GRADE = "GRADE";
    std::string ASSESSMENT_TYPE_IRT_GRADE = "IRT_GRADE";
    std::string ASSESSMENT_TYPE_GRADE = "GRADE";
    std::string ASSESSMENT_DISCIPLINE_COMPULSORY = "COMPULSORY";
    std::string ASSESSMENT_DISCIPLINE_READING = "READING";
    std::string ASSESSMENT_DISCIPLINE_LISTENING = "LISTENING";
    std::string ASSESSMENT_DISCIPLINE_SPEAKING = "SPEAKING";
    std::string ASSESSMENT_DISCIPLINE_WRITING = "WRITING";
    std::string ASSESSMENT_DISCIPLINE_SPELLING = "SPELLING";
    std::string ASSESSMENT_DISCIPLINE_VOCABULARY = "VOCABULARY";
    std::string ASSESSMENT_DISCIPLINE_GRAMMAR = "GRAMMAR";
    // "COMPULSORY" is not a discipline of its own.
    std::vector<std::string> disciplines = {ASSESSMENT_DISCIPLINE_READING,    ASSESSMENT_DISCIPLINE_LISTENING,
                                            ASSESSMENT_DISCIPLINE_SPEAKING,   ASSESSMENT_DISCIPLINE_WRITING,
                                            ASSESSMENT_DISCIPLINE_SPELLING,   ASSESSMENT_DISCIPLINE_VOCABULARY,
                                            ASSESSMENT_DISCIPLINE_GRAMMAR};
};
