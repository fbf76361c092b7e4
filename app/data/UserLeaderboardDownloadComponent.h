#pragma once
// The app server's client of the social screens: leaderboards, friend requests, messages and the
// leaderboard opt-in. The learner is named by "username"; no "platform" field is sent. Each request
// hands its own reply to its own callback; the slots hold the most recent request of each kind.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/Request.h"

class UserLeaderboardDownloadComponent : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const std::string& replyText)>;
    using RequestPtr = engine::net::RequestPtr;

    RequestPtr webRequestUserFriends;
    RequestPtr webRequestAddFriends;
    RequestPtr webRequestGetMessage;
    RequestPtr webRequestMarkMessageRead;
    RequestPtr webRequestToggleEnable;

    std::string _getUserFriendsEndpoint;
    std::string _addFriendEndpoint;
    std::string _getMessagesEndpoint;
    std::string _markMessageReadEndpoint;
    std::string _toggleEnableEndpoint;

    void Awake() override;

    // `onSuccess` receives the `UserLeaderboardDataModel` reply.
    void getUserFriendsFromServer(bool getXP, const std::string& languageID, const std::string& categoryID,
                                  ReplyCallback onSuccess, Callback onFail);
    // With `parseResponse`, success needs a successful reply whose `hasChanged` is not empty.
    void updateFriends(bool accepting, const std::string& friendID, Callback onSuccess, Callback onFail,
                       bool parseResponse);
    // `onSuccess` receives the JSON array of `UserMessageDataModel`.
    void getMessages(ReplyCallback onSuccess, Callback onFail);
    void markMessageRead(const std::string& senderID, const std::string& messageID, Callback onSuccess,
                         Callback onFail);
    void enableLeaderboards(bool enable, Callback onSuccess, Callback onFail);

private:
    void _send(RequestPtr& slot, const std::string& address, engine::net::Form form, ReplyCallback onSuccess,
               Callback onFail);
};
