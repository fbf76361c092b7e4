#pragma once
// The account-deletion request panel: its texts follow the hosting screen's language switch, and
// a confirmed request asks the app server to mark the account for deletion.

#include <functional>
#include <memory>

#include "app/flows/social/DispatcherSubscription.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class DeleteAccountComponent : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Text> deleteAccountHeader;
    engine::Ref<engine::Text> deleteAccountBody;
    engine::Ref<engine::Text> deleteAccountConfirm;
    engine::Ref<engine::Text> deleteAccountCancel;
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<PopUpDialogControllerOption> confirmationPopUp;

    void OnDestroy() override;

    // Keeps the first pair of callbacks that it is given.
    void show(bool show, Callback successCallback, Callback failedCallback);
    void setText(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher);
    void onDelete();

    void _onDeleteConfirmed();
    void _onDeleteCancelled();

private:
    using Press = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;
    void _onConfirmButtonPress(const Press& eventData);
    TovikLibs::Generic::EventsDispatcher::Callback<Press> _confirmListener();
    void _setSourceTextComponent(engine::Text* obj, const std::string& id);
    engine::Step _refreshUI();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    Callback _successCallback;
    Callback _failedCallback;
    social::DispatcherSubscription<Press> _confirmSubscription;
};
