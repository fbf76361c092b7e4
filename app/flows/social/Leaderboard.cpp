/*
 * Downloads the friends' scores, merges in the learner's own rows and fills the list's own
 * transform with ranked rows, or with an offline message once the retries run out. `Start`, a
 * refresh and a retry all go through `_send`, which sets `_downloading` until one of the two
 * result handlers clears it. The derived classes supply only the request, the own rows and the
 * template path, and read the store's selections afresh at each call.
 */
#include "app/flows/social/Leaderboard.h"

#include "app/data/UserDataManager.h"
#include "app/data/UserLeaderboardDownloadComponent.h"
#include "app/flows/social/LeaderboardRows.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/services/StringUtil.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Each missing part is skipped, and a null `picture` leaves the icon's sprite as it is, which is
// what the ranked lists rely on when they pass nullptr.
void LeaderboardEntry::Setup(int32_t rankValue, const std::string& name, int32_t scoreValue,
                             const std::shared_ptr<engine::Texture>& picture) {
    if (rank) rank->setText(std::to_string(rankValue));
    if (username) username->setText(name);
    if (score) score->setText(StringUtil::toComma(scoreValue));
    if (picture && icon) icon->sprite = engine::Sprite::create(picture);
}

void RankedFriendList::Start() { UpdateLeaderboard(); }

void RankedFriendList::UpdateLeaderboard() {
    if (_downloading) return;
    _send();
}

void RankedFriendList::_send() {
    if (!leaderboardDownloader) return;
    // Set only after the downloader test, since without a downloader no handler would ever clear
    // the flag and later refreshes would be ignored.
    _downloading = true;
    const Request request = _request();
    // The callbacks test this reference again, because the list may be gone by the time the reply
    // arrives.
    engine::Ref<RankedFriendList> self(this);
    leaderboardDownloader->getUserFriendsFromServer(
        request.getXP, request.languageID, request.categoryID,
        [self](const std::string& reply) {
            if (!self) return;
            self->_reply = reply;
            self->SuccessfulDownload();
        },
        [self] {
            if (self) self->UnsuccessfulDownload();
        });
}

void RankedFriendList::SuccessfulDownload() {
    _downloading = false;
    _failures = 0;
    // Old rows and the offline label go before the reply is parsed, so an unreadable reply leaves
    // the list empty.
    for (engine::Transform* child : transform()->children()) engine::destroy(child->gameObject());
    auto read = engine::json::fromJson<UserLeaderboardDataModel>(_reply);
    if (!read.ok()) return;
    std::vector<std::shared_ptr<UserFriendDataModel>> rows = read->friends;
    leaderboardRankRows(rows, _ownRows());
    auto rowTemplate = engine::Resources::load<engine::GameObject>(_rowTemplate());
    if (!rowTemplate) return;
    // The rank is the position in the sorted list, so ties don't share one: scores 50, 50 and 30
    // get ranks 1, 2 and 3.
    int32_t rank = 1;
    for (const auto& row : rows) {
        engine::GameObject* copy = engine::instantiate(rowTemplate.get(), transform(), false);
        if (auto* entry = copy->getComponent<LeaderboardEntry>()) entry->Setup(rank, row->userName, row->xpScore, nullptr);
        ++rank;
    }
}

void RankedFriendList::UnsuccessfulDownload() {
    _downloading = false;
    // The count rises before the test, so with a limit of 3 the first three failures in a row each
    // schedule a retry and the fourth shows the offline message.
    if (++_failures > social::downloadRetries) {
        _showOffline();
        return;
    }
    // The retry reads the selections again; a refresh asked for meanwhile has already sent it.
    invoke("retry", social::downloadRetrySeconds, [this] {
        if (!_downloading) _send();
    });
}

void RankedFriendList::_showOffline() {
    for (engine::Transform* child : transform()->children()) engine::destroy(child->gameObject());
    Style::makeLabel("Offline", transform(), social::text("leaderboardOfflineBody"), Style::captionSize,
                     social::bodyColour(), true);
}

RankedFriendList::Request Leaderboard::_request() const {
    const UserDataManager& store = UserDataManager::instance();
    // An unset journey language or category is sent as an empty string.
    return {false, store.journeyLanguageID().value_or(""), store.selectedCategoryID.value_or("")};
}

std::vector<std::shared_ptr<UserFriendDataModel>> Leaderboard::_ownRows() const {
    const UserDataManager& store = UserDataManager::instance();
    return leaderboardOwnRows(false, store.journeyLanguageID().value_or(""), store.selectedCategoryID.value_or(""));
}

RankedFriendList::Request XPLeaderboard::_request() const { return {true, "", ""}; }

std::vector<std::shared_ptr<UserFriendDataModel>> XPLeaderboard::_ownRows() const {
    return leaderboardOwnRows(true, "", "");
}
