/*
 * Loads a friends board, settles waiting friend requests one by one, and then draws the table. The
 * path runs from init through Update and requestBoard to _onDownloadSuccess, which fetches the
 * messages; _display follows only when the message queue is empty. Accepting a request or adding a
 * friend sends the server a whole new friends list built from the loaded board, and the board is
 * then loaded again through init. The flags _messagesDownloaded and _hasMessages steer the message
 * loop, and the three subscriptions tie dialog presses to the current step.
 */
#include "app/flows/social/FSMLeaderboardsComponent.h"

#include <algorithm>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserLeaderboardDownloadComponent.h"
#include "app/flows/social/LeaderboardFacebookFriendComponent.h"
#include "app/flows/social/LeaderboardRows.h"
#include "app/flows/social/SocialText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/core/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Gives an empty id while no profile is loaded. Callers compare row ids with it to leave the
// learner's own rows out of the friends list.
std::string learnerID() {
    const auto& data = UserDataManager::instance().userData();
    return data && data->userProfile ? data->userProfile->userID.value_or("") : "";
}

// This helper and the three after it accept unset scene references, so one component can serve
// panels that lack some of the widgets.
void setLabel(const engine::Ref<engine::Text>& label, const std::string& id) {
    if (label) label->setText(social::text(id));
}

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

template <class Dialog>
void showDialog(const engine::Ref<Dialog>& dialog, bool visible) {
    if (dialog) dialog->gameObject()->setActive(visible);
}

void setInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

void FSMLeaderboardsComponent::OnDestroy() {
    // The dialogs' dispatchers belong to other objects, so the listeners that point at this
    // component are taken off before it goes away.
    _messageSubscription.detach();
    _addFriendSubscription.detach();
    _failSubscription.detach();
}

EventsDispatcher::Callback<FSMLeaderboardsComponent::OptionPress> FSMLeaderboardsComponent::_messageListener() {
    return {this, &FSMLeaderboardsComponent::_onMessageAction, "_onMessageAction"};
}

EventsDispatcher::Callback<FSMLeaderboardsComponent::OptionPress> FSMLeaderboardsComponent::_addFriendListener() {
    return {this, &FSMLeaderboardsComponent::_onAddFriend, "_onAddFriend"};
}

EventsDispatcher::Callback<FSMLeaderboardsComponent::StandardPress> FSMLeaderboardsComponent::_failListener() {
    return {this, &FSMLeaderboardsComponent::_friendFailPopUp, "_friendFailPopUp"};
}

// ---- loading and drawing ----

void FSMLeaderboardsComponent::init(const std::string& languageID, const std::string& categoryID) {
    _languageID = languageID;
    _categoryID = categoryID;
    // Index 0 is reserved for the unfiltered view. Its text is a placeholder in the list, neither
    // used as a filter nor shown: _changeLanguage and setSelectedLanguageText both treat 0 as a
    // special case.
    _learningJourneyLanguages = {"All Languages"};
    if (const auto& languages = LanguageDataManager::instance().languagesData(); languages && languages->languages) {
        for (const auto& language : *languages->languages) {
            if (language && language->learningJourney) _learningJourneyLanguages.push_back(language->languageID.value_or(""));
        }
    }
    // The message state starts afresh on every init, since a restart comes through here too: the
    // next messages reply must be parsed again, and _hasMessages must be false for the loop to end
    // in _display.
    _userMessages.clear();
    _userFacebookFriends.clear();
    _messagesDownloaded = false;
    _hasMessages = false;
    _scaleUpChildren = false;
    show(loadingPanel, true);
    show(displayPanel, false);
    _setText();
    // The board is asked for on the next frame, so that every caller of `init` gets one.
    _boardDue = true;
}

void FSMLeaderboardsComponent::Update() {
    if (!_boardDue) return;
    // Cleared before the request goes out, so several init calls within one frame lead to a single
    // request.
    _boardDue = false;
    requestBoard();
}

