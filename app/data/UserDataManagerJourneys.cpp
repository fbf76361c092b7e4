// The write side of the learner's progress: journeys, lesson results, learned words, game results,
// the XP computed from the content, the reports to the app server and the offline upload.

#include <algorithm>

#include "app/data/LanguageDataManager.h"
#include "app/data/LearnerNumbers.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/core/Log.h"

using engine::net::Outcome;

// Gives null when no client is registered and also when the registered one is of another type, so
// callers must test the result. The reports below are then simply not sent.
UserDownloadComponent* UserDataManager::_userClient() const {
    return dynamic_cast<UserDownloadComponent*>(downloadComponent.get());
}

// Treats an empty ID like a missing one, so that no journey gets filed under an empty key.
std::optional<std::string> UserDataManager::_selectedLanguageID() const {
    auto languageID = journeyLanguageID();
    if (!languageID || languageID->empty()) return std::nullopt;
    return languageID;
}

std::string UserDataManager::_getTrackablePointsType(TrackablePoints pointType) {
    switch (pointType) {
        case TrackablePoints::XP: return "xp";
        case TrackablePoints::Game: return "game";
    }
    // Reached only by a value outside the enumeration. Leaving `default` out of the switch lets
    // compilers warn when a new kind has no text.
    return "";
}

void UserDataManager::_reportPoints(const UserJourneyDataModel& journey, const std::string& categoryID,
                                    const std::string& lessonID, TrackablePoints kind, int32_t points) {
    if (UserDownloadComponent* client = _userClient()) {
        client->trackPoints(journey.journeyID, categoryID, lessonID, _getTrackablePointsType(kind), points);
    }
}

// ---- journeys and categories ----

std::shared_ptr<UserJourneyDataModel> UserDataManager::createNewUserJourney(
    const std::optional<std::string>& selectedDifficulty) const {
    // Builds the journey without storing it; the caller has to insert it. The user data and its
    // profile must already be loaded, because both are used without a test.
    auto journey = std::make_shared<UserJourneyDataModel>();
    const auto& profile = _userData->userProfile;
    const auto& selected = profile->selectedLanguage;
    const auto language = selected ? selected->learningJourneyLanguage : nullptr;
    journey->languageID = language ? language->languageID.value_or("") : "";
    // User "u7" learning "es" gets "u7-es". With no user ID the result is "-es".
    journey->journeyID = profile->userID.value_or("") + "-" + journey->languageID;
    journey->targetLanguage = language ? language->targetLanguage.value_or("") : "";
    // Without a chosen difficulty this stays empty, which `getJourneyLevel` reads as "Beginner".
    journey->difficultyLevel = selectedDifficulty.value_or("");
    journey->progress = 0;
    journey->wordCount = 0;
    return journey;
}

void UserDataManager::updateLearningJourneyData(std::shared_ptr<UserJourneyDataModel> newJourneyData,
                                                Callback callback) {
    // A journey that already exists is never replaced, so its progress can't be overwritten by a
    // fresh one. The callback still runs, at once and without a save.
    if (!newJourneyData || doesJourneyExist(newJourneyData->languageID)) {
        if (callback) callback();
        return;
    }
    // Copied first, because the pointer is given away in the same call that needs the ID as its
    // key.
    const std::string languageID = newJourneyData->languageID;
    _userData->userJourneys->journeys.insertOrAssign(languageID, std::move(newJourneyData));
    _clearUpdatedLessons();
    _saveUserData(false, true, std::move(callback));
}

void UserDataManager::updateCategoryData(std::shared_ptr<UserCategoryDataModel> newCategoryData, Callback callback) {
    auto journey = currentJourney();
    if (!journey || !newCategoryData || newCategoryData->categoryID.empty()) {
        if (callback) callback();
        return;
    }
    const std::string categoryID = newCategoryData->categoryID;
    // Keeps an existing category with its results and drops the new one. The save below runs
    // either way, and the callback goes with it.
    if (!journey->categories.contains(categoryID)) journey->categories.insertOrAssign(categoryID, std::move(newCategoryData));
    _clearUpdatedLessons();
    _saveUserData(false, true, std::move(callback));
}

