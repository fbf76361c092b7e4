#pragma once
// The process-wide store of the learner's data: the live user record, the user file (one JSON line,
// rewritten whole on every save, without the password and with empty session values, which live in the
// credential store), three side files, the scene's app-server client and the cross-scene selections.
//
// Every change goes through the save step: the file first, then at most one server save, and the
// change's callback only after that server save succeeded (at once when none is due).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/data/BundleVersionDataModel.h"
#include "app/data/UserDataManagerClient.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "app/data/models/UserDataModels.h"
#include "app/framework/BaseSingleton.h"
#include "engine/core/Object.h"

// The scene curtain's picture kinds.
enum class IntroOutroImageType { useDefault = 0, useAlt = 1 };

class UserDataManager : public TovikLibs::Generic::BaseSingleton<UserDataManager> {
public:
    using Callback = std::function<void()>;

    // The app-server client of the current scene; none between scenes and in scenes without one.
    engine::Ref<UserDataManagerClient> downloadComponent;

    // --- Cross-scene selections ---
    // An empty id is stored as none.
    const std::optional<std::string>& selectedWordID() const { return _selectedWordID; }
    void setSelectedWordID(std::optional<std::string> wordID);
    std::optional<std::string> selectedWordFileName;
    std::optional<std::string> selectedDifficultyLevel;
    std::optional<std::string> selectedCategoryID;
    std::optional<std::string> selectedLessonID;
    bool selectedLessonIsCustom = false;
    // -1 for none.
    int32_t selectedAssessmentIndex = -1;
    bool canExitFromLanguageSelect = false;
    bool returnToLanguageSelect = false;
    int32_t categoryScreenCount = 0;
    int32_t lessonsStartedCount = 0;
    IntroOutroImageType lastIntroOutroType = IntroOutroImageType::useDefault;
    int32_t lastIntroOutroIndex = 0;
    bool backToSourceSelect = false;

    // The source-language code of this run.
    std::string sourceLanguage = "ENG";

    // --- Session and user file ---
    // A fresh default record; the stored learner when the user file exists. A file that cannot be read
    // is moved aside to "<name>.bad" and the session starts as on a first start.
    void startSession();
    // The live record; writing replaces it without saving.
    const std::shared_ptr<UserDataModel>& userData() const { return _userData; }
    std::shared_ptr<UserDataModel>& userData() { return _userData; }
    // Replaces the live record (a login reply) and saves it locally.
    void setUserData(std::shared_ptr<UserDataModel> userDataModel);
    // A fresh copy of the stored record with its session values; none when the file is missing or unreadable.
    std::shared_ptr<UserDataModel> getOfflineLocalUserData() const;
    // Writes the user file, then starts at most one server save (profile before journeys).
    void _saveUserData(bool syncUserProfile, bool syncUserJourneys, Callback successCallback);
    // Whole UTC seconds since 1970 (truncated toward zero), in 32 bits.
    static int32_t getEpochTime();
    static int32_t epochTimeOf(std::chrono::system_clock::time_point time);
    // Deletes the user file and the session values, clears the content store, replaces the live record
    // with an empty one and restarts the app at its first scene. The side files stay.
    void logOut();

    const std::string& userFilePath() const { return _userDataSaveFileFull; }
    const std::string& bundleVersionFilePath() const { return _bundleVersionFileFull; }
    const std::string& offlineFlagFilePath() const { return _offlineFlagFileFull; }
    const std::string& centreIDFilePath() const { return _centreIDFileFull; }
    // Keys of the session values in the credential store.
    std::string sessionIDCredentialKey() const;
    std::string sessionKeyCredentialKey() const;

    // --- Server-save outcome ---
    // Stores the reply's update time, then calls the change's callback.
    void _onSyncSuccess(const Callback& callback, const std::string& replyText);
    void updateLastActive(const std::optional<UserLastActiveDataModel>& userLastActive);
    void _onConnectionError();
    void onErrorLogout();

