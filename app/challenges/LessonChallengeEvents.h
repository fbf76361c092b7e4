#pragma once
// The event records that a challenge sends to its creator (a lesson or an assessment) on the
// challenge's own dispatcher. The lesson flow's own records are in app/flows/lesson/LessonEvents.h;
// the analytics record `LessonChallengeEvent` is one of the lesson's exercise records.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/LessonExerciseDataModels.h"  // LessonChallengeEvent, the analytics record
#include "app/framework/EventDataBase.h"

// The learner's answer: word ids in a lesson, option strings in an assessment.
class LessonChallengeAnswerEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonChallengeAnswerEvent")
    LessonChallengeAnswerEvent() : EventDataBase(false) {}
    LessonChallengeAnswerEvent(std::vector<std::string> answerWordIDs, int32_t incorrectCount, int32_t attemptCount)
        : EventDataBase(false),
          answerWordIDs(std::move(answerWordIDs)),
          incorrectCount(incorrectCount),
          attemptCount(attemptCount) {}

    std::vector<std::string> answerWordIDs;
    // Wrong tries before the answer, and the tries it took (0 and 1 for a single tap).
    int32_t incorrectCount = 0;
    int32_t attemptCount = 0;
};

// A challenge's score, 0 to 100.
class LessonChallengeReportScoreEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonChallengeReportScoreEvent")
    LessonChallengeReportScoreEvent() : EventDataBase(false) {}
    explicit LessonChallengeReportScoreEvent(int32_t score) : EventDataBase(false), score(score) {}

    int32_t score = 0;
};