void UserDataManager::changeJourney(std::shared_ptr<LanguageDataModel> languageData, Callback callback) {
    if (!languageData) {
        // Nothing to switch to: the change is done as it stands.
        if (callback) callback();
        return;
    }
    // These are references to the profile's own pointers, so creating a missing link here puts it
    // straight into the profile.
    auto& selected = _userData->userProfile->selectedLanguage;
    if (!selected) selected = std::make_shared<UserSelectedLanguageDataModel>();
    auto& language = selected->learningJourneyLanguage;
    if (!language) language = std::make_shared<UserLearningJourneyLanguageDataModel>();
    // Only the selection changes; the journeys stay as they are. If the new language has none,
    // `currentJourney` gives null until one is added, at the latest by the first lesson result.
    language->languageID = languageData->languageID;
    language->sourceLanguage = languageData->sourceLanguage;
    language->targetLanguage = languageData->targetLanguage;
    _saveUserData(true, false, std::move(callback));
}

// Resets the marks of the current journey only, so journeys in other languages keep theirs. It
// runs before a new result is recorded, so that marks from earlier results don't remain beside the
// new one.
void UserDataManager::_clearUpdatedLessons() {
    auto journey = currentJourney();
    if (!journey) return;
    for (auto& [id, category] : journey->categories) {
        if (!category) continue;
        for (auto& lesson : category->completedLessons) {
            lesson.updated = false;
        }
    }
}

// ---- the road of a lesson ----

void UserDataManager::onLessonUpdate(const std::string& lessonID, bool complete, int32_t accuracy,
                                     const WordMap& correctWords, Callback successCallback) {
    // Without a language and a category there is nowhere to file the result, so this leaves before
    // any data is touched and before the callback is used.
    const auto languageID = _selectedLanguageID();
    if (!languageID || !selectedCategoryID || selectedCategoryID->empty()) {
        engine::Debug::logError("A lesson result came with no target language or category selected; it was not kept");
        return;
    }
    const std::string categoryID = *selectedCategoryID;

    auto journey = currentJourney();
    if (!journey) {
        journey = createNewUserJourney(selectedDifficultyLevel);
        // The journey must be in the map before the next steps, since `_currentCategory` and
        // `setWordLearned` find it through `currentJourney`. Its key matches its own `languageID`,
        // as both come from the same selection.
        _userData->userJourneys->journeys.insertOrAssign(*languageID, journey);
    }
    auto category = _currentCategory(categoryID);
    if (!category) {
        category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = categoryID;
        // Inserted right away for the same reason: learned words and XP are looked up in the
        // stored category, not in this local pointer.
        journey->categories.insertOrAssign(categoryID, category);
    }

    // Completion never goes back. A finished lesson that is started again arrives with `complete`
    // false, yet this stays true. It has to be read before the entry is changed below.
    const bool completion = isLessonComplete(categoryID, lessonID) || complete;
    _clearUpdatedLessons();

    bool firstCompletion = false;
    auto found = std::find_if(category->completedLessons.begin(), category->completedLessons.end(),
                              [&](const auto& lesson) { return lesson.lessonID == lessonID; });
    if (found == category->completedLessons.end()) {
        category->completedLessons.emplace_back(lessonID, completion, accuracy);
        firstCompletion = completion;
    } else {
        UserLessonDataModel& lesson = *found;
        // Compares with the old flag, so it must come before the next line overwrites it. Stored
        // false and now complete gives true; stored true gives false, and so no second report.
        firstCompletion = !lesson.isComplete && completion;
        lesson.isComplete = completion;
        // Only a finished lesson's result replaces the stored accuracy; starting it again keeps it.
        if (complete) {
            lesson.updated = true;
            lesson.accuracy = accuracy;
        }
    }

    if (firstCompletion) {
        // Reported once per lesson: only its first completion earns its XP.
        auto content = LanguageDataManager::instance().getLessonByID(categoryID, lessonID, selectedLessonIsCustom);
        // A lesson that the content doesn't know has no reward to read, so nothing is reported for
        // it.
        if (content) _reportPoints(*journey, categoryID, lessonID, TrackablePoints::XP, content->xpReward);
    }

    // Passing no callback keeps `setWordLearned` from saving after each word; the single save at
    // the end covers them all.
    for (const auto& [wordID, word] : correctWords) setWordLearned(categoryID, wordID, nullptr);

    // Recalculated from all results instead of added to, so repeating a lesson can't raise the
    // score twice. It has to follow the change to the lesson entry and come before the save.
    journey->xpScore = getJourneyXP();
    _saveUserData(false, true, std::move(successCallback));
}

// ---- learned words ----

