/*
 * Draws the challenge plans of a lesson and keeps their order while entries are swapped. A
 * position book mirrors the key order of one word's map in _slots and remembers freed places in
 * _holes; its changes begin by checking that book and map still agree. LessonPlan fills new plans
 * directly and makes later replacements through the books, where a removal followed by an
 * insertion puts the new id in the old place.
 */
#include "app/flows/lesson/LessonPlan.h"

#include <algorithm>

#include "app/framework/Shuffle.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Walks the filled slots beside the map and compares keys only, so marking an entry as done keeps
// the holes. Any other difference rebuilds the slots from the map and forgets the holes, after
// which a new key goes to the end.
void PlanPositions::_sync(const ProgressMap& map) {
    size_t index = 0;
    bool same = true;
    for (const auto& slot : _slots) {
        if (!slot) continue;
        if (index >= map.size() || (map.begin() + static_cast<std::ptrdiff_t>(index))->first != *slot) {
            same = false;
            break;
        }
        ++index;
    }
    if (same && index == map.size()) return;
    _slots.clear();
    _holes.clear();
    for (const auto& [key, value] : map) _slots.emplace_back(key);
}

void PlanPositions::remove(ProgressMap& map, const std::string& key) {
    _sync(map);
    if (!map.erase(key)) return;
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i] && *_slots[i] == key) {
            // The slot is emptied rather than erased, so the indexes stored in _holes stay right.
            _slots[i].reset();
            _holes.push_back(i);
            return;
        }
    }
}

void PlanPositions::insert(ProgressMap& map, const std::string& key, bool value) {
    _sync(map);
    if (map.contains(key)) {
        map.at(key) = value;
        return;
    }
    if (_holes.empty()) {
        _slots.emplace_back(key);
        map.insertOrAssign(key, value);
        return;
    }
    // From a, b, c, removing b leaves hole 1, and inserting d then gives a, d, c. A new key joins
    // the map at its end, so the map is built again in slot order.
    const size_t slot = _holes.back();
    _holes.pop_back();
    _slots[slot] = key;
    ProgressMap rebuilt;
    for (const auto& entry : _slots) {
        if (!entry) continue;
        // The other keys are sure to be in the map, since _sync has just matched the slots to it.
        rebuilt.insertOrAssign(*entry, *entry == key ? value : map.at(*entry));
    }
    map = std::move(rebuilt);
}

size_t LessonPlan::levelOf(const Levels& levels, const std::string& challengeID) {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (contains(levels[i], challengeID)) return i;
    }
    return 0;
}

// Tells an id that no level lists from one in level 0; levelOf answers 0 for both.
bool LessonPlan::isListed(const Levels& levels, const std::string& challengeID) {
    return std::any_of(levels.begin(), levels.end(), [&](const auto& level) { return contains(level, challengeID); });
}

ProgressMap LessonPlan::newProgressData(Levels levels, const std::vector<std::string>& wordChallengeList,
                                        const std::vector<int32_t>& levelledChallengeCount, bool phonics) {
    for (auto& level : levels) {
        // levels is this function's own copy, so trimming it leaves the caller's table whole.
        std::erase_if(level, [&](const std::string& id) { return !contains(wordChallengeList, id); });
    }
    ProgressMap progress;
    if (levelledChallengeCount.empty()) return progress;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto& level = levels[i];
        // A level the lesson gives no count for plays none of its challenges.
        const size_t wanted =
            i < levelledChallengeCount.size() ? static_cast<size_t>(std::max(0, levelledChallengeCount[i])) : 0;
        while (level.size() > wanted) {
            // The index goes straight into erase, so the upper bound has to be exclusive. With
            // four ids and a count of 2, two are dropped at random and the others keep their
            // order.
            level.erase(level.begin() + Shuffle::random(0, static_cast<int32_t>(level.size())));
        }
        if (!(phonics && i == 0)) Shuffle::random(level);
        // An id listed in two levels still makes one entry, so a plan can be shorter than the sum
        // of the counts.
        for (const auto& id : level) progress.insertOrAssign(id, false);
    }
    return progress;
}

void LessonPlan::ensureAllChallenges(const engine::json::OrderedMap<int32_t>& challengeCount,
                                     const std::vector<std::string>& wordChallengeList, const Levels& levels,
                                     LessonProgressMap& lessonProgress, LessonPlanPositions& positions) {
    for (const auto& id : wordChallengeList) {
        auto counted = challengeCount.find(id);
        if (counted == challengeCount.end() || counted->second > 0) continue;
        // levelOf answers 0 for an unlisted id, and an empty table has no level 0 to index.
        if (levels.empty()) return;
        const auto& levelList = levels[levelOf(levels, id)];
        for (auto& [wordID, word] : lessonProgress) {
            std::optional<std::string> found;
            for (const auto& [planned, done] : word->progress) {
                if (contains(levelList, planned)) {
                    // A copy, because the plan is changed further down and may be replaced as a
                    // whole; the break ends the walk over it before that happens.
                    found = planned;
                    break;
                }
            }
            if (!found) continue;
            positions.insert(*word, id, false);
            positions.remove(*word, *found);
            break;
        }
    }
}

void LessonPlan::replaceSkippedChallenge(const std::string& challengeID, std::vector<std::string>& wordChallengeList,
                                         LessonProgressMap& lessonProgress, LessonPlanPositions& positions) {
    std::vector<std::shared_ptr<LessonProgressDataModel>> pending;
    for (auto& [wordID, word] : lessonProgress) {
        auto entry = word->progress.find(challengeID);
        // A word that has already done the challenge keeps its entry.
        if (entry != word->progress.end() && !entry->second) pending.push_back(word);
    }
    auto listed = std::find(wordChallengeList.begin(), wordChallengeList.end(), challengeID);
    // Off the list before candidates are gathered; otherwise a word that has just lost this id
    // could draw it again.
    if (listed != wordChallengeList.end()) wordChallengeList.erase(listed);
    for (auto& word : pending) {
        // Removal comes before insertion so that the replacement takes the freed place. With no
        // candidate left, the word's plan is simply one entry shorter.
        positions.remove(*word, challengeID);
        std::vector<std::string> candidates;
        for (const auto& id : wordChallengeList) {
            if (!word->progress.contains(id)) candidates.push_back(id);
        }
        if (candidates.empty()) continue;
        const size_t pick = candidates.size() == 1
                                ? 0
                                : static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(candidates.size())));
        positions.insert(*word, candidates[pick], false);
    }
}

int32_t LessonPlan::plannedChallengeCount(const LessonProgressMap& lessonProgress) {
    int32_t count = 0;
    for (const auto& [wordID, word] : lessonProgress) count += static_cast<int32_t>(word->progress.size());
    return count;
}
