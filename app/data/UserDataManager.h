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
#include <vector>

#include "app/data/BundleVersionDataModel.h"
#include "app/data/ColourDataDefs.h"
#include "app/data/UserDataManagerClient.h"
#include "app/data/models/AssessmentRequestDataModels.h"
#include "app/data/models/LessonExerciseDataModels.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "app/data/models/UserDataModels.h"
#include "app/framework/BaseSingleton.h"
#include "engine/core/Object.h"

class UserDownloadComponent;
namespace engine::platform {
class CredentialStore;
}
namespace engine::json {
template <Record Part>
class KeptParts;
}

// The scene curtain's picture kinds.
enum class IntroOutroImageType { useDefault = 0, useAlt = 1 };

// The kinds of points reported to the app server.
enum class TrackablePoints : int32_t { XP = 0, Game = 1 };

class UserDataManager : public TovikLibs::Generic::BaseSingleton<UserDataManager> {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const std::string& replyText)>;
    // Whether the journeys kept offline reached the server.
    using UploadCallback = std::function<void(bool uploaded)>;
    // The joined class; none when the code was refused or no readable, successful reply came back.
    using JoinClassCallback = std::function<void(std::shared_ptr<ClassJoinedDataModel> joined)>;
    using WordMap = engine::json::OrderedMap<std::shared_ptr<WordDataModel>>;
    using TrackingMap = engine::json::OrderedMap<std::shared_ptr<LessonChallengeTrackingDataModel>>;

    ~UserDataManager();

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
    // A fresh default record; the stored learner when the user file exists. Temporary copies of
    // interrupted saves are removed first. A field that does not read keeps its default and the rest
    // of the record is kept. A file whose content is no user record is moved aside to the first free
    // "<name>.bad1", "<name>.bad2"... and the session starts as on a first start. A file that cannot
    // be read at all, or cannot be moved aside, is kept as it is: this session works on a fresh record
    // and never writes over it (nor does a log-out delete it).
    void startSession();
    // The user file was there but could not be read at this start; it is kept and not written over.
    bool userFileKept() const { return _userFileKept; }
    // The live record; writing replaces it without saving.
    const std::shared_ptr<UserDataModel>& userData() const { return _userData; }
    std::shared_ptr<UserDataModel>& userData() { return _userData; }
    // Replaces the live record (a login reply) and saves it locally. While journeys or the profile of
    // the same learner wait for the offline upload, the file's are kept instead of the reply's.
    void setUserData(std::shared_ptr<UserDataModel> userDataModel);
    // A fresh copy of the stored record with its session values; none when the file is missing or unreadable.
    std::shared_ptr<UserDataModel> getOfflineLocalUserData() const;
    // Writes the user file, then starts at most one server save (profile before journeys), delivered
    // also when its scene closes first; the callback and a failure's error panel belong to the client
    // that sent it, while it is there. A journeys save (and a profile save: OfflineProgress.h) marks
    // itself unsent before it leaves and clears the mark when it, and every such save on its way,
    // succeeded, so the next login sends what did not reach the server. A journeys save that cannot
    // reach the server counts as saved, a profile save so while journeys wait offline; not while the
    // user file is kept (nothing holds the change then). An answer with an error status is a
    // failure, with or without a body.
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
    // The login's offline flag is up: the learner works without the server.
    bool containsOfflineData() const;
    // Progress kept only here: the offline flag is up, or journeys or the profile wait for the upload
    // that the next login makes.
    bool hasOfflineProgress() const;
    // Lowers the offline flag and the unsent-journeys marker.
    void deleteOfflineLocalUserData();
    // The marker of journeys that no server has taken yet ("/unsentJourneys.dat" beside the flag).
    void markUnsentJourneys();
    bool hasUnsentJourneys() const;
    void clearUnsentJourneys();
    std::string unsentJourneysFilePath() const;
    void createCentreIDData(const CentreIDDataModel& centreIDData);
    bool containsCentreIDData() const;
    std::string getCachedCentreID() const;
    BundleVersionDataModel getStoredBundleVersion();
    BundleVersionDataModel setStoredBundleVersion();
    void clearBundleVersion();

    // --- Journey and progress queries (read only) ---
    // The journey of the selected target language; none when there is none.
    // The language id of the learner's selected journey, as stored; none when nothing is selected.
    std::optional<std::string> journeyLanguageID() const;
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

    // --- Journeys and progress ---
    // A new journey for the selected target language; not stored.
    std::shared_ptr<UserJourneyDataModel> createNewUserJourney(const std::optional<std::string>& selectedDifficulty) const;
    // Adds the journey unless its language has one (then only the callback runs); file and journeys save.
    void updateLearningJourneyData(std::shared_ptr<UserJourneyDataModel> newJourneyData, Callback callback);
    // Adds the category record unless the journey has one; file and journeys save. Without a target
    // language, journey or category id nothing is done and the callback runs at once.
    void updateCategoryData(std::shared_ptr<UserCategoryDataModel> newCategoryData, Callback callback);
    // Switches the selected target language; file and profile save. For none nothing changes and the
    // callback runs at once.
    void changeJourney(std::shared_ptr<LanguageDataModel> languageData, Callback callback);
    void _clearUpdatedLessons();
    // The start (not complete, accuracy 0, no words) or the end of a lesson of the selected category:
    // completion is sticky, accuracy overwritten, the XP reported at the first completion only, the
    // words marked learned, the journey's XP recomputed; file and journeys save.
    void onLessonUpdate(const std::string& lessonID, bool complete, int32_t accuracy, const WordMap& correctWords,
                        Callback successCallback);
    // The count follows the learned state: it rises only when a word becomes learned and falls only
    // when a learned word stops being so, never below zero.
    void setWordLearned(const std::string& categoryID, const std::string& wordID, Callback successCallback);
    // With a callback the file is written (no server save) and the callback called, at once when
    // nothing changed.
    void unsetWordLearned(const std::string& categoryID, const std::string& wordID, bool remove,
                          Callback successCallback);
    void onChallengeComplete(const std::string& categoryID, const std::string& challengeID,
                             const WordMap& correctWords, const WordMap& incorrectWords, Callback successCallback);
    // A finished game session; file and journeys save only with a callback.
    void updateGameData(const std::string& categoryID, int32_t streak, int32_t score, Callback successCallback);
    // The current journey's XP computed from the content: finished lessons and game rewards.
    int32_t getJourneyXP() const;
    int32_t getGameXP() const;
    static std::string _getTrackablePointsType(TrackablePoints pointType);
    void onTrackChallenges(const std::string& lessonID, const TrackingMap& trackingData);
    void onScanPindlet();
    // Posts the journeys kept while offline. The offline flag is deleted only when the server took
    // them; otherwise flag and file stay for the next login. The callback always runs once.
    void saveJourneyDataFromOffline(std::shared_ptr<UserJourneysDataModel> journeyData, UploadCallback callback);

    // --- Profile, institution and interface kind (answered from the live record on every call) ---
    std::string getProfileSourceLanguage() const;
    void setProfileSourceLanguage(const std::string& sourceLanguage, bool overrideIncomingSource);
    bool userIsStudent() const;
    bool isAssessmentOnly() const;
    std::string getUserUI() const;
    bool institutionIsAdultEducation() const;
    bool isAdultUI() const { return institutionIsAdultEducation(); }
    bool institutionIsAdultEducationOnly() const;
    bool institutionIsWorkplace() const;
    bool institutionIsEducation() const;
    bool isPrimaryUI() const;
    bool isSecondaryUI() const;
    bool userIsESOL() const;
    bool userIsEAL() const;
    Colour32 getVideoBGColour() const;
    bool userHasInstitutionLogo() const;
    void onToggleMusic(bool on, Callback successCallback);
    void onToggleSFX(bool on, Callback successCallback);
    bool canPlaySFX() const;
    void setScanPindletsLanguage(const std::string& languageID, Callback callback);
    std::string getScanPindletsLanguage() const;
    bool userWillBeDeleted() const;
    int32_t getUserDeletionDate() const;
    // Copies the status into the profile and writes the file (no server save) before the callback.
    void setDeleteAccountStatus(const UserDeleteStatusDataModel& status, Callback callback);
    void uploadUserPhoto(const std::vector<uint8_t>& photoBytes);
    static std::string _getPlatformType() { return "android"; }

    // --- Streaks, tasks, homework, classes, tutorials, assessment records ---
    void getUserStreaks(ReplyCallback onSuccess, Callback onError);
    void updateStreak();
    bool _filterStreakData(const StreakDataModel& model) const;
    bool _filterStreak(const StreakDataModel& model) const;
    void setTasksData(std::shared_ptr<UserTasksDataModel> model);
    std::shared_ptr<UserTasksDataModel> getTasksData() const;
    void setHomeworkFlag(bool flag, std::optional<std::string> id);
    bool getHomeworkFlag() const { return _homeworkFlag; }
    const std::optional<std::string>& getHomeworkCategory() const { return _homeworyCategory; }
    void joinClass(const std::string& classID, const std::string& firstName, const std::string& lastName,
                   JoinClassCallback callback);
    void updateClassData(const std::string& institutionID, const std::vector<std::string>& contentSets);
    bool isTutorialComplete(const std::string& tutorialID) const;
    void onTutorialComplete(const std::string& tutorialID, Callback callback, bool save, bool remove);
    void saveAssessmentDiscipline(std::shared_ptr<UserAssessmentSaveData> assessmentData, Callback onSuccess,
                                  Callback onFail);
    void saveAssessmentPause(std::shared_ptr<UserAssessmentPauseSaveData> saveData, Callback onSuccess,
                             Callback onFail);
    void saveAssessment(std::shared_ptr<UserAssessmentSaveData> assessmentData, Callback onSuccess, Callback onFail);
    void invalidateAssessment(const std::string& userID, const std::string& uniqueAssessmentID, Callback onSuccess,
                              Callback onFail);

    // The store's date, which a streak update counts; the local date when the store was created.
    void setSelectedDateForTests(int32_t year, int32_t month, int32_t day);

