// Read-only questions about the learner's journeys, and the lesson completion test.

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LearnerNumbers.h"
#include "app/data/UserDataManager.h"

// Finds the journey stored under a language ID. Null covers user data that isn't loaded, a missing
// journeys object, an unknown ID and an entry that is itself null. The pointer shares the stored
// object, so the write side can change a journey through it although this method is const.
std::shared_ptr<UserJourneyDataModel> UserDataManager::_journey(const std::string& languageID) const {
    if (!_userData || !_userData->userJourneys) return nullptr;
    const auto& journeys = _userData->userJourneys->journeys;
    auto found = journeys.find(languageID);
    return found == journeys.end() ? nullptr : found->second;
}

// Follows the profile down to the selected language and gives nullopt when a link on the way is
// missing. An empty ID passes through unchanged; `_selectedLanguageID` is the variant that also
// rejects that.
std::optional<std::string> UserDataManager::journeyLanguageID() const {
    if (!_userData || !_userData->userProfile || !_userData->userProfile->selectedLanguage ||
        !_userData->userProfile->selectedLanguage->learningJourneyLanguage) {
        return std::nullopt;
    }
    return _userData->userProfile->selectedLanguage->learningJourneyLanguage->languageID;
}

// Worked out anew on each call instead of being cached, so a change of the selected language takes
// effect with the next call. Null means that no language is selected or that it has no journey
// yet.
std::shared_ptr<UserJourneyDataModel> UserDataManager::currentJourney() const {
    const auto languageID = journeyLanguageID();
    return languageID ? _journey(*languageID) : nullptr;
}

// Searches the current journey only, so the same category ID can give another object, or null,
// after the language changes.
std::shared_ptr<UserCategoryDataModel> UserDataManager::_currentCategory(const std::string& categoryID) const {
    auto journey = currentJourney();
    if (!journey) return nullptr;
    auto found = journey->categories.find(categoryID);
    return found == journey->categories.end() ? nullptr : found->second;
}

// An unfinished entry doesn't end the search; the answer is true if at least one entry with this
// ID is complete. `onLessonUpdate` relies on this to keep a finished lesson finished when it is
// started again.
bool UserDataManager::isLessonComplete(const std::string& categoryID, const std::string& lessonID) const {
    auto category = _currentCategory(categoryID);
    if (!category) return false;
    for (const auto& lesson : category->completedLessons) {
        if (lesson.lessonID == lessonID && lesson.isComplete) return true;
    }
    return false;
}

// A key that holds a null journey counts as not existing here, while `getJourneyCount` counts the
// map's entries without looking at them.
bool UserDataManager::doesJourneyExist(const std::optional<std::string>& languageID) const {
    return languageID && _journey(*languageID) != nullptr;
}

int32_t UserDataManager::getJourneyCount() const {
    return _userData && _userData->userJourneys ? static_cast<int32_t>(_userData->userJourneys->journeys.size()) : 0;
}

// "Beginner" is the answer both for an empty level and for a language without a journey; use
// `doesJourneyExist` to tell them apart.
std::string UserDataManager::getJourneyLevel(const std::string& languageID) const {
    auto journey = _journey(languageID);
    return journey && !journey->difficultyLevel.empty() ? journey->difficultyLevel : "Beginner";
}

int32_t UserDataManager::getJourneyCategoryCount(const std::string& languageID) const {
    auto journey = _journey(languageID);
    return journey ? static_cast<int32_t>(journey->categories.size()) : 0;
}

// The result points into the stored journey and owns nothing, so it may be used only while the
// store keeps that journey. Null means there is no journey; a journey without categories gives an
// empty map.
engine::json::OrderedMap<std::shared_ptr<UserCategoryDataModel>>* UserDataManager::getUserCategories(
    const std::string& languageID) const {
    auto journey = _journey(languageID);
    return journey ? &journey->categories : nullptr;
}

// Adds up the running counters kept by `setWordLearned` and `unsetWordLearned`, not the list
// sizes. If three words are learned and one is then unset without removal, its category
// contributes 2 here, while `getKnownWordCount` still sees 3 entries.
int32_t UserDataManager::getJourneyKnownWordCount(const std::string& selectedLanguageID) const {
    auto journey = _journey(selectedLanguageID);
    if (!journey) return 0;
    // Summed in 64 bits so that the total can't overflow before it is brought into the 32-bit
    // range at the end.
    int64_t count = 0;
    for (const auto& [id, category] : journey->categories) {
        if (category) count += category->categoryWordCount;
    }
    return clampedTo32(count);
}

// Returns the score stored at the last update without consulting the content, with negative values
// read as 0. `getJourneyXP` is the one that recalculates, and only for the current journey.
int32_t UserDataManager::getStaticJourneyXP(const std::string& languageID) const {
    auto journey = _journey(languageID);
    return journey && journey->xpScore > 0 ? journey->xpScore : 0;
}

int32_t UserDataManager::getJourneyStarCount(const std::string& languageID) const {
    auto journey = _journey(languageID);
    if (!journey) return 0;
    int64_t stars = 0;
    for (const auto& [id, category] : journey->categories) {
        if (!category) continue;
        for (const auto& [challengeID, challenge] : category->challenges) {
            if (challenge) stars += challenge->starScore;
        }
    }
    return clampedTo32(stars);
}

