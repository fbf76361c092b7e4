#pragma once
// Turns a lesson's per-type counters into per-type accuracies, the lesson accuracy (0 to 100) and the
// learner's top strength. Ratios are written with two decimals and read back before they become
// percentages, so the figures match the ones the app server has always been sent.

#include <cstdint>
#include <memory>
#include <string>

#include "app/data/models/LessonExerciseDataModels.h"
#include "engine/json/OrderedMap.h"

using ChallengeTrackingMap = engine::json::OrderedMap<std::shared_ptr<LessonChallengeTrackingDataModel>>;

struct LessonAccuracyResult {
    int32_t lessonAccuracy = 0;
    // Tracking type of the top strength; "" when no type qualifies.
    std::string topStrength;
    int32_t topStrengthAccuracy = 0;
    // The records with at least one attempt, by type, for the upload.
    ChallengeTrackingMap upload;
};

class LessonAccuracy {
public:
    // The float's 7-significant-digit form rounded to two decimals (a half away from zero), read back.
    static float roundToTwoDecimals(float value);
    // Rounds a half to the even neighbour.
    static int32_t roundHalfToEven(double value);

    // Writes every record's `accuracy` (0 for records without attempts) and sums them up.
    static LessonAccuracyResult compute(ChallengeTrackingMap& tracking);
};