void FSMLeaderboardsComponent::requestBoard() {
    if (!leaderboardDownloadComponent) return;
    const bool xp = leaderboardType == LeaderBoardTypes::XP;
    // The reply can arrive much later, so the callbacks hold an engine reference and test it
    // before touching the panel. The other requests in this class follow the same pattern.
    engine::Ref<FSMLeaderboardsComponent> self(this);
    leaderboardDownloadComponent->getUserFriendsFromServer(
        xp, xp ? "" : _languageID, xp ? "" : _categoryID,
        [self](const std::string& reply) {
            if (self) self->_onDownloadSuccess(reply);
        },
        [self] {
            if (self) self->_onDownloadFail();
        });
}

void FSMLeaderboardsComponent::_setText() {
    setLabel(loadingPanelText, "leaderboardLoadingDescription");
    setLabel(offlineHeaderText, "leaderboardOfflineHeader");
    setLabel(offlineBodyText, "leaderboardOfflineBody");
    setLabel(addFriendsDescription, "leaderboardAddFriendsDescription");
    setLabel(addFriendsFBDescription, "leaderboardAddFriendsFBDescription");
    setLabel(addFriendsEmailHeader, "leaderboardAddFriendsEmailHeader");
    setLabel(addFriendsFBHeader, "leaderboardAddFriendsFBHeader");
    setLabel(addFriendsAddLabel, "leaderboardAddFriendsAddLabel");
    setLabel(addFriendsEmailPlaceholder, "leaderboardAddFriendsEmailPlaceholder");
}

void FSMLeaderboardsComponent::_onDownloadSuccess(const std::string& reply) {
    auto read = engine::json::fromJson<UserLeaderboardDataModel>(reply);
    // An unreadable reply is handled like a failed download: the learner gets the offline panel,
    // and an earlier model stays in place.
    if (!read.ok()) {
        engine::Debug::logWarning("Leaderboard reply could not be read: " + read.error().message);
        _onDownloadFail();
        return;
    }
    _leaderboardModel = std::make_shared<UserLeaderboardDataModel>(std::move(*read));
    const bool xp = leaderboardType == LeaderBoardTypes::XP;
    // The learner's own rows are worked into the model here, before anything is drawn. This is why
    // the friend count and friends text below have to skip the learner's id.
    leaderboardRankRows(_leaderboardModel->friends, leaderboardOwnRows(xp, _languageID, _categoryID));
    // Drawing is left to the message path: _getMessages ends in _display directly when there is no
    // client or the request fails, and otherwise once the queue has been worked through.
    _getMessages();
    show(loadingPanel, false);
}

void FSMLeaderboardsComponent::_onDownloadFail() {
    show(offlinePanel, true);
    setLabel(offlineHeaderText, "leaderboardOfflineHeader");
    setLabel(offlineBodyText, "leaderboardOfflineBody");
    if (leaderboardType == LeaderBoardTypes::HighScore && offlinePanel) {
        for (auto* label : offlinePanel->getComponentsInChildren<engine::Text>(true)) {
            // Both sizes are set, because with best-fit text the maximum governs the result rather
            // than the plain font size.
            label->fontSize = 28;
            label->resizeTextMaxSize = 28;
        }
    }
    show(loadingPanel, false);
}

void FSMLeaderboardsComponent::initInteraction() {
    if (addFriendsButton) {
        engine::Ref<FSMLeaderboardsComponent> self(this);
        addFriendsButton->onClick.addListener(this, "_onShowAddFriends", [self] {
            if (self) self->_onShowAddFriends();
        });
        // Students do not get the button for adding friends.
        if (UserDataManager::instance().userIsStudent()) addFriendsButton->gameObject()->setActive(false);
    }
}

