#pragma once
// The content documents: source languages, app text, target languages, and one target language's
// categories with their lessons and words. The content store hands out the stored records, lesson
// maps and word maps, so they are shared. Members that start as null are optional (or a null
// pointer), so that null and "" stay apart through a read and a write.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/StringDataDefs.h"
#include "app/data/models/LessonExerciseDataModels.h"
#include "engine/json/Json.h"

// One language in which the interface can be shown.
struct SourceLanguageDataModel {
    std::string sourceLanguage;
    std::string presentationName;
    std::string englishName;
    std::string ISpeakString = "I Speak";
    std::string languageFont = "FONT_0";
    bool rightToLeft = false;
    std::string googleTranslateLanguageCode;
    bool scanObjectSourceAudio = false;
    QUORVIA_JSON_FIELDS(SourceLanguageDataModel, sourceLanguage, presentationName, englishName, ISpeakString,
                        languageFont, rightToLeft, googleTranslateLanguageCode, scanObjectSourceAudio)
};

struct SourceLanguagesDataModel {
    std::vector<std::shared_ptr<SourceLanguageDataModel>> languages;
    int32_t lastUpdate = 0;
    QUORVIA_JSON_FIELDS(SourceLanguagesDataModel, languages, lastUpdate)
};

// The text table of one source language; it replaces the live table whole once loaded.
struct AppTextDataModel {
    std::optional<std::string> sourceLanguage;
    std::shared_ptr<StringDataDefs> stringDefs = std::make_shared<StringDataDefs>();
    int32_t lastUpdate = 0;
    QUORVIA_JSON_FIELDS(AppTextDataModel, sourceLanguage, stringDefs, lastUpdate)
};

struct LanguageGenderDataModel {
    std::string presentationName;
    // Opaque colour channels under "R", "G" and "B", each 0 to 255.
    engine::json::OrderedMap<int32_t> rgbColour;
    QUORVIA_JSON_FIELDS(LanguageGenderDataModel, presentationName, rgbColour)
};

// One target language of a source language (a language pair).
struct LanguageDataModel {
    std::optional<std::string> sourceLanguage;
    std::optional<std::string> targetLanguage;
    std::optional<std::string> presentationName;
    std::optional<std::string> googleTranslateLanguageCode;
    std::string googleSpeechLanguageCode = "en_GB";
    std::optional<std::string> languageID;
    bool scanPindlets = false;
    bool scanObject = false;
    bool scanObjectAudio = false;
    bool learningJourney = false;
    bool learningJourneyComingSoon = false;
    bool rightToLeft = false;
    bool popular = false;
    std::optional<std::vector<bool>> challenges;
    // The cloud image-recognition access values: nothing in the app needs them, so they are
    // dropped as soon as a reply is read (clearCloudAccessValues) and never logged or stored.
    std::optional<std::string> vuforiaCloudAccessKey;
    std::optional<std::string> vuforiaCloudSecretKey;
    std::optional<std::string> flagIconURL;
    // Keyed by the upper-case gender code that words carry.
    engine::json::OrderedMap<std::shared_ptr<LanguageGenderDataModel>> languageGenders;
    std::string languageFont = "FONT_0";
    std::vector<std::string> greetings{"Hello"};

    // Sets both access values to the empty text, the form in which the languages file holds them.
    void clearCloudAccessValues();

    QUORVIA_JSON_FIELDS(LanguageDataModel, sourceLanguage, targetLanguage, presentationName,
                        googleTranslateLanguageCode, googleSpeechLanguageCode, languageID, scanPindlets, scanObject,
                        scanObjectAudio, learningJourney, learningJourneyComingSoon, rightToLeft, popular, challenges,
                        vuforiaCloudAccessKey, vuforiaCloudSecretKey, flagIconURL, languageGenders, languageFont,
                        greetings)
};

// The target languages offered for one source language.
struct LanguagesDataModel {
    std::optional<std::string> sourceLanguage;
    // Null until a document gives the array (the constructor makes none).
    std::shared_ptr<std::vector<std::shared_ptr<LanguageDataModel>>> languages;
    int32_t lastUpdate = 0;

    void clearCloudAccessValues();

    QUORVIA_JSON_FIELDS(LanguagesDataModel, sourceLanguage, languages, lastUpdate)
};

// Reads a languages reply or file; the cloud access values are cleared before the record is handed out.
engine::json::Result<std::shared_ptr<LanguagesDataModel>> readLanguagesDataModel(std::string_view json);

// The answer of the update checks.
struct LanguageUpdateDataModel {
    int32_t lastUpdate = 0;
    QUORVIA_JSON_FIELDS(LanguageUpdateDataModel, lastUpdate)
};

// One word of a lesson.
struct WordDataModel {
    WordDataModel() = default;
    WordDataModel(std::string id, const std::string& target);

    std::string wordID;
    std::string sourceWord;
    std::string targetWord;
    std::string gender;
    std::string videoURL;
    std::string virtualTutorURL;
    std::string audioURL;
    std::string sourceAudioURL;
    std::string sourceVideoURL;
    std::string iconURL;
    std::string photoURL;
    bool videoFlashCard = false;
    std::vector<std::string> incorrectOptions;

    // "[WordDataModel]" and the word id, for logs.
    std::string toString() const;