void UserDataManager::setWordLearned(const std::string& categoryID, const std::string& wordID,
                                     Callback successCallback) {
    auto category = _currentCategory(categoryID);
    if (!category) return;
    // A new record replaces an existing one whole, so whatever else the old record held is not
    // carried over.
    auto learned = std::make_shared<UserKnownWordDataModel>();
    learned->wordID = wordID;
    learned->greyed = true;
    auto found = std::find_if(category->wordData.begin(), category->wordData.end(),
                              [&](const auto& word) { return word && word->wordID == wordID; });
    if (found == category->wordData.end()) {
        category->wordData.push_back(std::move(learned));
        incrementClamped(category->categoryWordCount);
    } else {
        // `greyed` marks a word as counted. Learning the same word twice leaves the counter alone,
        // while a word that was unset but kept in the list is counted again.
        if (!(*found)->greyed) incrementClamped(category->categoryWordCount);
        *found = std::move(learned);
    }
    // The callback also decides whether to save. Callers that pass many words give none and save
    // once themselves.
    if (successCallback) _saveUserData(false, true, std::move(successCallback));
}

void UserDataManager::unsetWordLearned(const std::string& categoryID, const std::string& wordID, bool remove,
                                       Callback successCallback) {
    auto category = _currentCategory(categoryID);
    bool changed = false;
    if (category) {
        auto& words = category->wordData;
        // Runs to the end instead of stopping at the first match, so duplicate entries of a word
        // are all handled. Null entries are stepped over.
        for (auto it = words.begin(); it != words.end();) {
            if (!*it || (*it)->wordID != wordID) {
                ++it;
                continue;
            }
            // Only a counted word lowers the counter, and never below 0. Unsetting one of two
            // learned words without removal gives counter 1 with 2 entries; doing it again changes
            // neither.
            if ((*it)->greyed && category->categoryWordCount > 0) --category->categoryWordCount;
            if (remove) {
                // Erasing makes the iterator invalid, so the loop goes on from the one that
                // `erase` returns.
                it = words.erase(it);
            } else {
                (*it)->greyed = false;
                ++it;
            }
            changed = true;
        }
    }
    // As in `setWordLearned`, no callback means no save here. With a callback but no matching
    // word, the callback runs directly and nothing is written.
    if (!successCallback) return;
    if (changed) {
        _saveUserData(false, false, std::move(successCallback));
    } else {
        successCallback();
    }
}

void UserDataManager::onChallengeComplete(const std::string& categoryID, const std::string&,
                                          const WordMap& correctWords, const WordMap& incorrectWords,
                                          Callback successCallback) {
    for (const auto& [wordID, word] : correctWords) setWordLearned(categoryID, wordID, nullptr);
    // Comes after the correct words, so a word found in both maps ends up removed.
    for (const auto& [wordID, word] : incorrectWords) unsetWordLearned(categoryID, wordID, true, nullptr);
    _saveUserData(false, false, std::move(successCallback));
}

// ---- games and XP ----

void UserDataManager::updateGameData(const std::string& categoryID, int32_t streak, int32_t score,
                                     Callback successCallback) {
    _clearUpdatedLessons();
    auto journey = currentJourney();
    auto category = _currentCategory(categoryID);
    if (journey && category) {
        // The first game in a category creates its record; from then on the streak and high score
        // can only rise.
        if (!category->gameData) category->gameData = std::make_shared<UserGameDataModel>();
        UserGameDataModel& game = *category->gameData;
        game.recordStreak = std::max(game.recordStreak, streak);
        // Must be taken before the high score is raised on the next line, or the difference
        // reported below would be 0.
        const int32_t gameXPBefore = getGameXP();
        game.highScore = std::max(game.highScore, score);
        incrementClamped(game.playCount);
        const int32_t xpBefore = journey->xpScore;
        journey->xpScore = getJourneyXP();
        if (journey->xpScore > xpBefore) {
            // Sends only the gain from games. With rewards of 10 XP from score 100 and 25 XP from
            // score 200, a high score rising from 120 to 210 reports 15.
            _reportPoints(*journey, categoryID, "", TrackablePoints::XP,
                          clampedTo32(int64_t{getGameXP()} - gameXPBefore));
        }
    }
    if (successCallback) {
        _clearUpdatedLessons();
        _saveUserData(false, true, std::move(successCallback));
    }
    // Sent for every positive score in a journey, whether or not it beat the record, and apart
    // from the XP report above.
    if (score > 0 && journey) _reportPoints(*journey, categoryID, "", TrackablePoints::Game, score);
}

