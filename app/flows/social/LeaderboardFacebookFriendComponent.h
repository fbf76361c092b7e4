#pragma once
// One row of the social-network friends list: the friend's name, an Add button, and the network's
// picture of them when the network has one (the default picture stays otherwise).

#include <functional>
#include <memory>

#include "app/data/models/ServerReplyDataModels.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class LeaderboardFacebookFriendComponent : public engine::Component {
public:
    using AddCallback = std::function<void(const std::shared_ptr<UserFacebookFriendModel>& friendData)>;

    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> addLabel;
    engine::Ref<engine::Image> defaultImage;
    engine::Ref<engine::RawImage> facebookImage;
    engine::Ref<engine::Button> addButton;

    void setData(const std::shared_ptr<UserFacebookFriendModel>& friendData, AddCallback callback);
    const std::shared_ptr<UserFacebookFriendModel>& userFriend() const { return _userFriend; }

private:
    engine::Step _loadImage();

    std::shared_ptr<UserFacebookFriendModel> _userFriend;
};
