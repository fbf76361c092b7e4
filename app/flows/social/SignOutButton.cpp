/*
 * Gives the sign-out button its caption and, on a press, fills in and shows the confirmation
 * dialog. `Awake` creates a dispatcher for this button and binds the label to it, so
 * `onSourceTextChanged` reaches the label through that dispatcher alone. `LogOut` signs nobody
 * out: it sets the dialog's texts, connects its two buttons to `onCancel` and `onOK`, and brings
 * it to the front. The session ends in `onOK`.
 */
#include "app/flows/social/SignOutButton.h"

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

engine::Text* labelOf(engine::GameObject* object) { return object ? object->getComponent<engine::Text>() : nullptr; }

// Gives null when the object has too few children or the child has no text, so callers can skip
// the caption.
engine::Text* labelOfChild(engine::GameObject* object, int32_t index) {
    if (!object || object->transform()->childCount() <= index) return nullptr;
    return labelOf(object->transform()->getChild(index)->gameObject());
}

}  // namespace

void SignOutButton::Awake() {
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("SignOutSourceLanguageEvent");
    for (engine::Transform* child : transform()->children()) {
        engine::Text* label = labelOf(child->gameObject());
        if (!label) continue;
        // With several labelled children each is bound, and the last one is kept here.
        _signOutText = child->gameObject();
        _setSourceTextComponent(child->gameObject(), "settingsSignOutLabel");
        label->setText(social::text("settingsSignOutLabel"));
    }
}

void SignOutButton::OnDestroy() {
    // The dispatcher exists only once `Awake` has run, hence the test.
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void SignOutButton::_setSourceTextComponent(engine::GameObject* obj, const std::string& id) {
    social::bindSourceText(labelOf(obj), id, _eventsDispatcher);
}

void SignOutButton::LogOut() {
    engine::Ref<SignOutButton> self(this);
    if (content) {
        // Parts are recognised by a fragment of their object name, so renaming one in the dialog's
        // builder leaves it without text or handler.
        for (engine::Transform* child : content->transform()->children()) {
            engine::GameObject* part = child->gameObject();
            const std::string& name = part->name;
            if (name.find("Header") != std::string::npos) {
                if (auto* label = labelOf(part)) label->setText(social::text("NotificationsLogOutHeader"));
            } else if (name.find("BodyText") != std::string::npos) {
                if (auto* label = labelOf(part)) label->setText(social::text("NotificationsLogOutBody"));
            } else if (name.find("OKButton") != std::string::npos) {
                // Named OK, it is the dialog's "Cancel".
                if (auto* label = labelOfChild(part, 0)) label->setText(social::text("cancel"));
                if (auto* button = part->getComponent<engine::Button>()) {
                    button->onClick.addListener(this, "onCancel", [self] {
                        if (self) self->onCancel();
                    });
                }
            } else if (name.find("CancelButton") != std::string::npos) {
                // The label is child 1 here because the icon comes first; the other button has its
                // label at child 0.
                if (auto* label = labelOfChild(part, 1)) label->setText(social::text("settingsSignOutLabel"));
                if (auto* button = part->getComponent<engine::Button>()) {
                    button->onClick.addListener(this, "onOK", [self] {
                        if (self) self->onOK();
                    });
                }
            }
        }
    }
    if (optionsPopUpDialog) {
        // Moved last among its siblings so that it draws over them.
        optionsPopUpDialog->transform()->setAsLastSibling();
        optionsPopUpDialog->setActive(true);
    }
}

void SignOutButton::onOK() { UserDataManager::instance().logOut(); }

void SignOutButton::onCancel() {
    if (optionsPopUpDialog) optionsPopUpDialog->setActive(false);
}

void SignOutButton::onSourceTextChanged() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(SourceTextEvent());
}