    QUORVIA_JSON_FIELDS(WordDataModel, wordID, sourceWord, targetWord, gender, videoURL, virtualTutorURL, audioURL,
                        sourceAudioURL, sourceVideoURL, iconURL, photoURL, videoFlashCard, incorrectOptions)
};

using WordDataMap = engine::json::OrderedMap<std::shared_ptr<WordDataModel>>;

// One lesson of a category, or a teacher's custom lesson.
struct LessonDataModel {
    // `title` starts as the live text table's default lesson title.
    LessonDataModel();

    std::string title;
    std::string sourceTitle;
    std::string description;
    std::string sourceDescription;
    std::string lessonID;
    std::string lessonIcon = "DEFAULT_ICON";
    std::string lessonPhoto;
    std::optional<std::vector<std::string>> challengeData;
    std::shared_ptr<LessonSuperChallengeDataModel> superChallengeData =
        std::make_shared<LessonSuperChallengeDataModel>();
    bool spellingChallengeHelp = false;
    // Per level index, how many challenges of that level the lesson uses.
    std::vector<int32_t> levelledChallengeCount;
    std::vector<std::shared_ptr<LessonTipDataModel>> tips;
    std::vector<std::shared_ptr<LessonExtractDataModel>> extracts;
    int32_t xpReward = 0;
    std::shared_ptr<WordDataMap> words = std::make_shared<WordDataMap>();
    bool isGrammarLesson = false;
    std::shared_ptr<LessonGrammarDataModel> grammarLessonData = std::make_shared<LessonGrammarDataModel>();
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> usefulSentencesData;
    bool isCustomLesson = false;
    QUORVIA_JSON_FIELDS(LessonDataModel, title, sourceTitle, description, sourceDescription, lessonID, lessonIcon,
                        lessonPhoto, challengeData, superChallengeData, spellingChallengeHelp,
                        levelledChallengeCount, tips, extracts, xpReward, words, isGrammarLesson, grammarLessonData,
                        usefulSentencesData, isCustomLesson)
};

// Lesson id to lesson, in document order; also the custom lessons of the learner's tasks.
using LessonDataMap = engine::json::OrderedMap<std::shared_ptr<LessonDataModel>>;

// A high score at or above `highScoreLevel` earns `xpReward` XP.
struct GameXpThreshold {
    int32_t highScoreLevel = 0;
    int32_t xpReward = 0;
    QUORVIA_JSON_FIELDS(GameXpThreshold, highScoreLevel, xpReward)
};

struct CategoryGameDataModel {
    std::vector<int32_t> excludeGames;
    std::vector<std::shared_ptr<GameXpThreshold>> xpRewardThresholds;
    int32_t targetScore = 50000;
    QUORVIA_JSON_FIELDS(CategoryGameDataModel, excludeGames, xpRewardThresholds, targetScore)
};

struct CategoryDataModel {
    std::string categoryID;
    std::string categoryName;
    std::string sourceCategoryName;
    std::string categoryDescription;
    std::string sourceCategoryDescription;
    std::string categoryIconURL;
    std::string categoryPhotoURL;
    std::string categoryAudioInstructionURL;
    std::shared_ptr<CategoryGameDataModel> gameData = std::make_shared<CategoryGameDataModel>();
    int32_t wordCount = 0;
    std::shared_ptr<LessonDataMap> lessons = std::make_shared<LessonDataMap>();
    std::optional<bool> containsSensitiveContent = false;
    bool curriculumContent = false;
    bool phonicsContent = false;
    bool excludeGames = false;
    bool downloadVideos = false;
    bool isCustomLesson = false;
    // The only platform tested is "web".
    std::vector<std::string> excludePlatforms;
    std::vector<std::string> contentSets;

    // Turns this record into the category of a teacher's custom lessons; `contentSets` stays.
    CategoryDataModel& createCustomCategory();
    // The category holds `lessons` itself, not a copy.
    void setCustomLessons(std::shared_ptr<LessonDataMap> lessons);

    QUORVIA_JSON_FIELDS(CategoryDataModel, categoryID, categoryName, sourceCategoryName, categoryDescription,
                        sourceCategoryDescription, categoryIconURL, categoryPhotoURL, categoryAudioInstructionURL,
                        gameData, wordCount, lessons, containsSensitiveContent, curriculumContent, phonicsContent,
                        excludeGames, downloadVideos, isCustomLesson, excludePlatforms, contentSets)
};

// The categories of one difficulty level.
struct CategoryLevelDataModel {
    std::string level;
    std::vector<std::shared_ptr<CategoryDataModel>> categories;
    QUORVIA_JSON_FIELDS(CategoryLevelDataModel, level, categories)
};

// A group of content sets by which categories are filtered.
struct ContentSetDataModel {
    std::string contentSetGroupID;
    std::string displayName;
    std::vector<std::string> contentSets;
    QUORVIA_JSON_FIELDS(ContentSetDataModel, contentSetGroupID, displayName, contentSets)
};

// The categories of one target language.
struct CategoriesDataModel {
    std::string languageID;
    std::vector<std::shared_ptr<CategoryLevelDataModel>> levelCategories;
    int32_t lastUpdate = 0;
    std::vector<std::shared_ptr<ContentSetDataModel>> contentGroups;

    // The number of content groups, for logs.
    std::string toString() const;

    QUORVIA_JSON_FIELDS(CategoriesDataModel, languageID, levelCategories, lastUpdate, contentGroups)
};
