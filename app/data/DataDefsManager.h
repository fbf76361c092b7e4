#pragma once
// The process-wide holder of the fixed definition tables and the text table, and the lookups that
// turn challenge ids, skill types, footer options, server replies, motivation and difficulty ids
// into texts, text ids, paths and kinds. Lookups read the live tables on every call, so a downloaded
// text table shows in them at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/AnalyticsDataDefs.h"
#include "app/data/BundleVersionDataModel.h"
#include "app/data/ColourDataDefs.h"
#include "app/data/DefinitionTables.h"
#include "app/data/FontDataDefs.h"
#include "app/data/LessonChallengeDefs.h"
#include "app/data/OptionTypes.h"
#include "app/data/ScanObjectDataDefs.h"
#include "app/data/StringDataDefs.h"
#include "app/framework/BaseSingleton.h"

// What the learner-dependent labels need to know of the signed-in learner.
struct LearnerLabelContext {
    bool userIsStudent = false;
    bool userIsESOL = false;
    // The profile's learning-journey language is one for English as an additional language.
    bool journeyLanguageIsEAL = false;
};

class DataDefsManager : public TovikLibs::Generic::BaseSingleton<DataDefsManager> {
public:
    LoginTypeDataDefs loginTypeDefs;
    LessonChallengeDefs lessonChallengeDefs;
    TutorialDataDefs tutorialDefs;
    ColourDataDefs colourDefs;
    AnalyticsDataDefs analyticsDefs;
    CacheDataDefs cacheDefs;
    // Swapped whole for each downloaded app text; none until startSession.
    std::shared_ptr<StringDataDefs> stringDefs;
    FontDataDefs fontDefs;
    InstitutionDataDefs institutionDefs;
    ScanObjectDataDefs scanObjectDefs;
    AssessmentDataDefs assessmentDefs;
    BundleVersionDataModel bundleVersion;

    // The user store installs this once it exists; until then every learner reads as a non-student.
    std::function<LearnerLabelContext()> learnerContext;

    // Builds every table afresh; the English text table replaces a downloaded one.
    void startSession();

    // One entry of a random-message list of the text table; "" for an empty list.
    std::string getRandomUploadString();
    std::string getRandomAnalyzingString();
    std::string getRandomIntroOutroFact();
    std::string getRandomPullDownString();

    bool isValidLessonChallenge(const std::string& challengeID) const;
    bool isValidAssessmentChallenge(const std::string& challengeID) const;
    // Challenge ids (not addresses): the levelled ones by level, then the super and grammar challenges.
    std::vector<std::string> getChallengeAudioInstructionURLs() const;
    OptionTypes getChallengeOptionType(const std::string& challengeID) const;
    std::string getLessonChallengeType(const std::string& challengeID) const;
    // The prompt's text; `localise` false picks the untranslated form where the challenge has one.
    std::string getLessonChallengePromptByID(const std::string& challengeID, bool localise) const;
    // The prompt's text id for the source-text switch; `localise` is not used.
    std::string getLessonChallengePromptByTitle(const std::string& challengeID, bool localise) const;
    // Relative to "Templates/LearningJourney/Lessons/Challenges/".
    std::string getLessonChallengeTemplateLocation(const std::string& challengeID) const;
    std::string getAssessmentHelpVideo(const std::string& challengeID) const;
    std::vector<std::vector<std::string>> getLevelledChallengeCopy() const;
    // 0 also for ids outside the levels.
    int32_t getChallengeLevel(const std::string& challengeID) const;

    // Footer options numbered as the footer bar numbers them (homeScreen 0 ... close 10).
    std::string getFooterOptionTitle(int32_t option) const;
    std::string getFooterOptionTitleSource(int32_t option) const;
    std::string getFooterOptionDesc(int32_t option) const;

    // The text to show for a login or sign-up reply's error text.
    // The text table's entry for an id; the empty text for an id the table does not have.
    std::string text(const std::string& id) const { return texts().get(id); }
    std::string getErrorStringByID(const std::string& id, bool localise) const;

    std::string getStrengthDisplayName(const std::string& skillType) const;
    std::string getStrengthID(const std::string& skillType) const;

    std::string getMotivationText(const std::string& motivationID) const;

    // The label of a category difficulty (0, 1, 2): school stages for EAL students, adult-education
    // levels for EAL students on ESOL; "" for any other id.
    std::string getCategoryDifficultyByID(int32_t difficultyID) const;
    // The text id behind getCategoryDifficultyByID for the given learner.
    static std::string categoryDifficultyTextID(int32_t difficultyID, const LearnerLabelContext& learner);

private:
    friend class TovikLibs::Generic::BaseSingleton<DataDefsManager>;
    DataDefsManager() = default;

    // The live text table (the English one until startSession has built it).
    const StringDataDefs& texts() const;
    LearnerLabelContext learner() const;
    std::string _getTaskButtonTitleSource() const;
    std::string randomEntry(const std::vector<std::string>& list);
};
