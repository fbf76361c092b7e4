/*
 * Answers lookups from definition tables held as public members, which `startSession` fills with
 * their built-in values. Challenge questions go either to the id lists in `lessonChallengeDefs` or
 * to the record that `lessonChallengeAttributes` returns for the id. Text lookups first work out a
 * text id and then resolve it through `texts()`, which picks the live table or a built-in
 * fallback. Labels that depend on the learner ask the `learnerContext` callback at each call, so
 * nothing about the learner is stored here.
 */
#include "app/data/DataDefsManager.h"

#include <algorithm>

#include "app/data/LessonChallengeAttributes.h"
#include "app/framework/Shuffle.h"

// Has to run before `LanguageDataManager::startSession`, which may put a saved text table into
// `stringDefs`; run afterwards, it would bring the built-in texts back. `learnerContext` is left
// alone, so an installed callback survives a new session.
void DataDefsManager::startSession() {
    loginTypeDefs = LoginTypeDataDefs();
    tutorialDefs = TutorialDataDefs();
    lessonChallengeDefs = LessonChallengeDefs();
    colourDefs = ColourDataDefs();
    analyticsDefs = AnalyticsDataDefs();
    bundleVersion = BundleVersionDataModel();
    stringDefs = std::make_shared<StringDataDefs>();
    fontDefs = FontDataDefs();
    cacheDefs = CacheDataDefs();
    institutionDefs = InstitutionDataDefs();
    scanObjectDefs = ScanObjectDataDefs();
    assessmentDefs = AssessmentDataDefs();
}

// The reference points into the table `stringDefs` holds now. Replacing that pointer can destroy
// the table, so use the reference within the call and don't store it.
const StringDataDefs& DataDefsManager::texts() const {
    if (stringDefs) return *stringDefs;
    // Built on the first call that finds no table and then kept for the life of the process, so
    // lookups work before `startSession`.
    static const StringDataDefs english;
    return english;
}

LearnerLabelContext DataDefsManager::learner() const {
    // Calling an empty `std::function` would throw, hence the test before the call.
    return learnerContext ? learnerContext() : LearnerLabelContext{};
}

std::string DataDefsManager::randomEntry(const std::vector<std::string>& list) {
    if (list.empty()) return "";
    // The index is used unchecked, so this relies on `Shuffle::random` leaving out its upper
    // bound: a list of four needs 0 to 3. The empty list has to be turned away first, as it has no
    // valid index.
    return list[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(list.size())))];
}

std::string DataDefsManager::getRandomUploadString() { return randomEntry(texts().photoUploadStrings); }
std::string DataDefsManager::getRandomAnalyzingString() { return randomEntry(texts().photoAnalyzingStrings); }
std::string DataDefsManager::getRandomIntroOutroFact() { return randomEntry(texts().introOutroStrings); }
std::string DataDefsManager::getRandomPullDownString() { return randomEntry(texts().pullDownStrings); }

static bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Looks through the levelled lists only; an id found just among the super, grammar or assessment
// challenges gives false.
bool DataDefsManager::isValidLessonChallenge(const std::string& challengeID) const {
    return std::any_of(lessonChallengeDefs.levelledChallenges.begin(), lessonChallengeDefs.levelledChallenges.end(),
                       [&](const auto& level) { return contains(level, challengeID); });
}

bool DataDefsManager::isValidAssessmentChallenge(const std::string& challengeID) const {
    return contains(lessonChallengeDefs.assessmentChallenges, challengeID);
}

std::vector<std::string> DataDefsManager::getChallengeAudioInstructionURLs() const {
    std::vector<std::string> ids;
    // The lists are joined as they are, without removing duplicates, so an id that stands in two
    // of them appears twice.
    for (const auto& level : lessonChallengeDefs.levelledChallenges) ids.insert(ids.end(), level.begin(), level.end());
    const auto& defs = lessonChallengeDefs;
    ids.insert(ids.end(), defs.superChallenges.begin(), defs.superChallenges.end());
    ids.insert(ids.end(), defs.grammarChallenges.begin(), defs.grammarChallenges.end());
    return ids;
}

