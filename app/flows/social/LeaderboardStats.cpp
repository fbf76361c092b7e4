/*
 * Computes the learner's statistics from the user and content stores and writes them into a panel.
 * Nothing is cached: each init call walks the loaded categories again, so a later call picks up
 * new progress. Totals cover every loaded category, whereas the game figures use a stricter walk
 * that stops early within a level.
 */
#include "app/flows/social/LeaderboardStats.h"

#include <algorithm>
#include <functional>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "app/services/StringUtil.h"
#include "engine/ui/Text.h"

namespace {

// Every category of every level of the loaded categories document, in document order.
void forEachCategory(const std::function<void(const CategoryDataModel&)>& visit) {
    const auto& categories = LanguageDataManager::instance().categoriesData();
    // With no categories loaded nothing is visited, so the sums built on this walk come out as 0.
    if (!categories) return;
    for (const auto& level : categories->levelCategories) {
        if (!level) continue;
        for (const auto& category : level->categories) {
            if (category) visit(*category);
        }
    }
}

// The categories whose game counts: per level, those before the first category with game data
// that was never played or stayed below 50 000; categories without game data are passed over.
void forEachCountedGame(const std::function<void(const UserGameDataModel&)>& visit) {
    const auto& categories = LanguageDataManager::instance().categoriesData();
    if (!categories) return;
    const UserDataManager& store = UserDataManager::instance();
    for (const auto& level : categories->levelCategories) {
        if (!level) continue;
        for (const auto& category : level->categories) {
            if (!category) continue;
            auto game = store.getGameData(category->categoryID);
            if (!game) continue;
            // The break ends this level only, and the next level starts afresh. Example: scores of
            // 60000, no game data, 70000, 40000 and 90000 in one level, all played, visit the
            // first and third; 40000 stops the walk, so 90000 is not counted.
            if (game->playCount < 1 || game->highScore < 50000) break;
            visit(*game);
        }
    }
}

}  // namespace

int32_t LeaderboardStats::getTotalXp() { return UserDataManager::instance().getJourneyXP(); }

int32_t LeaderboardStats::getWordLearnt() {
    const UserDataManager& store = UserDataManager::instance();
    const auto languageID = store.journeyLanguageID();
    // Without a journey language there is nothing to look up, and the count is 0.
    return languageID ? store.getJourneyKnownWordCount(*languageID) : 0;
}

int32_t LeaderboardStats::getTotalWords() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel& category) { total += category.wordCount; });
    return total;
}

int32_t LeaderboardStats::getTotalLessonsLearnt() {
    int32_t total = 0;
    const UserDataManager& store = UserDataManager::instance();
    forEachCategory([&](const CategoryDataModel& category) {
        total += store.getLessonsCompleteCount(category.categoryID, false);
    });
    return total;
}

int32_t LeaderboardStats::getTotalLessons() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel& category) {
        // A category without a lesson list adds nothing but does not stop the sum.
        if (category.lessons) total += static_cast<int32_t>(category.lessons->size());
    });
    return total;
}

// Counted games score at least 50000, so the result is either 0 or 50000 and above. In the example
// of 60000, 70000, 40000 and 90000 it is 70000.
int32_t LeaderboardStats::getHighestScore() {
    int32_t best = 0;
    forEachCountedGame([&](const UserGameDataModel& game) { best = std::max(best, game.highScore); });
    return best;
}

int32_t LeaderboardStats::getGamesPlayed() {
    int32_t played = 0;
    forEachCountedGame([&](const UserGameDataModel&) { ++played; });
    return played;
}

// Counts each category as one game, with or without game data, so getGamesPlayed can never exceed
// it.
int32_t LeaderboardStats::getTotalGames() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel&) { ++total; });
    return total;
}

void LeaderboardStats::_setSourceTextComponent(engine::Text* obj, const std::string& id,
                                               const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher,
                                               std::optional<std::vector<SourceReplaceModel>> replace) {
    social::bindSourceText(obj, id, eventsDispatcher, std::move(replace));
}

// Captions and values are tested one by one, so a panel that lacks some labels still fills the
// others. Values are plain text computed now; they change only at the next call.
void LeaderboardStats::initLeaderBoardStats(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher) {
    social::setSwitchedText(myStats.get(), "gameStats", eventsDispatcher);
    social::setSwitchedText(xpLeaderboard.get(), "leaderboardXPLeaderboard", eventsDispatcher);
    social::setSwitchedText(xpText.get(), "leaderboardXP", eventsDispatcher);
    if (xpCount) xpCount->setText(StringUtil::toComma(getTotalXp()));
    social::setSwitchedText(lessonsText.get(), "leaderboardLessons", eventsDispatcher);
    // Completed lessons come first, then all lessons: 12 done out of 40 reads "12/40", and with no
    // categories loaded it reads "0/0".
    if (lessonsCount) lessonsCount->setText(std::to_string(getTotalLessonsLearnt()) + "/" + std::to_string(getTotalLessons()));
    social::setSwitchedText(highScoreText.get(), "leaderboardHighScore", eventsDispatcher);
    if (highScoreCount) highScoreCount->setText(StringUtil::toComma(getHighestScore()));
    social::setSwitchedText(wordsLearnedText.get(), "leaderboardWords", eventsDispatcher);
    if (wordsLearnedCount) wordsLearnedCount->setText(StringUtil::toComma(getWordLearnt()));
}
