#pragma once
// Layout pieces shared by the journey scene and its templates, on top of the app's style.

#include <memory>
#include <string>

#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"

class TextComponent;
namespace engine {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

// Draws its image only while the image has a sprite (a raw image: a texture): content pictures that are not among the app's
// resources leave the placeholder beneath them visible instead of a blank rectangle. The placeholder
// goes while the picture shows, so its rim cannot peep out around the picture's edge.
class ShowOnlyWithSprite : public engine::Component {
public:
    engine::Ref<engine::GameObject> placeholder;

    void LateUpdate() override;
};

namespace JourneyLayout {

inline constexpr float screenWidth = 750;
inline constexpr float headerHeight = 120;
inline constexpr float footerHeight = 132;
inline constexpr float sidePanelHeight = 132;
inline constexpr float tileHeight = 176;

engine::Color colour(Colour32 ColourDataDefs::*name, float alpha = -1);
engine::GameObject* child(const std::string& name, engine::Transform* parent);
// Anchored to the top of its parent, full width less `inset` each side.
void topBand(engine::RectTransform* rect, float top, float height, float inset = 0);
void bottomBand(engine::RectTransform* rect, float bottom, float height, float inset = 0);
// A text widget for the learner's languages, like `Style::makeLabel`.
TextComponent* makeText(const std::string& name, engine::Transform* parent, const std::string& text,
                        int32_t size = Style::bodySize, engine::Color colour = engine::Color::black(), bool bold = false,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
// A layout element with a fixed preferred height (and width when given).
void prefer(engine::GameObject* object, float height, float width = -1);
// A vertical scroll view stretched over `parent` with a content that grows with its children.
engine::ScrollRect* makeVerticalScroll(const std::string& name, engine::Transform* parent, engine::GameObject*& content,
                                       float spacing, float padding);
engine::VerticalLayoutGroup* makeColumn(engine::GameObject* object, float spacing, int32_t padding = 0);
// The app's rounded sprite in a colour of its own (for controls whose colour comes from the sprite).
std::shared_ptr<engine::Sprite> tintedRoundedSprite(engine::Color fill);
// A light disc with a glyph: what a picture shows before (or without) its sprite.
engine::GameObject* makePlaceholder(engine::Transform* parent, char32_t glyph, float size);

}  // namespace JourneyLayout