// Gives the category of the most recently completed lesson. With completed lessons at times 100 in
// A and 300 in B, and an unfinished one at 500 in C, the answer is B. Without a completed lesson
// it is nullopt.
std::optional<std::string> UserDataManager::getNextCategory(const std::string& languageID) const {
    auto journey = _journey(languageID);
    if (!journey) return std::nullopt;
    const std::string& customID = DataDefsManager::instance().lessonChallengeDefs.customLessonID;
    std::optional<std::string> next;
    int32_t latest = 0;
    for (const auto& [id, category] : journey->categories) {
        // Custom lessons are kept under a category of their own, which must not become the answer
        // however recent it is.
        if (!category || category->categoryID == customID) continue;
        for (const auto& lesson : category->completedLessons) {
            // The strict comparison keeps the first category found when two times are equal, and a
            // lesson whose time is 0 is never chosen.
            if (lesson.isComplete && lesson.updateTime > latest) {
                latest = lesson.updateTime;
                next = category->categoryID;
            }
        }
    }
    return next;
}

bool UserDataManager::doesCategoryExist(const std::optional<std::string>& categoryID) const {
    return categoryID && _currentCategory(*categoryID) != nullptr;
}

std::shared_ptr<UserCategoryDataModel> UserDataManager::getUserCategory(const std::string& languageID,
                                                                        const std::string& categoryID) const {
    if (!doesCategoryExist(categoryID)) return nullptr;
    auto journey = _journey(languageID);
    if (!journey) return nullptr;
    auto found = journey->categories.find(categoryID);
    return found == journey->categories.end() ? nullptr : found->second;
}

int32_t UserDataManager::getKnownWordCount(const std::string& languageID, const std::string& categoryID) const {
    auto category = getUserCategory(languageID, categoryID);
    return category ? static_cast<int32_t>(category->wordData.size()) : 0;
}

// A result of 0 can mean a missing category, a lesson not completed, or a completed lesson with
// accuracy 0.
int32_t UserDataManager::getLessonAccuracy(const std::string& categoryID, const std::string& lessonID) const {
    auto category = _currentCategory(categoryID);
    if (!category) return 0;
    for (const auto& lesson : category->completedLessons) {
        if (lesson.lessonID == lessonID && lesson.isComplete) return lesson.accuracy;
    }
    return 0;
}

// Without the filter each completed entry counts and the content isn't asked. With it, of five
// completed lessons, one unknown to the content and one of another type drop out, which leaves 3.
int32_t UserDataManager::getLessonsCompleteCount(const std::string& categoryID, bool filterByLessonType) const {
    auto category = _currentCategory(categoryID);
    if (!category) return 0;
    const LanguageDataManager& content = LanguageDataManager::instance();
    int32_t count = 0;
    for (const auto& lesson : category->completedLessons) {
        if (!lesson.isComplete) continue;
        if (filterByLessonType) {
            auto contentLesson = content.getLessonByID(categoryID, lesson.lessonID, false);
            if (!contentLesson) continue;
            const LessonDataModel& l = *contentLesson;
            if (!LanguageDataManager::isWowWordLesson(l) && !LanguageDataManager::isFluencyLesson(l) &&
                !LanguageDataManager::isIdiomLesson(l) && !LanguageDataManager::isVocabLesson(l)) {
                continue;
            }
        }
        ++count;
    }
    return count;
}

// Counts only lessons that have an entry, which means they were started; lessons never opened are
// not included.
int32_t UserDataManager::getLessonsIncompleteCount(const std::string& categoryID) const {
    auto category = _currentCategory(categoryID);
    if (!category) return 0;
    int32_t count = 0;
    for (const auto& lesson : category->completedLessons) {
        if (!lesson.isComplete) ++count;
    }
    return count;
}

// One entry is enough, finished or not, because `onLessonUpdate` also adds an entry for a lesson
// that was only started.
bool UserDataManager::isAnyLessonAttempted() const {
    auto journey = currentJourney();
    if (!journey) return false;
    for (const auto& [id, category] : journey->categories) {
        if (category && !category->completedLessons.empty()) return true;
    }
    return false;
}

bool UserDataManager::doesChallengeExist(const std::string& challengeID) const {
    if (!selectedCategoryID) return false;
    auto category = _currentCategory(*selectedCategoryID);
    return category && category->challenges.contains(challengeID);
}

// Reads from the selected category, so `selectedCategoryID` must be set first. A missing
// selection, category or challenge gives 0, the same as a challenge without stars.
int32_t UserDataManager::getStarScore(const std::string& challengeID) const {
    if (!selectedCategoryID) return 0;
    auto category = _currentCategory(*selectedCategoryID);
    if (!category) return 0;
    auto found = category->challenges.find(challengeID);
    return found != category->challenges.end() && found->second ? found->second->starScore : 0;
}

// Null until `updateGameData` has recorded the category's first game. The object is shared with
// the store, not copied.
std::shared_ptr<UserGameDataModel> UserDataManager::getGameData(const std::string& categoryID) const {
    auto category = _currentCategory(categoryID);
    return category ? category->gameData : nullptr;
}

bool UserDataManager::hasPlayedGame() const {
    auto journey = currentJourney();
    if (!journey) return false;
    int64_t plays = 0;
    for (const auto& [id, category] : journey->categories) {
        if (category && category->gameData) plays += category->gameData->playCount;
    }
    return plays > 0;
}

bool UserDataManager::wordIsSaved(const std::string& wordID) const {
    auto journey = currentJourney();
    if (!journey) return false;
    for (const auto& saved : journey->savedWords) {
        if (saved && saved->wordID == wordID) return true;
    }
    return false;
}

bool UserDataManager::journeyHasSavedWords() const {
    auto journey = currentJourney();
    return journey && !journey->savedWords.empty();
}

// A word that was unset but not removed still has its entry in `wordData` and so still counts
// here.
bool UserDataManager::journeyHasKnownWords() const {
    auto journey = currentJourney();
    if (!journey) return false;
    for (const auto& [id, category] : journey->categories) {
        if (category && !category->wordData.empty()) return true;
    }
    return false;
}
