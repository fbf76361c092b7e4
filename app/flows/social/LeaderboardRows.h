#pragma once
// The learner's own rows of a leaderboard and the ranking that every board applies.

#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ServerReplyDataModels.h"

// Own rows of a board: one per journey (XP) or the journey of `languageID` scored by the high score
// of `categoryID` in the current journey. Shared by the panel, the game header and the ranked lists.
std::vector<std::shared_ptr<UserFriendDataModel>> leaderboardOwnRows(bool xpBoard, const std::string& languageID,
                                                                    const std::string& categoryID);
// Appends the own rows and sorts stably by score, highest first.
void leaderboardRankRows(std::vector<std::shared_ptr<UserFriendDataModel>>& rows,
                         std::vector<std::shared_ptr<UserFriendDataModel>> ownRows);