void FSMLeaderboardsComponent::_display() {
    show(displayPanel, true);
    // Lets the next press of the add-friends button attach the dialog listener again after a
    // reload.
    _displayPopUpListenerAdded = false;
    _selectedLanguage = 0;
    setSelectedLanguageText();
    if (addFriendsButton) {
        engine::Ref<FSMLeaderboardsComponent> self(this);
        addFriendsButton->onClick.addListener(this, "_onShowAddFriends", [self] {
            if (self) self->_onShowAddFriends();
        });
    }
    if (leaderboardType == LeaderBoardTypes::HighScore) {
        show(languagePanel, false);
        if (displayPanel) {
            if (engine::Transform* left = displayPanel->transform()->find("LeftPanel")) {
                if (auto* rect = left->gameObject()->rectTransform()) {
                    // Anchors of 0 and 1 stretch the left part over the full height of its parent,
                    // filling the room left by the hidden language panel.
                    rect->anchorMin.y = 0;
                    rect->anchorMax.y = 1;
                }
            }
        }
        // Kept as a member because a later language switch redraws the table with the same
        // scaling.
        _scaleUpChildren = true;
        if (bottomAddFriendsButton) bottomAddFriendsButton->gameObject()->setActive(false);
    }
    if (leaderboardTableComponent && _leaderboardModel) {
        leaderboardTableComponent->createItems(_leaderboardModel->friends, std::nullopt, _scaleUpChildren,
                                               leaderboardType == LeaderBoardTypes::GameHighScore);
    }
}

void FSMLeaderboardsComponent::onLanguageToggle(bool next) { _changeLanguage(next); }

void FSMLeaderboardsComponent::_changeLanguage(bool next) {
    const int32_t count = static_cast<int32_t>(_learningJourneyLanguages.size());
    if (count == 0) return;
    // Steps one place and wraps at both ends. With three entries, next from 2 gives 3 and becomes
    // 0, while previous from 0 gives -1 and becomes 2.
    int32_t index = _selectedLanguage + (next ? 1 : -1);
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    _selectedLanguage = index;
    // Index 0 leaves the filter unset, which keeps every row; any other index filters by the
    // language id stored at that place. The table is redrawn from the loaded model without a new
    // request.
    std::optional<std::string> filter;
    if (index > 0) filter = _learningJourneyLanguages[static_cast<size_t>(index)];
    if (leaderboardTableComponent && _leaderboardModel) {
        leaderboardTableComponent->createItems(_leaderboardModel->friends, filter, _scaleUpChildren, false);
    }
    setSelectedLanguageText();
}

void FSMLeaderboardsComponent::setSelectedLanguageText() {
    if (!selectedLanguageText) return;
    // Index 0 shows the translated text for all languages. An index beyond the list gets the same
    // text, which also guards the lookup below.
    if (_selectedLanguage <= 0 || _selectedLanguage >= static_cast<int32_t>(_learningJourneyLanguages.size())) {
        selectedLanguageText->setText(social::text("leaderboardAllLanguages"));
        return;
    }
    selectedLanguageText->setText(LanguageDataManager::instance().getLanguagePresentationName(
        _learningJourneyLanguages[static_cast<size_t>(_selectedLanguage)]));
}

// ---- friend list text ----

int32_t FSMLeaderboardsComponent::_getFriendCount() const {
    // Without a loaded board the count is 0, so _friendsWith returns the new id alone.
    if (!_leaderboardModel) return 0;
    const std::string own = learnerID();
    int32_t count = 0;
    for (const auto& row : _leaderboardModel->friends) {
        if (row && row->userID != own) ++count;
    }
    return count;
}

namespace {

// One entry of the comma list the server reads: no separator, space or control character in it.
bool isListEntry(const std::string& id) {
    // Taking each byte as unsigned keeps the bytes of non-ASCII characters above 0x7F, so they
    // pass instead of counting as negative and falling under the space test.
    return !id.empty() && std::none_of(id.begin(), id.end(), [](unsigned char c) {
        return c == ',' || c <= ' ' || c == 0x7F;
    });
}

}  // namespace

std::string FSMLeaderboardsComponent::_getFriendsAsString() const {
    std::string joined;
    if (!_leaderboardModel) return joined;
    const std::string own = learnerID();
    for (const auto& row : _leaderboardModel->friends) {
        // Skips empty rows, the learner's own rows and ids that would break the list. Rows for
        // "ann", the learner and "bob" give "ann,bob".
        if (!row || row->userID == own || !isListEntry(row->userID)) continue;
        if (!joined.empty()) joined += ",";
        joined += row->userID;
    }
    return joined;
}

std::string FSMLeaderboardsComponent::_friendsWith(const std::string& id) const {
    // The server receives the complete list, not just the addition: with "ann,bob" on the board,
    // adding "cy" sends "ann,bob,cy".
    return _getFriendCount() == 0 ? id : _getFriendsAsString() + "," + id;
}

