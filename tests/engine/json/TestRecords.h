#pragma once
// Small records shaped like the app's documents, for the reader and writer tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace jsontest {

using engine::json::OrderedMap;
using engine::json::RawJson;

struct Threshold {
    int32_t highScoreLevel = 0;
    int32_t xpReward = 0;
    QUORVIA_JSON_FIELDS(Threshold, highScoreLevel, xpReward)
};

struct GameData {
    std::vector<int32_t> excludeGames;
    std::vector<Threshold> xpRewardThresholds;
    int32_t targetScore = 50000;
    QUORVIA_JSON_FIELDS(GameData, excludeGames, xpRewardThresholds, targetScore)
};

struct Profile {
    std::optional<std::string> userID;
    std::string lastName = "";
    std::string sourceLanguage = "ENG";
    int32_t lastActive = 0;
    bool audioSFX = true;
    std::optional<bool> isStudent = false;
    std::vector<std::string> contentSets{"MFL", "EAL", "ENG"};
    QUORVIA_JSON_FIELDS(Profile, userID, lastName, sourceLanguage, lastActive, audioSFX, isStudent, contentSets)
};

struct Journey {
    std::string journeyID;
    double progress = 0;
    int32_t xpScore = 0;
    OrderedMap<int32_t> stars;
    QUORVIA_JSON_FIELDS(Journey, journeyID, progress, xpScore, stars)
};

struct Document {
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    OrderedMap<Journey> journeys;
    std::optional<std::vector<std::string>> challengeData;
    GameData gameData;
    std::vector<std::shared_ptr<Threshold>> shared;
    OrderedMap<OrderedMap<std::vector<int32_t>>> nested;
    RawJson extra;
    int32_t lastUpdate = 0;
    QUORVIA_JSON_FIELDS(Document, profile, journeys, challengeData, gameData, shared, nested, extra, lastUpdate)
};

struct Numbers {
    int32_t whole = 0;
    int64_t big = 0;
    float single = 0;
    double wide = 0;
    bool flag = false;
    std::string text;
    QUORVIA_JSON_FIELDS(Numbers, whole, big, single, wide, flag, text)
};

struct Assessment : engine::json::PolymorphicRecord {
    std::string assessmentID;
    QUORVIA_JSON_FIELDS(Assessment, assessmentID)
};

struct GradedAssessment : Assessment {
    double accuracy = 0;
    std::vector<std::string> disciplines;
    QUORVIA_JSON_FIELDS_DERIVED(GradedAssessment, Assessment, accuracy, disciplines)
};

struct AssessmentWrapper {
    std::shared_ptr<Assessment> data;
    std::vector<std::shared_ptr<Assessment>> items;
    QUORVIA_JSON_FIELDS(AssessmentWrapper, data, items)
};

}  // namespace jsontest
