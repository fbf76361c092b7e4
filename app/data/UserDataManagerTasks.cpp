// Streaks, tasks and homework, classes, finished tutorials and the forwarding of assessment records.
// Apart from joining a class and finishing a tutorial, nothing here changes what the user file holds.

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"

// ---- streaks ----

void UserDataManager::getUserStreaks(ReplyCallback onSuccess, Callback onError) {
    UserDownloadComponent* client = _userClient();
    // With no client the error callback runs inside this call, before it returns, so callers must
    // be ready for it by then.
    if (!client) {
        if (onError) onError();
        return;
    }
    client->userStreaks(std::move(onSuccess), std::move(onError));
}

bool UserDataManager::_filterStreakData(const StreakDataModel& model) const {
    // Compares month and year but not the day, since one record covers a whole month.
    return model.month == _selectedMonth && model.year == _selectedYear;
}

bool UserDataManager::_filterStreak(const StreakDataModel& model) const {
    // A record without a day list counts as having no days, so updateStreak goes on to add one.
    if (!_filterStreakData(model) || !model.streaks) return false;
    return std::find(model.streaks->begin(), model.streaks->end(), _selectedDay) != model.streaks->end();
}

// Records the selected day at most once and changes memory only; no save is made here. Starting
// with no records, day 3 creates the month's record with {3} and raises noStreaks to 1, day 4
// makes it {3, 4} and 2, and a second call for day 4 changes nothing.
void UserDataManager::updateStreak() {
    if (!_userData->userStreaks) _userData->userStreaks = std::make_shared<UserStreakDataModel>();
    UserStreakDataModel& streaks = *_userData->userStreaks;
    auto month = std::find_if(streaks.userStreaks.begin(), streaks.userStreaks.end(),
                              [&](const auto& record) { return record && _filterStreakData(*record); });
    if (month == streaks.userStreaks.end()) {
        streaks.userStreaks.push_back(
            std::make_shared<StreakDataModel>(_selectedMonth, _selectedYear, std::vector<int32_t>{_selectedDay}));
    } else {
        // Must return before the increment below, or repeated calls on one day would inflate
        // noStreaks.
        if (_filterStreak(**month)) return;
        if (!(*month)->streaks) (*month)->streaks.emplace();
        (*month)->streaks->push_back(_selectedDay);
    }
    // Reached once for each newly recorded day, whether its month was new or already there; the
    // days need not be consecutive.
    ++streaks.noStreaks;
}

void UserDataManager::setSelectedDateForTests(int32_t year, int32_t month, int32_t day) {
    _selectedYear = year;
    _selectedMonth = month;
    _selectedDay = day;
}

// ---- tasks and homework ----

void UserDataManager::setTasksData(std::shared_ptr<UserTasksDataModel> model) { _userData->userTasks = std::move(model); }

std::shared_ptr<UserTasksDataModel> UserDataManager::getTasksData() const { return _userData->userTasks; }

void UserDataManager::setHomeworkFlag(bool flag, std::optional<std::string> id) {
    _homeworkFlag = flag;
    // The id is replaced even when none is given, so a call without one drops the id of an earlier
    // call.
    _homeworyCategory = std::move(id);
}

// ---- classes ----

void UserDataManager::joinClass(const std::string& classID, const std::string& firstName, const std::string& lastName,
                                JoinClassCallback callback) {
    UserDownloadComponent* client = _userClient();
    if (!client) {
        // A null reply is how the caller learns that nothing was sent.
        if (callback) callback(nullptr);
        return;
    }
    client->joinClass(classID, firstName, lastName, std::move(callback));
}

void UserDataManager::updateClassData(const std::string& institutionID, const std::vector<std::string>& contentSets) {
    UserProfileDataModel& profile = *_userData->userProfile;
    // These fields drive other answers: userIsStudent becomes true, and with at least one content
    // set isAssessmentOnly becomes false.
    profile.isStudent = true;
    profile.institutionID = institutionID;
    // Replaces the earlier sets rather than adding to them, so userIsESOL and userIsEAL follow the
    // new list alone.
    profile.contentSetsAssigned = contentSets;
    // Writes the file without sending the profile to the server.
    _saveUserData(false, false, [] {});
}

// ---- tutorials and one-time prompts ----

bool UserDataManager::isTutorialComplete(const std::string& tutorialID) const {
    const auto& done = _userData->userProfile->completedTutorials;
    return std::find(done.begin(), done.end(), tutorialID) != done.end();
}

void UserDataManager::onTutorialComplete(const std::string& tutorialID, Callback callback, bool save, bool remove) {
    auto& done = _userData->userProfile->completedTutorials;
    auto found = std::find(done.begin(), done.end(), tutorialID);
    // A tutorial already in the list is not added again, which keeps ids unique. No save is needed
    // for the repeat, so the callback runs at once.
    if (found != done.end()) {
        if (remove) done.erase(found);
        if (save && callback) callback();
        return;
    }
    done.push_back(tutorialID);
    // With save false the id stays in memory until some later save writes the record, and the
    // callback is not run.
    if (save) _saveUserData(true, false, std::move(callback));
}

// ---- assessment records: passed on unchanged ----

void UserDataManager::saveAssessmentDiscipline(std::shared_ptr<UserAssessmentSaveData> assessmentData,
                                               Callback onSuccess, Callback onFail) {
    UserDownloadComponent* client = _userClient();
    if (!client) {
        // As in the other assessment calls, a missing client counts as a failure and is reported
        // before the method returns.
        if (onFail) onFail();
        return;
    }
    // The record and both callbacks are moved on, so nothing of them may be used here after this
    // call.
    client->syncAssessmentDisciplineToServer(std::move(assessmentData), std::move(onSuccess), std::move(onFail));
}

void UserDataManager::saveAssessmentPause(std::shared_ptr<UserAssessmentPauseSaveData> saveData, Callback onSuccess,
                                          Callback onFail) {
    UserDownloadComponent* client = _userClient();
    if (!client) {
        if (onFail) onFail();
        return;
    }
    client->syncAssessmentPauseToServer(std::move(saveData), std::move(onSuccess), std::move(onFail));
}

void UserDataManager::saveAssessment(std::shared_ptr<UserAssessmentSaveData> assessmentData, Callback onSuccess,
                                     Callback onFail) {
    UserDownloadComponent* client = _userClient();
    if (!client) {
        if (onFail) onFail();
        return;
    }
    client->syncAssessmentToServer(std::move(assessmentData), std::move(onSuccess), std::move(onFail));
}

void UserDataManager::invalidateAssessment(const std::string& userID, const std::string& uniqueAssessmentID,
                                           Callback onSuccess, Callback onFail) {
    UserDownloadComponent* client = _userClient();
    if (!client) {
        if (onFail) onFail();
        return;
    }
    client->invalidateAssessment(userID, uniqueAssessmentID, std::move(onSuccess), std::move(onFail));
}
