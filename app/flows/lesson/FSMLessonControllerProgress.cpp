/*
 * Keeps the lesson's challenge lists and its completed and total counts in line with the learner's
 * answers and skips. An answer takes one of three paths: super challenges and grammar lessons work
 * on the front item of a list, while ordinary challenges tick a flag in the current word's
 * progress. A skip changes the plan first and then recounts the total.
 */
#include "app/flows/lesson/FSMLessonController.h"

#include "app/flows/lesson/LessonPlan.h"
#include "engine/audio/AudioSource.h"

namespace {

template <class T>
void removeFirst(std::vector<T>& list) {
    // Erasing from an empty vector is undefined behaviour, hence the check.
    if (!list.empty()) list.erase(list.begin());
}

template <class T>
void moveFirstToEnd(std::vector<T>& list) {
    // With fewer than two items the order cannot change, and an empty list has no front to take.
    if (list.size() < 2) return;
    T first = std::move(list.front());
    list.erase(list.begin());
    list.push_back(std::move(first));
}

}  // namespace

// The front item of a list counts as the one just answered, so whatever shows a question must read
// it before this call removes or moves it.
void FSMLessonController::updateLessonProgress(bool correct) {
    auto& model = this->model();
    if (correct) model.consecutiveChallengeCount += 1;

    if (model.isSuperChallenge) {
        auto& lists = *model.superChallengeList;
        const std::string& id = model.selectedChallengeID;
        // Sentence, conversation, sentence-audio and writing items are done whatever the answer.
        auto doneAnyway = [&](auto& list) {
            removeFirst(list);
            model.completedChallengeCount += 1;
        };
        // Gap-fill, multiple-choice and listening items come back at the end until answered right.
        auto doneWhenRight = [&](auto& list) {
            if (correct) {
                removeFirst(list);
                model.completedChallengeCount += 1;
            } else {
                // The completed count stays as it is: with A, B, C a wrong answer to A gives B, C,
                // A, and A is asked again after C.
                moveFirstToEnd(list);
            }
        };
        if (id == "SUPER_CHALLENGE_1") doneAnyway(lists.sentenceChallenges);
        else if (id == "SUPER_CHALLENGE_2") doneAnyway(lists.conversationChallenges);
        else if (id == "SUPER_CHALLENGE_3") doneAnyway(lists.sentenceAudioChallenges);
        else if (id == "SUPER_CHALLENGE_6") doneAnyway(lists.writingChallenges);
        else if (id == "SUPER_CHALLENGE_4") doneWhenRight(lists.sentenceGapFillChallenges);
        else if (id == "SUPER_CHALLENGE_5") doneWhenRight(lists.multipleChoiceChallenges);
        else if (id == "SUPER_CHALLENGE_7") doneWhenRight(lists.listeningComprehensionChallenges);
        return;
    }

    if (model.selectedLessonData && model.selectedLessonData->isGrammarLesson) {
        // Only the first group is worked on, and its front challenge is done whatever the value of
        // correct. To bring a challenge back later, onGrammarChallengeIncorrect moves it to the
        // end of the same group instead.
        if (!model.grammarChallengeList.empty() && model.grammarChallengeList.front()) {
            removeFirst(model.grammarChallengeList.front()->challenges);
            model.completedChallengeCount += 1;
        }
        return;
    }

    if (!correct || !model.currentWordData) return;
    auto word = model.lessonProgress.find(model.currentWordData->wordID);
    if (word == model.lessonProgress.end() || !word->second) return;
    auto entry = word->second->progress.find(model.selectedChallengeID);
    // A challenge already ticked for this word is not counted twice, and one that is not in the
    // word's plan is not counted at all.
    if (entry == word->second->progress.end() || entry->second) return;
    entry->second = true;
    model.completedChallengeCount += 1;
}

void FSMLessonController::onGrammarChallengeIncorrect() {
    auto& groups = model().grammarChallengeList;
    if (!groups.empty() && groups.front()) moveFirstToEnd(groups.front()->challenges);
}

void FSMLessonController::onChallengeSkip(const std::string& challengeID, bool removeOnceOnly) {
    auto& model = this->model();
    // Either drops the challenge from the current word's plan alone, or lets the plan replace it
    // throughout the lesson.
    if (removeOnceOnly) {
        if (model.currentWordData) {
            auto word = model.lessonProgress.find(model.currentWordData->wordID);
            if (word != model.lessonProgress.end() && word->second) model.planPositions.remove(*word->second, challengeID);
        }
    } else {
        LessonPlan::replaceSkippedChallenge(challengeID, model.wordChallengeList, model.lessonProgress,
                                            model.planPositions);
    }
    // The plan may have changed in size, so the total is worked out again.
    setTotalChallengeCount();
    if (model.contentAudioSource) model.contentAudioSource->setClip(nullptr);
}

// Adds up what the plan and the lists hold at the time of the call. With 10 planned word
// challenges, 2 sentence and 1 writing item, and grammar groups of 3 and 4, the total is 10 + 3 +
// 7 = 20.
void FSMLessonController::setTotalChallengeCount() {
    auto& model = this->model();
    int32_t total = LessonPlan::plannedChallengeCount(model.lessonProgress);
    if (const auto& lists = model.superChallengeList) {
        total += static_cast<int32_t>(lists->sentenceChallenges.size() + lists->sentenceAudioChallenges.size() +
                                      lists->sentenceGapFillChallenges.size() +
                                      lists->multipleChoiceChallenges.size() + lists->writingChallenges.size() +
                                      lists->listeningComprehensionChallenges.size() +
                                      lists->conversationChallenges.size());
    }
    for (const auto& group : model.grammarChallengeList) {
        if (group) total += static_cast<int32_t>(group->challenges.size());
    }
    model.totalChallengeCount = total;
}
