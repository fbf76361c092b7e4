/*
 * Assembles a scroll view by hand and fills it with tiles. `buildJourneyScreen` nests canvas,
 * scroll area, masked viewport and content, then has `addTile` hang one row per tile under the
 * content. Layout groups and a size fitter arrange the rows, so explicit anchors are set only on
 * the frame around them and on the progress fill. Nothing is returned: the objects are reached
 * through the scene.
 */
#include "bench/JourneyScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace bench {

namespace {

// Makes a rect fill its parent: the anchors lie on the parent's opposite corners, and a zero
// `sizeDelta` adds nothing to the span between them. The rect is used unchecked, so the object
// must have one.
RectTransform* stretch(GameObject* go) {
    auto* rect = go->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

Image* image(const std::string& name, Transform* parent) {
    return GameObject::createRect(name, parent)->addComponent<Image>();
}

Text* label(const std::string& name, Transform* parent, const std::string& words, int32_t size) {
    // Loaded by the first label and reused by the later ones, so building many tiles does not
    // repeat the lookup.
    static const auto font = Resources::load<Font>("Fonts/ProximaNova-Semibold");
    auto* text = GameObject::createRect(name, parent)->addComponent<Text>();
    text->font = font;
    text->fontSize = size;
    text->setText(words);
    return text;
}

// A lesson tile: picture, title and subtitle, three stars, a progress bar, a lock and a badge.
void addTile(Transform* content, int index, const std::function<std::shared_ptr<Texture>()>& picture) {
    auto* tile = image("Tile" + std::to_string(index), content);
    tile->gameObject()->addComponent<Button>();
    auto* element = tile->gameObject()->addComponent<LayoutElement>();
    element->preferredHeightValue = 160;
    auto* row = tile->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->padding = {32, 32, 16, 16};
    row->spacing = 16;
    Transform* t = tile->transform();
    auto* photo = image("Picture", t);
    photo->gameObject()->addComponent<LayoutElement>()->preferredWidthValue = 128;
    // An empty function is skipped, but a texture it returns goes to the sprite unchecked. It is
    // called once per tile, in order, so it may hand out a different texture each time.
    if (picture) photo->sprite = Sprite::create(picture());
    auto* words = GameObject::createRect("Words", t);
    words->addComponent<VerticalLayoutGroup>()->spacing = 8;
    // Titles count from 1 and object names from 0: Tile0 reads "Lesson 1".
    label("Title", words->transform(), "Lesson " + std::to_string(index + 1), 40);
    label("Subtitle", words->transform(), "Greetings and first words", 28);
    auto* stars = GameObject::createRect("Stars", t);
    stars->addComponent<HorizontalLayoutGroup>()->spacing = 4;
    for (int s = 0; s < 3; ++s) image("Star" + std::to_string(s), stars->transform());
    auto* bar = image("Progress", t);
    stretch(image("Fill", bar->transform())->gameObject());
    // The lock and the badge are no raycast targets, so a tap on them goes to whatever lies
    // beneath.
    image("Lock", t)->raycastTarget = false;
    // The badge number wraps after 6: tile 9 shows 9 % 7 = 2.
    label("Badge", t, std::to_string(index % 7), 22)->raycastTarget = false;
}

}  // namespace

void buildJourneyScreen(int tiles, const std::function<std::shared_ptr<Texture>()>& picture) {
    auto* canvasObject = GameObject::createRect("Canvas");
    canvasObject->addComponent<Canvas>();
    canvasObject->addComponent<CanvasScaler>();
    GameObject::create("EventSystem")->addComponent<EventSystem>();
    auto* scroll = GameObject::createRect("Scroll", canvasObject->transform());
    stretch(scroll);
    auto* scrollRect = scroll->addComponent<ScrollRect>();
    auto* viewport = GameObject::createRect("Viewport", scroll->transform());
    stretch(viewport);
    // Clips the rows that scroll out of the viewport.
    viewport->addComponent<RectMask2D>();
    auto* content = GameObject::createRect("Content", viewport->transform());
    auto* contentRect = content->rectTransform();
    // Both anchors lie on the viewport's top edge and the pivot is at the top, so the content
    // takes the viewport's width and grows downwards.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* column = content->addComponent<VerticalLayoutGroup>();
    column->spacing = 24;
    column->childForceExpandHeight = false;
    // The anchors give the content no height of their own, so the fitter takes it from the
    // column's preferred height; without it there would be nothing to scroll.
    content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scrollRect->content = contentRect;
    scrollRect->viewport = viewport->rectTransform();
    for (int i = 0; i < tiles; ++i) addTile(content->transform(), i, picture);
}

}  // namespace bench
