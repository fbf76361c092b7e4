#pragma once
// The process-wide store of the downloaded content: source languages, app text, target languages and
// the categories document of one target language, each kept in a file of its own, plus the category
// of custom lessons in memory. It does no networking: the flows hand it downloaded documents.
//
// Queries never fail for missing content: each has a fixed not-found result, compares ids exactly,
// and the first match in list order decides. Lists and maps handed out are the stored ones unless a
// query says it returns a new one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/data/models/ContentDataModels.h"
#include "app/framework/BaseSingleton.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

using LanguageGenderMap = engine::json::OrderedMap<std::shared_ptr<LanguageGenderDataModel>>;
using GameXpThresholdList = std::vector<std::shared_ptr<GameXpThreshold>>;

class LanguageDataManager : public TovikLibs::Generic::BaseSingleton<LanguageDataManager> {
public:
    // Documents; the setters of these properties only assign.
    const std::shared_ptr<SourceLanguagesDataModel>& sourceLanguagesData() const { return _sourceLanguagesData; }
    void setSourceLanguagesData(std::shared_ptr<SourceLanguagesDataModel> data) { _sourceLanguagesData = std::move(data); }
    const std::shared_ptr<AppTextDataModel>& appTextData() const { return _appTextData; }
    void setAppTextData(std::shared_ptr<AppTextDataModel> data) { _appTextData = std::move(data); }
    const std::shared_ptr<LanguagesDataModel>& languagesData() const { return _languagesData; }
    void setLanguagesData(std::shared_ptr<LanguagesDataModel> data) { _languagesData = std::move(data); }
    const std::shared_ptr<CategoriesDataModel>& categoriesData() const { return _categoriesData; }
    void setCategoriesData(std::shared_ptr<CategoriesDataModel> data) { _categoriesData = std::move(data); }
    const std::shared_ptr<CategoryDataModel>& customLessons() const { return _customLessons; }
    void setCustomLessons(std::shared_ptr<CategoryDataModel> data) { _customLessons = std::move(data); }

    // Re-reads the content files that exist, makes sure the cache folders exist, removes "<data>/cache"
    // and starts an empty custom-lesson category.
    void startSession();

    // Each keeps the document and rewrites its file at once; false when the file could not be written
    // (the document is kept all the same).
    bool setSourceLanguages(std::shared_ptr<SourceLanguagesDataModel> sourceLanguagesData);
    // The caller switches the live text table itself.
    bool setAppText(std::shared_ptr<AppTextDataModel> appTextData);
    bool setLanguages(std::shared_ptr<LanguagesDataModel> languagesData);
    bool changeLanguage(std::shared_ptr<CategoriesDataModel> categoryData);
    // The words (lesson id to lesson) of the first category with the id; the file is rewritten even
    // when no category matched, and left alone when no categories document is held.
    bool setWords(const std::string& categoryID, std::shared_ptr<LessonDataMap> wordsModel);
    // Sets the held source-language, language and categories documents' stamps to 0 and rewrites them.
    void invalidateLocalLanguagesData();

    void clearData();
    void clearLanguageAndCategoryData();

    void clearWordFolders();
    void clearWordIntructionAudio();
    void clearAssessmentFolder();

    // Full paths of the four content files.
    const std::string& sourceLanguagesFilePath() const { return _sourceLanguagesDataSaveFileLoc; }
    const std::string& appTextFilePath() const { return _appTextDataSaveFileLoc; }
    const std::string& languagesFilePath() const { return _languagesDataSaveFileLoc; }
    const std::string& categoriesFilePath() const { return _categoriesDataSaveFileLoc; }