OptionTypes DataDefsManager::getChallengeOptionType(const std::string& challengeID) const {
    return lessonChallengeAttributes(challengeID).option;
}

std::string DataDefsManager::getLessonChallengeType(const std::string& challengeID) const {
    return std::string(lessonChallengeAttributes(challengeID).skillType);
}

// A challenge without `promptText` gives "" even if it has an untranslated form. Otherwise
// `localise` false takes `promptTextUnlocalised` when that is filled and falls back to
// `promptText` when it isn't.
std::string DataDefsManager::getLessonChallengePromptByID(const std::string& challengeID, bool localise) const {
    const auto& attributes = lessonChallengeAttributes(challengeID);
    if (attributes.promptText.empty()) return "";
    const bool untranslated = !localise && !attributes.promptTextUnlocalised.empty();
    return texts().get(untranslated ? attributes.promptTextUnlocalised : attributes.promptText);
}

std::string DataDefsManager::getLessonChallengePromptByTitle(const std::string& challengeID, bool /*localise*/) const {
    return std::string(lessonChallengeAttributes(challengeID).promptTitle);
}

std::string DataDefsManager::getLessonChallengeTemplateLocation(const std::string& challengeID) const {
    return std::string(lessonChallengeAttributes(challengeID).templateLocation);
}

std::string DataDefsManager::getAssessmentHelpVideo(const std::string& challengeID) const {
    return std::string(lessonChallengeAttributes(challengeID).helpVideo);
}

std::vector<std::vector<std::string>> DataDefsManager::getLevelledChallengeCopy() const {
    return lessonChallengeDefs.levelledChallenges;
}

// Levels count from 0 in list order and the first match wins, so an id in the third list gives 2.
// A result of 0 therefore doesn't prove that the id is in the first level;
// `isValidLessonChallenge` tells the two apart.
int32_t DataDefsManager::getChallengeLevel(const std::string& challengeID) const {
    const auto& levels = lessonChallengeDefs.levelledChallenges;
    for (size_t level = 0; level < levels.size(); ++level) {
        if (contains(levels[level], challengeID)) return static_cast<int32_t>(level);
    }
    return 0;
}

// The title exists for students only; others get "", which callers have to read as no title.
std::string DataDefsManager::_getTaskButtonTitleSource() const {
    return learner().userIsStudent ? "FooterHomeworkButton" : "";
}

// Returns text ids, not texts. Unlike `getFooterOptionTitle`, it also answers for options 3 and 8.
std::string DataDefsManager::getFooterOptionTitleSource(int32_t option) const {
    switch (option) {
        case 0: return "FooterHomeButton";
        case 1: return "FooterProfileButton";
        case 2: return "FooterBoltButton";
        case 3: return _getTaskButtonTitleSource();
        case 4: return "FooterSettingsButton";
        case 5: return "SOHeader";
        case 6: return "SPHeader";
        case 7: return "FooterChangeLanguage";
        case 8: return "LSuperChallenge2TogglePrompt";
        case 9: return "FooterScanPindlet";
        default: return "";
    }
}

std::string DataDefsManager::getFooterOptionTitle(int32_t option) const {
    // The task and translate options have no title of their own.
    if (option == 3 || option == 8) return "";
    const std::string id = getFooterOptionTitleSource(option);
    // An empty id means an option without a title and is answered here without asking the text
    // table.
    return id.empty() ? "" : text(id);
}

std::string DataDefsManager::getFooterOptionDesc(int32_t option) const {
    switch (option) {
        case 5: return texts().SODesc;
        case 6: return texts().SPDesc;
        case 7: return texts().SLLanguageCourseBody;
        default: return "";
    }
}

