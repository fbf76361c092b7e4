/*
 * Shows one friend in the dialog and reports a press on Remove through a dispatcher that lives as
 * long as the component. `showDetail` stores the row that the next `onRemoveFriend` sends, so it
 * must come first; otherwise the event carries a null row.
 */
#include "app/flows/social/LeaderboardFriendDetailComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

void LeaderboardFriendDetailComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LeaderboardFriendDetailComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LeaderboardFriendDetailComponent::showDetail(const std::string& header, const std::string& friendName,
                                                  std::shared_ptr<UserFriendDataModel> friendID) {
    // Enables the button again after an earlier removal had disabled it.
    if (removeButton) removeButton->interactable = true;
    if (popUpController) popUpController->setHeader(header);
    if (userName) userName->setText(friendName);
    _friendID = std::move(friendID);
}

void LeaderboardFriendDetailComponent::onRemoveFriend() {
    // Disabled before the dispatch, so a second press can't announce the same removal, and a
    // listener that calls `showDetail` during the dispatch still ends with an enabled button.
    if (removeButton) removeButton->interactable = false;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LeaderboardRemoveFriendEvent(_friendID));
}

void LeaderboardFriendDetailComponent::addListenerOnLeaderboardRemove(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd<LeaderboardRemoveFriendEvent>(listener);
}

void LeaderboardFriendDetailComponent::removeListenerOnLeaderboardRemove(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove<LeaderboardRemoveFriendEvent>(listener);
}
