/*
 * Builds the learner's own leaderboard rows from the local store and merges them into the rows
 * sent by the server. Callers pass the result of `leaderboardOwnRows` to `leaderboardRankRows`,
 * which changes the friends' list in place.
 */
#include "app/flows/social/LeaderboardRows.h"

#include <algorithm>

#include "app/data/UserDataManager.h"

std::vector<std::shared_ptr<UserFriendDataModel>> leaderboardOwnRows(bool xpBoard, const std::string& languageID,
                                                                    const std::string& categoryID) {
    std::vector<std::shared_ptr<UserFriendDataModel>> rows;
    const UserDataManager& store = UserDataManager::instance();
    const auto& data = store.userData();
    // Without a loaded profile or journeys there are no own rows, and the ranking then keeps every
    // friend row the server sent.
    if (!data || !data->userProfile || !data->userJourneys) return rows;
    const auto& profile = *data->userProfile;
    for (const auto& [key, journey] : data->userJourneys->journeys) {
        if (!journey) continue;
        if (!xpBoard && journey->languageID != languageID) continue;
        auto row = std::make_shared<UserFriendDataModel>();
        row->userID = profile.userID.value_or("");
        row->userName = profile.firstName.value_or("");
        row->languageID = journey->languageID;
        row->difficulty = journey->difficultyLevel;
        row->wordScore = store.getJourneyKnownWordCount(journey->languageID);
        if (xpBoard) {
            // On the XP board three journeys give three rows with the same user id, each with its
            // own score.
            row->xpScore = journey->xpScore;
        } else {
            // Without a game record in the current journey there is no high score yet.
            auto game = store.getGameData(categoryID);
            row->xpScore = game ? game->highScore : 0;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void leaderboardRankRows(std::vector<std::shared_ptr<UserFriendDataModel>>& rows,
                         std::vector<std::shared_ptr<UserFriendDataModel>> ownRows) {
    // Must come first, since the filter and the sort below dereference every row.
    std::erase(rows, nullptr);
    // The server may list the learner among the friends; the own rows stand for them instead.
    std::erase_if(rows, [&](const auto& row) {
        return std::any_of(ownRows.begin(), ownRows.end(), [&](const auto& own) { return own->userID == row->userID; });
    });
    for (auto& own : ownRows) rows.push_back(std::move(own));
    // Own rows were appended last and the sort is stable, so a friend with 40 points stays above
    // the learner's own 40.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->xpScore > b->xpScore; });
}
