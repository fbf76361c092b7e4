/*
 * Builds the challenge content of a lesson for the caller to play through. Lessons are found
 * through getLessonByID, except in getLessonExtractByID, which scans the learner's selected
 * category itself. The challenge definitions list the enabled kinds, and the super-challenge and
 * grammar-progress queries leave the lists of other kinds empty. Lists are copied before they are
 * shuffled or joined, so the stored order survives, but the items inside remain shared with the
 * document.
 */
#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"

namespace {

bool enabled(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A new list with the stored items when the kind is enabled, else a new empty list.
template <class Item>
std::vector<Item> copyIf(bool isEnabled, const std::vector<Item>& stored) {
    // Both branches yield a separate vector, which is what lets a caller reorder the result
    // freely.
    return isEnabled ? stored : std::vector<Item>{};
}

// Item may differ from the queue's element type as long as it converts to it, so lists of
// different sentence kinds can share one queue.
template <class Item>
void appendAll(std::vector<std::shared_ptr<LessonGrammarChallengeItem>>& queue, const std::vector<Item>& items) {
    queue.insert(queue.end(), items.begin(), items.end());
}

}  // namespace

std::vector<std::string> LanguageDataManager::getLessonWordChallenges(const std::string& categoryID,
                                                                      const std::string& lessonID,
                                                                      bool isCustomLesson) const {
    auto lesson = getLessonByID(categoryID, lessonID, isCustomLesson);
    if (!lesson || !lesson->challengeData) return {};
    // Copies the list, so the caller's changes do not reach the lesson.
    return *lesson->challengeData;
}

std::shared_ptr<LessonSuperChallengeDataModel> LanguageDataManager::getLessonSuperChallenges(
    const std::string& categoryID, const std::string& lessonID) const {
    auto result = std::make_shared<LessonSuperChallengeDataModel>();
    auto lesson = getLessonByID(categoryID, lessonID, false);
    // The result is never null. Grammar lessons get the empty model even if they hold
    // super-challenge data.
    if (!lesson || lesson->isGrammarLesson || !lesson->superChallengeData) return result;

    const LessonChallengeDefs& defs = DataDefsManager::instance().lessonChallengeDefs;
    const auto& on = defs.superChallenges;
    const LessonSuperChallengeDataModel& stored = *lesson->superChallengeData;
    // Each list is gated by its own id: a kind whose id is not in the enabled list comes back
    // empty, even when the lesson has content for it.
    result->sentenceChallenges = copyIf(enabled(on, defs.superChallenge1), stored.sentenceChallenges);
    result->conversationChallenges = copyIf(enabled(on, defs.superChallenge2), stored.conversationChallenges);
    result->sentenceAudioChallenges = copyIf(enabled(on, defs.superChallenge3), stored.sentenceAudioChallenges);
    result->sentenceGapFillChallenges = copyIf(enabled(on, defs.superChallenge4), stored.sentenceGapFillChallenges);
    // Shuffles the copy made just above, so repeated calls can differ in order while the document
    // does not change.
    Shuffle::random(result->sentenceGapFillChallenges);
    result->multipleChoiceChallenges = copyIf(enabled(on, defs.superChallenge5), stored.multipleChoiceChallenges);
    result->writingChallenges = copyIf(enabled(on, defs.superChallenge6), stored.writingChallenges);
    result->listeningComprehensionChallenges =
        copyIf(enabled(on, defs.superChallenge7), stored.listeningComprehensionChallenges);
    return result;
}

std::vector<std::shared_ptr<LessonGrammarChallengeProgress>> LanguageDataManager::getLessonGrammarChallengeProgress(
    const std::string& categoryID, const std::string& lessonID) const {
    std::vector<std::shared_ptr<LessonGrammarChallengeProgress>> result;
    auto lesson = getLessonByID(categoryID, lessonID, false);
    // A lesson that does not qualify gives an empty list; one that does gives exactly two queues.
    if (!lesson || !lesson->isGrammarLesson || !lesson->grammarLessonData) return result;

    const LessonChallengeDefs& defs = DataDefsManager::instance().lessonChallengeDefs;
    const auto& on = defs.grammarChallenges;
    // The order is fixed: index 0 is the non-exception queue and index 1 the exception queue.
    for (const auto& part : {lesson->grammarLessonData->nonExceptionData, lesson->grammarLessonData->exceptionData}) {
        // Created even when the part is missing, so that the two positions keep their meaning.
        auto queue = std::make_shared<LessonGrammarChallengeProgress>();
        if (part) {
            queue->isException = part->isException;
            queue->grammarTip = part->grammarTip;
            if (enabled(on, defs.grammarChallenge1)) appendAll(queue->challenges, part->lettersSentenceChallenges);
            if (enabled(on, defs.grammarChallenge2)) appendAll(queue->challenges, part->wordsSentenceChallenges);
        }
        // The letter and word items are mixed; the whole-sentence items follow in stored order.
        Shuffle::random(queue->challenges);
        // Must come after the shuffle, or these items would be mixed in. With 3 letter, 2 word and
        // 4 whole-sentence items, all enabled, positions 0 to 4 are shuffled and 5 to 8 keep the
        // stored order.
        if (part && enabled(on, defs.grammarChallenge3)) appendAll(queue->challenges, part->regularSentenceChallenges);
        result.push_back(std::move(queue));
    }
    return result;
}

// Returns the stored order without a shuffle and without consulting the enabled kinds, unlike
// getLessonGrammarChallengeProgress.
std::shared_ptr<LessonGrammarDataModel> LanguageDataManager::getLessonGrammarChallenges(
    const std::string& categoryID, const std::string& lessonID) const {
    auto result = std::make_shared<LessonGrammarDataModel>();
    auto lesson = getLessonByID(categoryID, lessonID, false);
    if (!lesson || !lesson->isGrammarLesson || !lesson->grammarLessonData) return result;

    auto copyPart = [](const std::shared_ptr<LessonGrammarSubDataModel>& stored, bool isException) {
        auto part = std::make_shared<LessonGrammarSubDataModel>();
        // The flag comes from the part's position, not from the stored flag, so it is right even
        // when the stored part is missing.
        part->isException = isException;
        if (stored) {
            part->lettersSentenceChallenges = stored->lettersSentenceChallenges;
            part->wordsSentenceChallenges = stored->wordsSentenceChallenges;
            part->regularSentenceChallenges = stored->regularSentenceChallenges;
        }
        return part;
    };
    result->exceptionData = copyPart(lesson->grammarLessonData->exceptionData, true);
    result->nonExceptionData = copyPart(lesson->grammarLessonData->nonExceptionData, false);
    return result;
}

std::shared_ptr<LessonSuperChallengeConversationData> LanguageDataManager::getLessonConversationData(
    const std::string& categoryID, const std::string& lessonID, int32_t index) const {
    auto lesson = getLessonByID(categoryID, lessonID, false);
    // Negative indexes are turned away before the casts to an unsigned type below. With 3 items, 0
    // to 2 can give a stored item.
    if (lesson && lesson->superChallengeData && index >= 0) {
        const auto& items = lesson->superChallengeData->conversationChallenges;
        if (static_cast<size_t>(index) < items.size() && items[static_cast<size_t>(index)]) {
            return items[static_cast<size_t>(index)];
        }
    }
    // This object is not attached to the lesson, so changes made to it are not kept in the
    // document.
    return std::make_shared<LessonSuperChallengeConversationData>();
}

std::shared_ptr<LessonExtractDataModel> LanguageDataManager::getLessonExtractByID(const std::string& extractID) const {
    const std::optional<std::string>& selected = UserDataManager::instance().selectedCategoryID;
    // With no category selected there is nothing to search, and the result is null.
    if (!_categoriesData || !selected) return nullptr;
    for (const auto& level : _categoriesData->levelCategories) {
        if (!level) continue;
        for (const auto& category : level->categories) {
            // Moves on instead of stopping, so every category with the selected id is searched
            // until an extract matches.
            if (!category || category->categoryID != *selected || !category->lessons) continue;
            for (const auto& [id, lesson] : *category->lessons) {
                if (!lesson) continue;
                for (const auto& extract : lesson->extracts) {
                    if (extract && extract->extractID == extractID) return extract;
                }
            }
        }
    }
    return nullptr;
}