private:
    friend class TovikLibs::Generic::BaseSingleton<UserDataManager>;
    UserDataManager();

    // Reads the user file into a new record with the session values put back; none when it is missing
    // or cannot be read. `legacyValues` tells whether the file itself held a password or session values.
    std::shared_ptr<UserDataModel> _readUserFile(bool* legacyValues) const;
    std::shared_ptr<UserDataModel> _recordFromLine(const std::string& line, bool* legacyValues) const;
    // Leaves the user file alone for the rest of the session.
    void _keepUserFile(const std::string& reason);
    // Writes the live record as a new user file; false when one exists already or the write failed.
    bool _createNewData();
    // The live record as the file holds it, and the session values into the credential store.
    bool _writeUserFile();
    void _restoreSessionValues(UserDataModel& record) const;
    void _storeSessionValues();
    void _forgetStoredSessionValues();
    void _clearAllData();
    bool _doesFileExist(const std::string& filePath) const;
    bool _offlineFlagExists() const;
    std::shared_ptr<UserCategoryDataModel> _currentCategory(const std::string& categoryID) const;
    std::shared_ptr<UserJourneyDataModel> _journey(const std::string& languageID) const;
    // The selected target language's id; none when not set.
    std::optional<std::string> _selectedLanguageID() const;
    // The scene's app-server client for the requests beyond the two saves; none when there is none.
    UserDownloadComponent* _userClient() const;
    // The game reward that a high score earns in a category.
    int32_t _gameReward(const std::string& categoryID, int32_t highScore) const;
    void _reportPoints(const UserJourneyDataModel& journey, const std::string& categoryID,
                       const std::string& lessonID, TrackablePoints kind, int32_t points);
    // Makes the data-definition labels ask this store about the learner.
    static void _installLearnerContext();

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
    int32_t _journeySavesInFlight = 0;
    // The text of each category as last saved, for the next save.
    std::unique_ptr<engine::json::KeptParts<UserCategoryDataModel>> _userFileParts;
    // The user file could not be read at the start: this session does not write or delete it.
    bool _userFileKept = false;
    // The session values last written to the credential store, and that store; none when unknown.
    std::optional<std::string> _storedSessionID;
    std::optional<std::string> _storedSessionKey;
    const engine::platform::CredentialStore* _storedIn = nullptr;
};