// The reply is matched word for word, full stop included, so "User not found" without the stop
// falls through to the generic text.
std::string DataDefsManager::getErrorStringByID(const std::string& id, bool localise) const {
    const StringDataDefs& t = texts();
    if (id == "Incorrect credentials.") return localise ? t.loginErrorWrong : t.unlocalisedLoginErrorWrong;
    if (id == "User not found.") return localise ? t.loginErrorNotExist : t.unlocalisedLoginErrorNotExist;
    // Passed through unchanged, whatever `localise` says.
    if (id == "Institution is suspended.") return id;
    if (id == "Account already exists.") return t.loginErrorAlreadyRegistered;
    return localise ? t.errorGenericBody : t.unlocalisedErrorGenericBody;
}

std::string DataDefsManager::getStrengthID(const std::string& skillType) const {
    const LessonChallengeDefs& defs = lessonChallengeDefs;
    if (skillType == defs.vocabularyChallengeType) return "lessonTypeVocabulary";
    if (skillType == defs.spellingChallengeType) return "lessonTypeSpelling";
    if (skillType == defs.listeningChallengeType) return "lessonTypeListening";
    if (skillType == defs.writingChallengeType) return "lessonTypeWriting";
    if (skillType == defs.speakingChallengeType) return "lessonTypeSpeaking";
    if (skillType == defs.readingChallengeType) return "lessonTypeReading";
    // The three grammar kinds share one strength, so their results can't be told apart by this id.
    if (skillType == defs.grammarSpellingChallengeType || skillType == defs.grammarWordChallengeType ||
        skillType == defs.grammarSentenceChallengeType) {
        return "lessonTypeGrammar";
    }
    return "";
}

std::string DataDefsManager::getStrengthDisplayName(const std::string& skillType) const {
    const std::string id = getStrengthID(skillType);
    return id.empty() ? "" : text(id);
}

// Accepts just the prefix and one digit from 1 to 6. "MOTIVATION_3" is 11 + 1 characters long and
// looks up "motivation3Heading"; "MOTIVATION_10" fails on length and "MOTIVATION_7" on range.
std::string DataDefsManager::getMotivationText(const std::string& motivationID) const {
    static constexpr std::string_view prefix = "MOTIVATION_";
    if (motivationID.size() != prefix.size() + 1 || motivationID.compare(0, prefix.size(), prefix) != 0) return "";
    const char number = motivationID.back();
    if (number < '1' || number > '6') return "";
    return text(std::string("motivation") + number + "Heading");
}

std::string DataDefsManager::categoryDifficultyTextID(int32_t difficultyID, const LearnerLabelContext& learner) {
    static constexpr const char* kDefault[] = {"LJCategoryBeginner", "LJCategoryIntermediate", "LJCategoryAdvanced"};
    static constexpr const char* kSchoolStages[] = {"LJCategoryKS12", "LJCategoryKS34", "LJCategoryKS5"};
    static constexpr const char* kAdultLevels[] = {"LJCategoryPreEntryEntry1", "LJCategoryEntry23",
                                                   "LJCategoryLevel12"};
    // Guards the array reads below; each array has exactly three entries.
    if (difficultyID < 0 || difficultyID > 2) return "";
    // ESOL counts only for a student whose journey language is EAL. For difficulty 1 such a
    // student gets "LJCategoryEntry23" with ESOL and "LJCategoryKS34" without it, while anyone
    // else gets "LJCategoryIntermediate".
    if (!learner.userIsStudent || !learner.journeyLanguageIsEAL) return kDefault[difficultyID];
    return learner.userIsESOL ? kAdultLevels[difficultyID] : kSchoolStages[difficultyID];
}

std::string DataDefsManager::getCategoryDifficultyByID(int32_t difficultyID) const {
    const std::string id = categoryDifficultyTextID(difficultyID, learner());
    return id.empty() ? "" : text(id);
}
