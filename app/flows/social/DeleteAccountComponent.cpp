/*
 * Takes a deletion request through two stages: onDelete opens the confirmation dialog and listens
 * for one press, and that press either closes the dialog or sends the request through the download
 * client. The outcome travels back through the callbacks that show stored, so show must run before
 * a request whose result matters to the host.
 */
#include "app/flows/social/DeleteAccountComponent.h"

#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using TovikLibs::Generic::EventsDispatcher;

EventsDispatcher::Callback<DeleteAccountComponent::Press> DeleteAccountComponent::_confirmListener() {
    return {this, &DeleteAccountComponent::_onConfirmButtonPress, "_onConfirmButtonPress"};
}

void DeleteAccountComponent::OnDestroy() { _confirmSubscription.detach(); }

void DeleteAccountComponent::show(bool show, Callback successCallback, Callback failedCallback) {
    gameObject()->setActive(show);
    // Repeat calls still switch the panel on or off, but stop here. Only the success callback is
    // tested, so a first call with an empty one leaves both slots open to the next pair.
    if (_successCallback) return;
    _successCallback = std::move(successCallback);
    _failedCallback = std::move(failedCallback);
}

void DeleteAccountComponent::_setSourceTextComponent(engine::Text* obj, const std::string& id) {
    social::setSwitchedText(obj, id, _eventsDispatcher);
}

void DeleteAccountComponent::setText(const std::shared_ptr<EventsDispatcher>& eventsDispatcher) {
    _eventsDispatcher = eventsDispatcher;
    _setSourceTextComponent(deleteAccountHeader.get(), "deleteAccountHeader");
    _setSourceTextComponent(deleteAccountBody.get(), "deleteAccountBody");
    _setSourceTextComponent(deleteAccountConfirm.get(), "deleteAccountHeader");
    _setSourceTextComponent(deleteAccountCancel.get(), "cancel");
    if (gameObject()->activeInHierarchy()) startStep(_refreshUI());
}

engine::Step DeleteAccountComponent::_refreshUI() {
    // The rebuild waits for five frame ends, so it measures the panel with the texts set earlier.
    for (int32_t i = 0; i < 5; ++i) co_await engine::endOfFrame();
    if (panelRect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(panelRect.get());
}

void DeleteAccountComponent::onDelete() {
    if (!confirmationPopUp) return;
    confirmationPopUp->gameObject()->setActive(true);
    confirmationPopUp->setText(social::text("deleteAccountHeader"), social::text("deleteAccountConfirm"));
    // Attaching replaces an earlier subscription, so opening the dialog twice still gives one call
    // per press.
    _confirmSubscription.attach(confirmationPopUp->eventsDispatcher(), _confirmListener());
}

void DeleteAccountComponent::_onConfirmButtonPress(const Press& eventData) {
    // Detached before anything else, so a second press on the dialog cannot send a second request.
    _confirmSubscription.detach();
    if (eventData.buttonID != PopUpOptionButtons::OK) {
        if (confirmationPopUp) confirmationPopUp->gameObject()->setActive(false);
        return;
    }
    UserDownloadComponent* client = social::userDownloadClient();
    if (!client) {
        // With no client to ask, the host hears of it at once through the failed callback.
        _onDeleteCancelled();
        return;
    }
    engine::Ref<DeleteAccountComponent> self(this);
    client->requestDeleteAccount(
        [self] {
            if (self) self->_onDeleteConfirmed();
        },
        [self] {
            if (self) self->_onDeleteCancelled();
        });
}

void DeleteAccountComponent::_onDeleteConfirmed() {
    if (_successCallback) _successCallback();
}

void DeleteAccountComponent::_onDeleteCancelled() {
    if (_failedCallback) _failedCallback();
}
