#include "app/ui/MediaTemplates.h"

#include <functional>
#include <string>

#include "app/ui/AudioPlayerComponent.h"
#include "app/ui/Style.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace MediaTemplates {

namespace {

// The track spans this much of the slider on each side, so that the handle's centre meets the end of the
// fill at every fraction.
constexpr float kTrackInset = 0.05f;
constexpr float kHandleTravel = 1 - 2 * kTrackInset;
constexpr float kTrackHeight = 12;
constexpr float kHandleSize = 36;
// The picture's share of the panel's height.
constexpr float kVideoBottom = 0.22f;
constexpr float kVideoTop = 0.72f;

engine::RectTransform* rectOf(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    auto* rect = object->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
    return rect;
}

// A round button with an icon glyph that runs `onClick`.
engine::GameObject* roundButton(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Color fill,
                                engine::Color iconColour, std::function<void()> onClick) {
    auto* object = engine::GameObject::createRect(name, parent);
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->color = fill;
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = image;
    Style::makeIcon("Icon", object->transform(), glyph, Style::iconSize, iconColour);
    button->onClick.bind(std::move(onClick));
    return object;
}

}  // namespace

AudioPlayerComponent* makeAudioPlayer(engine::Transform* holder) {
    auto* root = engine::GameObject::createRect("AudioPlayer", holder);
    root->transform()->setSiblingIndex(0);
    Style::stretch(root->rectTransform());
    auto* player = root->addComponent<AudioPlayerComponent>();
    player->barLength = kHandleTravel;

    engine::Ref<AudioPlayerComponent> ref(player);
    auto* play = roundButton("PlayButton", root->transform(), Style::Icon::play, Style::colour(&ColourDataDefs::appOrange),
                             Style::colour(&ColourDataDefs::fullWhite), [ref] {
                                 if (ref) ref->ToggleAudio();
                             });
    Style::place(play->rectTransform(), {0, 0.5f}, {Style::gap + Style::iconSize / 2 + 8, 0},
                 {Style::iconSize + 16, Style::iconSize + 16});

    auto* slider = engine::GameObject::createRect("Slider", root->transform());
    auto* sliderRect = rectOf(slider, {0, 0}, {1, 1});
    sliderRect->setOffsetMin({Style::gap * 2 + Style::iconSize + 16, 0});
    sliderRect->setOffsetMax({-Style::gap, 0});

    auto* bar = engine::GameObject::createRect("Bar", slider->transform());
    auto* barRect = rectOf(bar, {kTrackInset, 0.5f}, {1 - kTrackInset, 0.5f});
    barRect->sizeDelta = {0, kTrackHeight};
    auto* track = bar->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->color = Style::colour(&ColourDataDefs::appGrey, 0.3f);
    track->raycastTarget = false;
    player->bar = barRect;

    auto* fillObject = engine::GameObject::createRect("Fill", bar->transform());
    rectOf(fillObject, {0, 0}, {1, 1});
    auto* fill = fillObject->addComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    fill->color = Style::colour(&ColourDataDefs::appBlue);
    fill->raycastTarget = false;
    player->fill = fill;

    // The handle's anchors carry it along the track; its knob keeps one size at its centre.
    auto* handle = engine::GameObject::createRect("Handle", slider->transform());
    player->handle = rectOf(handle, {0, 0}, {kTrackInset * 2, 1});
    auto* grip = handle->addComponent<engine::Image>();
    grip->color = engine::Color::clear();
    handle->addComponent<AudioPlayerHandle>()->player = player;
    auto* knobObject = engine::GameObject::createRect("Knob", handle->transform());
    Style::place(knobObject->rectTransform(), {0.5f, 0.5f}, {0, 0}, {kHandleSize, kHandleSize});
    auto* knob = knobObject->addComponent<engine::Image>();
    knob->sprite = Style::circleSprite();
    knob->color = Style::colour(&ColourDataDefs::appBlue);
    knob->raycastTarget = false;

    // Said over the track when a screen has no clip to give the player.
    auto* notice = Style::makeLabel("Notice", slider->transform(), "", Style::captionSize,
                                    Style::colour(&ColourDataDefs::appDarkGrey));
    notice->gameObject()->setActive(false);
    return player;
}

VideoPanelComponent* makeVideoPanel(engine::Transform* parent) {
    auto* backdrop = Style::makeBackdrop("VideoPanel", parent, Style::colour(&ColourDataDefs::appDarkGrey, 0.92f));
    auto* panelObject = backdrop->gameObject();
    auto* panel = panelObject->addComponent<VideoPanelComponent>();

    auto* screenObject = engine::GameObject::createRect("VideoPlayer", panelObject->transform());
    auto* screenRect = rectOf(screenObject, {0.5f, kVideoBottom}, {0.5f, kVideoTop});
    screenRect->sizeDelta = {0, 0};
    auto* fitter = screenObject->addComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    auto* screen = screenObject->addComponent<engine::RawImage>();
    screen->color = engine::Color::clear();
    screen->raycastTarget = false;
    auto* player = screenObject->addComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    auto* standalone = screenObject->addComponent<StandaloneVideoComponent>();
    standalone->videoPlayer = player;
    standalone->videoScreen = screen;
    panel->videoPlayer = standalone;

    engine::Ref<VideoPanelComponent> ref(panel);
    auto* close = roundButton("CloseButton", panelObject->transform(), Style::Icon::close,
                              Style::colour(&ColourDataDefs::fullWhite), Style::colour(&ColourDataDefs::appDarkGrey), [ref] {
                                  if (ref) ref->endVideo();
                              });
    Style::place(close->rectTransform(), {1, kVideoTop},
                 {-Style::margin - Style::touchTarget / 2, Style::touchTarget / 2 + Style::gap},
                 {Style::touchTarget, Style::touchTarget});
    panelObject->setActive(false);
    return panel;
}

}  // namespace MediaTemplates
