/*
 * Fills the header of one category's leaderboard and turns the downloaded reply into a ranked
 * model. `setupLeaderboard` stores the language and category, draws the header and then starts the
 * panel in `view` with the same ids. `_onDataSuccess` uses those stored ids to build the learner's
 * own rows, so the setup has to run before a reply is handed over.
 */
#include "app/flows/social/LeaderboardGameComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/LeaderboardRows.h"
#include "app/flows/social/SocialText.h"
#include "app/services/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The spaces around a figure belong to the colour tags: left to right, each figure becomes "
// <color=...>figure</color> ", while right to left it follows its label with neither tags nor
// spaces.
std::string LeaderboardGameComponent::scoreLine(int32_t high, int32_t target, bool rightToLeft) {
    const std::string open = rightToLeft ? "" : " <color=#2FA4F0FF>";
    const std::string close = rightToLeft ? "" : "</color> ";
    return social::text("GZHighScore") + open + StringUtil::toComma(high) + close + social::text("GZTargetScore") + open +
           StringUtil::toComma(target) + close;
}

void LeaderboardGameComponent::setupLeaderboard(const std::string& languageID, const std::string& categoryID) {
    _languageID = languageID;
    _categoryID = categoryID;
    _renderGame();
    if (view) view->init(_languageID, _categoryID);
}

void LeaderboardGameComponent::_renderGame() {
    const UserDataManager& store = UserDataManager::instance();
    LanguageDataManager& content = LanguageDataManager::instance();
    // Without a game record or game data the figures are 0.
    auto game = store.getGameData(_categoryID);
    auto gameData = content.getCategoryGameData(_categoryID);
    const int32_t high = game ? game->highScore : 0;
    const int32_t target = gameData ? gameData->targetScore : 0;
    if (playButtonText) playButtonText->setText(social::text("GZPlayNow"));
    if (headerText) {
        auto category = content.getCategoryByID(_categoryID, store.selectedLessonIsCustom);
        headerText->setText(category ? category->categoryName : "");
    }
    if (addFriends) addFriends->setText(social::text("leaderboardAddFriendsLabel"));
    if (scoreText) {
        scoreText->setText(scoreLine(high, target, content.isSourceLanguageRTL(store.getProfileSourceLanguage())));
    }
    if (!gameIcon) return;
    // Reaching the target is enough: a high score of 1500 against a target of 1500 colours the
    // icon.
    if (high >= target) gameIcon->color = DataDefsManager::instance().colourDefs.appOrange.toColor();
    std::shared_ptr<engine::Sprite> icon;
    if (!_categoryID.empty()) {
        std::string upper = _categoryID;
        // Icon resources are looked up by the upper-case id, so "ab1" loads "AB1". The `unsigned
        // char` parameter matters because `std::toupper` is undefined for negative values other
        // than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        icon = engine::Resources::load<engine::Sprite>("ContentIcons/Categories/" + upper);
    }
    // Covers both an empty category id and a category without an icon of its own.
    if (!icon) icon = engine::Resources::load<engine::Sprite>("ContentIcons/Categories/DEFAULT_ICON");
    // The sprite goes to the first child, while the colour above goes to `gameIcon` itself.
    if (gameIcon->transform()->childCount() > 0) {
        if (auto* image = gameIcon->transform()->getChild(0)->gameObject()->getComponent<engine::Image>()) {
            if (icon) image->sprite = icon;
        }
    }
}

void LeaderboardGameComponent::_onDataSuccess(const std::string& reply) {
    auto read = engine::json::fromJson<UserLeaderboardDataModel>(reply);
    // An unreadable reply keeps the previous model and doesn't touch the panel.
    if (!read.ok()) return;
    model = std::make_shared<UserLeaderboardDataModel>(std::move(*read));
    leaderboardRankRows(model->friends,
                        leaderboardOwnRows(leaderboardType == LeaderBoardTypes::XP, _languageID, _categoryID));
    // Comes last, so that the model is already ranked when the panel's interaction starts.
    if (auto* panel = gameObject()->getComponent<FSMLeaderboardsComponent>()) panel->initInteraction();
}
