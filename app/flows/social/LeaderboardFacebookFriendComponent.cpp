/*
 * Fills one friend row and then fetches the friend's picture in the background. `setData` stores
 * the record first, since both the Add button's listener and `_loadImage` read it from
 * `_userFriend`. The two image objects are swapped only after a picture has been decoded.
 */
#include "app/flows/social/LeaderboardFacebookFriendComponent.h"

#include "app/flows/social/SocialText.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/social/SocialNetworkClient.h"

void LeaderboardFacebookFriendComponent::setData(const std::shared_ptr<UserFacebookFriendModel>& friendData,
                                                 AddCallback callback) {
    _userFriend = friendData;
    if (userName) userName->setText(friendData ? friendData->userName.value_or("") : "");
    if (addLabel) addLabel->setText(social::text("leaderboardAddFriendsAddLabel"));
    if (addButton) {
        engine::Ref<LeaderboardFacebookFriendComponent> self(this);
        addButton->onClick.addListener(this, "setData", [self, callback] {
            // The record is read at the moment of the click, so the callback gets the row's
            // current friend, including a picture loaded since.
            if (self && callback) callback(self->_userFriend);
        });
    }
    startStep(_loadImage());
}

engine::Step LeaderboardFacebookFriendComponent::_loadImage() {
    co_await engine::endOfFrame();
    // Without a friend or a user id there is nothing to ask the network for, and the row keeps its
    // default picture.
    if (!_userFriend || !_userFriend->userID) co_return;
    engine::Ref<LeaderboardFacebookFriendComponent> self(this);
    engine::social::SocialNetworkClient::current()->graphQuery(
        *_userFriend->userID + "/picture?type=large", "GET", [self](const engine::social::SocialNetworkResult& result) {
            if (!self || result.error) return;
            auto picture = engine::Texture::decode(result.rawResult);
            if (!picture) return;
            // The picture is also stored in the shared record, so other holders of that record can
            // use it.
            if (self->_userFriend) self->_userFriend->userImage = picture;
            if (self->defaultImage) self->defaultImage->gameObject()->setActive(false);
            if (self->facebookImage) {
                self->facebookImage->gameObject()->setActive(true);
                self->facebookImage->texture = picture;
            }
        });
}