    // --- Side files ---
    void createOfflineDataFlag();
    bool containsOfflineData() const;
    void deleteOfflineLocalUserData();
    void createCentreIDData(const CentreIDDataModel& centreIDData);
    bool containsCentreIDData() const;
    std::string getCachedCentreID() const;
    BundleVersionDataModel getStoredBundleVersion();
    BundleVersionDataModel setStoredBundleVersion();
    void clearBundleVersion();

    // --- Journey and progress queries (read only) ---
    // The journey of the selected target language; none when there is none.
    std::shared_ptr<UserJourneyDataModel> currentJourney() const;
    bool isLessonComplete(const std::string& categoryID, const std::string& lessonID) const;

    bool doesJourneyExist(const std::optional<std::string>& languageID) const;
    int32_t getJourneyCount() const;
    std::string getJourneyLevel(const std::string& languageID) const;
    int32_t getJourneyCategoryCount(const std::string& languageID) const;
    engine::json::OrderedMap<std::shared_ptr<UserCategoryDataModel>>* getUserCategories(
        const std::string& languageID) const;
    int32_t getJourneyKnownWordCount(const std::string& selectedLanguageID) const;
    int32_t getStaticJourneyXP(const std::string& languageID) const;
    int32_t getJourneyStarCount(const std::string& languageID) const;
    std::optional<std::string> getNextCategory(const std::string& languageID) const;

    bool doesCategoryExist(const std::optional<std::string>& categoryID) const;
    std::shared_ptr<UserCategoryDataModel> getUserCategory(const std::string& languageID,
                                                           const std::string& categoryID) const;
    int32_t getKnownWordCount(const std::string& languageID, const std::string& categoryID) const;
    int32_t getLessonAccuracy(const std::string& categoryID, const std::string& lessonID) const;
    int32_t getLessonsCompleteCount(const std::string& categoryID, bool filterByLessonType) const;
    int32_t getLessonsIncompleteCount(const std::string& categoryID) const;
    bool isAnyLessonAttempted() const;
    bool doesChallengeExist(const std::string& challengeID) const;
    int32_t getStarScore(const std::string& challengeID) const;
    std::shared_ptr<UserGameDataModel> getGameData(const std::string& categoryID) const;
    bool hasPlayedGame() const;
    bool wordIsSaved(const std::string& wordID) const;
    bool journeyHasSavedWords() const;
    bool journeyHasKnownWords() const;

private:
    friend class TovikLibs::Generic::BaseSingleton<UserDataManager>;
    UserDataManager();

    // Reads the user file into a new record with the session values put back; none when it is missing
    // or cannot be read. `legacyValues` tells whether the file itself held a password or session values.
    std::shared_ptr<UserDataModel> _load(bool assign, bool* legacyValues = nullptr);
    std::shared_ptr<UserDataModel> _readUserFile(bool* legacyValues) const;
    // Writes the live record as a new user file; false when one exists already or the write failed.
    bool _createNewData();
    // The live record as the file holds it, and the session values into the credential store.
    bool _writeUserFile();
    void _restoreSessionValues(UserDataModel& record) const;
    void _storeSessionValues() const;
    void _clearAllData();
    bool _doesFileExist(const std::string& filePath) const;
    std::shared_ptr<UserCategoryDataModel> _currentCategory(const std::string& categoryID) const;
    std::shared_ptr<UserJourneyDataModel> _journey(const std::string& languageID) const;

    std::string _userDataSaveFileLoc;
    std::string _bundleVersionFileLoc;
    std::string _videoHistoryFileLoc;
    std::string _userDataSaveFileName;
    std::string _userDataSaveFileFull;
    std::string _bundleVersioneFileName = "/bundleVersion.dat";
    std::string _bundleVersionFileFull;
    std::string _offlineFlagFileName = "/offlineFlag.dat";
    std::string _offlineFlagFileFull;
    std::string _centreIDFileName = "/centreID.dat";
    std::string _centreIDFileFull;
    bool _homeworkFlag = false;
    std::optional<std::string> _homeworyCategory;
    std::optional<std::string> _selectedWordID;
    std::shared_ptr<UserDataModel> _userData;
    int32_t _selectedYear = 0;
    int32_t _selectedMonth = 0;
    int32_t _selectedDay = 0;
};
