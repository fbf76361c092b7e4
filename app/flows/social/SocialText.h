#pragma once
// Text helpers of the social screens: a text of the text table, and the source-text switch that
// lets a screen's translate button flip a label between the learner's language and its twin.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace social {

std::string text(const std::string& id);

// Sets `label` to the text of `id` (with the replacements applied) and gives it a converter of that
// id on `dispatcher`, reusing the label's converter when it has one. Nothing for no label.
void setSwitchedText(engine::Text* label, const std::string& id,
                     const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                     std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
// Only the converter: the label keeps its wording.
void bindSourceText(engine::Text* label, const std::string& id,
                    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                    std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
// Unsubscribes every converter under `root`.
void destroyConverters(engine::GameObject* root);

// The journey flow's dispatcher when the scene has a journey; none elsewhere.
std::shared_ptr<TovikLibs::Generic::EventsDispatcher> journeyEventsDispatcher();

// `value` with every `from` replaced by `to`.
std::string replaceAll(std::string value, const std::string& from, const std::string& to);

}  // namespace social
