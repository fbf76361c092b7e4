/*
 * Declares the dispatcher that holds the select signal and the component that owns one dispatcher
 * for each field. OnSelect leads to onSelectField, which raises the event, so a listener hears
 * only the field it was registered on. Whether the field is in error is not stored but read back
 * from the cross.
 */
#pragma once
// The marks of a login text field: a tick or a cross beside it, and a select event of its own.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

// Carries no data: a listener learns only that a selection happened and has to know from its own
// registration which field it belongs to.
struct LoginInputFieldSelectEventData {};
using LoginInputFieldSelectEvent = engine::Signal<LoginInputFieldSelectEventData>;

class LoginEventDispatcher {
public:
    using Listener = LoginInputFieldSelectEvent::Listener;

    void addListenerOnFieldSelect(const void* owner, const std::string& key, Listener listener);
    // Needs the same owner and key that were given when the listener was added.
    void removeListenerOnFieldSelect(const void* owner, const std::string& key);
    void onSelectField();

private:
    // The one key used in the map below. Adding, removing and raising all go through it, so they
    // must see the same value.
    std::string _eventName = "loginEventOnSelectField";
    std::map<std::string, LoginInputFieldSelectEvent> _eventDictionary;
};

class LoginInputFieldComponent : public engine::Component {
public:
    // Either icon may stay unset, since each use tests the reference first.
    engine::Ref<engine::GameObject> correctIcon;
    engine::Ref<engine::GameObject> incorrectIcon;
    engine::Ref<engine::GameObject> seperator;

    void Awake() override;
    void OnSelect() { onSelectField(); }
    void onSelectField() { _eventDispatcher.onSelectField(); }
    void addListenerOnSelect(const void* owner, const std::string& key, LoginEventDispatcher::Listener listener) {
        _eventDispatcher.addListenerOnFieldSelect(owner, key, std::move(listener));
    }
    void removeListenerOnSelect(const void* owner, const std::string& key) {
        _eventDispatcher.removeListenerOnFieldSelect(owner, key);
    }
    void setError();
    void setDefault();
    void onEndEdit();

    bool showsError() const;

private:
    LoginEventDispatcher _eventDispatcher;
    engine::Ref<engine::Text> _placeholderText;
    engine::Ref<engine::InputField> _inputText;
};
