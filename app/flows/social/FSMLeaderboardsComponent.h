#pragma once
// The friends leaderboard panel: ranks the learner's own rows among the rows of the friends reply,
// with a language filter on the XP board, and carries the friend requests that arrive as messages,
// adding a friend by e-mail address or from the social network. A plain scene component despite
// its name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/ServerReplyDataModels.h"
#include "app/flows/social/DispatcherSubscription.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"
#include "engine/social/SocialNetworkClient.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine
class LeaderboardUserComponent;
class UserLeaderboardDownloadComponent;

// One row of the table: avatar, name, score, rank and the row language's flag.
class LeaderboardUserComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> userImage;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> userScore;
    engine::Ref<engine::Text> wordScore;
    engine::Ref<engine::Button> detailButton;
    engine::Ref<engine::Text> position;
    engine::Ref<engine::Image> languageFlag;

    void setData(int32_t userRank, const std::shared_ptr<UserFriendDataModel>& friendRow, bool showXp);
    const std::shared_ptr<UserFriendDataModel>& userData() const { return _userData; }

private:
    void _setImage(const std::shared_ptr<engine::Texture>& texture);
    std::shared_ptr<UserFriendDataModel> _userData;
};

class LeaderboardTableComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> contentArea;

    // `selectedFilter` of none takes every row; otherwise only rows of that language.
    void createItems(const std::vector<std::shared_ptr<UserFriendDataModel>>& friends,
                     const std::optional<std::string>& selectedFilter, bool scaleUp, bool isJourneyGameLeaderboard);

private:
    void _clearPrevious();
    void _generateItem(int32_t rank, const std::shared_ptr<UserFriendDataModel>& row, bool scaleUp,
                       bool isJourneyGameLeaderboard);
};

class FSMLeaderboardsComponent : public engine::Component {
public:
    enum class LeaderBoardTypes { XP = 0, HighScore = 1, GameHighScore = 2 };

    LeaderBoardTypes leaderboardType = LeaderBoardTypes::XP;
    engine::Ref<UserLeaderboardDownloadComponent> leaderboardDownloadComponent;

    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Text> loadingPanelText;
    engine::Ref<engine::GameObject> displayPanel;
    engine::Ref<engine::GameObject> languagePanel;
    engine::Ref<engine::GameObject> offlinePanel;
    engine::Ref<engine::Text> offlineHeaderText;
    engine::Ref<engine::Text> offlineBodyText;
    engine::Ref<engine::Text> selectedLanguageText;

    engine::Ref<engine::GameObject> addfriendsPanel;
    engine::Ref<PopUpDialogControllerInput> addFriendsPopUp;
    engine::Ref<engine::Text> addFriendsDescription;
    engine::Ref<engine::Text> addFriendsFBDescription;
    engine::Ref<engine::Text> addFriendsEmailHeader;
    engine::Ref<engine::Text> addFriendsEmailPlaceholder;
    engine::Ref<engine::Text> addFriendsFBHeader;
    engine::Ref<engine::Text> addFriendsAddLabel;
    engine::Ref<engine::GameObject> facebookFriendsPanel;
    engine::Ref<PopUpDialogControllerStandard> facebookFriendsPopUp;
    engine::Ref<PopUpDialogControllerStandard> addFriendsFailPopUp;
    engine::Ref<PopUpDialogControllerOption> messagesPopUpController;
    engine::Ref<engine::Button> addFriendsButton;
    engine::Ref<engine::Button> bottomAddFriendsButton;
    engine::Ref<engine::Button> addFacebookFriendsButton;
    engine::Ref<engine::GameObject> emailActivePanel;
    engine::Ref<engine::GameObject> facebookActivePanel;

    engine::Ref<LeaderboardTableComponent> leaderboardTableComponent;

    void Update() override;
    void OnDestroy() override;

    // Sets the panel up for a journey language and category and shows the loading panel.
    void init(const std::string& languageID, const std::string& categoryID);
    // Asks the friends client for the board: XP boards with empty ids, game boards for the panel's
    // language and category.
    void requestBoard();
    void initInteraction();
    void onLanguageToggle(bool next);
    void setSelectedLanguageText();
    void showAddFriendPanel(bool /*show*/) {}

    // Bound to the social-network tab's buttons.
    void onFBFriends();
    void onCloseFBFriends();

    void _onDownloadSuccess(const std::string& reply);
    void _onDownloadFail();

    const std::shared_ptr<UserLeaderboardDataModel>& leaderboardModel() const { return _leaderboardModel; }
    const std::vector<std::string>& learningJourneyLanguages() const { return _learningJourneyLanguages; }
    int32_t selectedLanguage() const { return _selectedLanguage; }
    const std::vector<std::shared_ptr<UserMessageDataModel>>& userMessages() const { return _userMessages; }
    const std::string& languageID() const { return _languageID; }
    const std::string& categoryID() const { return _categoryID; }

    // The board's rows of other users, as the friends list the server keeps.
    int32_t _getFriendCount() const;
    std::string _getFriendsAsString() const;
    // The friends text with `id` appended.
    std::string _friendsWith(const std::string& id) const;
    bool _isValidEmail(const std::string& email) const;

private:
    using OptionPress = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;
    using StandardPress = PopUpDialogEventButtonPressBase<PopUpStandardButtons>;

    void _setText();
    void _display();
    void _changeLanguage(bool next);

    void _getMessages();
    void _goToDisplay() { _display(); }
    void _showMessages(const std::string& reply);
    void _showNextMessage();
    void _onMessageAction(const OptionPress& eventData);
    void _onMessageActionCompleted();
    void _onMessageMarkedRead();
    void _restartLeaderboards();

    void _onShowAddFriends();
    void _onAddFriend(const OptionPress& eventData);
    void _onAddFriendAdded();
    void _onAddFriendSuccess();
    void _onAddFriendFail();
    void _friendFailPopUp(const StandardPress& eventData);
    void _onFBLogin(const engine::social::SocialNetworkResult& result);
    void _onFBFriendsReturn(const engine::social::SocialNetworkResult& result);
    void _onAddFacebookFriend(const UserFacebookFriendModel& friendData);

    TovikLibs::Generic::EventsDispatcher::Callback<OptionPress> _messageListener();
    TovikLibs::Generic::EventsDispatcher::Callback<OptionPress> _addFriendListener();
    TovikLibs::Generic::EventsDispatcher::Callback<StandardPress> _failListener();

    std::shared_ptr<UserLeaderboardDataModel> _leaderboardModel;
    std::vector<std::string> _learningJourneyLanguages;
    std::vector<std::shared_ptr<UserMessageDataModel>> _userMessages;
    std::vector<std::shared_ptr<UserFacebookFriendModel>> _userFacebookFriends;
    bool _messagesDownloaded = false;
    bool _hasMessages = false;
    bool _displayPopUpListenerAdded = false;
    bool _scaleUpChildren = false;
    int32_t _selectedLanguage = 0;
    std::string _languageID;
    std::string _categoryID;
    bool _boardDue = false;
    social::DispatcherSubscription<OptionPress> _messageSubscription;
    social::DispatcherSubscription<OptionPress> _addFriendSubscription;
    social::DispatcherSubscription<StandardPress> _failSubscription;
};
