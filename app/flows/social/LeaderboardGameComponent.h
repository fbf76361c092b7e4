#pragma once
// A header for a friends leaderboard panel on the same object: one category's name, the learner's
// high score against the category's target score, and the play button's label.

#include <memory>
#include <string>

#include "app/data/models/ServerReplyDataModels.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class FSMLeaderboardsComponent;

class LeaderboardGameComponent : public engine::Component {
public:
    enum class LeaderBoardTypes { XP = 0, HighScore = 1 };

    LeaderBoardTypes leaderboardType = LeaderBoardTypes::HighScore;
    engine::Ref<FSMLeaderboardsComponent> view;
    std::shared_ptr<UserLeaderboardDataModel> model;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> addFriends;
    // Its first child shows the category icon.
    engine::Ref<engine::Image> gameIcon;

    void setupLeaderboard(const std::string& languageID, const std::string& categoryID);
    void _onDataSuccess(const std::string& reply);
    void _renderLeaderboard() {}
    void _onDataFail() {}

    // The score line: "High Score: " and "Target Score: " with their figures, coloured for a
    // left-to-right source language.
    static std::string scoreLine(int32_t high, int32_t target, bool rightToLeft);

private:
    void _renderGame();

    std::string _languageID;
    std::string _categoryID;
};
