#pragma once
// The per-word challenge plan of a lesson: which challenges each word gets, in which order, and how
// the plan changes when a challenge cannot be played. A word's plan keeps the positions of its
// entries: a removal leaves a hole that the next insertion takes (the most recent hole first), so a
// replacement challenge is played where the removed one would have been.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/LessonExerciseDataModels.h"
#include "engine/json/OrderedMap.h"

using ProgressMap = engine::json::OrderedMap<bool>;
using LessonProgressMap = engine::json::OrderedMap<std::shared_ptr<LessonProgressDataModel>>;

// The position book of one word's plan.
class PlanPositions {
public:
    void remove(ProgressMap& map, const std::string& key);
    // An existing key keeps its place and takes the value.
    void insert(ProgressMap& map, const std::string& key, bool value);

private:
    // Rebuilds the book when the map was changed without it.
    void _sync(const ProgressMap& map);

    std::vector<std::optional<std::string>> _slots;
    std::vector<size_t> _holes;
};

// Position books by word id.
class LessonPlanPositions {
public:
    void remove(LessonProgressDataModel& word, const std::string& challengeID) {
        _books[word.wordID].remove(word.progress, challengeID);
    }
    void insert(LessonProgressDataModel& word, const std::string& challengeID, bool done) {
        _books[word.wordID].insert(word.progress, challengeID, done);
    }
    void clear() { _books.clear(); }

private:
    std::map<std::string, PlanPositions> _books;
};

class LessonPlan {
public:
    using Levels = std::vector<std::vector<std::string>>;

    // A fresh plan for one word: per level, the lesson's ids of that level in table order, cut at
    // random down to the level's count, shuffled (not level 0 in a phonics category), then appended.
    static ProgressMap newProgressData(Levels levels, const std::vector<std::string>& wordChallengeList,
                                       const std::vector<int32_t>& levelledChallengeCount, bool phonics);

    // Gives every id of the lesson that no word drew to the first word holding an entry of its
    // level, in place of that entry. `challengeCount` holds how many words drew each id.
    static void ensureAllChallenges(const engine::json::OrderedMap<int32_t>& challengeCount,
                                    const std::vector<std::string>& wordChallengeList, const Levels& levels,
                                    LessonProgressMap& lessonProgress, LessonPlanPositions& positions);

    // The index of the first level listing the id; 0 when none does.
    static size_t levelOf(const Levels& levels, const std::string& challengeID);
    static bool isListed(const Levels& levels, const std::string& challengeID);

    // A challenge that cannot be played in this lesson: dropped from the challenge list and from
    // every word that still had it pending; each such word gets, in its place, a random id of the
    // list that it lacks (none when it has them all).
    static void replaceSkippedChallenge(const std::string& challengeID, std::vector<std::string>& wordChallengeList,
                                        LessonProgressMap& lessonProgress, LessonPlanPositions& positions);

    // The entries, done or not, of every word's plan.
    static int32_t plannedChallengeCount(const LessonProgressMap& lessonProgress);
};
