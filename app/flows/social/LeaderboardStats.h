#pragma once
// The "My Stats" panel: XP, lessons completed out of all lessons, best game score and words learned
// in the current learning journey, computed on demand from the user and content stores.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class LeaderboardStats : public engine::Component {
public:
    // `myStats` and `xpLeaderboard` may be absent.
    engine::Ref<engine::Text> myStats;
    engine::Ref<engine::Text> xpLeaderboard;
    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::Text> xpCount;
    engine::Ref<engine::Text> lessonsText;
    engine::Ref<engine::Text> lessonsCount;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> highScoreCount;
    engine::Ref<engine::Text> wordsLearnedText;
    engine::Ref<engine::Text> wordsLearnedCount;

    // Fills every value and subscribes the captions to `eventsDispatcher` for text-language flips.
    void initLeaderBoardStats(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher);

    static int32_t getTotalXp();
    static int32_t getTotalLessonsLearnt();
    static int32_t getTotalLessons();
    static int32_t getHighestScore();
    static int32_t getWordLearnt();
    static int32_t getTotalWords();
    static int32_t getGamesPlayed();
    static int32_t getTotalGames();

    // Gives `obj` (when present) its converter for `id`, adding one when it has none.
    static void _setSourceTextComponent(engine::Text* obj, const std::string& id,
                                        const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher,
                                        std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
};
