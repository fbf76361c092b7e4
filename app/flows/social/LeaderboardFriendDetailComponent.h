/*
 * Declares a dialog for one friend and the event it raises when the learner asks to remove that
 * friend. The dialog removes nothing itself: the listeners get the row and do the work.
 */
#pragma once
// The friend detail dialog with its Remove button, which announces LeaderboardRemoveFriendEvent on
// the dialog's own dispatcher.

#include <memory>
#include <string>

#include "app/data/models/ServerReplyDataModels.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/PopUpDialogControllers.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LeaderboardRemoveFriendEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LeaderboardRemoveFriendEvent")
    LeaderboardRemoveFriendEvent() : EventDataBase(false) {}
    // Shares ownership of the row, so it stays alive for listeners even if the dialog moves on to
    // another friend.
    explicit LeaderboardRemoveFriendEvent(std::shared_ptr<UserFriendDataModel> friendRow)
        : EventDataBase(false), friendID(std::move(friendRow)) {}

    // The whole row, despite the name.
    std::shared_ptr<UserFriendDataModel> friendID;
};

class LeaderboardFriendDetailComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LeaderboardRemoveFriendEvent>;

    engine::Ref<PopUpDialogControllerStandard> popUpController;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Button> removeButton;

    // `header` and `friendName` are display text only; `friendID` is kept for the event and isn't
    // compared with them.
    void showDetail(const std::string& header, const std::string& friendName,
                    std::shared_ptr<UserFriendDataModel> friendID);
    void onRemoveFriend();
    // Takes effect only between `_submAwake` and `_submOnDestroy`, while the dispatcher exists; a
    // call outside that time is ignored.
    void addListenerOnLeaderboardRemove(const Listener& listener);
    void removeListenerOnLeaderboardRemove(const Listener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    // The row from the latest `showDetail`, null until the first one.
    std::shared_ptr<UserFriendDataModel> _friendID;
};
