/*
 * Carries the select event to its listeners and switches the tick and cross of a field. The
 * dispatcher keeps its signal in a map under one fixed name; adding the first listener creates the
 * entry, while removing and raising only look it up. The component finds its placeholder and input
 * field in Awake, and afterwards setDefault shows the tick, setError the cross and onEndEdit
 * neither.
 */
#include "app/flows/startup/LoginInputFieldComponent.h"

#include "engine/core/Transform.h"

void LoginEventDispatcher::addListenerOnFieldSelect(const void* owner, const std::string& key, Listener listener) {
    _eventDictionary[_eventName].addListener(owner, key, std::move(listener));
}

void LoginEventDispatcher::removeListenerOnFieldSelect(const void* owner, const std::string& key) {
    auto found = _eventDictionary.find(_eventName);
    if (found != _eventDictionary.end()) found->second.removeListener(owner, key);
}

void LoginEventDispatcher::onSelectField() {
    // Uses find rather than operator[], so selecting a field that has no listeners does nothing
    // and adds no entry to the map.
    auto found = _eventDictionary.find(_eventName);
    if (found != _eventDictionary.end()) found->second.invoke(LoginInputFieldSelectEventData{});
}

void LoginInputFieldComponent::Awake() {
    if (engine::Transform* placeholder = transform()->find("Placeholder")) {
        _placeholderText = placeholder->gameObject()->getComponent<engine::Text>();
    }
    _inputText = getComponent<engine::InputField>();
}

void LoginInputFieldComponent::setError() {
    if (engine::GameObject* correct = correctIcon.get()) correct->setActive(false);
    if (engine::GameObject* incorrect = incorrectIcon.get()) incorrect->setActive(true);
}

void LoginInputFieldComponent::setDefault() {
    if (engine::GameObject* correct = correctIcon.get()) correct->setActive(true);
    if (engine::GameObject* incorrect = incorrectIcon.get()) incorrect->setActive(false);
}

void LoginInputFieldComponent::onEndEdit() {
    engine::InputField* field = _inputText.get();
    // The placeholder is switched back on only when the field was left empty. Both marks are
    // cleared in either case, so a cross lasts no longer than the next end of editing.
    if (field && field->text().empty()) {
        if (engine::Text* placeholder = _placeholderText.get()) placeholder->setEnabled(true);
    }
    if (engine::GameObject* correct = correctIcon.get()) correct->setActive(false);
    if (engine::GameObject* incorrect = incorrectIcon.get()) incorrect->setActive(false);
}

bool LoginInputFieldComponent::showsError() const {
    const engine::GameObject* incorrect = incorrectIcon.get();
    // The cross itself is the state: there is no separate flag to keep in step, and a field
    // without a cross never reports an error.
    return incorrect && incorrect->activeSelf();
}
