/*
 * Builds a demonstration scene of interface controls on one canvas, and a framed sprite whose
 * colours show how slicing treats it. registerGallery hands build to the SceneManager, which has
 * the controls made when the scene is loaded. For a control with parts, build makes its image or
 * rectangle first, adds the component and points it at the parts. Rectangles are x, y, width and
 * height from the parent's lower left corner. Object names matter, because tests find controls by
 * path, as in Canvas/InputField.
 */
#include "Gallery.h"

#include "UiTestKit.h"
#include "engine/core/Scene.h"
#include "engine/core/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace uitest {

std::shared_ptr<Sprite> frameSprite() {
    auto texture = std::make_shared<Texture>(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Positions 0 to 9 and 20 to 29 count as edge, 10 to 19 as middle. Pixel (5, 15) is
            // edge in x only and turns green; (5, 25) is edge in both and turns red.
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            texture->setPixel(x, y, edgeX && edgeY ? Color{1, 0, 0} : (edgeX || edgeY) ? Color{0, 1, 0} : Color{0, 0, 1});
        }
    }
    texture->apply();
    // The border of 10 on each side matches the colour bands, so a sliced image keeps the red
    // corners at their size and stretches the rest. Changing one without the other would mix
    // colours within a slice.
    return Sprite::create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
}

namespace {

// Adds a text object in the bold font, centred both ways. Callers that need left alignment or
// another font overwrite the field on the returned pointer.
Text* label(const std::string& name, Transform* parent, Rect at, const std::string& text, int32_t size, Color color) {
    auto* t = makeRect(name, parent, at)->addComponent<Text>();
    t->font = Resources::load<Font>("Fonts/ProximaNova-Bold");
    t->setText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

void build() {
    const Color ink{0.15f, 0.2f, 0.3f};
    const Color blue{0.2f, 0.45f, 0.9f};
    auto* canvas = makeCanvas();
    Transform* root = canvas->transform();
    makeImage("Background", root, {0, 0, 750, 1334}, {0.95f, 0.96f, 0.98f});
    label("Title", root, {32, 1200, 686, 100}, "Gallery", 56, ink);

    auto* button = makeImage("Button", root, {32, 1080, 320, 96}, blue);
    button->sprite = frameSprite();
    button->type = ImageType::Sliced;
    // The tint multiplies the sprite's colours, so white replaces the blue given at creation and
    // shows the frame as drawn.
    button->color = Color::white();
    button->gameObject()->addComponent<Button>();
    label("Label", button->transform(), {0, 0, 320, 96}, "Press", 36, Color::white())->raycastTarget = false;

    auto* toggleBox = makeImage("Toggle", root, {400, 1092, 72, 72}, {0.8f, 0.8f, 0.85f});
    auto* toggle = toggleBox->gameObject()->addComponent<Toggle>();
    auto* check = makeImage("Checkmark", toggleBox->transform(), {12, 12, 48, 48}, blue);
    check->raycastTarget = false;
    toggle->graphic = check;
    toggle->setIsOn(true);

    auto* sliderRoot = makeRect("Slider", root, {32, 980, 686, 40});
    auto* track = makeImage("Track", sliderRoot->transform(), {0, 12, 686, 16}, {0.8f, 0.8f, 0.85f});
    auto* fillArea = makeRect("FillArea", sliderRoot->transform(), {0, 12, 686, 16});
    auto* fill = makeImage("Fill", fillArea->transform(), {0, 0, 0, 0}, blue);
    // Anchoring up to 1 in y with zero size gives the full height of the area and no width,
    // leaving the extent along x to the slider.
    fill->rectTransform()->anchorMax = {0, 1};
    auto* handleArea = makeRect("HandleArea", sliderRoot->transform(), {0, 0, 686, 40});
    auto* handle = makeImage("Handle", handleArea->transform(), {0, 0, 40, 0}, ink);
    handle->rectTransform()->anchorMax = {0, 1};
    handle->rectTransform()->pivot = {0.5f, 0.5f};
    handle->rectTransform()->anchoredPosition = {};
    auto* slider = sliderRoot->addComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    slider->setValue(0.4f);
    (void)track;

    // A scroll view of rows, with a vertical scroll bar.
    auto* view = makeImage("ScrollView", root, {32, 460, 640, 480}, {1, 1, 1});
    auto* scroll = view->gameObject()->addComponent<ScrollRect>();
    auto* viewport = makeRect("Viewport", view->transform(), {0, 0, 640, 480});
    viewport->addComponent<RectMask2D>();
    auto* content = GameObject::createRect("Content", viewport->transform())->rectTransform();
    // Hung from the viewport's top edge with its pivot there, the content grows downwards as its
    // height changes, and its width follows the viewport.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* column = content->gameObject()->addComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->padding = {16, 16, 16, 16};
    column->childForceExpandHeight = false;
    // The content becomes as tall as the group asks: 12 rows of 88, 11 gaps of 8 and 32 of padding
    // come to 1176, against a viewport of 480, so there is something to scroll.
    content->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 12; ++i) {
        auto* row = GameObject::createRect("Row" + std::to_string(i), content);
        row->addComponent<Image>()->color = i % 2 ? Color{0.88f, 0.92f, 1} : Color{0.8f, 0.86f, 0.98f};
        row->addComponent<LayoutElement>()->preferredHeightValue = 88;
        auto* text = label("Text", row->transform(), {0, 0, 0, 0}, "Row " + std::to_string(i + 1), 28, ink);
        text->rectTransform()->anchorMax = {1, 1};
        text->raycastTarget = false;
    }
    scroll->content = content;
    scroll->viewport = viewport->rectTransform();
    scroll->horizontal = false;
    auto* bar = makeImage("Scrollbar", root, {680, 460, 38, 480}, {0.85f, 0.85f, 0.9f});
    auto* barHandle = makeImage("Handle", bar->transform(), {0, 0, 0, 0}, {0.5f, 0.55f, 0.65f});
    barHandle->rectTransform()->anchorMax = {1, 1};
    auto* scrollbar = bar->gameObject()->addComponent<Scrollbar>();
    scrollbar->handleRect = barHandle->rectTransform();
    scrollbar->direction = SliderDirection::BottomToTop;
    scrollbar->targetGraphic = barHandle;
    scroll->verticalScrollbar = scrollbar;

    auto* fieldImage = makeImage("InputField", root, {32, 340, 686, 88}, {1, 1, 1});
    auto* field = fieldImage->gameObject()->addComponent<InputField>();
    auto* fieldText = label("Text", fieldImage->transform(), {16, 0, 654, 88}, "", 32, ink);
    fieldText->alignment = TextAnchor::MiddleLeft;
    auto* placeholder = label("Placeholder", fieldImage->transform(), {16, 0, 654, 88}, "Type here", 32, {0.6f, 0.6f, 0.65f});
    placeholder->alignment = TextAnchor::MiddleLeft;
    field->textComponent = fieldText;
    field->placeholder = placeholder;

    auto* radial = makeImage("Radial", root, {32, 100, 200, 200}, blue);
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillAmount = 0.25f;

    auto* arabic = label("Arabic", root, {260, 100, 458, 200}, "\xef\xba\x8e\xef\xbb\xa0\xef\xbb\xb4\xef\xba\xad", 48, ink);
    // label has already set the usual bold font; this replaces it for the Arabic text.
    arabic->font = Resources::load<Font>("Fonts/ProximaNova-Bold-Arabic");
}

}  // namespace

void registerGallery() { SceneManager::registerScene("Scene_Gallery", build); }

}  // namespace uitest