// The last threshold reached replaces the earlier ones; rewards aren't added up. With levels 100,
// 200 and 300 worth 10, 25 and 50, a high score of 210 gives 25 and one of 90 gives 0. This needs
// the content to list its thresholds in rising order.
int32_t UserDataManager::_gameReward(const std::string& categoryID, int32_t highScore) const {
    if (highScore <= 0) return 0;
    int32_t reward = 0;
    for (const auto& threshold : LanguageDataManager::instance().getCategoryGameRewards(categoryID)) {
        if (threshold && threshold->highScoreLevel <= highScore) reward = threshold->xpReward;
    }
    return reward;
}

int32_t UserDataManager::getJourneyXP() const {
    auto journey = currentJourney();
    if (!journey) return 0;
    const LanguageDataManager& content = LanguageDataManager::instance();
    int64_t xp = 0;
    for (const auto& [categoryID, category] : journey->categories) {
        if (!category) continue;
        // Rewards come from the content, not from the saved results. A completed lesson that the
        // content doesn't list adds nothing, and a category without content lessons can still earn
        // its game reward below.
        if (auto lessons = content.getCategoryLessons(category->categoryID)) {
            for (const auto& lesson : category->completedLessons) {
                if (!lesson.isComplete) continue;
                auto found = lessons->find(lesson.lessonID);
                if (found != lessons->end() && found->second) xp += found->second->xpReward;
            }
        }
        if (category->gameData) xp += _gameReward(category->categoryID, category->gameData->highScore);
    }
    return clampedTo32(xp);
}

// The game part of `getJourneyXP` alone. `updateGameData` calls it before and after a new score to
// find the gain.
int32_t UserDataManager::getGameXP() const {
    auto journey = currentJourney();
    if (!journey) return 0;
    int64_t xp = 0;
    for (const auto& [categoryID, category] : journey->categories) {
        if (category && category->gameData) xp += _gameReward(category->categoryID, category->gameData->highScore);
    }
    return clampedTo32(xp);
}

// ---- reports ----

void UserDataManager::onTrackChallenges(const std::string& lessonID, const TrackingMap& trackingData) {
    if (trackingData.empty()) return;
    auto journey = currentJourney();
    UserDownloadComponent* client = _userClient();
    // Results are reported only while there is both a journey to name and a client to send them;
    // otherwise they are not kept for later.
    if (!journey || !client) return;
    client->trackLessonChallengeResult(journey->journeyID, selectedCategoryID.value_or(""), lessonID, trackingData);
}

void UserDataManager::onScanPindlet() {
    if (UserDownloadComponent* client = _userClient()) client->trackUserActivity("", "", "", "", "scanPindlet");
}

// ---- the offline upload ----

void UserDataManager::saveJourneyDataFromOffline(std::shared_ptr<UserJourneysDataModel> journeyData,
                                                 UploadCallback callback) {
    UserDownloadComponent* client = _userClient();
    if (!client || !journeyData) {
        if (callback) callback(false);
        return;
    }
    // Remembered so that the check at the end can tell whether the call put a new request in this
    // field.
    const engine::net::RequestPtr before = client->webRequestOfflineData;
    // Shared with the callback, which may run during the call below or long after this method has
    // returned.
    auto reported = std::make_shared<bool>(false);
    // The callback holds this reference instead of the raw pointer, and tests it, because the
    // component may be gone by the time the request ends.
    engine::Ref<UserDownloadComponent> clientRef(client);
    client->syncOfflineJourneyToServer(*journeyData, [clientRef, callback, reported] {
        *reported = true;
        // The family's field holds this request while its callback runs.
        UserDownloadComponent* owner = clientRef.get();
        const engine::net::RequestPtr request = owner ? owner->webRequestOfflineData : nullptr;
        // A missing component or request, an unfinished transfer and a failed outcome all count as
        // not uploaded.
        const bool uploaded = request && request->isDone() && request->outcome() == Outcome::Success;
        // The local offline data is deleted only after a successful upload, so a failed one leaves
        // it in place for another try. The deletion comes first, so the callback already sees the
        // store without it.
        if (uploaded) UserDataManager::instance().deleteOfflineLocalUserData();
        if (callback) callback(uploaded);
    });
    // A request that could not even start (its component switched off) never reports.
    if (!*reported && client->webRequestOfflineData == before) {
        // Reached only if the callback hasn't run and the field is unchanged. Both tests are
        // needed: the first avoids a second answer when the callback ran during the call, the
        // second leaves a request under way to answer for itself.
        if (callback) callback(false);
    }
}
