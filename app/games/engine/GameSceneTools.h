#pragma once
// Small scene helpers shared by the game scene and the games: templates by path, stretched
// screens, labels by path, and the source-text binding of a label on "GameTextEvents".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace GameSceneTools {

// A copy of the template at `path` under `parent`; none (logged) when there is no such template.
engine::GameObject* instantiate(const std::string& path, engine::Transform* parent = nullptr);
// Anchors (0, 0) to (1, 1), zero size delta and anchored position, scale 1.
void stretch(engine::GameObject* object);
// The object at `path` below `root` (inactive ones included), or none.
engine::GameObject* child(const engine::GameObject* root, const std::string& path);
engine::Text* text(const engine::GameObject* root, const std::string& path);
// The first text of the object or of its children.
engine::Text* textIn(const engine::GameObject* object);

// The game scene's "GameTextEvents", or none outside the game scene.
std::shared_ptr<TovikLibs::Generic::EventsDispatcher> gameTextEvents();

// Shows the text of `id` and keeps the label following the scene's source-text switch.
SourceTextConverter* bindSourceText(engine::Text* label, const std::string& id,
                                    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                                    std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
// Stops the label's converter listening.
void releaseSourceText(engine::Text* label);

// The game scene's backdrop image (the first child of "Background"), whose colour each game sets;
// none outside the game scene.
engine::Image* backdropImage();

// The description panel's label "Text" on the game's screen (first child of the engine's content).
engine::Text* descriptionText(const std::string& childName = "Text");
// Shows the word's picture on the screen's description panel when the learner studies the own
// language; hides the panel's "Icon" otherwise.
void showDescriptionIcon(const std::string& screenName, const std::string& iconURL);

}  // namespace GameSceneTools