    // --- Target languages (by languageID) ---
    std::shared_ptr<LanguageDataModel> getLanguageByID(const std::optional<std::string>& languageID) const;
    // By `targetLanguage`, not by `languageID`.
    std::shared_ptr<LanguageDataModel> getTargetLanguageByID(const std::optional<std::string>& languageID) const;
    std::string getLanguagePresentationName(const std::optional<std::string>& languageID) const;
    // The speech-recognition code.
    std::string getLanguageTranslationCode(const std::optional<std::string>& languageID) const;
    bool languageCanScanPindlets(const std::optional<std::string>& languageID) const;
    bool languageCanScanObject(const std::optional<std::string>& languageID) const;
    bool isTargetLanguageRTL(const std::optional<std::string>& languageID) const;
    std::string getTargetLanguageFont(const std::optional<std::string>& languageID) const;
    // The stored map itself; none when the language is not held.
    LanguageGenderMap* getLanguageGenders(const std::optional<std::string>& languageID) const;
    // A channel missing from the colour counts as 0.
    Colour32 getLanguageGenderColor(const std::optional<std::string>& languageID,
                                    const std::optional<std::string>& wordGender) const;
    bool sourceIsTarget(const std::optional<std::string>& languageID) const;
    bool isEAL(const std::optional<std::string>& languageID) const;
    std::string getRandomLanguageGreeting(const std::optional<std::string>& languageID) const;

    // --- Source languages (by source-language code) ---
    std::shared_ptr<SourceLanguageDataModel> getSourceLanguage(const std::optional<std::string>& sourceLanguage) const;
    bool doesSourceLanguageExist(const std::optional<std::string>& sourceLanguage) const;
    bool isSourceLanguageRTL(const std::optional<std::string>& sourceLanguage) const;
    std::string getSourceLanguageFont(const std::optional<std::string>& sourceLanguage) const;
    std::string getSourceLanguageTranslationCode(const std::optional<std::string>& sourceLanguage) const;
    bool sourceLanguageHasScanObjectAudio(const std::optional<std::string>& sourceLanguage) const;
    bool sourceIsEnglish() const;

    // Built-in flag pictures.
    std::shared_ptr<engine::Sprite> getLanguageSpriteLocation(const std::optional<std::string>& lessonIconID) const;
    std::shared_ptr<engine::Sprite> getLoadingFlagSpriteLocation(const std::optional<std::string>& lessonIconID) const;

    // --- Categories ---
    std::shared_ptr<CategoryDataModel> getCategoryByID(const std::string& categoryID, bool isCustomLesson) const;
    std::shared_ptr<LessonDataMap> getCategoryLessons(const std::string& categoryID) const;
    std::shared_ptr<CategoryGameDataModel> getCategoryGameData(const std::string& categoryID) const;
    const GameXpThresholdList& getCategoryGameRewards(const std::string& categoryID) const;
    bool downloadVideos(const std::string& categoryID) const;
    bool isPhonicsCategory(const std::string& categoryID) const;
    std::optional<std::string> getAudioInstructionURL(const std::string& categoryID) const;
    bool hasWordData(const std::string& categoryID) const;
    bool categoriesDataIsLanguage(const std::optional<std::string>& selectedLanguage) const;
    std::shared_ptr<CategoryLevelDataModel> getCategoryLevelByID(const std::string& languageID,
                                                                 const std::string& categoryID) const;
    // None when the document holds no category in its first level.
    std::optional<std::string> getFirstCategoryID() const;
    int32_t getCategoryWordCount(const std::string& categoryID) const;
    int32_t getCategoryCountByContentSet(const std::string& contentSet) const;

    // --- Lessons and words ---
    std::shared_ptr<LessonDataModel> getLessonByID(const std::string& categoryID, const std::string& lessonID,
                                                   bool isCustomLesson) const;
    std::shared_ptr<WordDataMap> getWordsInLesson(const std::string& categoryID, const std::string& lessonID,
                                                  bool isCustomLesson) const;
    int32_t getLessonWordCount(const std::string& categoryID, const std::string& lessonID) const;
    // A new map of the words of the learner's completed lessons; a word id met twice keeps its first record.
    std::shared_ptr<WordDataMap> getWordsInCategory(const std::string& categoryID, bool exludeWowWords) const;
    // Over the whole document; `categoryID` does not narrow the search.
    std::shared_ptr<WordDataModel> getWordByID(const std::string& categoryID, const std::string& wordID) const;