// A single address: one "@" with text on both sides and a dot inside the domain, nothing that would
// split it into several entries of the friends list.
bool FSMLeaderboardsComponent::_isValidEmail(const std::string& email) const {
    // The first test rules out commas, spaces and control characters, so one input cannot add two
    // friends. The learner's own id is refused as well.
    if (!isListEntry(email) || email == learnerID()) return false;
    const size_t at = email.find('@');
    // Refuses a missing "@", one at the very start, and a second one.
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = email.substr(at + 1);
    const size_t dot = domain.find('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < domain.size();
}

// ---- friend requests ----

void FSMLeaderboardsComponent::_getMessages() {
    if (!leaderboardDownloadComponent) {
        _goToDisplay();
        return;
    }
    engine::Ref<FSMLeaderboardsComponent> self(this);
    leaderboardDownloadComponent->getMessages(
        [self](const std::string& reply) {
            if (self) self->_showMessages(reply);
        },
        [self] {
            // Messages are optional: if they cannot be fetched, the board is still drawn.
            if (self) self->_goToDisplay();
        });
}

void FSMLeaderboardsComponent::_showMessages(const std::string& reply) {
    // Only the first call after init parses its text. Later calls come from _onMessageMarkedRead
    // with an empty string and just move on to the next queued message.
    if (!_messagesDownloaded) {
        _messagesDownloaded = true;
        auto read = engine::json::fromJson<std::vector<std::shared_ptr<UserMessageDataModel>>>(reply);
        if (read.ok()) {
            _userMessages = std::move(*read);
            // Null entries are dropped once here, so the later steps can use the front message
            // without testing it.
            std::erase(_userMessages, nullptr);
        } else {
            engine::Debug::logWarning("Messages reply could not be read: " + read.error().message);
        }
    }
    _showNextMessage();
}

void FSMLeaderboardsComponent::_showNextMessage() {
    if (_userMessages.empty()) {
        // A changed friend list is loaded again rather than drawn from the old reply.
        if (_hasMessages) {
            // The restart goes through init, which clears _hasMessages, so the following round
            // reaches _display if its reply brings no further messages.
            _restartLeaderboards();
        } else {
            _display();
        }
        return;
    }
    if (!messagesPopUpController) {
        // A panel without a dialog cannot answer requests; they stay unread for a panel that can.
        _userMessages.clear();
        _display();
        return;
    }
    // From here on the queue ends in a reload instead of a plain draw, whether the learner accepts
    // or declines.
    _hasMessages = true;
    // The previous answer switched both buttons off, so they are switched on again for each
    // message.
    setInteractable(messagesPopUpController->uiOKButton, true);
    setInteractable(messagesPopUpController->uiCancelButton, true);
    messagesPopUpController->setText(std::nullopt, _userMessages.front()->message);
    showDialog(messagesPopUpController, true);
    // The dialog is reused for every message; attach drops any earlier listener first, so one
    // press answers one message.
    _messageSubscription.attach(messagesPopUpController->eventsDispatcher(), _messageListener());
}

void FSMLeaderboardsComponent::_onMessageAction(const OptionPress& eventData) {
    if (messagesPopUpController) {
        // Both buttons stay off while the requests run, so the same message cannot be answered
        // twice.
        setInteractable(messagesPopUpController->uiOKButton, false);
        setInteractable(messagesPopUpController->uiCancelButton, false);
    }
    // A declined request skips the friends update but is still marked as read.
    if (eventData.buttonID != PopUpOptionButtons::OK || !leaderboardDownloadComponent || _userMessages.empty()) {
        _onMessageActionCompleted();
        return;
    }
    engine::Ref<FSMLeaderboardsComponent> self(this);
    // Serves as both the success and the failure callback, so a failed update does not stop the
    // queue: the message is marked as read and the next one follows.
    auto next = [self] {
        if (self) self->_onMessageActionCompleted();
    };
    leaderboardDownloadComponent->updateFriends(true, _friendsWith(_userMessages.front()->senderID), next, next, false);
}

void FSMLeaderboardsComponent::_onMessageActionCompleted() {
    if (!leaderboardDownloadComponent || _userMessages.empty()) {
        // With no client or no message left, there is nothing to report, so the loop moves
        // straight on.
        _onMessageMarkedRead();
        return;
    }
    engine::Ref<FSMLeaderboardsComponent> self(this);
    // Here too both outcomes continue, so a failed mark still takes the message out of the local
    // queue.
    auto next = [self] {
        if (self) self->_onMessageMarkedRead();
    };
    const auto& message = *_userMessages.front();
    leaderboardDownloadComponent->markMessageRead(message.senderID, message.messageID, next, next);
}

void FSMLeaderboardsComponent::_onMessageMarkedRead() {
    _messageSubscription.detach();
    showDialog(messagesPopUpController, false);
    // The front message is removed only now, because the steps before it read its sender and
    // message ids from the queue.
    if (!_userMessages.empty()) _userMessages.erase(_userMessages.begin());
    _showMessages("");
}

void FSMLeaderboardsComponent::_restartLeaderboards() { init("", ""); }

// ---- adding friends ----

void FSMLeaderboardsComponent::_onShowAddFriends() {
    // Attaches the dialog listener at most once per drawn board; _display clears the flag.
    if (_displayPopUpListenerAdded || !addFriendsPopUp) return;
    _displayPopUpListenerAdded = true;
    _addFriendSubscription.attach(addFriendsPopUp->eventsDispatcher(), _addFriendListener());
}

void FSMLeaderboardsComponent::_onAddFriend(const OptionPress& eventData) {
    // Other buttons need no work here, and the subscription stays attached for a later OK.
    if (eventData.buttonID == PopUpOptionButtons::OK) _onAddFriendAdded();
}

void FSMLeaderboardsComponent::_onAddFriendAdded() {
    if (!addFriendsPopUp) return;
    const std::string email = addFriendsPopUp->inputField ? addFriendsPopUp->inputField->text() : "";
    if (!_isValidEmail(email)) {
        // The dialog stays open with the field marked as invalid, so the learner can correct the
        // address.
        addFriendsPopUp->validateField(false);
        return;
    }
    addFriendsPopUp->validateField(true);
    // The dialog closes before the request is sent; a failure is reported in a dialog of its own.
    addFriendsPopUp->gameObject()->setActive(false);
    if (!leaderboardDownloadComponent) return;
    engine::Ref<FSMLeaderboardsComponent> self(this);
    leaderboardDownloadComponent->updateFriends(
        false, _friendsWith(email),
        [self] {
            if (self) self->_onAddFriendSuccess();
        },
        [self] {
            if (self) self->_onAddFriendFail();
        },
        true);
}

void FSMLeaderboardsComponent::_onAddFriendSuccess() { _restartLeaderboards(); }

void FSMLeaderboardsComponent::_onAddFriendFail() {
    if (!addFriendsFailPopUp) return;
    addFriendsFailPopUp->setText(social::text("leaderboardAddFailHeader"), social::text("leaderboardAddFailBody"));
    showDialog(addFriendsFailPopUp, true);
    // The listener lasts for one showing of the failure dialog: _friendFailPopUp detaches it and
    // hides the dialog on any button.
    _failSubscription.attach(addFriendsFailPopUp->eventsDispatcher(), _failListener());
}

void FSMLeaderboardsComponent::_friendFailPopUp(const StandardPress&) {
    _failSubscription.detach();
    showDialog(addFriendsFailPopUp, false);
}

// ---- social-network friends ----

void FSMLeaderboardsComponent::onFBFriends() {
    show(emailActivePanel, false);
    show(facebookActivePanel, true);
    // The list and its rows are emptied before each query, because the reply handler appends and
    // would otherwise show people twice.
    _userFacebookFriends.clear();
    if (facebookFriendsPopUp) {
        if (engine::Transform* area = facebookFriendsPopUp->transform()->find("Content/ContentArea")) {
            for (engine::Transform* child : area->children()) engine::destroy(child->gameObject());
        }
    }
    auto network = engine::social::SocialNetworkClient::current();
    engine::Ref<FSMLeaderboardsComponent> self(this);
    // A fresh query needs a sign-in: the first time in this run, the learner signs in again.
    if (network->isInitialized() && !network->accessToken().empty()) {
        network->graphQuery("me/friends", "GET", [self](const engine::social::SocialNetworkResult& result) {
            if (self) self->_onFBFriendsReturn(result);
        });
        return;
    }
    // Without a token the sign-in runs first. On success _onFBLogin calls onFBFriends again, which
    // then finds the token and sends the query.
    network->init([self, network] {
        network->logInWithReadPermissions({"public_profile", "email", "user_friends"},
                                          [self](const engine::social::SocialNetworkResult& result) {
                                              if (self) self->_onFBLogin(result);
                                          });
    });
}

void FSMLeaderboardsComponent::_onFBLogin(const engine::social::SocialNetworkResult& result) {
    if (!result.error) onFBFriends();
}

void FSMLeaderboardsComponent::_onFBFriendsReturn(const engine::social::SocialNetworkResult& result) {
    // A failed query or an unreadable reply ends quietly, leaving the friends panel closed.
    if (result.error) return;
    const auto reply = engine::json::fromJson<FacebookFriendsReply>(result.rawResult);
    if (!reply.ok()) return;
    for (const auto& entry : reply.value().data) {
        auto person = std::make_shared<UserFacebookFriendModel>();
        person->userID = entry.id;
        person->userName = entry.name;
        _userFacebookFriends.push_back(person);
    }
    show(facebookFriendsPanel, true);
    engine::Transform* area =
        facebookFriendsPopUp ? facebookFriendsPopUp->transform()->find("Content/ContentArea") : nullptr;
    // The people are already stored at this point; without a content area or a row template, only
    // the drawing is skipped.
    if (!area) return;
    const auto rowTemplate = engine::Resources::load<engine::GameObject>("Templates/Leaderboard/LeaderboardFacebookUserOption");
    if (!rowTemplate) return;
    for (const auto& person : _userFacebookFriends) {
        // People who already have a row on the board are left out, so the list offers only those
        // who can still be added.
        const bool onBoard = _leaderboardModel && std::any_of(_leaderboardModel->friends.begin(),
                                                              _leaderboardModel->friends.end(), [&](const auto& row) {
                                                                  return row && row->userID == person->userID.value_or("");
                                                              });
        if (onBoard) continue;
        engine::GameObject* copy = engine::instantiate(rowTemplate.get(), area, false);
        if (leaderboardType == LeaderBoardTypes::HighScore) {
            auto* element = copy->getComponent<engine::LayoutElement>();
            // The template may come without a layout element, so one is added before the row
            // height is set.
            if (!element) element = copy->addComponent<engine::LayoutElement>();
            element->minHeightValue = 130;
            element->flexibleHeightValue = 130;
        }
        engine::Ref<FSMLeaderboardsComponent> self(this);
        // The row hands back the person it was given, and _onAddFacebookFriend turns the choice
        // into a friends update.
        copy->getComponent<LeaderboardFacebookFriendComponent>()->setData(
            person, [self](const std::shared_ptr<UserFacebookFriendModel>& chosen) {
                if (self && chosen) self->_onAddFacebookFriend(*chosen);
            });
    }
}

void FSMLeaderboardsComponent::_onAddFacebookFriend(const UserFacebookFriendModel& friendData) {
    // A person without an id cannot be added to the list, so the choice is ignored and the panel
    // stays open.
    if (!leaderboardDownloadComponent || !friendData.userID) return;
    // As after OK on an address: the dialog closes and the learner watches the board load again, or
    // reads why not.
    onCloseFBFriends();
    if (addFriendsPopUp) addFriendsPopUp->gameObject()->setActive(false);
    engine::Ref<FSMLeaderboardsComponent> self(this);
    leaderboardDownloadComponent->updateFriends(
        false, _friendsWith(*friendData.userID),
        [self] {
            if (self) self->_restartLeaderboards();
        },
        [self] {
            if (self) self->_onAddFriendFail();
        },
        true);
}

void FSMLeaderboardsComponent::onCloseFBFriends() {
    // Brings back the e-mail tab, which onFBFriends had hidden.
    show(emailActivePanel, true);
    show(facebookActivePanel, false);
    show(facebookFriendsPanel, false);
}
