/*
 * Reads texts by id and ties labels to a dispatcher through a `SourceTextConverter` on the label's
 * own object. `setSwitchedText` builds on `bindSourceText`, which only sets up the converter, and
 * then writes the wording.
 */
#include "app/flows/social/SocialText.h"

#include "app/data/DataDefsManager.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace social {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

void bindSourceText(engine::Text* label, const std::string& id,
                    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                    std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!label) return;
    auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
    // Reusing the converter keeps a label that is bound again from collecting several.
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = label;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::move(replace);
    // Comes last, when the id, label and replacements are in place.
    converter->init(dispatcher);
}

void setSwitchedText(engine::Text* label, const std::string& id,
                     const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                     std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!label) return;
    bindSourceText(label, id, dispatcher, replace);
    std::string shown = text(id);
    // The converter applies the replacements it was just given, so the binding has to come first.
    if (auto* converter = label->gameObject()->getComponent<SourceTextConverter>()) shown = converter->onReplace(shown);
    label->setText(shown);
}

void destroyConverters(engine::GameObject* root) {
    if (!root) return;
    for (auto* converter : root->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
}

std::shared_ptr<TovikLibs::Generic::EventsDispatcher> journeyEventsDispatcher() {
    auto* journey = engine::GameObject::findObjectOfType<FSMLearningJourneyComponent>();
    if (!journey) return nullptr;
    return journey->model().eventsDispatcher();
}

std::string replaceAll(std::string value, const std::string& from, const std::string& to) {
    // An empty `from` is found at any position, so the loop would never end.
    if (from.empty()) return value;
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = value.find(from); at != std::string::npos; at = value.find(from, at + to.size())) {
        value.replace(at, from.size(), to);
    }
    return value;
}

}  // namespace social
