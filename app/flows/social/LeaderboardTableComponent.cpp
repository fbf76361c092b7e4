/*
 * Builds the rows of a leaderboard table and fills each with one learner's data. createItems
 * clears the old rows, filters and ranks the list, and _generateItem picks a template, copies it
 * into the content area and passes the data to the row's own component. Row pictures may arrive
 * later, so a row must cope with being destroyed before its picture comes.
 */
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/services/CacheManager.h"
#include "app/services/StringUtil.h"
#include "app/ui/FlagPicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

// A pale blue that marks the learner's own row.
const engine::Color kOwnRowTint{0.9490196f, 0.9843137f, 1, 1};

// Returns an empty string when the user data, the profile or the id is missing.
std::string learnerID() {
    const auto& data = UserDataManager::instance().userData();
    return data && data->userProfile ? data->userProfile->userID.value_or("") : "";
}

}  // namespace

// ---- LeaderboardUserComponent ----

void LeaderboardUserComponent::setData(int32_t userRank, const std::shared_ptr<UserFriendDataModel>& friendRow,
                                       bool showXp) {
    // Stored even when null; in that case the labels and picture keep what they showed before.
    _userData = friendRow;
    if (!friendRow) return;
    if (position) position->setText(std::to_string(userRank));
    if (userName) userName->setText(friendRow->userName);
    if (userScore) userScore->setText(StringUtil::toComma(friendRow->xpScore) + (showXp ? "xp" : ""));
    if (wordScore) wordScore->setText(StringUtil::toComma(friendRow->wordScore));

    // _clearPrevious may destroy this row while its picture is loading, so the callback tests the
    // reference first.
    engine::Ref<LeaderboardUserComponent> self(this);
    auto deliver = [self](std::shared_ptr<engine::Texture> texture) {
        if (self) self->_setImage(texture);
    };
    // Rows without an id would need the social network's picture, which this build has no client for.
    if (!friendRow->userID.empty()) {
        // The learner's own picture has a separate cache call that needs no step. Other pictures
        // are fetched in a step, which is started only on an active row; an inactive row keeps its
        // present picture.
        if (friendRow->userID == learnerID()) {
            CacheManager::instance().getUserImage(friendRow->userID, deliver);
        } else if (gameObject()->activeInHierarchy()) {
            startStep(CacheManager::instance().getDifferentUserImage(friendRow->userID, deliver));
        }
    }

    // Flags belong to the XP rows. An unknown language, or one with an empty target, passes a null
    // picture location instead of skipping the call.
    if (showXp && languageFlag) {
        LanguageDataManager& content = LanguageDataManager::instance();
        auto language = content.getLanguageByID(friendRow->languageID);
        const bool known = language && !language->targetLanguage.value_or("").empty();
        showFlagPicture(languageFlag.get(), known ? content.getLanguageSpriteLocation(language->targetLanguage) : nullptr);
    }

    // Runs after the picture request: a picture already delivered under another name is kept, and
    // one that arrives later replaces the workplace image.
    if (UserDataManager::instance().institutionIsAdultEducation() && userImage &&
        (!userImage->texture || userImage->texture->name == "DefaultSquareIcon")) {
        if (auto workplace = engine::Resources::load<engine::Texture>("Leaderboard/ProfileWorkplace")) {
            userImage->texture = workplace;
            userImage->color = engine::Color::white();
        }
    }
}

void LeaderboardUserComponent::_setImage(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture || !userImage) return;
    userImage->texture = texture;
    userImage->color = engine::Color::white();
}

// ---- LeaderboardTableComponent ----

void LeaderboardTableComponent::_clearPrevious() {
    if (!contentArea) return;
    for (engine::Transform* child : contentArea->transform()->children()) engine::destroy(child->gameObject());
}

void LeaderboardTableComponent::createItems(const std::vector<std::shared_ptr<UserFriendDataModel>>& friends,
                                            const std::optional<std::string>& selectedFilter, bool scaleUp,
                                            bool isJourneyGameLeaderboard) {
    _clearPrevious();
    int32_t rank = 1;
    for (const auto& row : friends) {
        if (!row) continue;
        // Filtered rows do not use up a rank. With the filter "es" and rows es, fr, es, the two
        // shown rows get ranks 1 and 2. The list is not sorted here, so its order decides the
        // ranks.
        if (selectedFilter && row->languageID != *selectedFilter) continue;
        _generateItem(rank, row, scaleUp, isJourneyGameLeaderboard);
        ++rank;
    }
}

void LeaderboardTableComponent::_generateItem(int32_t rank, const std::shared_ptr<UserFriendDataModel>& row,
                                              bool scaleUp, bool isJourneyGameLeaderboard) {
    if (!contentArea) return;
    std::string path = "Templates/Leaderboard/LeaderboardUserOption";
    bool showXp = true;
    bool tint = true;
    // The journey game table takes precedence over scaleUp. Both game layouts drop the "xp" suffix
    // and the flag, and the scaled one also leaves the learner's own row untinted.
    if (isJourneyGameLeaderboard) {
        path = "Templates/Leaderboard/GameLeaderboardUserOption";
        showXp = false;
    } else if (scaleUp) {
        path = "Templates/Leaderboard/LeaderboardGameUserOption";
        showXp = false;
        tint = false;
    }
    auto original = engine::Resources::load<engine::GameObject>(path);
    // A template that cannot be loaded leaves this row out, while createItems still moves on to
    // the next rank.
    if (!original) return;
    engine::GameObject* copy = engine::instantiate(original.get(), contentArea->transform(), false);
    if (scaleUp && !isJourneyGameLeaderboard) {
        // The layout element is reused if the template has one and added otherwise, so the scaled
        // row gets its height of 130 either way.
        auto* element = copy->getComponent<engine::LayoutElement>();
        if (!element) element = copy->addComponent<engine::LayoutElement>();
        element->minHeightValue = 130;
        element->flexibleHeightValue = 130;
    }
    if (auto* user = copy->getComponent<LeaderboardUserComponent>()) user->setData(rank, row, showXp);
    // The tint goes on the row's own image and, if the template has a "UserImage" child, on the
    // image found there, so both match.
    if (tint && row->userID == learnerID()) {
        if (auto* image = copy->getComponent<engine::Image>()) image->color = kOwnRowTint;
        if (engine::Transform* avatar = copy->transform()->find("UserImage")) {
            if (auto* image = avatar->gameObject()->getComponentInChildren<engine::Image>(true)) image->color = kOwnRowTint;
        }
    }
}
