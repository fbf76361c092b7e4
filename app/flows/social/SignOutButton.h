#pragma once
// The sign-out button that several scenes carry: it opens a confirmation dialog and signs the
// learner out when confirmed. Its label follows the scene's switch between the learner's language
// and the untranslated texts through `onSourceTextChanged`.

#include <memory>
#include <string>

#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class SignOutButton : public engine::Component {
public:
    // The confirmation dialog, hidden until the button is pressed.
    engine::Ref<engine::GameObject> optionsPopUpDialog;
    // The dialog's object whose direct children are its header, body and two buttons.
    engine::Ref<engine::GameObject> content;

    void Awake() override;
    void OnDestroy() override;

    void LogOut();
    void onOK();
    void onCancel();
    // Flips the button's label; called by the translate operations of the scenes that carry it.
    void onSourceTextChanged();
    engine::GameObject* getSignOutTxtObj() const { return _signOutText.get(); }

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

private:
    void _setSourceTextComponent(engine::GameObject* obj, const std::string& id);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    engine::Ref<engine::GameObject> _signOutText;
};