    static bool isWowWordLesson(const LessonDataModel& lessonData);
    static bool isIdiomLesson(const LessonDataModel& lessonData);
    static bool isReadingLesson(const LessonDataModel& lessonData);
    static bool isGrammarLesson(const LessonDataModel& lessonData);
    static bool isFluencyLesson(const LessonDataModel& lessonData);
    static bool isVocabLesson(const LessonDataModel& lessonData);

    std::shared_ptr<engine::Sprite> getCategorySpriteLocation(const std::optional<std::string>& categoryID) const;
    std::shared_ptr<engine::Sprite> getLessonSpriteLocation(const std::optional<std::string>& lessonIconID) const;
    std::shared_ptr<engine::Texture> getDefaultCategoryPhoto() const;

    // --- Lesson challenge content (new lists holding the stored items) ---
    std::vector<std::string> getLessonWordChallenges(const std::string& categoryID, const std::string& lessonID,
                                                     bool isCustomLesson) const;
    // The gap-fill list comes back shuffled; the stored list keeps its order.
    std::shared_ptr<LessonSuperChallengeDataModel> getLessonSuperChallenges(const std::string& categoryID,
                                                                            const std::string& lessonID) const;
    std::vector<std::shared_ptr<LessonGrammarChallengeProgress>> getLessonGrammarChallengeProgress(
        const std::string& categoryID, const std::string& lessonID) const;
    std::shared_ptr<LessonGrammarDataModel> getLessonGrammarChallenges(const std::string& categoryID,
                                                                       const std::string& lessonID) const;
    // The stored item; a new empty one when the lesson or the index is missing.
    std::shared_ptr<LessonSuperChallengeConversationData> getLessonConversationData(const std::string& categoryID,
                                                                                    const std::string& lessonID,
                                                                                    int32_t index) const;
    // In the lessons of the learner's selected category.
    std::shared_ptr<LessonExtractDataModel> getLessonExtractByID(const std::string& extractID) const;

private:
    friend class TovikLibs::Generic::BaseSingleton<LanguageDataManager>;
    LanguageDataManager();

    bool _loadSourceLanguages();
    bool _loadAppText();
    bool _loadLanguages();
    bool _loadCategories();
    bool _saveSourceLanguagesData();
    bool _saveAppTextData();
    bool _saveLanguagesData();
    bool _saveCategoriesData();

    void _createWordFolders();
    // Every file directly inside the folder; sub-folders stay.
    void _deleteFilesIn(const std::string& folder);
    void _deleteMultipleFiles(const std::vector<std::string>& filePaths);
    bool _doesFileExist(const std::string& filePath) const;
    std::string _cacheFolder(const std::string& folder) const { return _dataFolder + folder; }

    // The first category with the id, in level order then category order.
    std::shared_ptr<CategoryDataModel> _firstCategory(const std::string& categoryID) const;
    // The picture at folder + the id upper-cased; none for an empty id or a missing picture.
    static std::shared_ptr<engine::Sprite> _contentIcon(const std::string& folder, const std::optional<std::string>& id);

    std::string _dataFolder;
    std::string _sourceLanguagesDataSaveFileLoc;
    std::string _appTextDataSaveFileLoc;
    std::string _languagesDataSaveFileLoc;
    std::string _categoriesDataSaveFileLoc;
    std::shared_ptr<SourceLanguagesDataModel> _sourceLanguagesData;
    std::shared_ptr<AppTextDataModel> _appTextData;
    std::shared_ptr<LanguagesDataModel> _languagesData;
    std::shared_ptr<CategoriesDataModel> _categoriesData;
    std::shared_ptr<CategoryDataModel> _customLessons;
};
