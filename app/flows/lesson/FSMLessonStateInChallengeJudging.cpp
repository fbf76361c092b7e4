// How the in-challenge state judges what a challenge reports, sounds the verdict and counts it.

#include <algorithm>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/FSMLessonStateInChallenge.h"
#include "app/flows/lesson/LessonAnswerRules.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/audio/AudioSource.h"

namespace {

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* candidate) { return id == candidate; });
}

}  // namespace

void FSMLessonStateInChallenge::_onChallengeAnswer(const LessonChallengeAnswerEvent& eventData) {
    auto& model = _controller->model();
    // The id is copied rather than referenced, so the verdict, the tracking and the result
    // analytics below use the same one even if a controller call in between changes the selection.
    const std::string id = model.selectedChallengeID;
    LessonVerdict verdict;
    if (model.selectedLessonData && model.selectedLessonData->isGrammarLesson) {
        std::shared_ptr<LessonGrammarChallengeItem> item;
        // Judges the first item of the front group, the same item that the pre-challenge state
        // looks at when it picks a grammar challenge. If either list is empty, the judge gets a
        // null item.
        if (!model.grammarChallengeList.empty() && !model.grammarChallengeList.front()->challenges.empty()) {
            item = model.grammarChallengeList.front()->challenges.front();
        }
        verdict = LessonAnswerRules::judgeGrammarChallenge(id, item, eventData.answerWordIDs);
        if (!verdict.correct) _controller->onGrammarChallengeIncorrect();
    } else {
        // Needs currentWordData to be set, as it is dereferenced without a test.
        verdict = LessonAnswerRules::judgeWordChallenge(id, *model.currentWordData, eventData.answerWordIDs);
    }
    if (verdict.correct) {
        // A wrong answer to a word or grammar challenge does not report progress; it breaks the
        // streak, and the motivation pop-up waits for a streak of six. Super challenges differ:
        // they pass either verdict on to the progress update.
        _controller->updateLessonProgress(true);
    } else {
        model.consecutiveChallengeCount = 0;
    }
    _playResultAudio(verdict.correct, true);
    _trackChallengeResult(id, verdict.correct, eventData.attemptCount, eventData.incorrectCount);
    if (auto* challenge = _challenge()) challenge->onResult(verdict.correctWord, verdict.displayText, verdict.correct);
}

void FSMLessonStateInChallenge::_onSuperChallengeAnswer(const LessonChallengeAnswerEvent& eventData) {
    auto& model = _controller->model();
    const std::string id = model.selectedChallengeID;
    // The verdict also decides whether the word audio may follow the result sound, whereas word
    // and grammar challenges ask for it without condition.
    const LessonVerdict verdict =
        LessonAnswerRules::judgeSuperChallenge(id, *model.superChallengeList, eventData.answerWordIDs);
    _controller->updateLessonProgress(verdict.correct);
    _playResultAudio(verdict.correct, verdict.playWordAudio);
    _trackChallengeResult(id, verdict.correct, eventData.attemptCount, eventData.incorrectCount);
    if (auto* challenge = _challenge()) challenge->onResult(verdict.correctWord, verdict.displayText, verdict.correct);
}

void FSMLessonStateInChallenge::_onReportScore(const LessonChallengeReportScoreEvent& eventData) {
    auto& model = _controller->model();
    const std::string& id = model.selectedChallengeID;
    const std::string type = DataDefsManager::instance().getLessonChallengeType(id);
    auto record = model.challengeTracking.find(type);
    // Scores are stored under the challenge's type, not its id, so challenges of one type share a
    // list. A type without a record is passed over, while the analytics below still run.
    if (record != model.challengeTracking.end() && record->second) record->second->scores.push_back(eventData.score);
    // For spelling, anything short of full marks ends the streak: 99 resets it, 100 keeps it.
    if (type == "CHALLENGE_SPELLING" && eventData.score < 100) model.consecutiveChallengeCount = 0;
    if (!model.analyticsComponent) return;
    const std::string languageID = FSMLessonController::journeyLanguageID();
    const std::string categoryID = FSMLessonController::selectedCategoryID();
    if (isOneOf(id, {"CHALLENGE_6", "CHALLENGE_9", "CHALLENGE_42", "CHALLENGE_43", "CHALLENGE_44"})) {
        model.analyticsComponent->onLessonSpeakingChallengeResult(languageID, categoryID, _controller->lessonID(), id,
                                                                  eventData.score);
    }
    // Unlike the speaking event, this one carries the word's id, so currentWordData must be set
    // for these two challenges.
    if (isOneOf(id, {"CHALLENGE_37", "CHALLENGE_46"})) {
        model.analyticsComponent->onLessonHandwritingChallengeResult(
            languageID, categoryID, _controller->lessonID(), model.currentWordData->wordID, id, eventData.score);
    }
}

void FSMLessonStateInChallenge::_playResultAudio(bool correct, bool playWordAudio) {
    auto& model = _controller->model();
    // The spoken instruction is stopped before the sound setting is checked, so it falls silent
    // even when no result sound follows.
    if (model.instructionAudioSource) model.instructionAudioSource->stop();
    // With sound effects off, the word audio is skipped as well, not just the verdict sound.
    if (!UserDataManager::instance().canPlaySFX()) return;
    const auto& clip = correct ? model.correctAudioClip : model.incorrectAudioClip;
    if (model.sfxAudioSource && clip) model.sfxAudioSource->playOneShot(clip);
    if (correct && playWordAudio) _playWordAudio();
}

void FSMLessonStateInChallenge::_trackChallengeResult(const std::string& challengeID, bool correct,
                                                      int32_t attemptCount, int32_t incorrectCount) {
    auto& model = _controller->model();
    const std::string type = DataDefsManager::instance().getLessonChallengeType(challengeID);
    auto found = model.challengeTracking.find(type);
    if (found != model.challengeTracking.end() && found->second) {
        auto& record = *found->second;
        // From two attempts on, the challenge's own counts are trusted and the verdict is ignored:
        // 5 attempts with 2 incorrect add 3 correct, 2 incorrect and 5 overall. Below two, the
        // verdict decides which counter goes up by one.
        if (attemptCount >= 2) {
            record.correctAttempts += attemptCount - incorrectCount;
            record.incorrectAttempts += incorrectCount;
        } else if (correct) {
            record.correctAttempts += 1;
        } else {
            record.incorrectAttempts += 1;
        }
        record.overallAttempts += attemptCount;
    }
    // Sent even when the type has no tracking record.
    if (model.analyticsComponent) {
        model.analyticsComponent->onLessonChallengeComplete(FSMLessonController::journeyLanguageID(),
                                                            FSMLessonController::selectedCategoryID(),
                                                            _controller->lessonID(), challengeID, correct);
    }
}
